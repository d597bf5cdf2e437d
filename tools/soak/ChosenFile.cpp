#include "tools/soak/ChosenFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string_view>

#include "history/DrawCsv.h"
#include "tools/soak/ArchiveCompare.h"

namespace kelvask {
namespace {

bool WriteAt(int fd, std::string_view bytes, off_t at) {
  while (!bytes.empty()) {
    const ssize_t wrote = ::pwrite(fd, bytes.data(), bytes.size(), at);
    if (wrote < 0 && errno == EINTR) continue;
    if (wrote <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(wrote));
    at += wrote;
  }
  return true;
}

}  // namespace

void ChosenFile::Hold(const std::vector<DrawRecord>& archive) {
  if (known_ && SameDraws(holds_, archive)) return;
  const std::size_t oldSize = text_.size();
  const std::size_t from = Retext(archive);
  // A file that could not be written in full is written whole next time.
  known_ = Write(from, oldSize);
}

std::size_t ChosenFile::Retext(const std::vector<DrawRecord>& archive) {
  if (text_.empty()) text_ = std::string(kCsvHeader) + '\n';
  const std::size_t same = FirstDifference(holds_, archive);
  text_.resize(same < lineStart_.size() ? lineStart_[same] : text_.size());
  const std::size_t from = text_.size();
  lineStart_.resize(same);
  holds_.resize(same);
  for (std::size_t d = same; d < archive.size(); ++d) {
    lineStart_.push_back(text_.size());
    AppendDrawCsvLine(text_, static_cast<int>(d), archive[d]);
    holds_.push_back(archive[d]);
  }
  return from;
}

bool ChosenFile::Write(std::size_t from, std::size_t oldSize) const {
  const std::string_view text(text_);
  if (known_) {
    // Only the program's export writes the file besides, and it is told: a file of the old
    // text's length still holds it. Else the file is written whole.
    const int fd = ::open(path_.c_str(), O_WRONLY | O_CLOEXEC);
    struct stat file {};
    bool done = fd >= 0 && ::fstat(fd, &file) == 0 && S_ISREG(file.st_mode) &&
                static_cast<std::size_t>(file.st_size) == oldSize &&
                WriteAt(fd, text.substr(from), static_cast<off_t>(from)) &&
                ::ftruncate(fd, static_cast<off_t>(text.size())) == 0;
    if (fd >= 0 && ::close(fd) != 0) done = false;
    if (done) return true;
  }
  const int fd = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) return false;
  const bool done = WriteAt(fd, text, 0);
  return ::close(fd) == 0 && done;
}

}  // namespace kelvask
