#pragma once
// The running copy of the program listens on a local socket beside its lock; a second copy
// that finds the lock held asks it there to bring its window to the front, and ends.
// Plain Unix-domain sockets watched by the event loop: Qt's network module would bring a
// dozen libraries (Kerberos, proxies) into every start for these two short lines.

#include <sys/types.h>

#include <QString>
#include <functional>
#include <map>
#include <memory>
#include <string>

class QSocketNotifier;

namespace kelvask {

// The running copy's side: calls `toFront` for each request, then answers it. Only callers
// of the same user are heard; the socket is readable and writable by that user alone.
class RunningCopyServer final {
 public:
  RunningCopyServer(const QString& lockPath, std::function<void()> toFront);
  ~RunningCopyServer();
  RunningCopyServer(const RunningCopyServer&) = delete;
  RunningCopyServer& operator=(const RunningCopyServer&) = delete;
  [[nodiscard]] bool Listening() const { return listener_ >= 0; }

 private:
  struct Caller;
  void Accept();
  void Read(int socket);
  void Hang(int socket);

  std::string path_;
  int listener_ = -1;
  ino_t socketFile_ = 0;  // removed at the end only while it is still this copy's socket
  std::unique_ptr<QSocketNotifier> notifier_;
  std::map<int, std::unique_ptr<Caller>> callers_;
  std::function<void()> toFront_;
};

// The second copy's side: true once the running copy has brought its window to the front.
[[nodiscard]] bool BringRunningCopyToFront(const QString& lockPath);

// Where the socket of the copy holding `lockPath` lives.
[[nodiscard]] QString RunningCopySocketPath(const QString& lockPath);

}  // namespace kelvask
