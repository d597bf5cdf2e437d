// Paints and immediate operations of the patterns, skipping and random windows over 455 and
// over 14,280 draws, each at its slowest tested number and window of draws, printed as a
// multiple of a memset of the canvas's bytes and as its growth from 455 to 14,280 draws
// (bench/ViewSweep.h).

#include "bench/ViewSweep.h"

namespace kelvask {
namespace {

TWindow& OpenByButton(ShellFixture& f, CommandId button) { return f.OpenFromMain(button); }

const std::vector<ViewBench> kViews = {
    {"PatternsPaint", [](ShellFixture& f) -> TWindow& { return OpenByButton(f, CommandId::OpenPatterns); }, true, true},
    {"PatternsField", [](ShellFixture& f) -> TWindow& { return OpenByButton(f, CommandId::OpenPatterns); }, true, true,
     CommandId::RedrawPatternField},
    {"SkippingPaint", [](ShellFixture& f) -> TWindow& { return OpenByButton(f, CommandId::OpenSkipping); }, true, true},
    {"SkipTable", [](ShellFixture& f) -> TWindow& { return OpenByButton(f, CommandId::OpenSkipping); }, true, true, CommandId::RedrawSkipTable},
    {"RandomPaint", [](ShellFixture& f) -> TWindow& { return OpenByButton(f, CommandId::OpenRandom); }},
};

}  // namespace
}  // namespace kelvask

int main(int argc, char** argv) { return kelvask::RunViewBenchmarks(argc, argv, kelvask::kViews); }
