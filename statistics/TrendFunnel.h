#pragma once
// The chance funnel of the trend graph's running line: each draw moves it 1.1 pixels one way
// without the number and 6.6 the other way with it, so under a fair machine the level after n
// draws has mean 0 and standard deviation 7.7 sqrt(n (1/7)(6/7)) pixels.

namespace kelvask {

// The standard deviation of the level after n draws under chance, in pixels.
[[nodiscard]] double TrendLevelSpread(int draws);
// Half the width of the central 95% funnel after n draws, in pixels.
[[nodiscard]] double TrendFunnelHalfWidth(int draws);

}  // namespace kelvask
