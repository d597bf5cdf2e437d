#include "history/ImportFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace kelvask {
namespace {

bool SameState(const struct stat& a, const struct stat& b) {
  return a.st_size == b.st_size && a.st_mtim.tv_sec == b.st_mtim.tv_sec && a.st_mtim.tv_nsec == b.st_mtim.tv_nsec &&
         a.st_ino == b.st_ino;
}

std::string LimitText(std::size_t limit) {
  return limit % (1u << 20) == 0 ? std::to_string(limit >> 20) + " MiB" : std::to_string(limit) + " bytes";
}

}  // namespace

ImportText ReadImportFile(const std::string& path, std::size_t limit, const std::function<void()>& afterRead) {
  ImportText result;
  const bool standardInput = path == "-";
  const std::string name = standardInput ? "standard input" : path;
  // Opened without waiting: a pipe that no program writes would otherwise hold the open for
  // ever. The reads then wait as usual, for a writer that is there.
  const int fd = standardInput ? STDIN_FILENO : ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  if (fd < 0) {
    result.Problem = "cannot read " + name + ": " + std::strerror(errno);
    return result;
  }
  if (!standardInput) {
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0) (void)::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
  }
  struct stat before {};
  if (::fstat(fd, &before) != 0) {
    result.Problem = "cannot read " + name + ": " + std::strerror(errno);
  } else if (S_ISDIR(before.st_mode)) {
    result.Problem = name + " is a folder, not a file of results";
  } else if (S_ISREG(before.st_mode) && static_cast<std::size_t>(before.st_size) > limit) {
    result.Problem = name + " holds " + std::to_string(before.st_size) + " bytes, more than the " + LimitText(limit) +
                     " an import reads (14,281 draws take well under 1 MiB)";
  } else {
    // Read one byte past the limit, so a device or FIFO that goes on is stopped there. The
    // bytes go straight into the text, a regular file asked for whole and a byte more (to see
    // its end): two reads, where pieces of 64 KiB took one each. A file that tells no size
    // (as the kernel's own files) is still read in pieces of 64 KiB.
    constexpr std::size_t kPiece = 65536;
    const std::size_t piece =
        S_ISREG(before.st_mode) ? std::max(kPiece, static_cast<std::size_t>(before.st_size) + 1) : kPiece;
    while (result.Text.size() <= limit) {
      const std::size_t had = result.Text.size();
      const std::size_t want = std::min(piece, limit + 1 - had);
      result.Text.resize(had + want);
      const ssize_t got = ::read(fd, result.Text.data() + had, want);
      const int error = errno;
      result.Text.resize(had + static_cast<std::size_t>(std::max<ssize_t>(got, 0)));
      if (got < 0 && error == EINTR) continue;
      if (got < 0) {
        result.Problem = "reading " + name + " failed: " + std::strerror(error);
        break;
      }
      if (got == 0) break;
    }
    if (result.Problem.empty() && result.Text.empty() && S_ISFIFO(before.st_mode) && !standardInput)
      result.Problem = "nothing is written to the pipe " + name + "; start the program that writes it first";
    if (result.Problem.empty() && result.Text.size() > limit) {
      const char* kind = S_ISCHR(before.st_mode) || S_ISBLK(before.st_mode) ? "the device "
                         : S_ISFIFO(before.st_mode)                         ? "the pipe "
                                                                            : "";
      result.Problem = std::string(kind) + name + " gives more than the " + LimitText(limit) +
                       " an import reads (14,281 draws take well under 1 MiB); reading stopped there";
    }
  }
  if (result.Problem.empty() && S_ISREG(before.st_mode)) {
    if (afterRead) afterRead();
    struct stat after {};
    const bool same = ::fstat(fd, &after) == 0 && SameState(before, after) &&
                      static_cast<std::size_t>(after.st_size) == result.Text.size();
    struct stat named {};
    const bool stillThere = standardInput || (::stat(path.c_str(), &named) == 0 && SameState(before, named));
    if (!same || !stillThere)
      result.Problem = name + " changed while it was read (it may still be being written); import it once it is complete";
  }
  if (!standardInput) ::close(fd);
  if (!result.Problem.empty()) result.Text.clear();
  return result;
}

}  // namespace kelvask
