#pragma once
// Hand-made draws and small hand-made histories for the tests: a draw from its five numbers, and
// 208 filler draws (each number five times in every 35 consecutive rows) whose newest rows are
// replaced by the draws a test names.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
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

// The 26 newest draws for a chart without spread: 35 in 17 of them, together with each of
// 1..34 exactly twice, and 9 draws without 35.
inline std::vector<DrawRecord> EvenConjunctionsWith35() {
  std::vector<int> others;
  for (int pass = 0; pass < 2; ++pass)
    for (int n = 1; n <= 34; ++n) others.push_back(n);
  std::vector<DrawRecord> newest;
  for (std::size_t i = 0; i < 17; ++i) {
    std::array<int, 5> five = {others[4 * i], others[4 * i + 1], others[4 * i + 2], others[4 * i + 3], 35};
    std::sort(five.begin(), five.end());
    newest.push_back(MakeDraw(five[0], five[1], five[2], five[3], five[4]));
  }
  for (int i = 0; i < 9; ++i) newest.push_back(MakeDraw(1, 2, 3, 4, 5));
  return newest;
}

}  // namespace kelvask
