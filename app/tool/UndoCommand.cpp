/*
 * Registers the undo command, which takes back a stored change and everything after it. Parsing
 * checks and stores the change number, then runs the callback, which opens the history, asks the
 * store to undo and reports the result through `status`.
 */
#include <charconv>
#include <iostream>

#include "app/tool/Commands.h"
#include "app/tool/ToolHistory.h"

namespace kelvask {

void AddUndoCommand(CLI::App& tool, int& status) {
  // Static because parsing writes it after this function has returned. It stays 0 when N is left
  // out, a value the check below never lets a user type.
  static int number = 0;
  auto* command = tool.add_subcommand(
      "undo", "Take back change N (the newest when left out) and every change after it, as one new change");
  command->add_option("N", number, "The change to take back, as kelvask-tool log numbers it")
      ->check(CLI::Validator(
          [](std::string& text) -> std::string {
            int value = 0;
            const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
            // The whole text must be consumed: "4x" stops at the x and is refused, "0" parses but
            // is below 1, and a number too large for int sets `error`.
            if (error == std::errc() && end == text.data() + text.size() && value >= 1) return {};
            return text + " is not a change number; kelvask-tool log numbers the changes from 1";
          },
          "CHANGE"));
  command->footer("The draws return to what they were before change N. The undo is itself a change in the\n"
                  "journal, so kelvask-tool undo right after an undo brings the changes back. It is refused,\n"
                  "with nothing written, when there is nothing to undo or a draw no longer holds what its\n"
                  "change left.\n\n"
                  "Examples:\n  kelvask-tool undo\n  kelvask-tool log && kelvask-tool undo 4\n");
  command->callback([&status] {
    auto stored = OpenToolHistory("undo");
    if (!stored) {
      status = kHistoryUnusable;
      return;
    }
    auto& store = *stored->Store;
    const auto result = store.Undo(number);
    if (!result.Stored) {
      std::cerr << "kelvask-tool undo: " << result.Reason << '\n';
      status = 1;
      return;
    }
    // The undo was stored as a change of its own, so the newest entry supplies the title and the
    // count of draws printed here.
    const auto undo = store.NewestChange();
    const int draws = undo ? undo->DrawsTouched : 0;
    std::cout << (undo ? ChangeTitle(*undo) : std::string("undone")) << ": " << TouchedDrawsText(draws)
              << " changed back; the history holds "
              << store.History().TotalDraws() << " draws\n";
    status = 0;
  });
}

}  // namespace kelvask
