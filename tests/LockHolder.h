#pragma once
// A second process that holds the history file locked as another program's write would.

#include <fcntl.h>
#include <sys/select.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>

namespace kelvask {

// Another process holds the locks that SQLite's exclusive transaction holds (the pending
// byte and the shared range at 1 GiB), taken with the same POSIX record locks; it keeps them
// until the returned pipe is closed, or for `hold` at most.
class LockHolder final {
 public:
  LockHolder(const std::string& path, std::chrono::milliseconds hold) {
    int toChild[2], fromChild[2];
    if (pipe(toChild) != 0 || pipe(fromChild) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
      close(toChild[1]);
      close(fromChild[0]);
      const int fd = open(path.c_str(), O_RDWR);
      struct flock lock {};
      lock.l_type = F_WRLCK;
      lock.l_whence = SEEK_SET;
      lock.l_start = 0x40000000;  // PENDING_BYTE, RESERVED_BYTE and the shared range
      lock.l_len = 512;
      const char ok = fd >= 0 && fcntl(fd, F_SETLK, &lock) == 0 ? 'L' : 'E';
      (void)!write(fromChild[1], &ok, 1);
      struct timeval wait {hold.count() / 1000, static_cast<suseconds_t>(hold.count() % 1000 * 1000)};
      fd_set fds;
      FD_ZERO(&fds);
      FD_SET(toChild[0], &fds);
      select(toChild[0] + 1, &fds, nullptr, nullptr, &wait);
      _exit(0);
    }
    close(toChild[0]);
    close(fromChild[1]);
    release_ = toChild[1];
    char ok = 0;
    locked_ = read(fromChild[0], &ok, 1) == 1 && ok == 'L';
    close(fromChild[0]);
  }
  ~LockHolder() { Release(); }
  LockHolder(const LockHolder&) = delete;
  LockHolder& operator=(const LockHolder&) = delete;
  void Release() {
    if (release_ >= 0) close(release_);
    release_ = -1;
    if (pid_ > 0) waitpid(pid_, nullptr, 0);
    pid_ = -1;
  }
  [[nodiscard]] bool Locked() const { return locked_; }

 private:
  pid_t pid_ = -1;
  int release_ = -1;
  bool locked_ = false;
};

}  // namespace kelvask
