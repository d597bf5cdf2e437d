// fuzz_seeds CSV_DIR DATABASE_DIR: writes the starting inputs of the two fuzz targets: CSV
// exports and near-misses (first byte: 0 import, 1 --replace), and history databases as
// Kelvask writes them.

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "history/DrawCsv.h"
#include "history/StoredHistory.h"
#include "support/ResultShapes.h"

namespace fs = std::filesystem;

namespace {

void Write(const fs::path& path, const std::string& bytes) {
  // Truncation lets a second run replace the seeds of the first.
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  // Writes by length, because CSV seeds can begin with a zero byte and databases may hold zeros
  // anywhere.
  file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string Exported(const std::vector<kelvask::DrawRecord>& archive) {
  std::ostringstream out;
  kelvask::WriteDrawCsv(archive, out);
  return out.str();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: fuzz_seeds CSV_DIR DATABASE_DIR\n");
    return 2;
  }
  const fs::path csv = argv[1], database = argv[2];
  fs::create_directories(csv);
  fs::create_directories(database);

  auto archive = kelvask::DrawHistory::Builtin().Archive();
  const std::string full = Exported(archive);
  // The count-and-character constructor is needed for the mode byte: a plain "\0" literal would
  // convert to an empty string.
  Write(csv / "export", std::string(1, '\0') + full);
  // The built-in draws are numbered 0 to 454, so 455 is the next free number.
  Write(csv / "append", std::string(1, '\0') + full + "455,1992-12-31,1,2,3,4,5\n");
  Write(csv / "short", std::string(1, '\0') + "draw,n1,n2,n3,n4,n5\n454,8,15,16,23,25\n455,35,1,7,9,12\r\n");
  Write(csv / "replace", std::string(1, '\1') + "draw,date,n1,n2,n3,n4,n5\n0,1992-04-11,1,2,3,4,5\n");
  // The literal is split after \xBF because the d of "draw" is a hex digit and would otherwise
  // join the escape.
  Write(csv / "bad", std::string(1, '\0') + "\xEF\xBB\xBF" "draw,n1,n2,n3,n4,n5\n456,1,2,3,4,5\n455,0,2,3,4,36\n455,1,1,2,3,4\n,,,\n");

  // Every shape of official results, new draws after the built-in ones, newest first where the shape writes so.
  std::vector<kelvask::ResultRow> rows;
  // Draws 450 to 454 repeat the archive and 455 to 469 are new; their last number runs from 30 (d
  // = 455) to 34 (d = 459), staying above 27.
  for (int d = 450; d < 470; ++d)
    rows.push_back({d, d < 455 ? archive[static_cast<std::size_t>(d)] : kelvask::DrawRecord{{1, 9, 17, 27, static_cast<std::uint8_t>(30 + d % 5)}}});
  for (const auto& shape : kelvask::ResultShapes())
    Write(csv / (std::string("shape-") + shape.Name), std::string(1, '\1') + shape.Write(rows));

  // The store works in a folder of its own, so only the copied files remain as seeds once it is
  // removed.
  const fs::path scratch = database / "scratch";
  fs::create_directories(scratch);
  const fs::path file = scratch / "history.sqlite";
  auto copy = [&](const char* name) {
    std::ifstream in(file, std::ios::binary);
    Write(database / name, std::string(std::istreambuf_iterator<char>(in), {}));
  };
  {
    auto stored = kelvask::OpenStoredHistory(file.string());
    copy("builtin");
    // The last number cycles from 5 (i = 0) to 35 (i = 30), never repeating one of the first four.
    for (int i = 0; i < 300; ++i) (void)stored.Store->CommitDraw(209, kelvask::DrawRecord{{1, 2, 3, 4, static_cast<std::uint8_t>(5 + i % 31)}});
    (void)stored.Store->CommitDraw(100, kelvask::DrawRecord{{7, 14, 21, 28, 35}});
  }
  // Taken after the block ends, when the store has been destroyed.
  copy("grown");
  fs::remove_all(scratch);
  return 0;
}
