/*
 * Turns changes to the draws into stored bytes, undo plans and display texts. ArchiveDifference
 * yields the draws that differ between two archives, and PackedDrawChanges and UnpackedDrawChanges
 * carry such lists to and from fixed 16-byte records. PlanUndo applies complete entries backwards
 * to a copy of the current draws and hands back either the earlier archive or a reason for
 * refusing. ChangeTitle words a change for the undo messages and for UndoActionText. The functions
 * share no mutable state, only the table of kind words.
 */
#include "history/ChangeJournal.h"

#include <algorithm>
#include <array>

#include "history/Calendar.h"
#include "history/CsvTokens.h"
#include "history/DrawHistory.h"

namespace kelvask {
namespace {

// Read in both directions, by kind and by word, so each kind needs one row here and each word must
// stay unique.
constexpr std::array<std::pair<ChangeKind, std::string_view>, 5> kKindNames = {{
    {ChangeKind::NewDraw, "new draw"},
    {ChangeKind::Correction, "correction"},
    {ChangeKind::Import, "import"},
    {ChangeKind::Reset, "reset"},
    {ChangeKind::Undo, "undo"},
}};

}  // namespace

std::string_view ChangeKindName(ChangeKind kind) {
  for (const auto& [k, name] : kKindNames)
    if (k == kind) return name;
  // Reached only for a value without a row in the table; ChangeKindNamed does not accept this word
  // back.
  return "change";
}

std::optional<ChangeKind> ChangeKindNamed(std::string_view name) {
  for (const auto& [k, word] : kKindNames)
    if (word == name) return k;
  return std::nullopt;
}

namespace {

void PutWord(std::string& bytes, std::uint32_t word) {
  for (int shift = 24; shift >= 0; shift -= 8) bytes.push_back(static_cast<char>((word >> shift) & 0xff));
}
// The caller guarantees four bytes from `at`. The cast to unsigned char keeps a byte of 0x80 or
// more from being sign-extended over the bytes already gathered.
[[nodiscard]] std::uint32_t WordAt(std::string_view bytes, std::size_t at) {
  std::uint32_t word = 0;
  for (std::size_t i = 0; i < 4; ++i) word = word << 8 | static_cast<unsigned char>(bytes[at + i]);
  return word;
}
void PutNumbers(std::string& bytes, const std::optional<DrawRecord>& record) {
  for (std::size_t j = 0; j < 5; ++j) bytes.push_back(static_cast<char>(record ? record->Numbers[j] : 0));
}
// An empty record comes back as no draw and is accepted; any other must pass DrawRecordProblem.
// `record` is overwritten even when the result is false.
[[nodiscard]] bool NumbersAt(std::string_view bytes, std::size_t at, std::optional<DrawRecord>& record) {
  DrawRecord numbers;
  for (std::size_t j = 0; j < 5; ++j) numbers.Numbers[j] = static_cast<std::uint8_t>(bytes[at + j]);
  if (numbers.IsEmpty()) record.reset();
  else record = numbers;
  return numbers.IsEmpty() || DrawRecordProblem(numbers).empty();
}

}  // namespace

std::string PackedDrawChanges(const std::vector<DrawChange>& draws, const DrawLines& lines) {
  std::string bytes;
  bytes.reserve(draws.size() * kDrawChangeBytes);
  DrawLineFinder lineOf(lines);
  for (const auto& draw : draws) {
    const auto line = lineOf.LineOf(draw.Draw);
    // Two bytes are enough for the schedule's last index: 14280 is stored as 0x37 0xC8.
    bytes.push_back(static_cast<char>(draw.Draw >> 8 & 0xff));
    bytes.push_back(static_cast<char>(draw.Draw & 0xff));
    // A line found in `lines` takes precedence over the one the change already carries.
    PutWord(bytes, static_cast<std::uint32_t>(line.value_or(draw.Line)));
    PutNumbers(bytes, draw.Before);
    PutNumbers(bytes, draw.After);
  }
  return bytes;
}

// Empty input is a valid list of no draws. After a false result `out` may still hold the draws
// read before the bad one, so it must not be used.
bool UnpackedDrawChanges(std::string_view bytes, std::vector<DrawChange>& out) {
  out.clear();
  if (bytes.size() % kDrawChangeBytes != 0) return false;
  for (std::size_t at = 0; at < bytes.size(); at += kDrawChangeBytes) {
    DrawChange draw;
    const auto index = static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at]) << 8 |
                                                  static_cast<unsigned char>(bytes[at + 1]));
    const auto line = WordAt(bytes, at + 2);
    // A line above 0x7fffffff would not fit the int it is stored in.
    if (index > static_cast<std::uint32_t>(kLastDefinedDraw) || line > 0x7fffffffu) return false;
    draw.Draw = static_cast<int>(index);
    draw.Line = static_cast<int>(line);
    // Index and line fill bytes 0 to 5, so Before starts at 6 and After at 11.
    if (!NumbersAt(bytes, at + 6, draw.Before) || !NumbersAt(bytes, at + 11, draw.After)) return false;
    if (!draw.Before && !draw.After) return false;
    // Indexes must rise strictly, which refuses duplicates as well as a wrong order.
    if (!out.empty() && out.back().Draw >= draw.Draw) return false;
    out.push_back(draw);
  }
  return true;
}

