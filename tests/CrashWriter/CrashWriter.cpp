// kelvask_crash_writer DATABASE SEED: commits draws to the stored history in an endless loop,
// as the entry window does, and prints a line for each commit before and after it is made:
//   "begin D N1 N2 N3 N4 N5" then "stored D N1 N2 N3 N4 N5" once CommitDraw has reported it.
// kelvask_crash_writer DATABASE SEED undo: mixes undos (of the newest change, or of the last
// few at once) into the commits and names each state by the change number and the archive's
// fingerprint: "begin C SUM" with the state the change will make, then "stored C SUM".
// The crash-safety test kills it at a random moment and checks what the file kept.

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "history/StoredHistory.h"
#include "tests/CrashWriter/ArchiveSum.h"

namespace {

void Say(const std::string& line) {
  std::string text = line;
  text.push_back('\n');
  (void)!write(STDOUT_FILENO, text.data(), text.size());  // unbuffered: nothing waits in a buffer
}

std::string Told(int draw, const kelvask::DrawRecord& numbers) {
  std::string text = std::to_string(draw);
  for (auto n : numbers.Numbers) text.append(" ").append(std::to_string(n));
  return text;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3 && !(argc == 4 && std::string(argv[3]) == "undo")) {
    std::fprintf(stderr, "usage: kelvask_crash_writer DATABASE SEED [undo]\n");
    return 2;
  }
  const bool undos = argc == 4;
  auto stored = kelvask::OpenStoredHistory(argv[1]);
  if (!stored.Problem.empty() || stored.ReadOnly) {
    Say("problem " + stored.StatusText());
    return 1;
  }
  Say("opened " + std::to_string(stored.Store->History().TotalDraws()));
  auto& store = *stored.Store;
  unsigned long long state = std::strtoull(argv[2], nullptr, 10) * 2654435761u + 1;
  auto next = [&state](int n) {
    state = state * 6364136223846793005ull + 1442695040888963407ull;
    return static_cast<int>((state >> 33) % static_cast<unsigned long long>(n));
  };
  for (;;) {
    // Mostly new draws, every fourth a correction of one of the last 208.
    const int row = next(4) == 0 ? 1 + next(208) : 209;
    kelvask::DrawRecord numbers;
    int n = 0;
    for (int j = 0; j < 5; ++j) {
      n = n + 1 + next(31 + j - n);
      numbers.Numbers[static_cast<std::size_t>(j)] = static_cast<std::uint8_t>(n);
    }
    const int draw = store.History().RowDraw(row);
    if (!undos) {
      Say("begin " + Told(draw, numbers));
      const auto result = store.CommitDraw(row, numbers);
      if (!result.Stored) {
        Say("refused " + result.Reason);
        return 1;
      }
      Say("stored " + Told(draw, numbers));
      continue;
    }
    // Every second step an undo, of the newest change or of the last three at once.
    const auto newest = store.NewestChange();
    const int change = newest ? newest->Number + 1 : 1;
    std::vector<kelvask::ChangeEntry> undone;
    const int oldest = newest ? std::max(1, newest->Number - (next(2) == 0 ? 0 : 2)) : 0;
    if (newest && next(2) == 0 && store.Persistence()->ReadChanges({oldest, 0, -1}, undone).empty()) {
      const auto plan = kelvask::PlanUndo(store.History().Archive(), undone);
      if (plan.Problem.empty() && plan.Archive != store.History().Archive()) {
        Say("begin " + std::to_string(change) + " " + std::to_string(kelvask::ArchiveSum(plan.Archive)));
        const auto result = store.Undo(oldest);
        if (!result.Stored) {
          Say("refused " + result.Reason);
          return 1;
        }
        Say("stored " + std::to_string(change) + " " + std::to_string(kelvask::ArchiveSum(store.History().Archive())));
        continue;
      }
    }
    auto expected = store.History();
    (void)expected.CommitDraw(row, numbers);
    Say("begin " + std::to_string(change) + " " + std::to_string(kelvask::ArchiveSum(expected.Archive())));
    const auto result = store.CommitDraw(row, numbers);
    if (!result.Stored) {
      Say("refused " + result.Reason);
      return 1;
    }
    Say("stored " + std::to_string(change) + " " + std::to_string(kelvask::ArchiveSum(store.History().Archive())));
  }
}
