#pragma once
// Integer to text as every view writes numbers: decimal, right-justified in `width`
// characters by leading blanks; a longer number is written in full ("7" in width 2 is " 7").

#include <string>

namespace kelvask {

[[nodiscard]] inline std::string NumText(long n, int width) {
  std::string digits = std::to_string(n);
  if (static_cast<int>(digits.size()) < width) digits.insert(0, static_cast<std::size_t>(width) - digits.size(), ' ');
  return digits;
}

}  // namespace kelvask
