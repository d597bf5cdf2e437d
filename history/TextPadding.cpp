#include "history/TextPadding.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <system_error>

namespace kelvask {

std::string NumText(long n, int width) {
  std::string digits = std::to_string(n);
  if (static_cast<int>(digits.size()) < width) digits.insert(0, static_cast<std::size_t>(width) - digits.size(), ' ');
  return digits;
}

std::string Fixed(double v, int decimals) {
  char buffer[64];
  std::string text;
  // The shortest exact decimal conversion gives the digits printf gives, without its stream
  // machinery; what it cannot write (not a number, infinity, a huge figure) printf writes.
  if (const auto written = std::isfinite(v) ? std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::fixed, decimals)
                                           : std::to_chars_result{buffer, std::errc::value_too_large};
      written.ec == std::errc{}) {
    text.assign(buffer, written.ptr);
  } else {
    text.resize(static_cast<std::size_t>(std::snprintf(nullptr, 0, "%.*f", decimals, v)));
    std::snprintf(text.data(), text.size() + 1, "%.*f", decimals, v);
  }
  // A figure that rounds to zero reads "0.00", never "-0.00".
  if (text.starts_with('-') && text.find_first_of("123456789") == std::string::npos) text.erase(0, 1);
  return text;
}

std::string Pad(std::string text, int width) {
  const int missing = width - static_cast<int>(text.size());
  if (missing <= 0) return text;
  return std::string(static_cast<std::size_t>(missing), ' ') + text;
}

std::string CentreText(std::string text, int width) {
  // As many blanks on each side as it takes to reach the width, the right side as long as the left.
  const int missing = width - static_cast<int>(text.size());
  if (missing <= 0) return text;
  const auto side = static_cast<std::size_t>((missing + 1) / 2);
  std::string centred(side, ' ');
  centred.append(text).append(side, ' ');
  return centred;
}

std::string Boxed(const std::string& text) {
  std::string boxed(1, ' ');
  boxed.append(text).push_back(' ');
  return boxed;
}

std::string EntrySlotText(std::uint8_t value) {
  const std::string digits = NumText(value, 0);
  std::string text(digits.size() == 2 ? 1 : 2, ' ');
  text.append(digits).push_back(' ');
  return text;
}

}  // namespace kelvask
