/*
 * Holds the rules of the five entry slots, toggled and re-sorted in place, and turns a click's
 * pixel position into a grid number.
 */
#include "archive/EntrySlots.h"

#include <utility>

#include "history/TextPadding.h"

namespace kelvask {

bool ToggleEntryNumber(EntrySlots& slots, int n) {
  bool removed = false;
  for (auto& slot : slots) {
    if (slot == n) {
      slot = 0;
      removed = true;
    }
  }
  if (!removed) {
    for (auto& slot : slots) {
      if (slot == 0) {
        slot = static_cast<std::uint8_t>(n);
        break;
      }
    }
  }
  // Zeros sort to the front: toggling 7 into {0, 0, 3, 9, 12} gives {0, 3, 7, 9, 12}.
  for (std::size_t a = 0; a < 4; ++a)
    for (std::size_t b = a + 1; b < 5; ++b)
      if (slots[a] > slots[b]) std::swap(slots[a], slots[b]);
  return removed;
}

bool EntryComplete(const EntrySlots& slots) {
  for (auto slot : slots)
    if (slot == 0) return false;
  return true;
}

bool HoldsNumber(const EntrySlots& slots, int n) {
  for (auto slot : slots)
    if (slot == n) return true;
  return false;
}

DrawRecord EntryRecord(const EntrySlots& slots) { return DrawRecord{slots}; }

bool EntryClickInGrid(int x, int y) { return x >= 74 && x <= 279 && y >= 143 && y <= 410; }

std::optional<int> EntryGridNumber(int x, int y) {
  // Integer division truncates toward zero, as Trunc of the quotient does.
  const int c = (x - 74) / 41;
  const int r = (y - 140) / 39;
  // x = 279 passes EntryClickInGrid, yet (279 - 74) / 41 = 5 is past the last column, so it names
  // no number.
  if (c < 0 || c > 4 || r < 0 || r > 6) return std::nullopt;
  return 7 * c + r + 1;
}

}  // namespace kelvask
