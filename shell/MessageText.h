#pragma once
// A reason from the history store ("the draw history could not be saved to ...: the disk is
// full") as a sentence of a message box: a capital first letter and a full stop.

#include <cctype>
#include <string>

namespace kelvask {

[[nodiscard]] inline std::string AsSentence(std::string reason) {
  if (!reason.empty()) reason[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(reason[0])));
  if (!reason.ends_with('.')) reason.push_back('.');
  return reason;
}

}  // namespace kelvask
