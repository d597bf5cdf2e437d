// The entry window over the history database: saved draws are on disk when the window
// closes and come back after a restart; a read-only database refuses the save with a message.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

#include "archive/EntrySlots.h"
#include "archive/EntryWindow.h"
#include "history/StoredHistory.h"
#include "tests/ArchiveHistories.h"

namespace kelvask {
namespace {

namespace fs = std::filesystem;

class EntryStoredTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "kelvask-entry-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    root = pattern;
    path = root / "kelvask" / "history.sqlite";
  }
  void TearDown() override {
    std::error_code ignored;
    fs::permissions(root, fs::perms::owner_all, ignored);
    fs::remove_all(root, ignored);
  }
  fs::path root, path;
};

// Clicks the five numbers into the open entry window and presses Save.
void EnterAndSave(ArchiveSession& s, std::initializer_list<int> numbers) {
  auto& entry = dynamic_cast<TEntryWindow&>(s.Active());
  for (int n : numbers) {
    const EntryBox cell = EntryCellFrame(n);
    s.host.LeftClick(entry, (cell.Left + cell.Right) / 2, (cell.Top + cell.Bottom) / 2);
  }
  s.host.ClickButton(entry, 1000);
}

TEST_F(EntryStoredTest, AppendThenCorrectSurvivesARestart) {
  {
    StoredHistory stored = OpenStoredHistory(path.string());
    ASSERT_EQ(stored.Problem, "");
    ArchiveSession s(*stored.Store);
    TMainWindow& date = s.OpenFromMain(1006);
    s.host.ClickButton(date, 1022);  // row 209
    s.host.ClickButton(date, 1020);
    EnterAndSave(s, {2, 4, 6, 8, 10});
    ASSERT_EQ(s.app.State.ViewState, 7);

    // The draw just entered is row 208 now; correct its 10 to 11.
    s.host.ClickButton(date, 1026);
    EXPECT_EQ(s.app.State.SelectedDraw, 455);
    s.host.ClickButton(date, 1020);
    EnterAndSave(s, {10, 11});
    ASSERT_EQ(s.app.State.ViewState, 7);
  }
  StoredHistory again = OpenStoredHistory(path.string());
  ASSERT_EQ(again.Problem, "");
  const DrawHistory& h = again.Store->History();
  EXPECT_EQ(h.TotalDraws(), 456);
  EXPECT_EQ(h.Archive(455), (DrawRecord{{2, 4, 6, 8, 11}}));
  EXPECT_EQ(h.Archive(454), (DrawRecord{{8, 15, 16, 23, 25}}));
  EXPECT_EQ(h.InvariantProblem(), "");
}

// The superuser may write any file, so the read-only case runs in a child process as an
// ordinary user; the child reports what went wrong, or "ok".
void RunAsUser(const fs::path& folder, const std::function<std::string()>& check) {
  int pipeEnds[2];
  ASSERT_EQ(pipe(pipeEnds), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    close(pipeEnds[0]);
    std::string message;
    if (geteuid() == 0 && (chown(folder.c_str(), 65534, 65534) != 0 || setgid(65534) != 0 || setuid(65534) != 0))
      message = "cannot become an ordinary user";
    if (message.empty()) message = check();
    if (message.empty()) message = "ok";
    (void)!write(pipeEnds[1], message.data(), message.size());
    _exit(0);
  }
  close(pipeEnds[1]);
  std::string message;
  char buffer[512];
  for (ssize_t n; (n = read(pipeEnds[0], buffer, sizeof buffer)) > 0;) message.append(buffer, static_cast<std::size_t>(n));
  close(pipeEnds[0]);
  int status = 0;
  waitpid(child, &status, 0);
  EXPECT_EQ(message, "ok");
}

TEST_F(EntryStoredTest, ReadOnlyDatabaseRefusesTheSaveAndKeepsTheEntry) {
  fs::permissions(root, fs::perms::all);
  RunAsUser(root, [this]() -> std::string {
    { auto first = OpenStoredHistory(path.string()); }
    chmod(path.c_str(), 0444);
    StoredHistory stored = OpenStoredHistory(path.string());
    if (!stored.ReadOnly) return "not read-only: " + stored.StatusText();
    ArchiveSession s(*stored.Store);
    TMainWindow& date = s.OpenFromMain(1006);
    s.host.ClickButton(date, 1022);
    s.host.ClickButton(date, 1020);
    auto& entry = dynamic_cast<TEntryWindow&>(s.Active());
    EnterAndSave(s, {1, 2, 3, 4, 5});
    if (s.host.Boxes().size() != 1) return "no message box";
    if (s.host.Boxes()[0].Text.find("read-only") == std::string::npos) return "message: " + s.host.Boxes()[0].Text;
    if (&s.Active() != &entry || s.app.State.ViewState != 13) return "the window closed";
    if (entry.Slots() != EntrySlots{1, 2, 3, 4, 5}) return "the entry was lost";
    if (s.app.History().TotalDraws() != 455) return "memory changed";
    return {};
  });
}

}  // namespace
}  // namespace kelvask
