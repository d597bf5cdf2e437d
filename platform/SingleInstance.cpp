#include "platform/SingleInstance.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QThread>

namespace kelvask {

namespace {
// A starting copy creates its lock first and writes it a moment later: a file that is not
// yet a lock is looked at again after this before it is taken over.
constexpr unsigned long kLockWritingMs = 250;
}  // namespace

QString SingleInstance::DefaultPath() {
  QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  if (folder.isEmpty()) folder = QDir::tempPath();
  return folder + "/kelvask.lock";
}

SingleInstance::SingleInstance() : SingleInstance(DefaultPath()) {}

SingleInstance::SingleInstance(const QString& path) : path_(path), lock_(path) {
  lock_.setStaleLockTime(0);  // stale only when the holder's process is gone
}

bool SingleInstance::HeldByALock() {
  qint64 pid = -1;
  QString host, program;
  if (!lock_.getLockInfo(&pid, &host, &program) || pid <= 0) return false;
  holder_ = pid;
  return true;
}

SingleInstance::Outcome SingleInstance::Acquire() {
  if (lock_.tryLock(0)) return Outcome::Acquired;
  if (lock_.error() != QLockFile::LockFailedError) return Outcome::Unavailable;
  if (HeldByALock()) return Outcome::HeldByOtherCopy;
  const QFileInfo found(path_);
  if (found.isDir() && !found.isSymLink()) {
    problem_ = path_ + " is a folder where Kelvask keeps its lock file; remove it (rmdir '" + path_ +
               "') and start Kelvask again";
    return Outcome::Blocked;
  }
  QThread::msleep(kLockWritingMs);
  if (lock_.tryLock(0)) return Outcome::Acquired;
  if (HeldByALock()) return Outcome::HeldByOtherCopy;
  // Empty, unreadable or some other text: no copy of Kelvask holds it.
  QFile stray(path_);
  if (!stray.remove()) {
    problem_ = path_ + " is not a lock of Kelvask and cannot be removed (" + stray.errorString() + "); remove it ('rm " +
               path_ + "') and start Kelvask again";
    return Outcome::Blocked;
  }
  if (lock_.tryLock(0)) return Outcome::Acquired;
  return HeldByALock() ? Outcome::HeldByOtherCopy : Outcome::Unavailable;
}

}  // namespace kelvask
