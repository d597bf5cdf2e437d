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

const int kRegistered = [] {
  for (const auto& shape : ResultShapes())
    benchmark::RegisterBenchmark(("BM_PlanImport/" + std::string(shape.Name)).c_str(), BM_PlanImport, &shape)
        ->Unit(benchmark::kMillisecond);
  return 0;
}();

}  // namespace
}  // namespace kelvask
