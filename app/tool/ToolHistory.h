#pragma once
// The stored history as every data command of kelvask-tool opens it: the user's database.
// A command never works on draws that are not the stored ones: when the file cannot be used
// (locked, damaged, an interrupted save, no folder for it) it is named on standard error and
// the command ends with a non-zero code, touching nothing.

#include <optional>
#include <string_view>

#include "history/StoredHistory.h"

namespace kelvask {

// The history at FindHistoryLocation() as it was found, usable or not (for info). A lock
// is waited for 5 s, or KELVASK_LOCK_WAIT_MS.
[[nodiscard]] StoredHistory OpenToolHistoryAsItIs(std::string_view command);
// The history at FindHistoryLocation(), or nothing after the reason was printed, naming
// `command`.
[[nodiscard]] std::optional<StoredHistory> OpenToolHistory(std::string_view command);
// The exit code of a command that found the stored history unusable.
inline constexpr int kHistoryUnusable = 1;

}  // namespace kelvask
