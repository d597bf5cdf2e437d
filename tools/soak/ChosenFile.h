#pragma once
// The one file the soak answers the File menu's choosers with. Before an import it holds the
// stored history's own export (so the import changes nothing); the export is written again only
// when the draws differ from those the file was last given, since the whole history is written
// each time and the soak imports every few hundred steps.

#include <string>
#include <utility>
#include <vector>

#include "history/DrawRecord.h"

namespace kelvask {

class ChosenFile {
 public:
  explicit ChosenFile(std::string path) : path_(std::move(path)) {}

  [[nodiscard]] const std::string& Path() const { return path_; }
  // Makes the file hold `archive` as CSV, exactly as WriteDrawCsv writes it.
  void Hold(const std::vector<DrawRecord>& archive);
  // The program is about to write the file itself (an export): what it holds is not known.
  void Forget() { known_ = false; }

 private:
  std::string path_;
  std::vector<DrawRecord> holds_;  // the draws the file was last written with, when known_
  bool known_ = false;
};

}  // namespace kelvask
