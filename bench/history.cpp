// Costs of the draw history: BuildRecent, CommitDraw in memory and through the database
// (the median of single durable commits, each with its journal entry), the date of every
// scheduled draw, the import of a CSV file holding 14,280 draws into a fresh database, the
// question whether another program committed, the text of an export, the undo of the
// newest change, and the journal's size after a save.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <sstream>

#include "history/Calendar.h"
#include "history/DrawCsv.h"
#include "history/StoredHistory.h"

namespace kelvask {
namespace {

namespace fs = std::filesystem;

DrawRecord NewDraw(int i) { return DrawRecord{{static_cast<std::uint8_t>(1 + i % 31), 32, 33, 34, 35}}; }

// A private folder for the databases of one benchmark, removed afterwards.
struct ScratchFolder {
  ScratchFolder() {
    std::string pattern = (fs::temp_directory_path() / "kelvask-bench-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) std::abort();
    Path = pattern;
  }
  ~ScratchFolder() { fs::remove_all(Path); }
  fs::path Path;
};

void BM_BuildRecent(benchmark::State& state) {
  auto history = DrawHistory::Builtin();
  for (auto _ : state) {
    history.BuildRecent();
    benchmark::DoNotOptimize(history.Recent(1));
  }
}
BENCHMARK(BM_BuildRecent);

void BM_CommitDrawInMemory(benchmark::State& state) {
  const bool append = state.range(0) == 1;
  auto history = DrawHistory::Builtin();
  int i = 0;
  for (auto _ : state) {
    if (append && history.TotalDraws() > kLastDefinedDraw) {
      state.PauseTiming();
      history = DrawHistory::Builtin();
      state.ResumeTiming();
    }
    auto result = history.CommitDraw(append ? 209 : 1 + i % 208, NewDraw(i));
    benchmark::DoNotOptimize(result);
    ++i;
  }
  state.SetLabel(append ? "append" : "correction");
}
BENCHMARK(BM_CommitDrawInMemory)->Arg(1)->Arg(0);

// Single commits, each its own durable transaction; the median is what a user waits for.
void BM_CommitDrawDatabase(benchmark::State& state) {
  const bool append = state.range(0) == 1;
  ScratchFolder folder;
  auto stored = OpenStoredHistory((folder.Path / "history.sqlite").string());
  std::vector<double> millis;
  int i = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    auto result = stored.Store->CommitDraw(append ? 209 : 1 + i % 208, NewDraw(i));
    const auto stop = std::chrono::steady_clock::now();
    if (!result.Stored) state.SkipWithError(result.Reason.c_str());
    millis.push_back(std::chrono::duration<double, std::milli>(stop - start).count());
    ++i;
  }
  std::sort(millis.begin(), millis.end());
  if (!millis.empty()) {
    state.counters["median_ms"] = millis[millis.size() / 2];
    state.counters["p95_ms"] = millis[millis.size() * 95 / 100];
  }
  state.SetLabel(append ? "append" : "correction");
}
BENCHMARK(BM_CommitDrawDatabase)->Arg(1)->Arg(0)->Iterations(500)->Unit(benchmark::kMillisecond);

void BM_DateOfEveryDraw(benchmark::State& state) {
  for (auto _ : state) {
    int sum = 0;
    for (int n = 0; n <= kLastDefinedDraw; ++n) sum += DateOfDraw(n).Day;
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * (kLastDefinedDraw + 1));
}
BENCHMARK(BM_DateOfEveryDraw)->Unit(benchmark::kMicrosecond);

// Reading and checking the file, then one transaction that adds 13,825 draws to the 455
// built-in ones in a newly created database.
void BM_ImportCsv(benchmark::State& state) {
  auto archive = DrawHistory::Builtin().Archive();
  for (int d = 455; d < 14280; ++d) archive.push_back(NewDraw(d));
  std::ostringstream text;
  WriteDrawCsv(archive, text);
  const std::string csv = text.str();
  ScratchFolder folder;
  int round = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto stored = OpenStoredHistory((folder.Path / ("history" + std::to_string(round++) + ".sqlite")).string());
    state.ResumeTiming();
    const auto plan = PlanImport(stored.Store->History().Archive(), csv);
    auto result = stored.Store->ReplaceArchive(plan.Archive, ChangeNote(ChangeKind::Import, "bench.csv", plan.Lines));
    if (!plan.Errors.empty() || !result.Stored) state.SkipWithError("import failed");
  }
  state.SetLabel("14280 draws");
}
BENCHMARK(BM_ImportCsv)->Unit(benchmark::kMillisecond);

// A history made from 455 or 14,280 draws, as an undo, a restart, a reload and the fair
// machine's view make one: the checks of every draw, the ring and the index of the archive.
void BM_FromArchive(benchmark::State& state) {
  auto archive = DrawHistory::Builtin().Archive();
  for (int d = 455; d < static_cast<int>(state.range(0)); ++d) archive.push_back(NewDraw(d));
  for (auto _ : state) {
    DrawHistory history;
    std::string problem;
    if (!DrawHistory::FromArchive(archive, history, problem)) state.SkipWithError(problem.c_str());
    benchmark::DoNotOptimize(history.Index().Draws());
  }
  state.SetItemsProcessed(state.iterations() * static_cast<long long>(archive.size()));
}
BENCHMARK(BM_FromArchive)->Arg(455)->Arg(14280)->Unit(benchmark::kMicrosecond);

// The same into a history that holds one draw more or less, as an undo of a new draw and its
// redo make it: the index follows the draws it held.
void BM_FromArchiveOneDrawApart(benchmark::State& state) {
  auto shorter = DrawHistory::Builtin().Archive();
  for (int d = 455; d < static_cast<int>(state.range(0)) - 1; ++d) shorter.push_back(NewDraw(d));
  auto longer = shorter;
  longer.push_back(NewDraw(0));
  DrawHistory history;
  std::string problem;
  bool toLonger = true;
  for (auto _ : state) {
    if (!DrawHistory::FromArchive(toLonger ? longer : shorter, history, problem)) state.SkipWithError(problem.c_str());
    toLonger = !toLonger;
    benchmark::DoNotOptimize(history.Index().Draws());
  }
}
BENCHMARK(BM_FromArchiveOneDrawApart)->Arg(455)->Arg(14280)->Unit(benchmark::kMicrosecond);

// Asking whether another program committed to the file, as each user action does once, with
// nothing changed: the answer the program gives most often.
void BM_AskWhetherChangedElsewhere(benchmark::State& state) {
  ScratchFolder folder;
  auto stored = OpenStoredHistory((folder.Path / "history.sqlite").string());
  if (!stored.Problem.empty()) state.SkipWithError(stored.Problem.c_str());
  for (auto _ : state) {
    const auto reload = stored.Store->ReloadIfChanged();
    if (reload.Reloaded || !reload.Problem.empty()) state.SkipWithError("the file looked changed");
  }
}
BENCHMARK(BM_AskWhetherChangedElsewhere)->Unit(benchmark::kMicrosecond);

// The text of an export of 455 and of 14,280 draws (written to the file as it stands).
void BM_ExportText(benchmark::State& state) {
  auto archive = DrawHistory::Builtin().Archive();
  for (int d = 455; d < static_cast<int>(state.range(0)); ++d) archive.push_back(NewDraw(d));
  for (auto _ : state) benchmark::DoNotOptimize(DrawCsvText(archive).size());
  state.SetItemsProcessed(state.iterations() * static_cast<long long>(archive.size()));
}
BENCHMARK(BM_ExportText)->Arg(455)->Arg(14280)->Unit(benchmark::kMicrosecond);

// Opening a history database that holds 455 or 14,280 draws, as the program does at start.
void BM_OpenStoredHistory(benchmark::State& state) {
  const int draws = static_cast<int>(state.range(0));
  ScratchFolder folder;
  const std::string path = (folder.Path / "history.sqlite").string();
  {
    auto stored = OpenStoredHistory(path);
    std::vector<DrawRecord> archive = stored.Store->History().Archive();
    for (int d = 455; d < draws; ++d) archive.push_back(NewDraw(d));
    if (draws > 455 && !stored.Store->ReplaceArchive(archive, ChangeNote(ChangeKind::Import, "bench")).Stored) state.SkipWithError("cannot fill the database");
  }
  for (auto _ : state) {
    auto stored = OpenStoredHistory(path);
    if (!stored.Problem.empty()) state.SkipWithError(stored.Problem.c_str());
    benchmark::DoNotOptimize(stored.Store->History().TotalDraws());
  }
}
BENCHMARK(BM_OpenStoredHistory)->Arg(455)->Arg(14280)->Unit(benchmark::kMillisecond);

// A database in `folder` whose journal holds `changes` corrections.
StoredHistory HistoryWithChanges(const ScratchFolder& folder, int changes, benchmark::State& state) {
  auto stored = OpenStoredHistory((folder.Path / "history.sqlite").string());
  for (int i = 0; i < changes; ++i)
    if (!stored.Store->CommitDraw(1 + i % 208, NewDraw(i)).Stored) state.SkipWithError("setting up failed");
  return stored;
}

// Undo of the newest change (a new draw), through the journal and the same durable commit;
// the journal already holds 2,000 changes, so its length shows in the figure if it costs.
void BM_UndoNewestChange(benchmark::State& state) {
  ScratchFolder folder;
  auto stored = HistoryWithChanges(folder, 2000, state);
  auto& store = *stored.Store;
  std::vector<double> millis;
  int i = 0;
  for (auto _ : state) {
    if (!store.CommitDraw(209, NewDraw(i++)).Stored) state.SkipWithError("commit failed");
    const auto start = std::chrono::steady_clock::now();
    auto result = store.Undo();
    const auto stop = std::chrono::steady_clock::now();
    if (!result.Stored) state.SkipWithError(result.Reason.c_str());
    millis.push_back(std::chrono::duration<double, std::milli>(stop - start).count());
  }
  std::sort(millis.begin(), millis.end());
  if (!millis.empty()) state.counters["median_ms"] = millis[millis.size() / 2];
}
BENCHMARK(BM_UndoNewestChange)->Iterations(200)->Unit(benchmark::kMillisecond);

// The journal's size as the Change History window asks for it after each save of this
// program (the save itself not timed): a correction, or a new draw and its undo, which take
// pages from one table to the other now and then; the journal holds 2,000 changes, so a sum
// over all its pages shows in the figure.
void BM_JournalSizeAfterASave(benchmark::State& state) {
  const bool undo = state.range(0) == 1;
  ScratchFolder folder;
  auto stored = HistoryWithChanges(folder, 2000, state);
  auto& store = *stored.Store;
  JournalSize size;
  (void)store.Persistence()->ReadJournalSize(size);
  int i = 0;
  for (auto _ : state) {
    state.PauseTiming();
    const bool saved = undo ? store.CommitDraw(209, NewDraw(i)).Stored && store.Undo().Stored
                            : store.CommitDraw(1 + i % 208, NewDraw(i)).Stored;
    if (!saved) state.SkipWithError("saving failed");
    ++i;
    state.ResumeTiming();
    if (auto why = store.Persistence()->ReadJournalSize(size); !why.empty()) state.SkipWithError(why.c_str());
  }
  state.counters["changes"] = size.Changes;
  state.SetLabel(undo ? "after an undo" : "after a correction");
}
BENCHMARK(BM_JournalSizeAfterASave)->Arg(0)->Arg(1)->Iterations(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kelvask
