#include "history/ReplaceFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace kelvask {
namespace {

namespace fs = std::filesystem;

// errno in words a user can act on; `folder` is where the file was to be made.
std::string Reason(int error, const fs::path& folder) {
  switch (error) {
    case ENOSPC: return "the disk is full";
    case EDQUOT: return "the disk quota is used up";
    case EROFS: return "the folder " + folder.string() + " is on a read-only filesystem";
    case EACCES:
    case EPERM: return "the folder " + folder.string() + " is read-only for you (" + std::strerror(error) + ")";
    case ENAMETOOLONG: return "the name is too long for the filesystem";
    case ENOENT: return "the folder " + folder.string() + " does not exist";
    case ENOTDIR: return "a part of the folder " + folder.string() + " is a file, not a folder";
    case EISDIR: return "a folder is in the way";
    case EBADF: return "standard output is closed";
    case EPIPE: return "standard output was closed by the program reading it";
    default: return std::strerror(error);
  }
}

// The file a name finally stands for: its symbolic links followed (also a link to a file
// that does not exist yet, which is then created).
bool FollowLinks(fs::path& path, std::string& error) {
  for (int hop = 0; hop < 40; ++hop) {
    struct stat info {};
    if (lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return true;
    std::error_code failed;
    const fs::path next = fs::read_symlink(path, failed);
    if (failed) {
      error = "cannot read the link " + path.string() + ": " + failed.message();
      return false;
    }
    path = next.is_absolute() ? next : path.parent_path() / next;
  }
  error = path.string() + " is a chain of too many symbolic links";
  return false;
}

// The same file by identity when both exist, or the same name once links and dots are
// resolved (a journal that does not exist yet may still appear).
bool SameFile(const fs::path& a, const fs::path& b) {
  struct stat ia {}, ib {};
  if (stat(a.c_str(), &ia) == 0 && stat(b.c_str(), &ib) == 0) return ia.st_dev == ib.st_dev && ia.st_ino == ib.st_ino;
  std::error_code ignored;
  return fs::weakly_canonical(a, ignored) == fs::weakly_canonical(b, ignored);
}

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

mode_t NewFileMode() {
  const mode_t mask = umask(0);
  umask(mask);
  return 0666 & ~mask;
}

}  // namespace

std::string ReplaceFile(const std::string& target, std::string_view bytes,
                        const std::vector<std::string>& protectedFiles) {
  fs::path real = target;
  std::string error;
  if (!FollowLinks(real, error)) return error;
  for (const auto& own : protectedFiles)
    if (SameFile(real, own)) return target + " is the stored history's own file " + own + "; choose another name";
  const fs::path folder = real.parent_path().empty() ? fs::path(".") : real.parent_path();
  const std::string name = real.filename().string();
  if (name.empty() || name == "." || name == "..") return target + " names a folder, not a file";

  mode_t mode = NewFileMode();
  struct stat existing {};
  if (stat(real.c_str(), &existing) == 0) {
    if (S_ISDIR(existing.st_mode)) return "a folder is in the way: " + real.string() + " is a folder";
    if (!S_ISREG(existing.st_mode)) return real.string() + " is not a regular file (a device, pipe or socket)";
    mode = existing.st_mode & 07777;
  } else if (errno == ENAMETOOLONG) {
    return "the name " + name + " is too long for the filesystem";
  } else if (errno != ENOENT) {
    return "cannot reach " + real.string() + ": " + Reason(errno, folder);
  }
  if (const long longest = pathconf(folder.c_str(), _PC_NAME_MAX); longest > 0 && name.size() > static_cast<std::size_t>(longest))
    return "the name " + name.substr(0, 20) + "... is too long: " + std::to_string(name.size()) +
           " characters, and the filesystem allows " + std::to_string(longest);

  // A unique name of its own, short enough for any target name's folder; never a name a user
  // may have chosen for a file of theirs.
  std::string temporary = (folder / ".kelvask-export-XXXXXX").string();
  const int fd = mkstemp(temporary.data());
  if (fd < 0) return "cannot create a file in " + folder.string() + ": " + Reason(errno, folder);
  auto fail = [&](int code) {
    close(fd);
    unlink(temporary.c_str());
    return "cannot write " + real.string() + ": " + Reason(code, folder);
  };
  if (!WriteAll(fd, bytes)) return fail(errno);
  if (fchmod(fd, mode) != 0 || fsync(fd) != 0) return fail(errno);
  if (close(fd) != 0) {
    const int code = errno;
    unlink(temporary.c_str());
    return "cannot write " + real.string() + ": " + Reason(code, folder);
  }
  if (rename(temporary.c_str(), real.c_str()) != 0) {
    const int code = errno;
    unlink(temporary.c_str());
    return "cannot replace " + real.string() + ": " + Reason(code, folder);
  }
  // The rename is an entry of the folder: it lasts once the folder reached the disk too.
  if (const int dir = open(folder.c_str(), O_RDONLY | O_DIRECTORY); dir >= 0) {
    const bool synced = fsync(dir) == 0;
    const int code = errno;
    close(dir);
    if (!synced) return "cannot sync the folder " + folder.string() + ": " + Reason(code, folder);
  }
  return {};
}

std::string WriteStandardOutput(std::string_view bytes) {
  struct stat info {};
  if (fstat(STDOUT_FILENO, &info) != 0) return Reason(errno, ".");
  if (!WriteAll(STDOUT_FILENO, bytes)) return "cannot write to standard output: " + Reason(errno, ".");
  return {};
}

}  // namespace kelvask
