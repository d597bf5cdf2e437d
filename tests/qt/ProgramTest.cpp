#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <utility>
#include <vector>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QProcess>
#include <QSysInfo>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include "history/StoredHistory.h"
#include "platform/SingleInstance.h"
#include "tests/HandMadeHistory.h"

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
  // Changes to the environment of the next start: a value, or a removal when empty.
  std::vector<std::pair<QString, QString>> Environment;
  // Run as an ordinary user (when this is the superuser), who owns both folders but not the
  // files a test put in them.
  bool AsOrdinaryUser = false;
  // How the test build ends by itself.
  QString EndOption = "--exit-after-first-paint";
  // Without `quitAfterPaint` a copy that really starts runs until it is killed.
  void Start(bool quitAfterPaint = true) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_RUNTIME_DIR", runtime.path());
    env.insert("XDG_DATA_HOME", data.path());
    env.insert("QT_QPA_PLATFORM", "offscreen");
    for (const auto& [name, value] : Environment)
      if (value.isEmpty()) env.remove(name);
      else env.insert(name, value);
    process.setProcessEnvironment(env);
    const QString program = quitAfterPaint ? KELVASK_TEST_PROGRAM : KELVASK_PROGRAM;
    QStringList arguments;
    if (quitAfterPaint) arguments << EndOption;
    if (AsOrdinaryUser && geteuid() == 0) {
      for (const QString& folder : {runtime.path(), data.path()})
        ASSERT_EQ(chown(folder.toLocal8Bit().constData(), 65534, 65534), 0);
      arguments.prepend(program);
      process.start("setpriv", QStringList{"--reuid=65534", "--regid=65534", "--clear-groups"} + arguments);
    } else {
      process.start(program, arguments);
    }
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

TEST(Program, ASecondCopyEndsAtOnceSayingKelvaskIsAlreadyRunning) {
  ProgramRun run;
  // This process holds the lock as a running copy would.
  QLockFile held(run.LockPath());
  held.setStaleLockTime(0);
  ASSERT_TRUE(held.tryLock(0));
  run.Start(/*quitAfterPaint=*/false);
  EXPECT_EQ(run.Finish(5000), 0);
  const QString text = QString::fromUtf8(run.process.readAllStandardError());
  EXPECT_TRUE(text.contains("Kelvask is already running (process " + QString::number(QCoreApplication::applicationPid())))
      << text.toStdString();
}

// Whatever stands where the lock belongs, the program starts or says in one line what to
// remove; it never ends silently as if another copy ran.
struct BadLockCase {
  const char* Name;
  std::function<void(const QString& path)> Make;
  bool Starts;          // taken over as stale
  const char* Message;  // when it does not start
  bool AsOrdinaryUser = false;
};

