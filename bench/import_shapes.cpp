// The import of a full calendar of official results (14,281 rows, newest first where the
// shape writes them so) in every shape the reader knows: reading and checking the whole file
// against the built-in history, without the database write (bench_history's BM_ImportCsv
// times that).

#include <benchmark/benchmark.h>

#include "history/DrawCsv.h"
#include "support/ResultShapes.h"

namespace kelvask {
namespace {

std::vector<ResultRow> FullCalendar() {
  const auto builtin = DrawHistory::Builtin().Archive();
  std::vector<ResultRow> rows;
  for (int d = 0; d <= kLastDefinedDraw; ++d) {
    const auto k = static_cast<std::uint8_t>(1 + d % 30);
    rows.push_back({d, d < 455 ? builtin[static_cast<std::size_t>(d)] : DrawRecord{{k, 31, 32, 33, 34}}});
  }
  return rows;
}

void BM_PlanImport(benchmark::State& state, const ResultShape* shape) {
  const auto current = DrawHistory::Builtin().Archive();
  const std::string text = shape->Write(FullCalendar());
  for (auto _ : state) {
    const auto plan = PlanImport(current, text);
    if (!plan.Errors.empty() || plan.Archive.size() != kLastDefinedDraw + 1u) state.SkipWithError("import refused");
    benchmark::DoNotOptimize(plan.Archive.data());
  }
  state.SetItemsProcessed(state.iterations() * (kLastDefinedDraw + 1));
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
  state.SetLabel("14281 rows");
}

// The import the File menu makes of the history's own export: a file that changes nothing,
// every row still read and checked against the stored draw it names. 455 and 14,280 draws.
void BM_PlanImportUnchanged(benchmark::State& state) {
  auto current = DrawHistory::Builtin().Archive();
  for (int d = 455; d < static_cast<int>(state.range(0)); ++d)
    current.push_back(DrawRecord{{static_cast<std::uint8_t>(1 + d % 30), 31, 32, 33, 34}});
  const std::string text = DrawCsvText(current);
  for (auto _ : state) {
    const auto plan = PlanImport(current, text, {true, {}});
    if (!plan.Errors.empty() || plan.Unchanged != static_cast<int>(current.size())) state.SkipWithError("import refused");
    benchmark::DoNotOptimize(plan.Archive.data());
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(current.size()));
}
BENCHMARK(BM_PlanImportUnchanged)->Arg(455)->Arg(14280)->Unit(benchmark::kMicrosecond);

const int kRegistered = [] {
  for (const auto& shape : ResultShapes())
    benchmark::RegisterBenchmark(("BM_PlanImport/" + std::string(shape.Name)).c_str(), BM_PlanImport, &shape)
        ->Unit(benchmark::kMillisecond);
  return 0;
}();

}  // namespace
}  // namespace kelvask
