#include "history/ExportFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <sstream>

#include "history/DrawCsv.h"

namespace kelvask {
namespace {

std::string Because(const std::string& what) { return what + ": " + std::strerror(errno); }

bool WriteAll(int fd, const std::string& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t wrote = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (wrote < 0 && errno == EINTR) continue;
    if (wrote <= 0) return false;
    done += static_cast<std::size_t>(wrote);
  }
  return true;
}

}  // namespace

std::string WriteExportFile(const std::vector<DrawRecord>& archive, const std::string& path) {
  namespace fs = std::filesystem;
  std::error_code error;
  if (fs::is_directory(path, error)) return "cannot write " + path + ": it is a folder";
  // Through a symbolic link to the file it names, so the link itself stays.
  const bool link = fs::is_symlink(fs::symlink_status(path, error));
  error.clear();
  const fs::path target = link ? fs::canonical(path, error) : fs::path(path);
  if (error) return "cannot write " + path + ": " + error.message();
  const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
  std::string name = ".";
  name += target.filename().string();
  name += ".XXXXXX";
  std::string temporary = (folder / name).string();
  const int fd = ::mkstemp(temporary.data());
  if (fd < 0) return Because("cannot write in " + folder.string());
  struct stat existing {};
  const bool replacing = ::stat(target.c_str(), &existing) == 0;
  ::fchmod(fd, replacing ? existing.st_mode & 07777 : 0644);
  std::ostringstream text;
  WriteDrawCsv(archive, text);
  std::string problem;
  if (!WriteAll(fd, text.str())) problem = Because("cannot write " + path);
  else if (::fsync(fd) != 0) problem = Because("cannot write " + path);
  ::close(fd);
  if (problem.empty() && ::rename(temporary.c_str(), target.c_str()) != 0) problem = Because("cannot replace " + path);
  if (!problem.empty()) {
    ::unlink(temporary.c_str());
    return problem;
  }
  const int folderFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folderFd >= 0) {
    ::fsync(folderFd);
    ::close(folderFd);
  }
  return {};
}

}  // namespace kelvask
