#pragma once
// Reads a results file for import, bounded and whole: at most kImportSizeLimit bytes (a
// device, a FIFO or a huge file stops there), a folder named as a folder, a FIFO that no
// program writes named instead of waited for, and a file that changed while it was read (a
// writer still at work) refused.

#include <cstddef>
#include <functional>
#include <string>

namespace kelvask {

// 14,281 draws in the longest shape take about 0.6 MB; 16 MiB leaves room for any file of results.
inline constexpr std::size_t kImportSizeLimit = 16u << 20;

struct ImportText {
  std::string Text;
  std::string Problem;  // why the file cannot be imported; empty when Text is the whole file
};

// `path` "-" reads standard input. `afterRead` runs once the bytes are in, before the file is
// checked for changes (tests use it to change the file at that moment).
[[nodiscard]] ImportText ReadImportFile(const std::string& path, std::size_t limit = kImportSizeLimit,
                                        const std::function<void()>& afterRead = {});

}  // namespace kelvask
