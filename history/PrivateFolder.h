#pragma once
// Creates the folder that holds the history database, and any missing parents, with mode
// 0700 so that only the user can read the draws. Existing folders keep their mode.

#include <string>

namespace kelvask {

// The reason the folder could not be made, or "" when it exists.
[[nodiscard]] std::string CreatePrivateFolder(const std::string& folder);

}  // namespace kelvask
