#pragma once
// The slot logic and geometry of the data entry window, usable without any window: the five
// `EntrySlots` (0 = empty; empty slots first, then the numbers ascending), toggling a number
// in or out, which grid number a click names, and the texts the window writes.

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "history/DrawRecord.h"

namespace kelvask {

using EntrySlots = std::array<std::uint8_t, 5>;

// Deselects n if a slot holds it, else puts it into the first empty slot (a sixth number is
// ignored); then sorts the slots ascending. True when n was removed.
bool ToggleEntryNumber(EntrySlots& slots, int n);

// All five slots hold a number: the draw can be saved.
[[nodiscard]] bool EntryComplete(const EntrySlots& slots);
[[nodiscard]] bool HoldsNumber(const EntrySlots& slots, int n);
[[nodiscard]] DrawRecord EntryRecord(const EntrySlots& slots);

// A left click is passed on to the grid when 74 <= x <= 279 and 143 <= y <= 410.
[[nodiscard]] bool EntryClickInGrid(int x, int y);
// The number 1..35 in column Trunc((x - 74) / 41), row Trunc((y - 140) / 39), or none.
[[nodiscard]] std::optional<int> EntryGridNumber(int x, int y);

struct EntryBox {
  int Left, Top, Right, Bottom;
};
// Cell frame, selection frame and label position of grid number n.
[[nodiscard]] constexpr EntryBox EntryCellFrame(int n) {
  const int c = (n - 1) / 7, r = (n - 1) % 7;
  return {41 * c + 74, 39 * r + 141, 41 * c + 111, 39 * r + 176};
}
[[nodiscard]] constexpr EntryBox EntrySelectionFrame(int n) {
  const int c = (n - 1) / 7, r = (n - 1) % 7;
  return {41 * c + 80, 39 * r + 146, 41 * c + 106, 39 * r + 172};
}
[[nodiscard]] constexpr int EntryLabelX(int n) { return 41 * ((n - 1) / 7) + 85; }
[[nodiscard]] constexpr int EntryLabelY(int n) { return 39 * ((n - 1) % 7) + 151; }


inline constexpr const char* kEntryValidText = "    Data is VALID and CAN be Saved   ";  // 37 characters
inline constexpr const char* kEntryInvalidText = "Data is INVALID and CAN'T be Saved";   // 34 characters

}  // namespace kelvask
