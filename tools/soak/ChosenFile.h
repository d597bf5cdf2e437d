#pragma once
// The one file the soak answers the File menu's choosers with. Before an import it holds the
// stored history's own export (so the import changes nothing), byte for byte what
// WriteDrawCsv writes. The soak imports every few hundred steps and the history has changed
// by a few of its newest draws in between, so the text keeps the lines of the draws before
// the first that changed, and the file is given only the bytes from there on.

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "history/DrawRecord.h"

namespace kelvask {

class ChosenFile {
 public:
  explicit ChosenFile(std::string path) : path_(std::move(path)) {}

  [[nodiscard]] const std::string& Path() const { return path_; }
  // Makes the file hold the CSV of `archive`.
  void Hold(const std::vector<DrawRecord>& archive);
  // The program is about to write the file itself (an export): what it holds is not known.
  void Forget() { known_ = false; }

 private:
  // Brings `text_` to the CSV of `archive`; returns where it first differs from the old text.
  std::size_t Retext(const std::vector<DrawRecord>& archive);
  // Gives the file `text_`, the bytes from `from` on when it holds the old text of `oldSize` bytes.
  [[nodiscard]] bool Write(std::size_t from, std::size_t oldSize) const;

  std::string path_;
  std::vector<DrawRecord> holds_;       // the draws `text_` shows
  std::string text_;                    // their CSV
  std::vector<std::size_t> lineStart_;  // where the line of each draw begins in `text_`
  bool known_ = false;                  // the file holds `text_`
};

}  // namespace kelvask
