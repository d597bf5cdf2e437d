// Paints and immediate operations of the patterns, skipping and random windows over 455 and
// over 14,280 draws, each at its slowest tested number and window of draws, printed as a
// multiple of a memset of the canvas's bytes and as its growth from 455 to 14,280 draws
// (bench/ViewSweep.h).

#include "bench/ViewSweep.h"

namespace kelvask {
namespace {

TMainWindow& OpenByButton(ShellFixture& f, int button) { return f.OpenFromMain(button); }

const std::vector<ViewBench> kViews = {
    {"PatternsPaint", [](ShellFixture& f) -> TMainWindow& { return OpenByButton(f, 1005); }, true, true},
    {"PatternsField", [](ShellFixture& f) -> TMainWindow& { return OpenByButton(f, 1005); }, true, true,
     RedrawPatternField},
    {"SkippingPaint", [](ShellFixture& f) -> TMainWindow& { return OpenByButton(f, 1008); }, true, true},
    {"SkipTable", [](ShellFixture& f) -> TMainWindow& { return OpenByButton(f, 1008); }, true, true, RedrawSkipTable},
    {"RandomPaint", [](ShellFixture& f) -> TMainWindow& { return OpenByButton(f, 1009); }},
};

}  // namespace
}  // namespace kelvask

int main(int argc, char** argv) { return kelvask::RunViewBenchmarks(argc, argv, kelvask::kViews); }
