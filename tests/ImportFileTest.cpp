#include "history/ImportFile.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "tests/TempFolder.h"

namespace kelvask {
namespace {

class ImportFileTest : public TempFolderTest {
 protected:
  ImportFileTest() : TempFolderTest("kelvask-importfile-") {}
};

TEST_F(ImportFileTest, AWholeFileIsReadAsItIs) {
  const auto path = (root / "r.csv").string();
  std::ofstream(path, std::ios::binary) << "Date,Numbers\r\n1997-02-19,1 2 3 4 5\r\n";
  const auto read = ReadImportFile(path);
  EXPECT_EQ(read.Problem, "");
  EXPECT_EQ(read.Text, "Date,Numbers\r\n1997-02-19,1 2 3 4 5\r\n");
  // Around the size of one piece read, and a file of a whole calendar's size.
  for (const std::size_t size : {std::size_t{0}, std::size_t{1}, std::size_t{65535}, std::size_t{65536},
                                 std::size_t{65537}, std::size_t{700'001}}) {
    std::string text(size, 'x');
    for (std::size_t i = 0; i < size; ++i) text[i] = static_cast<char>('0' + i % 37 % 10);
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
    const auto whole = ReadImportFile(path);
    EXPECT_EQ(whole.Problem, "") << size;
    EXPECT_TRUE(whole.Text == text) << size << " bytes read as " << whole.Text.size();
  }
}

// The file grows (or is touched) between the read and the check: a writer still at work.
TEST_F(ImportFileTest, AFileThatChangesWhileItIsReadIsRefused) {
  const auto path = (root / "r.csv").string();
  std::ofstream(path, std::ios::binary) << "Date,Numbers\n1997-02-19,1 2 3 4 5\n";
  const auto grown = ReadImportFile(path, kImportSizeLimit, [&] { std::ofstream(path, std::ios::app) << "1997-02-2"; });
  EXPECT_EQ(grown.Problem, path + " changed while it was read (it may still be being written); import it once it is complete");
  EXPECT_TRUE(grown.Text.empty());
  const auto touched = ReadImportFile(path, kImportSizeLimit, [&] {
    const std::filesystem::file_time_type later = std::filesystem::last_write_time(path) + std::chrono::seconds(5);
    std::filesystem::last_write_time(path, later);
  });
  EXPECT_NE(touched.Problem.find("changed while it was read"), std::string::npos);
  const auto replaced = ReadImportFile(path, kImportSizeLimit, [&] {
    std::ofstream(path + ".new") << "other";
    std::filesystem::rename(path + ".new", path);
  });
  EXPECT_NE(replaced.Problem.find("changed while it was read"), std::string::npos);
}

TEST_F(ImportFileTest, TheLimitIsExactAndNamed) {
  const auto path = (root / "r.csv").string();
  std::ofstream(path, std::ios::binary) << std::string(100, 'x');
  EXPECT_EQ(ReadImportFile(path, 100).Problem, "");
  EXPECT_EQ(ReadImportFile(path, 99).Problem,
            path + " holds 100 bytes, more than the 99 bytes an import reads (14,281 draws take well under 1 MiB)");
  EXPECT_EQ(ReadImportFile((root / "none.csv").string()).Problem,
            "cannot read " + (root / "none.csv").string() + ": No such file or directory");
}

// A pipe that no program writes would hold the open (and the desktop with it) for ever; it is
// named instead. The helper thread stands in for a writer that comes late: had the open waited
// for it, the read would end with nothing and no reason.
TEST_F(ImportFileTest, APipeWithoutAWriterIsNamedAndNotWaitedFor) {
  const auto path = (root / "results.fifo").string();
  ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
  std::thread lateWriter([&] {
    std::this_thread::sleep_for(std::chrono::seconds(2));
    const int fd = open(path.c_str(), O_WRONLY | O_NONBLOCK);  // fails at once when no one reads
    if (fd >= 0) close(fd);
  });
  const auto read = ReadImportFile(path);
  lateWriter.join();
  EXPECT_EQ(read.Problem, "nothing is written to the pipe " + path + "; start the program that writes it first");
  EXPECT_EQ(read.Text, "");
}

}  // namespace
}  // namespace kelvask
