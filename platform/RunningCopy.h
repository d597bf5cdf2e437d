#pragma once
// The running copy of the program listens on a local socket beside its lock; a second copy
// that finds the lock held asks it there to bring its window to the front, and ends.

#include <QLocalServer>
#include <QString>
#include <functional>

namespace kelvask {

// The running copy's side: calls `toFront` for each request, then answers it.
class RunningCopyServer final {
 public:
  RunningCopyServer(const QString& lockPath, std::function<void()> toFront);
  [[nodiscard]] bool Listening() const { return server_.isListening(); }

 private:
  QLocalServer server_;
  std::function<void()> toFront_;
};

// The second copy's side: true once the running copy has brought its window to the front.
[[nodiscard]] bool BringRunningCopyToFront(const QString& lockPath);

}  // namespace kelvask
