#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <QFile>
#include <QLockFile>
#include <QProcess>
#include <QSysInfo>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include "platform/SingleInstance.h"

namespace kelvask {
namespace {

// A process number that belonged to a process which has ended.
qint64 DeadPid() {
  const pid_t child = fork();
  if (child == 0) _exit(0);
  int status = 0;
  waitpid(child, &status, 0);
  return child;
}

// Writes a lock as a crashed copy of the program would have left it.
void WriteStaleLock(const QString& path) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(QByteArray::number(DeadPid()) + "\nkelvask\n" + QSysInfo::machineHostName().toUtf8() + "\n");
}

// The kelvask program with its own runtime and data folders; the test build of it when it is
// to quit after its first paint (the shipped program has no such switch).
struct ProgramRun {
  QTemporaryDir runtime, data;
  QProcess process;
  // Without `quitAfterPaint` a copy that really starts runs until it is killed.
  void Start(bool withDisplay = true, bool quitAfterPaint = true) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_RUNTIME_DIR", runtime.path());
    env.insert("XDG_DATA_HOME", data.path());
    if (withDisplay) {
      env.insert("QT_QPA_PLATFORM", "offscreen");
    } else {
      for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"}) env.remove(name);
    }
    process.setProcessEnvironment(env);
    if (quitAfterPaint) process.start(KELVASK_TEST_PROGRAM, {"--exit-after-first-paint"});
    else process.start(KELVASK_PROGRAM, {});
    ASSERT_TRUE(process.waitForStarted(10000));
  }
  [[nodiscard]] QString LockPath() const { return runtime.path() + "/kelvask.lock"; }
  int Finish(int withinMs = 20000) {
    const bool finished = process.waitForFinished(withinMs);
    EXPECT_TRUE(finished);
    if (!finished) process.kill(), process.waitForFinished();
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    return process.exitCode();
  }
};

TEST(SingleInstance, ASecondHolderIsRefusedAStaleLockIsTakenOver) {
  QTemporaryDir dir;
  const QString path = dir.path() + "/kelvask.lock";
  {
    SingleInstance first(path), second(path);
    EXPECT_EQ(first.Acquire(), SingleInstance::Outcome::Acquired);
    EXPECT_EQ(second.Acquire(), SingleInstance::Outcome::HeldByOtherCopy);
  }
  WriteStaleLock(path);
  SingleInstance after(path);
  EXPECT_EQ(after.Acquire(), SingleInstance::Outcome::Acquired);
  SingleInstance unusable(dir.path() + "/missing/folder/kelvask.lock");
  EXPECT_EQ(unusable.Acquire(), SingleInstance::Outcome::Unavailable);
}

TEST(Program, StartsPaintsAndEndsWithZero) {
  ProgramRun run;
  run.Start();
  EXPECT_EQ(run.Finish(), 0);
}

TEST(Program, ASecondCopyEndsAtOnceWithZeroShowingNothing) {
  ProgramRun run;
  // This process holds the lock as a running copy would.
  QLockFile held(run.LockPath());
  held.setStaleLockTime(0);
  ASSERT_TRUE(held.tryLock(0));
  run.Start(true, /*quitAfterPaint=*/false);
  EXPECT_EQ(run.Finish(5000), 0);
  EXPECT_TRUE(run.process.readAllStandardError().isEmpty());
}

TEST(Program, ALockLeftByACrashedCopyDoesNotStopTheNext) {
  ProgramRun run;
  WriteStaleLock(run.LockPath());
  run.Start();
  EXPECT_EQ(run.Finish(), 0);
  EXPECT_FALSE(QFile::exists(run.LockPath()));  // taken over, then released at the end
}

TEST(Program, WithoutADisplayItSaysSoInOneLine) {
  ProgramRun run;
  run.Start(/*withDisplay=*/false);
  EXPECT_NE(run.Finish(), 0);
  const QString text = QString::fromUtf8(run.process.readAllStandardError());
  EXPECT_EQ(text.count('\n'), 1) << text.toStdString();
  EXPECT_TRUE(text.contains("graphical session")) << text.toStdString();
  EXPECT_TRUE(text.contains("xvfb-run")) << text.toStdString();
}

}  // namespace
}  // namespace kelvask
