// The exchange between a second copy and the running one over the socket beside the lock:
// a request brings the window to the front and is answered; a socket left by a crashed copy
// is replaced; anything else is hung up on without bringing anything forward.

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <atomic>
#include <cstring>
#include <future>
#include <string>

#include "platform/RunningCopy.h"

namespace kelvask {
namespace {

// Runs `ask` on a thread of its own while this thread's event loop serves the running copy.
template <typename Ask>
auto WhileServing(Ask ask) {
  auto answer = std::async(std::launch::async, ask);
  QElapsedTimer clock;
  clock.start();
  while (answer.wait_for(std::chrono::milliseconds(0)) != std::future_status::ready && clock.elapsed() < 10000)
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  return answer.get();
}

// Connects to `path`, sends `bytes`, ends its side and returns what comes back before the other side hangs up.
std::string Exchange(const QString& path, const std::string& bytes) {
  const std::string local = QFile::encodeName(path).toStdString();
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::memcpy(address.sun_path, local.c_str(), local.size() + 1);
  const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
    ::close(fd);
    return "(no connection)";
  }
  (void)send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
  (void)shutdown(fd, SHUT_WR);
  std::string answer;
  char buffer[64];
  for (ssize_t got; (got = recv(fd, buffer, sizeof buffer, 0)) > 0;) answer.append(buffer, static_cast<std::size_t>(got));
  ::close(fd);
  return answer;
}

class RunningCopyTest : public ::testing::Test {
 protected:
  QTemporaryDir folder;
  const QString lock = folder.path() + "/kelvask.lock";
  const QString socketPath = RunningCopySocketPath(lock);
  std::atomic<int> broughtForward{0};
};

TEST_F(RunningCopyTest, ARequestBringsTheWindowForwardAndIsAnsweredOnlyByTheUsersOwnSocket) {
  RunningCopyServer server(lock, [this] { ++broughtForward; });
  ASSERT_TRUE(server.Listening());
  struct stat info {};
  ASSERT_EQ(lstat(QFile::encodeName(socketPath).constData(), &info), 0);
  EXPECT_TRUE(S_ISSOCK(info.st_mode));
  EXPECT_EQ(info.st_mode & 0777, 0700u) << "others may not reach the socket";

  EXPECT_TRUE(WhileServing([this] { return BringRunningCopyToFront(lock); }));
  EXPECT_EQ(broughtForward, 1);
  EXPECT_TRUE(WhileServing([this] { return BringRunningCopyToFront(lock); }));
  EXPECT_EQ(broughtForward, 2);
}

TEST_F(RunningCopyTest, AnythingButTheRequestIsHungUpOnWithoutBringingTheWindowForward) {
  RunningCopyServer server(lock, [this] { ++broughtForward; });
  ASSERT_TRUE(server.Listening());
  const std::pair<const char*, std::string> cases[] = {
      {"another line", "to-back\n"},
      {"the request without its line end", "to-front"},
      {"a long line without an end", std::string(200, 'x')},
      {"the request after other text", "hello to-front\n"},
  };
  for (const auto& [name, bytes] : cases) {
    SCOPED_TRACE(name);
    EXPECT_EQ(WhileServing([&, bytes = bytes] { return Exchange(socketPath, bytes); }), "");
  }
  EXPECT_EQ(broughtForward, 0);
  // The copy still answers the real request afterwards.
  EXPECT_EQ(WhileServing([this] { return Exchange(socketPath, "to-front\n"); }), "done\n");
  EXPECT_EQ(broughtForward, 1);
}

TEST_F(RunningCopyTest, ASocketLeftByACrashedCopyIsReplacedAndTheSocketGoesWithTheCopy) {
  {
    // A copy that crashed leaves its socket file with nobody listening.
    const RunningCopyServer crashed(lock, {});
    ASSERT_TRUE(crashed.Listening());
    ASSERT_EQ(link(QFile::encodeName(socketPath).constData(), QFile::encodeName(folder.path() + "/kept").constData()), 0);
  }
  ASSERT_EQ(rename(QFile::encodeName(folder.path() + "/kept").constData(), QFile::encodeName(socketPath).constData()), 0);
  EXPECT_FALSE(BringRunningCopyToFront(lock)) << "nobody listens on a crashed copy's socket";

  {
    RunningCopyServer server(lock, [this] { ++broughtForward; });
    ASSERT_TRUE(server.Listening());
    EXPECT_TRUE(WhileServing([this] { return BringRunningCopyToFront(lock); }));
    EXPECT_EQ(broughtForward, 1);
  }
  EXPECT_FALSE(QFile::exists(socketPath)) << "the copy that ended left its socket behind";
  EXPECT_FALSE(BringRunningCopyToFront(lock));
}

TEST_F(RunningCopyTest, NoSocketOrAPathTooLongForOneIsNoRunningCopyToAsk) {
  EXPECT_FALSE(BringRunningCopyToFront(lock));
  const QString tooLong = folder.path() + "/" + QString(120, 'k') + "/kelvask.lock";
  const RunningCopyServer server(tooLong, {});
  EXPECT_FALSE(server.Listening());
  EXPECT_FALSE(BringRunningCopyToFront(tooLong));
}

}  // namespace
}  // namespace kelvask
