#pragma once
// A file written beside its target and renamed over it, so an older copy is never half replaced.

#include <functional>
#include <iosfwd>
#include <string>

namespace kelvask {

// Writes `path` through `write`; false with `error` naming the file when it cannot.
[[nodiscard]] bool WriteWholeFile(const std::string& path, const std::function<void(std::ostream&)>& write,
                                  std::string& error);

}  // namespace kelvask
