#pragma once
// What the tests over files on disk share: a fresh folder below the temporary folder for each
// test, removed with everything in it afterwards (also when a test left it read-only), and a
// check run in a child process as an ordinary user.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

namespace kelvask {

// A test whose `root` is a new folder named "<prefix>XXXXXX" (the X's made unique).
class TempFolderTest : public ::testing::Test {
 protected:
  explicit TempFolderTest(std::string prefix) : prefix_(std::move(prefix)) {}
  void SetUp() override {
    std::string pattern = (std::filesystem::temp_directory_path() / (prefix_ + "XXXXXX")).string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    root = pattern;
  }
  void TearDown() override {
    std::error_code ignored;
    std::filesystem::permissions(root, std::filesystem::perms::owner_all, ignored);
    std::filesystem::remove_all(root, ignored);
  }

  std::filesystem::path root;

 private:
  std::string prefix_;
};

// Runs `check` in a child process as an ordinary user (the superuser may write any file, so a
// read-only file is only read-only for others); the child's message, or "ok", is the result.
inline void RunAsUser(const std::filesystem::path& folder, const std::function<std::string()>& check) {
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

}  // namespace kelvask
