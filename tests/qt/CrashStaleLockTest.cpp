// A copy of kelvask killed with SIGKILL leaves its single-instance lock behind; the next
// copy must start all the same, take the lock over and keep later copies out.

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QThread>

namespace kelvask {
namespace {

class CrashStaleLockTest : public ::testing::Test {
 protected:
  // A copy that runs until it is killed, on the offscreen platform.
  void Start(QProcess& copy) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_RUNTIME_DIR", runtime.path());
    env.insert("XDG_DATA_HOME", data.path());
    env.insert("QT_QPA_PLATFORM", "offscreen");
    copy.setProcessEnvironment(env);
    copy.start(KELVASK_PROGRAM, {});
    ASSERT_TRUE(copy.waitForStarted(10000));
  }
  // The process number the lock file names, or -1 until there is one.
  [[nodiscard]] qint64 LockHolder() const {
    QFile lock(runtime.path() + "/kelvask.lock");
    if (!lock.open(QIODevice::ReadOnly)) return -1;
    bool ok = false;
    const qint64 pid = lock.readLine().trimmed().toLongLong(&ok);
    return ok ? pid : -1;
  }
  [[nodiscard]] bool WaitForHolder(qint64 pid) const {
    QElapsedTimer clock;
    clock.start();
    while (LockHolder() != pid && clock.elapsed() < 15000) QThread::msleep(20);
    return LockHolder() == pid;
  }

  QTemporaryDir runtime, data;
};

TEST_F(CrashStaleLockTest, ACopyKilledWithSigkillDoesNotKeepTheNextFromStarting) {
  QProcess killed;
  Start(killed);
  ASSERT_TRUE(WaitForHolder(killed.processId()));
  killed.kill();  // SIGKILL: no handler runs, the lock stays behind
  ASSERT_TRUE(killed.waitForFinished(10000));
  ASSERT_TRUE(QFile::exists(runtime.path() + "/kelvask.lock"));

  QProcess next;
  Start(next);
  ASSERT_TRUE(WaitForHolder(next.processId())) << "the next copy did not take the lock over";
  QThread::msleep(500);
  EXPECT_EQ(next.state(), QProcess::Running) << "the next copy ended: "
                                             << next.readAllStandardError().toStdString();

  // The lock now guards the running copy again: a third copy ends at once, after the
  // running copy brought its window to the front (over the socket the killed copy left).
  QProcess third;
  Start(third);
  EXPECT_TRUE(third.waitForFinished(10000));
  EXPECT_EQ(third.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(third.exitCode(), 0);
  EXPECT_EQ(LockHolder(), next.processId());
  const QString said = QString::fromUtf8(third.readAllStandardError());
  EXPECT_TRUE(said.contains("Kelvask is already running; its window was brought to the front")) << said.toStdString();

  next.kill();
  next.waitForFinished(10000);
}

}  // namespace
}  // namespace kelvask
