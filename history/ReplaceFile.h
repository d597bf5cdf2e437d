#pragma once
// Writes a file that the user names (an export, from either program) so that it is replaced
// whole or not at all:
// the bytes go to a new file of a unique name beside the target, reach the disk, and are
// renamed over it; the folder is synced so the rename survives a power cut. A symbolic link
// is written through, never replaced; an existing file keeps its permissions. Each failure
// is named in words (a full disk, a read-only folder, a name that is too long, a folder in
// the way) and leaves the target as it was.

#include <string>
#include <string_view>
#include <vector>

namespace kelvask {

// "" when written, otherwise why not. `protectedFiles` are refused as targets (the history's
// own database and its journal), also when reached through a link or another name.
[[nodiscard]] std::string ReplaceFile(const std::string& target, std::string_view bytes,
                                      const std::vector<std::string>& protectedFiles);
// Writes all of `bytes` to standard output: "" or why not (closed, a full disk).
[[nodiscard]] std::string WriteStandardOutput(std::string_view bytes);

}  // namespace kelvask
