#pragma once
// The change journal: every change to the stored draws (a new draw, a correction, an import,
// a reset, an undo) as it is kept beside them, with each touched draw's numbers before and
// after. Undo works from it alone: it walks the changes back from the newest one, checking
// at each step that the draws still hold what that change left. This unit knows no files.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "history/DrawLines.h"
#include "history/DrawRecord.h"

namespace kelvask {

// What a change did. The values are kept: they order the kinds in listings and tests.
enum class ChangeKind : int { NewDraw = 1, Correction = 2, Import = 3, Reset = 4, Undo = 5 };

// "new draw", "correction", "import", "reset", "undo": the words the journal stores.
[[nodiscard]] std::string_view ChangeKindName(ChangeKind kind);
// The kind named by `name`, or nothing for a word the journal never stores.
[[nodiscard]] std::optional<ChangeKind> ChangeKindNamed(std::string_view name);

// One draw touched by a change; no numbers on a side means the draw did not exist there.
struct DrawChange {
  int Draw = 0;
  std::optional<DrawRecord> Before, After;
  int Line = 0;  // the line of the imported file that gave the draw, 0 when none
  friend bool operator==(const DrawChange&, const DrawChange&) = default;
};

// What the program says about a change it is about to make.
struct ChangeNote {
  explicit ChangeNote(ChangeKind kind, std::string source = {}, DrawLines lines = {})
      : Kind(kind), Source(std::move(source)), Lines(SortedByDraw(std::move(lines))) {}

  ChangeKind Kind;
  std::string Source;           // the file of an import, "" when none
  DrawLines Lines;              // the line of that file that gave each draw
  int Undoes = 0;               // for an undo: the oldest change it reverted
  std::string Program;          // filled in by the store
};

// One change as the journal keeps it.
struct ChangeEntry {
  int Number = 0;  // 1 for the first change, counting up
  std::string Time;  // UTC, "2026-12-24T03:10:00Z"
  std::string Program;  // "kelvask" or "kelvask-tool"
  ChangeKind Kind = ChangeKind::NewDraw;
  std::string Source;
  int Undoes = 0;
  int DrawsTouched = 0;
  std::vector<DrawChange> Draws;  // by draw index; may hold only the first few of DrawsTouched
};

// The touched draws of one change as the journal stores them: 16 bytes a draw, in draw
// order: the draw index (2 bytes) and the file line (4 bytes), most significant first, then the
// five numbers before and the five after (zeros where the draw did not exist).
inline constexpr int kDrawChangeBytes = 16;
[[nodiscard]] std::string PackedDrawChanges(const std::vector<DrawChange>& draws, const DrawLines& lines);
// The draws back (possibly only the first few, cut at a whole draw); false when the bytes
// are not a journal's (a broken length or numbers that are no draw).
[[nodiscard]] bool UnpackedDrawChanges(std::string_view bytes, std::vector<DrawChange>& out);

// The draws that differ between two archives, by draw index.
[[nodiscard]] std::vector<DrawChange> ArchiveDifference(const std::vector<DrawRecord>& from,
                                                        const std::vector<DrawRecord>& to);

struct UndoPlan {
  std::vector<DrawRecord> Archive;  // the draws as they were before the oldest change undone
  std::string Problem;              // why the changes cannot be undone; empty when they can
};

// Walks `changes` (complete, newest first, ending with the change to undo) back from
// `current`. Refuses when a change number is missing between them, when a draw no longer
// holds what its change left (something outside the journal wrote to it) or when the draws
// would not be a gapless run from draw 0.
[[nodiscard]] UndoPlan PlanUndo(const std::vector<DrawRecord>& current, const std::vector<ChangeEntry>& changes);

// "correction of Monday February 17, 1997", "import of results.csv", "undo of change 7":
// what the Edit menu and the listings call a change. The windows name an imported file by
// its name alone (`fileNameOnly`); kelvask-tool log by the path it was given. Anything
// unprintable in the name is shown as '?', as the import's messages quote a field.
[[nodiscard]] std::string ChangeTitle(const ChangeEntry& change, bool fileNameOnly = false);
// What taking back the newest change does, as the Edit menu names it: "Undo correction of
// Monday February 17, 1997"; right after that undo, "Redo correction of Monday February 17,
// 1997" (undoing an undo brings its change back), and so on back and forth. `newestFirst` is
// the newest few changes; "Undo" alone when there is none.
[[nodiscard]] std::string UndoActionText(std::span<const ChangeEntry> newestFirst);
// "1 draw", "2 draws": how the listings and undo count the draws a change touched.
[[nodiscard]] std::string TouchedDrawsText(int draws);
// "5 11 12 25 30", or "-" for a draw that did not exist.
[[nodiscard]] std::string DrawRecordText(const std::optional<DrawRecord>& record);

}  // namespace kelvask
