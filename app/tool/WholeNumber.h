#pragma once
// The numbers of kelvask-tool's options (a draw, a number, a row) as a user types them. They
// are read as text and parsed here, because CLI11 would take "0x10" as 16 and " 52" as 52.

#include <optional>
#include <string>

namespace kelvask {

// Plain decimal digits only: no sign, blanks, prefixes or trailing letters. An absent option
// stays absent; a refused one sets `error`, naming `option` and the text.
[[nodiscard]] bool ParseWhole(const std::optional<std::string>& text, const char* option, std::optional<int>& value,
                              std::string& error);

}  // namespace kelvask
