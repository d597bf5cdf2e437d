/*
 * Passes one short line each way over a Unix stream socket, so that one process can ask another to
 * act and learn that it did. The server sets up its socket in the constructor and then works from
 * event-loop callbacks: Accept() gives each connection a notifier, Read() gathers its bytes up to
 * a line end, and Hang() drops it. The client function blocks instead, with a time limit on its
 * socket. Both sides build the address from the lock path with the same helpers. A setup step that
 * fails leaves listener_ at -1, and the server then hears nobody.
 */
#include "platform/RunningCopy.h"

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <sys/un.h>
#include <unistd.h>

#include <QFile>
#include <QSocketNotifier>
#include <cerrno>
#include <cstring>
#include <string_view>

namespace kelvask {
namespace {

constexpr int kAnswerWithinMs = 2000;
constexpr std::string_view kRequest = "to-front\n";
constexpr std::string_view kAnswer = "done\n";
// Longer than any line of the exchange: a caller that sends more without a line end is hung up on.
constexpr std::size_t kLongestLine = 64;

// The socket's address, or false when the path does not fit in one.
[[nodiscard]] bool AddressOf(const std::string& path, sockaddr_un& address) {
  address = {};
  address.sun_family = AF_UNIX;
  // The closing null has to fit as well: with Linux's 108 bytes the longest path is 107. An empty
  // path would start with a null byte, which Linux reads as an abstract name, not a file.
  if (path.empty() || path.size() >= sizeof address.sun_path) return false;
  std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
  return true;
}

[[nodiscard]] std::string LocalPath(const QString& path) { return QFile::encodeName(path).toStdString(); }

// A descriptor closed when it goes out of scope.
struct OwnedSocket {
  int Fd;
  explicit OwnedSocket(int fd) : Fd(fd) {}
  ~OwnedSocket() {
    if (Fd >= 0) ::close(Fd);
  }
  OwnedSocket(const OwnedSocket&) = delete;
  OwnedSocket& operator=(const OwnedSocket&) = delete;
};

}  // namespace

struct RunningCopyServer::Caller {
  std::unique_ptr<QSocketNotifier> Notifier;
  // A stream may deliver the request in pieces, so they are joined here between calls of Read().
  std::string Received;
};

QString RunningCopySocketPath(const QString& lockPath) {
  QString path = lockPath;
  // "/run/a.lock" becomes "/run/a.socket"; a path without the suffix just gets ".socket" added.
  if (path.endsWith(".lock")) path.chop(5);
  return path + ".socket";
}

RunningCopyServer::RunningCopyServer(const QString& lockPath, std::function<void()> toFront)
    : path_(LocalPath(RunningCopySocketPath(lockPath))), toFront_(std::move(toFront)) {
  sockaddr_un address{};
  if (!AddressOf(path_, address)) return;
  // This copy holds the lock, so a socket left there belongs to a copy that crashed.
  struct stat found {};
  // bind fails on a name that exists, so a leftover socket has to go first. Anything else there, a
  // symbolic link included, is left alone; bind then fails and this copy does not listen.
  if (lstat(path_.c_str(), &found) == 0 && S_ISSOCK(found.st_mode)) (void)unlink(path_.c_str());
  OwnedSocket listener(socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
  if (listener.Fd < 0) return;
  if (bind(listener.Fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) return;
  // Callers of other users are also refused by their credentials when they connect.
  if (chmod(path_.c_str(), S_IRWXU) != 0 || listen(listener.Fd, 8) != 0) {
    (void)unlink(path_.c_str());
    return;
  }
  if (lstat(path_.c_str(), &found) == 0) socketFile_ = found.st_ino;
  // The local owner receives the -1, so its destructor closes nothing; on the early returns above
  // it closes the descriptor.
  std::swap(listener_, listener.Fd);
  notifier_ = std::make_unique<QSocketNotifier>(listener_, QSocketNotifier::Read);
  QObject::connect(notifier_.get(), &QSocketNotifier::activated, notifier_.get(), [this] { Accept(); });
}

RunningCopyServer::~RunningCopyServer() {
  for (auto& [socket, caller] : callers_) {
    caller->Notifier.reset();
    ::close(socket);
  }
  notifier_.reset();
  // Without a listener the path was never taken into use, so whatever lies there is not removed.
  if (listener_ < 0) return;
  ::close(listener_);
  struct stat found {};
  if (lstat(path_.c_str(), &found) == 0 && S_ISSOCK(found.st_mode) && found.st_ino == socketFile_)
    (void)unlink(path_.c_str());
}

void RunningCopyServer::Accept() {
  for (;;) {
    // Accepted sockets do not inherit the listener's flags on Linux, so both are asked for again;
    // a blocking one could stall the event loop in recv.
    const int socket = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
    if (socket < 0) {
      // These concern a single attempt or connection; others may still be waiting, so the loop
      // goes on.
      if (errno == EINTR || errno == ECONNABORTED) continue;
      return;  // none waiting any more
    }
    ucred peer{};
    socklen_t size = sizeof peer;
    if (getsockopt(socket, SOL_SOCKET, SO_PEERCRED, &peer, &size) != 0 || peer.uid != geteuid()) {
      ::close(socket);
      continue;
    }
    auto caller = std::make_unique<Caller>();
    caller->Notifier = std::make_unique<QSocketNotifier>(socket, QSocketNotifier::Read);
    // The descriptor is captured, not the Caller, and Read() looks it up afresh each time.
    QObject::connect(caller->Notifier.get(), &QSocketNotifier::activated, caller->Notifier.get(),
                     [this, socket] { Read(socket); });
    callers_[socket] = std::move(caller);
  }
}

void RunningCopyServer::Read(int socket) {
  auto it = callers_.find(socket);
  if (it == callers_.end()) return;
  char bytes[kLongestLine];
  const ssize_t got = recv(socket, bytes, sizeof bytes, 0);
  if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) return;
  // Zero means the caller closed its end; a negative result here is a real error.
  if (got <= 0) return Hang(socket);
  std::string& line = it->second->Received;
  line.append(bytes, static_cast<std::size_t>(got));
  const std::size_t end = line.find('\n');
  if (end == std::string::npos) {
    // 64 bytes without a line end still wait for more; 65 end the connection.
    if (line.size() > kLongestLine) Hang(socket);
    return;
  }
  // The line end is part of the comparison, and bytes after it are ignored. Any other line is hung
  // up on unanswered, which the client sees as failure.
  if (std::string_view(line).substr(0, end + 1) == kRequest) {
    // Runs before the answer is sent, so the caller hears "done" only after the callback has
    // returned.
    if (toFront_) toFront_();
    (void)send(socket, kAnswer.data(), kAnswer.size(), MSG_NOSIGNAL);
  }
  Hang(socket);
}

void RunningCopyServer::Hang(int socket) {
  auto it = callers_.find(socket);
  if (it == callers_.end()) return;
  // The notifier whose signal runs now is deleted once the signal has returned.
  it->second->Notifier->setEnabled(false);
  // release() gives up ownership, so erasing the entry below does not delete the notifier as well.
  it->second->Notifier.release()->deleteLater();
  ::close(socket);
  callers_.erase(it);
}

bool BringRunningCopyToFront(const QString& lockPath) {
  sockaddr_un address{};
  if (!AddressOf(LocalPath(RunningCopySocketPath(lockPath)), address)) return false;
  OwnedSocket socket(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
  if (socket.Fd < 0) return false;
  // Every step waits at most this long for a copy that no longer answers.
  const timeval wait{kAnswerWithinMs / 1000, (kAnswerWithinMs % 1000) * 1000};
  if (setsockopt(socket.Fd, SOL_SOCKET, SO_SNDTIMEO, &wait, sizeof wait) != 0 ||
      setsockopt(socket.Fd, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait) != 0)
    return false;
  if (connect(socket.Fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) return false;
  if (send(socket.Fd, kRequest.data(), kRequest.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(kRequest.size()))
    return false;
  std::string answer;
  while (answer.find('\n') == std::string::npos && answer.size() <= kLongestLine) {
    char bytes[kLongestLine];
    const ssize_t got = recv(socket.Fd, bytes, sizeof bytes, 0);
    if (got < 0 && errno == EINTR) continue;
    // Covers a connection closed without an answer and a wait that ran out, which recv reports as
    // EAGAIN.
    if (got <= 0) return false;
    answer.append(bytes, static_cast<std::size_t>(got));
  }
  return answer == kAnswer;
}

}  // namespace kelvask
