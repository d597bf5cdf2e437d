#include "platform/RunningCopy.h"

#include <QLocalSocket>

namespace kelvask {
namespace {

constexpr int kAnswerWithinMs = 2000;
const QByteArray kRequest = "to-front\n";
const QByteArray kAnswer = "done\n";

QString SocketPath(const QString& lockPath) {
  QString path = lockPath;
  if (path.endsWith(".lock")) path.chop(5);
  return path + ".socket";
}

}  // namespace

RunningCopyServer::RunningCopyServer(const QString& lockPath, std::function<void()> toFront)
    : toFront_(std::move(toFront)) {
  server_.setSocketOptions(QLocalServer::UserAccessOption);
  // This copy holds the lock, so a socket left there belongs to a copy that crashed.
  QLocalServer::removeServer(SocketPath(lockPath));
  server_.listen(SocketPath(lockPath));
  QObject::connect(&server_, &QLocalServer::newConnection, &server_, [this] {
    while (QLocalSocket* caller = server_.nextPendingConnection()) {
      QObject::connect(caller, &QLocalSocket::disconnected, caller, &QObject::deleteLater);
      QObject::connect(caller, &QLocalSocket::readyRead, caller, [this, caller] {
        if (!caller->canReadLine()) return;
        if (caller->readLine() == kRequest) {
          if (toFront_) toFront_();
          caller->write(kAnswer);
          caller->flush();
        }
        caller->disconnectFromServer();
      });
    }
  });
}

bool BringRunningCopyToFront(const QString& lockPath) {
  QLocalSocket socket;
  socket.connectToServer(SocketPath(lockPath));
  if (!socket.waitForConnected(kAnswerWithinMs)) return false;
  socket.write(kRequest);
  if (!socket.waitForBytesWritten(kAnswerWithinMs)) return false;
  while (!socket.canReadLine())
    if (!socket.waitForReadyRead(kAnswerWithinMs)) return false;
  return socket.readLine() == kAnswer;
}

}  // namespace kelvask
