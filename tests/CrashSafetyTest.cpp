// Crash safety of the stored history: a writer process is killed with SIGKILL in the middle
// of its commits, and the next start must find an intact database holding every draw whose
// commit had been reported (the commit in flight may or may not have landed).

#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <sstream>
#include <thread>

#include "history/StoredHistory.h"
#include "tests/CrashWriter/ArchiveSum.h"
#include "tests/TempFolder.h"

namespace kelvask {
namespace {

namespace fs = std::filesystem;

struct Commit {
  int Draw = 0;
  DrawRecord Numbers;
};

Commit Parsed(std::istringstream& words) {
  Commit commit;
  words >> commit.Draw;
  for (auto& n : commit.Numbers.Numbers) {
    int value = 0;
    words >> value;
    n = static_cast<std::uint8_t>(value);
  }
  return commit;
}

// The writer, its output read line by line.
class Writer final {
 public:
  Writer(const std::string& database, int seed, const char* mode = nullptr) {
    int ends[2];
    if (pipe(ends) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
      dup2(ends[1], STDOUT_FILENO);
      close(ends[0]);
      close(ends[1]);
      const std::string seedText = std::to_string(seed);
      execl(KELVASK_CRASH_WRITER, KELVASK_CRASH_WRITER, database.c_str(), seedText.c_str(), mode, nullptr);
      _exit(127);
    }
    close(ends[1]);
    out_ = ends[0];
  }
  ~Writer() {
    Kill();
    if (out_ >= 0) close(out_);
  }
  Writer(const Writer&) = delete;
  Writer& operator=(const Writer&) = delete;

  // The next line, or nothing once the writer has ended and its output is read.
  std::optional<std::string> Line() {
    for (;;) {
      if (auto end = buffer_.find('\n'); end != std::string::npos) {
        std::string line = buffer_.substr(0, end);
        buffer_.erase(0, end + 1);
        return line;
      }
      char chunk[4096];
      const ssize_t n = read(out_, chunk, sizeof chunk);
      if (n <= 0) return std::nullopt;
      buffer_.append(chunk, static_cast<std::size_t>(n));
    }
  }
  void Kill() {
    if (pid_ <= 0) return;
    kill(pid_, SIGKILL);
    int status = 0;
    waitpid(pid_, &status, 0);
    pid_ = -1;
  }
  [[nodiscard]] bool Started() const { return pid_ > 0 && out_ >= 0; }

 private:
  pid_t pid_ = -1;
  int out_ = -1;
  std::string buffer_;
};

class CrashSafetyTest : public TempFolderTest {
 protected:
  CrashSafetyTest() : TempFolderTest("kelvask-crash-") {}
  void SetUp() override {
    TempFolderTest::SetUp();
    path = (root / "history.sqlite").string();
  }

