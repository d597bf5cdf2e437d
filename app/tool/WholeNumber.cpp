/*
 * Parses an option's text as a plain decimal number, leaving `value` untouched when the text is
 * absent or refused.
 */
#include "app/tool/WholeNumber.h"

#include <algorithm>

namespace kelvask {

bool ParseWhole(const std::optional<std::string>& text, const char* option, std::optional<int>& value,
                std::string& error) {
  if (!text) return true;
  // Six digits give at most 999999, so std::stoi below cannot overflow.
  constexpr std::size_t kLongest = 6;  // far above any draw index
  const bool digits = !text->empty() && text->size() <= kLongest &&
                      std::all_of(text->begin(), text->end(), [](char c) { return c >= '0' && c <= '9'; });
  if (!digits) {
    error = std::string(option) + " takes a whole number in decimal digits, not '" + *text + "'";
    return false;
  }
  value = std::stoi(*text);
  return true;
}

}  // namespace kelvask
