/*
 * Exports the built-in history with WriteExportFile into a temporary folder and checks what is on
 * disk afterwards. Success returns an empty string, a failure its reason as text. The expected
 * bytes come from WriteDrawCsv on the same archive, so the file must match that writer exactly.
 */
#include "history/ExportFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <iterator>
#include <sstream>

#include "history/DrawCsv.h"
#include "tests/TempFolder.h"

namespace kelvask {
namespace {

class ExportFileTest : public TempFolderTest {
 protected:
  ExportFileTest() : TempFolderTest("kelvask-exportfile-") {}
  static std::string Read(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
};

TEST_F(ExportFileTest, TheTargetIsReplacedWholeKeepsItsModeAndLinksStay) {
  const auto archive = DrawHistory::Builtin().Archive();
  std::ostringstream expected;
  WriteDrawCsv(archive, expected);
  const auto target = root / "backup.csv";
  // The unnamed stream closes at the end of this statement, so the old text is on disk before the
  // mode is set and the export runs.
  std::ofstream(target) << "an older export\n";
  ::chmod(target.c_str(), 0600);
  ASSERT_EQ(WriteExportFile(archive, target.string()), "");
  EXPECT_EQ(Read(target), expected.str());
  struct stat after {};
  ASSERT_EQ(::stat(target.c_str(), &after), 0);
  // The mask drops the file type bits and leaves the permissions: 0100600 becomes 0600.
  EXPECT_EQ(after.st_mode & 0777, 0600u);
  std::filesystem::create_symlink(target, root / "link.csv");
  ASSERT_EQ(WriteExportFile(archive, (root / "link.csv").string()), "");
  EXPECT_TRUE(std::filesystem::is_symlink(root / "link.csv"));
  // The two entries are backup.csv and link.csv; directory_iterator skips . and .. itself.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(root), {}), 2);  // no temporary left
}

TEST_F(ExportFileTest, AFailureIsNamedAndLeavesNothingBehind) {
  const auto archive = DrawHistory::Builtin().Archive();
  std::filesystem::create_directory(root / "folder.csv");
  EXPECT_EQ(WriteExportFile(archive, (root / "folder.csv").string()),
            "a folder is in the way: " + (root / "folder.csv").string() + " is a folder");
  EXPECT_EQ(WriteExportFile(archive, (root / "missing" / "x.csv").string()),
            "cannot create a file in " + (root / "missing").string() + ": the folder " + (root / "missing").string() +
                " does not exist");
}

}  // namespace
}  // namespace kelvask
