// libFuzzer target: the stored-history loader. The input is written as the database file
// and opened as a start would. A refused file must be left byte for byte as it was and must
// refuse commits; an accepted one must satisfy the store's invariants and either take a commit
// that the next start reads back or refuse it as damage, leaving the file as it was.

#include <stdlib.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "history/StoredHistory.h"

namespace {

namespace fs = std::filesystem;

void Require(bool condition) {
  if (!condition) std::abort();
}

const std::string& Folder() {
  static const std::string folder = [] {
    std::string pattern = (fs::temp_directory_path() / "kelvask-fuzz-db-XXXXXX").string();
    Require(mkdtemp(pattern.data()) != nullptr);
    return pattern;
  }();
  return folder;
}

std::string ReadAll(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(file), {});
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string path = Folder() + "/history.sqlite";
  for (const auto& entry : fs::directory_iterator(Folder())) fs::remove(entry.path());
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }
  const kelvask::DrawRecord draw{{3, 9, 17, 22, 31}};
  int accepted = -1;
  {
    auto stored = kelvask::OpenStoredHistory(path);
    Require(stored.Store != nullptr);
    const auto& history = stored.Store->History();
    Require(history.InvariantProblem().empty());
    if (!stored.Problem.empty()) {
      Require(stored.Problem.find(path) != std::string::npos);
      Require(history.TotalDraws() == 455);
      Require(!stored.Store->CommitDraw(209, draw).Stored);
      Require(ReadAll(path) == bytes);
      return 0;
    }
    if (history.TotalDraws() >= kelvask::kLastDefinedDraw) return 0;
    accepted = history.TotalDraws();
    const auto result = stored.Store->CommitDraw(209, draw);
    if (!result.Stored) {
      // Opening reads the draws and walks the journal's tree, not every page: damage elsewhere
      // (a free page, a blob's overflow page) shows at the save, named as damage, file kept.
      Require(result.Reason.find("the file is damaged") != std::string::npos);
      Require(ReadAll(path) == bytes);
      return 0;
    }
  }
  const auto reopened = kelvask::OpenStoredHistory(path);
  Require(reopened.Problem.empty());
  Require(reopened.Store->History().TotalDraws() == accepted + 1);
  Require(reopened.Store->History().Archive(accepted) == draw);
  return 0;
}
