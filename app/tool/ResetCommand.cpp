/*
 * Replaces the stored draws by the built-in ones, once the user has confirmed with --yes. The
 * replacement goes through the store with a note of its kind, which lets it be listed and taken
 * back like other changes.
 */
#include <iostream>

#include "app/tool/Commands.h"
#include "app/tool/ToolHistory.h"

namespace kelvask {

void AddResetCommand(CLI::App& tool, int& status) {
  // Static because the flag is set and read during parsing, after this function has returned.
  static bool yes = false;
  auto* command = tool.add_subcommand("reset", "Replace the stored history by the built-in draws");
  command->add_flag("--yes", yes, "Confirm: every entered or imported draw is removed (kelvask-tool undo brings them back)");
  command->footer("The reset is kept in the change journal; kelvask-tool undo takes it back.\n\n"
                  "Example:\n  kelvask-tool export ~/kelvask-backup.csv && kelvask-tool reset --yes\n");
  command->callback([&status] {
    // Checked before the history is opened, so a call without --yes touches nothing.
    if (!yes) {
      std::cerr << "kelvask-tool reset: this replaces every stored draw by the built-in history; add --yes to do it\n";
      status = 2;
      return;
    }
    auto stored = OpenToolHistory("reset");
    if (!stored) {
      status = kHistoryUnusable;
      return;
    }
    const auto builtin = DrawHistory::Builtin();
    auto result = stored->Store->ReplaceArchive(builtin.Archive(), ChangeNote(ChangeKind::Reset));
    // A refused replacement gives its reason and ends with 1, apart from the code for a history
    // that could not be opened.
    if (!result.Stored) {
      std::cerr << "kelvask-tool reset: " << result.Reason << '\n';
      status = 1;
      return;
    }
    std::cout << "the stored history is back to the " << builtin.TotalDraws() << " built-in draws\n";
    status = 0;
  });
}

}  // namespace kelvask
