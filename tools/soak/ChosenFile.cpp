#include "tools/soak/ChosenFile.h"

#include <fstream>

#include "history/DrawCsv.h"
#include "tools/soak/ArchiveCompare.h"

namespace kelvask {

void ChosenFile::Hold(const std::vector<DrawRecord>& archive) {
  if (known_ && SameDraws(holds_, archive)) return;
  std::ofstream out(path_, std::ios::binary | std::ios::trunc);
  WriteDrawCsv(archive, out);
  out.close();
  // A file that could not be written in full is written again next time.
  known_ = static_cast<bool>(out);
  if (known_) holds_ = archive;
}

}  // namespace kelvask
