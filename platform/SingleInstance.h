#pragma once
// Only one copy of the program runs at a time: a lock file in the user's runtime folder
// ($XDG_RUNTIME_DIR). The lock names the holder's process, so a lock left by a copy that
// crashed (its process is gone, or the number now belongs to another program) is taken over;
// a running copy's lock never goes stale however long it runs.

#include <QLockFile>
#include <QString>

namespace kelvask {

class SingleInstance final {
 public:
  // Needs the application object (the lock records the program's name).
  SingleInstance();
  explicit SingleInstance(const QString& path);
  enum class Outcome { Acquired, HeldByOtherCopy, Unavailable };
  // Unavailable when the lock file cannot be made at all (the copy then runs unguarded).
  [[nodiscard]] Outcome Acquire();
  [[nodiscard]] const QString& Path() const { return path_; }
  [[nodiscard]] static QString DefaultPath();

 private:
  QString path_;
  QLockFile lock_;
};

}  // namespace kelvask
