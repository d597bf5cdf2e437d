#pragma once
// Small hand-made histories for the analysis tests: 208 filler draws (each number five times in
// every 35 consecutive rows) whose newest rows are replaced by the draws a test names.

#include <gtest/gtest.h>

#include <vector>

#include "history/DrawHistory.h"

namespace kelvask {

inline DrawRecord MakeDraw(int a, int b, int c, int d, int e) {
  return DrawRecord{{static_cast<std::uint8_t>(a), static_cast<std::uint8_t>(b), static_cast<std::uint8_t>(c),
                     static_cast<std::uint8_t>(d), static_cast<std::uint8_t>(e)}};
}

// Row r of the filler: the five numbers 5k + 1 .. 5k + 5 with k = r mod 7.
inline DrawRecord FillerDraw(int r) {
  const int k = r % 7;
  return MakeDraw(5 * k + 1, 5 * k + 2, 5 * k + 3, 5 * k + 4, 5 * k + 5);
}

// `newest` become the last rows of `Recent` (the final element is row 208).
inline DrawHistory HistoryEndingWith(const std::vector<DrawRecord>& newest, int total = 208) {
  std::vector<DrawRecord> archive;
  for (int d = 0; d < total; ++d) archive.push_back(FillerDraw(d));
  for (std::size_t i = 0; i < newest.size(); ++i) archive[archive.size() - newest.size() + i] = newest[i];
  DrawHistory history;
  std::string problem;
  EXPECT_TRUE(DrawHistory::FromArchive(std::move(archive), history, problem)) << problem;
  return history;
}

}  // namespace kelvask
