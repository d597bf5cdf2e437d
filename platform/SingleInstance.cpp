#include "platform/SingleInstance.h"

#include <QDir>
#include <QStandardPaths>

namespace kelvask {

QString SingleInstance::DefaultPath() {
  QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  if (folder.isEmpty()) folder = QDir::tempPath();
  return folder + "/kelvask.lock";
}

SingleInstance::SingleInstance() : SingleInstance(DefaultPath()) {}

SingleInstance::SingleInstance(const QString& path) : path_(path), lock_(path) {
  lock_.setStaleLockTime(0);  // stale only when the holder's process is gone
}

SingleInstance::Outcome SingleInstance::Acquire() {
  if (lock_.tryLock(0)) return Outcome::Acquired;
  return lock_.error() == QLockFile::LockFailedError ? Outcome::HeldByOtherCopy : Outcome::Unavailable;
}

}  // namespace kelvask
