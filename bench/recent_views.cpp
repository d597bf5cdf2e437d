// Paints of the frequency, regression, conjunction and overdue views over 455 and over 14,280
// draws (both histories end in the same 455 draws, so they paint the same picture), each at
// its slowest tested number and window of draws, printed as a multiple of a memset of the
// canvas's bytes and as its growth from 455 to 14,280 draws (bench/ViewSweep.h).

#include "bench/ViewSweep.h"

namespace kelvask {
namespace {

TWindow& OpenByButton(ShellFixture& f, CommandId button) { return f.OpenFromMain(button); }

const std::vector<ViewBench> kViews = {
    {"Frequency", [](ShellFixture& f) -> TWindow& { return OpenByButton(f, CommandId::OpenFrequency); }, true, true},
    {"Regression", [](ShellFixture& f) -> TWindow& { return OpenByButton(f, CommandId::OpenRegression); }, true, true},
    {"Conjunction", [](ShellFixture& f) -> TWindow& { return OpenByButton(f, CommandId::OpenConjunction); }, true, true},
    {"Overdue", [](ShellFixture& f) -> TWindow& { return OpenByButton(f, CommandId::OpenOverdue); }, true, true},
};

}  // namespace
}  // namespace kelvask

int main(int argc, char** argv) { return kelvask::RunViewBenchmarks(argc, argv, kelvask::kViews); }
