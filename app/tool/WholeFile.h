#pragma once
// A file a command writes for the user (a twin, a page, a key), replaced whole or not at all as
// an export is, and never over the stored history's own files.

#include <functional>
#include <iosfwd>
#include <string>

namespace kelvask {

// Writes `path` through `write`; false with `error` saying why when it cannot.
[[nodiscard]] bool WriteWholeFile(const std::string& path, const std::function<void(std::ostream&)>& write,
                                  std::string& error);

}  // namespace kelvask
