#include "history/ChangeJournal.h"

#include <algorithm>
#include <array>

#include "history/Calendar.h"

namespace kelvask {
namespace {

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
  return "change";
}

std::optional<ChangeKind> ChangeKindNamed(std::string_view name) {
  for (const auto& [k, word] : kKindNames)
    if (word == name) return k;
  return std::nullopt;
}

std::vector<DrawChange> ArchiveDifference(const std::vector<DrawRecord>& from, const std::vector<DrawRecord>& to) {
  std::vector<DrawChange> changes;
  const std::size_t longer = std::max(from.size(), to.size());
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
  std::map<int, DrawRecord> draws;
  for (std::size_t d = 0; d < current.size(); ++d) draws.emplace(static_cast<int>(d), current[d]);
  for (const auto& change : changes) {
    if (static_cast<int>(change.Draws.size()) != change.DrawsTouched) {
      plan.Problem = "the journal of change " + std::to_string(change.Number) + " is incomplete";
      return plan;
    }
    for (const auto& draw : change.Draws) {
      const auto at = draws.find(draw.Draw);
      const std::optional<DrawRecord> now = at == draws.end() ? std::nullopt : std::optional(at->second);
      if (now != draw.After) {
        plan.Problem = "change " + std::to_string(change.Number) + " (" + ChangeTitle(change) +
                       ") cannot be reverted cleanly: draw " + std::to_string(draw.Draw) + " holds " +
                       DrawRecordText(now) + ", not the " + DrawRecordText(draw.After) +
                       " that change left; it was changed outside the journal";
        return plan;
      }
      if (draw.Before) draws[draw.Draw] = *draw.Before;
      else draws.erase(draw.Draw);
    }
  }
  for (const auto& [d, record] : draws) {
    if (d != static_cast<int>(plan.Archive.size())) {
      plan.Problem = "undoing would leave a gap before draw " + std::to_string(d);
      plan.Archive.clear();
      return plan;
    }
    plan.Archive.push_back(record);
  }
  return plan;
}

std::string ChangeTitle(const ChangeEntry& change) {
  const std::string kind(ChangeKindName(change.Kind));
  switch (change.Kind) {
    case ChangeKind::NewDraw:
    case ChangeKind::Correction:
      if (change.Draws.empty()) return kind;
      return kind + " of " + DateText(change.Draws.front().Draw);
    case ChangeKind::Import:
      return change.Source.empty() ? kind : kind + " of " + change.Source;
    case ChangeKind::Reset:
      return "reset to the built-in draws";
    case ChangeKind::Undo:
      if (change.Undoes == change.Number - 1) return "undo of change " + std::to_string(change.Undoes);
      return "undo of changes " + std::to_string(change.Undoes) + " to " + std::to_string(change.Number - 1);
  }
  return kind;
}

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