std::vector<DrawChange> ArchiveDifference(const std::vector<DrawRecord>& from, const std::vector<DrawRecord>& to) {
  std::vector<DrawChange> changes;
  const std::size_t longer = std::max(from.size(), to.size());
  // Runs to the end of the longer archive, so added and removed draws count as changes: going from
  // 3 draws to 5 gives draws 3 and 4 with no Before.
  for (std::size_t d = 0; d < longer; ++d) {
    DrawChange change{static_cast<int>(d), {}, {}, 0};
    if (d < from.size()) change.Before = from[d];
    if (d < to.size()) change.After = to[d];
    if (change.Before != change.After) changes.push_back(change);
  }
  return changes;
}

UndoPlan PlanUndo(const std::vector<DrawRecord>& current, const std::vector<ChangeEntry>& changes) {
  UndoPlan plan;
  // Each draw as the changes undone so far leave it, by its index; none where there is no draw.
  std::vector<std::optional<DrawRecord>> draws(current.begin(), current.end());
  for (const auto& change : changes) {
    // A row taken out of the journal by hand would leave its change in place unnoticed.
    const int expected = changes.front().Number - static_cast<int>(&change - changes.data());
    // Numbers must fall by one per entry: if the newest is 9, the third must be 7.
    if (change.Number != expected) {
      plan.Problem = "change " + std::to_string(expected) + " is missing from the journal";
      return plan;
    }
    // An entry may hold only its first few draws; undoing those alone would revert the change in
    // part.
    if (static_cast<int>(change.Draws.size()) != change.DrawsTouched) {
      plan.Problem = "the journal of change " + std::to_string(change.Number) + " is incomplete";
      return plan;
    }
    for (const auto& draw : change.Draws) {
      if (draw.Draw < 0) {
        plan.Problem = "the journal of change " + std::to_string(change.Number) + " names a draw before the first";
        return plan;
      }
      const auto at = static_cast<std::size_t>(draw.Draw);
      // A draw past the current end gets an empty slot, which matches a change that removed it and
      // lets its Before be put back.
      if (at >= draws.size()) draws.resize(at + 1);
      const std::optional<DrawRecord> now = draws[at];
      if (now != draw.After) {
        const std::string found = now ? "holds " + DrawRecordText(now) : std::string("is not there");
        const std::string left =
            draw.After ? ", not the " + DrawRecordText(draw.After) + " that change left" : ", where that change left no draw";
        plan.Problem = "change " + std::to_string(change.Number) + " (" + ChangeTitle(change) +
                       ") cannot be reverted cleanly: draw " + std::to_string(draw.Draw) + " " + found + left +
                       "; it was changed outside the journal";
        return plan;
      }
      // The next older change is checked against this restored value, so the changes have to be
      // walked newest first.
      draws[at] = draw.Before;
    }
  }
  for (std::size_t d = 0; d < draws.size(); ++d) {
    if (!draws[d]) continue;
    // Archive grows by one per draw present, so its size is the next index due. With draws 0, 1
    // and 3, the size is 2 when d is 3, and the plan is refused; empty slots at the end do no
    // harm.
    if (d != plan.Archive.size()) {
      plan.Problem = "undoing would leave a gap before draw " + std::to_string(d);
      plan.Archive.clear();
      return plan;
    }
    plan.Archive.push_back(*draws[d]);
  }
  return plan;
}