  std::string path;
};

TEST_F(CrashSafetyTest, AKilledWriterLosesNoReportedCommit) {
  std::map<int, DrawRecord> known;  // what the file must hold
  const auto builtin = DrawHistory::Builtin();
  for (int d = 0; d < builtin.TotalDraws(); ++d) known[d] = builtin.Archive(d);

  for (int round = 0; round < 8; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    std::optional<Commit> inFlight;
    {
      Writer writer(path, round);
      ASSERT_TRUE(writer.Started());
      const int wanted = 3 + 5 * round;  // stored commits to wait for before the kill
      int stored = 0;
      while (stored < wanted) {
        auto line = writer.Line();
        ASSERT_TRUE(line) << "the writer ended early";
        std::istringstream words(*line);
        std::string verb;
        words >> verb;
        if (verb == "begin") {
          inFlight = Parsed(words);
        } else if (verb == "stored") {
          const Commit commit = Parsed(words);
          known[commit.Draw] = commit.Numbers;
          inFlight.reset();
          ++stored;
        } else {
          ASSERT_EQ(verb, "opened") << *line;
        }
      }
      // Somewhere inside the next commit: before, while or after its transaction writes.
      std::this_thread::sleep_for(std::chrono::microseconds(round * 1300));
      writer.Kill();
      // Lines already written were reported even if not yet read here.
      while (auto line = writer.Line()) {
        std::istringstream words(*line);
        std::string verb;
        words >> verb;
        if (verb == "begin") inFlight = Parsed(words);
        if (verb == "stored") {
          const Commit commit = Parsed(words);
          known[commit.Draw] = commit.Numbers;
          inFlight.reset();
        }
      }
    }

    // The next start: the file opens, passes SQLite's integrity check (run by every open)
    // and holds every reported draw.
    const auto reopened = OpenStoredHistory(path);
    ASSERT_EQ(reopened.Problem, "");
    ASSERT_FALSE(reopened.ReadOnly);
    const DrawHistory& history = reopened.Store->History();
    EXPECT_EQ(history.InvariantProblem(), "");
    const int reported = static_cast<int>(known.size());
    const bool appendInFlight = inFlight && inFlight->Draw == reported;
    ASSERT_TRUE(history.TotalDraws() == reported || (appendInFlight && history.TotalDraws() == reported + 1))
        << history.TotalDraws() << " draws, " << reported << " reported";
    for (const auto& [draw, numbers] : known) {
      if (history.Archive(draw) == numbers) continue;
      EXPECT_TRUE(inFlight && inFlight->Draw == draw && history.Archive(draw) == inFlight->Numbers)
          << "draw " << draw << " lost its reported numbers";
    }
    if (inFlight && history.TotalDraws() > inFlight->Draw && history.Archive(inFlight->Draw) == inFlight->Numbers)
      known[inFlight->Draw] = inFlight->Numbers;  // the commit in flight landed
  }
}

// The first start writes the whole built-in history in one transaction: a kill at any
// moment of it leaves a file that the next start either uses or creates afresh. The kills
// sweep the time a first start takes on this machine, measured first.
TEST_F(CrashSafetyTest, AWriterKilledWhileCreatingTheFileLeavesAFileTheNextStartUses) {
  using Clock = std::chrono::steady_clock;
  const auto started = Clock::now();
  {
    Writer writer(path, 0);
    ASSERT_TRUE(writer.Started());
    ASSERT_EQ(writer.Line().value_or("").rfind("opened", 0), 0u);
  }
  const auto creation = std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - started);
  constexpr int kRounds = 40;
  for (int round = 0; round < kRounds; ++round) {
    SCOPED_TRACE("killed after " + std::to_string(creation.count() * round / kRounds) + " us");
    RemoveTree(root);
    fs::create_directory(root);
    {
      Writer writer(path, round);
      ASSERT_TRUE(writer.Started());
      std::this_thread::sleep_for(creation * round / kRounds);
      writer.Kill();
    }
    const auto reopened = OpenStoredHistory(path);
    ASSERT_EQ(reopened.Problem, "");
    EXPECT_GE(reopened.Store->History().TotalDraws(), 455);
    EXPECT_EQ(reopened.Store->History().InvariantProblem(), "");
  }
}

// Undos go through the same transaction as every change: a writer killed while it undoes
// leaves the state before the undo or the one after it, never a part of it, and the journal
// still walks back from there to the built-in draws.
TEST_F(CrashSafetyTest, AWriterKilledWhileItUndoesLeavesTheOldOrTheNewState) {
  struct State {
    int Change = 0;  // the newest change number
    std::uint64_t Sum = ArchiveSum(DrawHistory::Builtin().Archive());
  };
  State reported;
  for (int round = 0; round < 8; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    std::optional<State> inFlight;
    {
      Writer writer(path, round, "undo");
      ASSERT_TRUE(writer.Started());
      auto take = [&](const std::string& line) {
        std::istringstream words(line);
        std::string verb;
        State state;
        words >> verb >> state.Change >> state.Sum;
        if (verb == "begin") inFlight = state;
        if (verb == "stored") {
          reported = state;
          inFlight.reset();
        }
        return verb;
      };
      for (int stored = 0; stored < 4 + 4 * round;) {
        auto line = writer.Line();
        ASSERT_TRUE(line) << "the writer ended early";
        const auto verb = take(*line);
        ASSERT_TRUE(verb == "begin" || verb == "stored" || verb == "opened") << *line;
        stored += verb == "stored";
      }
      std::this_thread::sleep_for(std::chrono::microseconds(round * 1300));
      writer.Kill();
      while (auto line = writer.Line()) (void)take(*line);
    }
    auto reopened = OpenStoredHistory(path);
    ASSERT_EQ(reopened.Problem, "");
    auto& store = *reopened.Store;
    EXPECT_EQ(store.History().InvariantProblem(), "");
    const auto newest = store.NewestChange();
    const State now{newest ? newest->Number : 0, ArchiveSum(store.History().Archive())};
    const bool old = now.Change == reported.Change && now.Sum == reported.Sum;
    const bool landed = inFlight && now.Change == inFlight->Change && now.Sum == inFlight->Sum;
    ASSERT_TRUE(old || landed) << "change " << now.Change << " reported " << reported.Change;
    if (landed) reported = *inFlight;
    std::vector<ChangeEntry> journal;
    ASSERT_EQ(store.Persistence()->ReadChanges({}, journal), "");
    const auto back = PlanUndo(store.History().Archive(), journal);
    EXPECT_EQ(back.Problem, "");
    EXPECT_EQ(back.Archive, DrawHistory::Builtin().Archive());
  }
}

}  // namespace
}  // namespace kelvask
