#pragma once
// Only one copy of the program runs at a time: a lock file in the user's runtime folder
// ($XDG_RUNTIME_DIR). The lock names the holder's process, so a lock left by a copy that
// crashed (its process is gone, or the number now belongs to another program) is taken over;
// a running copy's lock never goes stale however long it runs. A file at the lock's place
// that is no lock at all (empty, unreadable, other text) is taken over too; one that cannot
// be (a folder) is named with what to do.

#include <QLockFile>
#include <QString>

namespace kelvask {

class SingleInstance final {
 public:
  // Needs the application object (the lock records the program's name).
  SingleInstance();
  explicit SingleInstance(const QString& path);
  enum class Outcome { Acquired, HeldByOtherCopy, Unavailable, Blocked };
  // Unavailable when the lock file cannot be made at all (the copy then runs unguarded);
  // Blocked when something that is not a lock stands in its place (see Problem()).
  [[nodiscard]] Outcome Acquire();
  [[nodiscard]] const QString& Path() const { return path_; }
  // The running copy's process number once Acquire() found it.
  [[nodiscard]] qint64 Holder() const { return holder_; }
  // Why the lock is blocked and how to mend it.
  [[nodiscard]] const QString& Problem() const { return problem_; }
  [[nodiscard]] static QString DefaultPath();

 private:
  [[nodiscard]] bool HeldByALock();
  QString path_;
  QLockFile lock_;
  qint64 holder_ = -1;
  QString problem_;
};

}  // namespace kelvask