std::string ChangeTitle(const ChangeEntry& change, bool fileNameOnly) {
  const std::string kind(ChangeKindName(change.Kind));
  switch (change.Kind) {
    case ChangeKind::NewDraw:
    case ChangeKind::Correction:
      if (change.Draws.empty()) return kind;
      return kind + " of " + DateText(change.Draws.front().Draw);
    case ChangeKind::Import: {
      // npos stands both for a path wanted whole and for a name without a slash; either way Source
      // is used unchanged.
      const auto slash = fileNameOnly ? change.Source.rfind('/') : std::string::npos;
      const std::string file = slash == std::string::npos ? change.Source : change.Source.substr(slash + 1);
      // The name is the user's bytes: a terminal or the window's font must not act on them.
      return file.empty() ? kind : kind + " of " + Shown(file, std::string::npos);
    }
    case ChangeKind::Reset:
      return "reset to the built-in draws";
    case ChangeKind::Undo:
      // An undo reaches from Undoes up to the change just before itself: change 9 with Undoes 5
      // reads "undo of changes 5 to 8".
      if (change.Undoes == change.Number - 1) return "undo of change " + std::to_string(change.Undoes);
      return "undo of changes " + std::to_string(change.Undoes) + " to " + std::to_string(change.Number - 1);
  }
  return kind;
}

std::string UndoActionText(std::span<const ChangeEntry> newestFirst) {
  if (newestFirst.empty()) return "Undo";
  // Each undo of the one change before it turns taking back into bringing back.
  bool redo = false;
  std::size_t at = 0;
  // The size test comes before the look at entry i + 1, and it also ends the loop below at the
  // last entry given.
  const auto undoesTheNext = [&](std::size_t i) {
    const auto& change = newestFirst[i];
    return change.Kind == ChangeKind::Undo && change.Undoes == change.Number - 1 && i + 1 < newestFirst.size() &&
           newestFirst[i + 1].Number == change.Undoes;
  };
  // If 9 undoes 8 and 8 undoes the correction 7, redo flips twice and the text is "Undo
  // correction"; with 8 as the newest it flips once and gives "Redo correction".
  for (; undoesTheNext(at); ++at) redo = !redo;
  const auto& target = newestFirst[at];
  if (target.Kind != ChangeKind::Undo) return (redo ? "Redo " : "Undo ") + ChangeTitle(target, true);
  // An undo of several changes (or of one not read here): taking it back brings them back.
  const std::string changes = target.Undoes == target.Number - 1
                                  ? "change " + std::to_string(target.Undoes)
                                  : "changes " + std::to_string(target.Undoes) + " to " + std::to_string(target.Number - 1);
  // The words are swapped here because the target is itself an undo: with no flips, taking it back
  // is a redo of the changes it reverted.
  return (redo ? "Undo " : "Redo ") + changes;
}

std::string TouchedDrawsText(int draws) { return std::to_string(draws) + (draws == 1 ? " draw" : " draws"); }

std::string DrawRecordText(const std::optional<DrawRecord>& record) {
  if (!record) return "-";
  std::string text;
  for (auto n : record->Numbers) {
    if (!text.empty()) text += ' ';
    text += std::to_string(n);
  }
  return text;
}

}  // namespace kelvask
