#include "history/TextPadding.h"

#include <cstdio>

namespace kelvask {

std::string NumText(long n, int width) {
  std::string digits = std::to_string(n);
  if (static_cast<int>(digits.size()) < width) digits.insert(0, static_cast<std::size_t>(width) - digits.size(), ' ');
  return digits;
}

std::string Fixed(double v, int decimals) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.*f", decimals, v);
  std::string text = buffer;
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
  while (static_cast<int>(text.size()) < width) text = ' ' + text + ' ';
  return text;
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
