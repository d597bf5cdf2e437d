#pragma once
// The stored history as every data command of kelvask-tool opens it: the user's database,
// with a warning on standard error when the file cannot be used.

#include <string_view>

#include "history/StoredHistory.h"

namespace kelvask {

// Opens the database at DefaultHistoryPath(); `command` names the subcommand in the warning.
[[nodiscard]] StoredHistory OpenToolHistory(std::string_view command, bool warn = true);

}  // namespace kelvask
