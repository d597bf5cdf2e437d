// Paints and immediate operations of the patterns, skipping (with and without what chance
// gives) and random windows over 455 and over 14,280 draws, each at its slowest tested number
// and window of draws, printed as a multiple of a memset of the canvas's bytes and as its
// growth from 455 to 14,280 draws (bench/ViewSweep.h). The skipping window's windows 1..5
// show the same picture at both lengths (the longer history ends in the shorter one); window
// 6 is measured apart, since its table holds every draw since the first one and so is a
// fuller picture at 14,280 draws.

#include "bench/ViewSweep.h"

namespace kelvask {
namespace {

TWindow& OpenByButton(ShellFixture& f, CommandId button) { return f.OpenFromMain(button); }
TWindow& OpenSkipping(ShellFixture& f) { return OpenByButton(f, CommandId::OpenSkipping); }
// With "Show What Chance Gives" checked: the expected counts beside the table.
TWindow& OpenSkippingWithChance(ShellFixture& f) {
  f.app.State.ShowChance = true;
  return OpenSkipping(f);
}

constexpr const char* kSinceFirstNote =
    "window 6, every draw since the first one: more counts, and longer ones, to draw at 14280 draws";

const std::vector<ViewBench> kViews = {
    {"PatternsPaint", [](ShellFixture& f) -> TWindow& { return OpenByButton(f, CommandId::OpenPatterns); }, true, true},
    {"PatternsField", [](ShellFixture& f) -> TWindow& { return OpenByButton(f, CommandId::OpenPatterns); }, true, true,
     CommandId::RedrawPatternField},
    {.Name = "SkippingPaint", .Open = OpenSkipping, .ByNumber = true, .ByWindow = true, .LastWindow = 5},
    {.Name = "SkippingPaintSinceFirst", .Open = OpenSkipping, .ByNumber = true, .ByWindow = true, .FirstWindow = 6,
     .Note = kSinceFirstNote},
    {.Name = "SkipTable", .Open = OpenSkipping, .ByNumber = true, .ByWindow = true,
     .Immediate = CommandId::RedrawSkipTable, .LastWindow = 5},
    {.Name = "SkipTableSinceFirst", .Open = OpenSkipping, .ByNumber = true, .ByWindow = true,
     .Immediate = CommandId::RedrawSkipTable, .FirstWindow = 6, .Note = kSinceFirstNote},
    {.Name = "SkippingChancePaint", .Open = OpenSkippingWithChance, .ByNumber = true, .ByWindow = true, .LastWindow = 5},
    {.Name = "SkippingChancePaintSinceFirst", .Open = OpenSkippingWithChance, .ByNumber = true, .ByWindow = true,
     .FirstWindow = 6, .Note = kSinceFirstNote},
    {"RandomPaint", [](ShellFixture& f) -> TWindow& { return OpenByButton(f, CommandId::OpenRandom); }},
};

}  // namespace
}  // namespace kelvask

int main(int argc, char** argv) { return kelvask::RunViewBenchmarks(argc, argv, kelvask::kViews); }
