#pragma once
// One draw: five numbers 1..35 in strictly ascending order; 0 marks an empty position.

#include <array>
#include <cstdint>
#include <string>

namespace kelvask {

struct DrawRecord {
  std::array<std::uint8_t, 5> Numbers{};

  [[nodiscard]] bool Contains(int number) const {
    for (auto n : Numbers)
      if (n == number) return true;
    return false;
  }
  [[nodiscard]] bool IsEmpty() const { return Numbers == std::array<std::uint8_t, 5>{}; }
  // A valid draw: what DrawRecordProblem finds no fault in, asked without building its words
  // (a whole history is checked record by record).
  [[nodiscard]] bool IsValid() const {
    int previous = 0;
    for (auto n : Numbers) {
      if (n <= previous || n > 35) return false;
      previous = n;
    }
    return true;
  }
  friend bool operator==(const DrawRecord&, const DrawRecord&) = default;
};

// Why a record is not a valid draw, or an empty string when it is one
// (five distinct numbers 1..35, strictly ascending).
[[nodiscard]] std::string DrawRecordProblem(const DrawRecord& record);

// The numbers apart by blanks, as messages show a draw ("8 15 16 23 25").
[[nodiscard]] std::string DrawNumbersText(const DrawRecord& record);

}  // namespace kelvask
