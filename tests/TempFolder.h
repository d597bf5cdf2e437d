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
#include <memory>
#include <string>

namespace kelvask {

// Removes `folder` with everything in it, first giving its owner every right on each folder
// inside (a test may leave one read-only). Never throws: a clean-up must not fail a test.
inline void RemoveTree(const std::filesystem::path& folder) noexcept {
  namespace fs = std::filesystem;
  std::error_code ignored;
  fs::permissions(folder, fs::perms::owner_all, fs::perm_options::add, ignored);
  for (fs::recursive_directory_iterator it(folder, ignored), end; it != end; it.increment(ignored))
    if (it->is_directory(ignored)) fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ignored);
  fs::remove_all(folder, ignored);
}

// A new folder "<prefix>XXXXXX" below the temporary folder (the X's made unique), removed
// with everything in it when this ends. Path() is empty when it could not be made.
class TempFolder {
 public:
  explicit TempFolder(const std::string& prefix) {
    std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "XXXXXX")).string();
    if (mkdtemp(pattern.data()) != nullptr) path_ = pattern;
  }
  ~TempFolder() {
    if (!path_.empty()) RemoveTree(path_);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  [[nodiscard]] const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// A test whose `root` is a new TempFolder, removed after the test.
class TempFolderTest : public ::testing::Test {
 protected:
  explicit TempFolderTest(std::string prefix) : prefix_(std::move(prefix)) {}
  void SetUp() override {
    folder_ = std::make_unique<TempFolder>(prefix_);
    ASSERT_FALSE(folder_->Path().empty()) << "cannot make a folder below " << std::filesystem::temp_directory_path();
    root = folder_->Path();
  }
  void TearDown() override { folder_.reset(); }

  std::filesystem::path root;

 private:
  std::string prefix_;
  std::unique_ptr<TempFolder> folder_;
};

// Runs `check` in a child process as an ordinary user (the superuser may write any file, so a
// read-only file is only read-only for others); the child's message, or "ok", is the result.
// `user` is "nobody" unless a test needs a user the system does not know.
inline void RunAsUser(const std::filesystem::path& folder, const std::function<std::string()>& check,
                      uid_t user = 65534) {
  int pipeEnds[2];
  ASSERT_EQ(pipe(pipeEnds), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    close(pipeEnds[0]);
    std::string message;
    if (geteuid() == 0 && (chown(folder.c_str(), user, user) != 0 || setgid(user) != 0 || setuid(user) != 0))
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