TEST(Program, ALockFileThatIsNoLockIsTakenOverOrNamedWithTheFix) {
  auto write = [](const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
  };
  const BadLockCase cases[] = {
      {"empty", [&](const QString& p) { write(p, ""); }, true, ""},
      {"not a lock", [&](const QString& p) { write(p, "some notes\nof a user\n"); }, true, ""},
      {"unreadable",
       [&](const QString& p) {
         write(p, "12345\nkelvask\n" + QSysInfo::machineHostName().toUtf8() + "\n");
         QFile::setPermissions(p, {});
       },
       true, "", /*AsOrdinaryUser=*/true},
      {"a folder", [](const QString& p) { ASSERT_TRUE(QDir().mkpath(p + "/inside")); }, false, "is a folder"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    ProgramRun run;
    c.Make(run.LockPath());
    run.AsOrdinaryUser = c.AsOrdinaryUser;
    run.Start();
    const int code = run.Finish();
    const QString text = QString::fromUtf8(run.process.readAllStandardError());
    if (c.Starts) {
      EXPECT_EQ(code, 0) << text.toStdString();
      EXPECT_FALSE(QFile::exists(run.LockPath()));  // taken over, then released at the end
    } else {
      EXPECT_EQ(code, 1);
      EXPECT_EQ(text.count('\n'), 1) << text.toStdString();
      EXPECT_TRUE(text.contains(run.LockPath()) && text.contains(c.Message) && text.contains("remove it"))
          << text.toStdString();
    }
  }
}

// No folder for the history: the program says which variable to set and makes nothing in
// the folder it was started in.
TEST(Program, WithoutAUsableHomeItNamesTheVariableAndCreatesNothingHere) {
  const std::pair<const char*, const char*> cases[] = {{"HOME", "relative/home"}, {"XDG_DATA_HOME", "relative/data"}};
  for (const auto& [name, value] : cases) {
    SCOPED_TRACE(name);
    ProgramRun run;
    QTemporaryDir here;
    run.process.setWorkingDirectory(here.path());
    run.Environment = {{"XDG_DATA_HOME", ""}, {name, value}};
    run.Start();
    EXPECT_EQ(run.Finish(), 0);
    const QString text = QString::fromUtf8(run.process.readAllStandardError());
    EXPECT_TRUE(text.contains(QString("set ") + name)) << text.toStdString();
    EXPECT_TRUE(QDir(here.path()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden))
        << "something was created in the current folder";
  }
}

// Runs the program to its end, which says nothing and gives up what outlives it: the lock
// and the second-copy socket removed, the history database at `database` closed whole (no
// journal beside it) and sound.
void ExpectAQuietEndThatGivesEverythingUp(ProgramRun& run, const std::string& database) {
  run.Start();
  EXPECT_EQ(run.Finish(), 0);
  const QString text = QString::fromUtf8(run.process.readAllStandardError());
  EXPECT_FALSE(text.contains("kelvask:")) << text.toStdString();
  EXPECT_FALSE(QFile::exists(run.LockPath()));
  EXPECT_FALSE(QFile::exists(run.runtime.path() + "/kelvask.socket"));
  for (const char* beside : {"-journal", "-wal", "-shm"})
    EXPECT_FALSE(QFile::exists(QString::fromStdString(database + beside))) << beside;
  EXPECT_TRUE(CheckStoredHistory(database).Ok);
}

// The program ends without Qt's own teardown once its parts are given up: the history
// database is closed whole (no journal left beside it), the lock and the second-copy socket
// are removed, and nothing is said, whether the program made the file or found one.
TEST(Program, AnOrdinaryEndClosesTheHistoryAndRemovesTheLockAndTheSocket) {
  for (const bool stored : {false, true}) {
    SCOPED_TRACE(stored ? "a stored history" : "no history yet");
    ProgramRun run;
    const std::string database = run.data.path().toStdString() + "/kelvask/history.sqlite";
    std::size_t draws = DrawHistory::Builtin().Archive().size();
    if (stored) {
      auto archive = DrawHistory::Builtin().Archive();
      for (int i = 0; i < 40; ++i) archive.push_back(MakeDraw(1 + i % 7, 9, 17, 25, 33));
      draws = archive.size();
      StoredHistory before = OpenStoredHistory(database);
      ASSERT_EQ(before.Problem, "");
      ASSERT_TRUE(before.Store->ReplaceArchive(archive, ChangeNote(ChangeKind::Import, "test")).Stored);
    }
    run.EndOption = "--exit-after-opening-history";
    ExpectAQuietEndThatGivesEverythingUp(run, database);
    const StoredHistory after = OpenStoredHistory(database);
    ASSERT_EQ(after.Problem, "");
    EXPECT_EQ(after.Store->History().Archive().size(), draws);
  }
}

// An end that finds the main window still open (the event loop ended before the user closed
// it) leaves the window to the end of the process but still gives up the lock and the socket,
// and leaves the stored history as it was.
TEST(Program, AnEndWithTheMainWindowOpenStillRemovesTheLockAndTheSocket) {
  ProgramRun run;
  const std::string database = run.data.path().toStdString() + "/kelvask/history.sqlite";
  {
    StoredHistory before = OpenStoredHistory(database);
    ASSERT_EQ(before.Problem, "");
  }
  run.EndOption = "--exit-after-first-paint";
  ExpectAQuietEndThatGivesEverythingUp(run, database);
}

TEST(Program, ALockLeftByACrashedCopyDoesNotStopTheNext) {
  ProgramRun run;
  WriteStaleLock(run.LockPath());
  run.Start();
  EXPECT_EQ(run.Finish(), 0);
  EXPECT_FALSE(QFile::exists(run.LockPath()));  // taken over, then released at the end
}

// No display named, or one that cannot be reached: one line that says so, and exit code 1
// (not Qt's abort).
TEST(Program, WithoutAReachableDisplayItSaysSoInOneLine) {
  const std::pair<const char*, const char*> cases[] = {{"", "neither DISPLAY nor WAYLAND_DISPLAY is set"},
                                                       {":4711", "DISPLAY=:4711"}};
  for (const auto& [display, named] : cases) {
    SCOPED_TRACE(display);
    ProgramRun run;
    run.Environment = {{"QT_QPA_PLATFORM", ""}, {"WAYLAND_DISPLAY", ""}, {"DISPLAY", display}};
    run.Start();
    EXPECT_EQ(run.Finish(), 1);
    const QString text = QString::fromUtf8(run.process.readAllStandardError());
    EXPECT_EQ(text.count('\n'), 1) << text.toStdString();
    EXPECT_TRUE(text.contains("graphical session") && text.contains(named)) << text.toStdString();
    EXPECT_TRUE(text.contains("xvfb-run")) << text.toStdString();
  }
}

}  // namespace
}  // namespace kelvask
