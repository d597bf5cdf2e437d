#pragma once
// A copy of every table the windows read from a history, to check that a refused commit left
// memory alone or that a restart brought the same history back.

#include <vector>

#include "history/DrawHistory.h"

namespace kelvask {

struct HistoryTables {
  std::vector<DrawRecord> Archive, Ring, Recent;
  int RingPos, RingWraps, TotalDraws;
  explicit HistoryTables(const DrawHistory& h)
      : Archive(h.Archive()), RingPos(h.RingPos()), RingWraps(h.RingWraps()), TotalDraws(h.TotalDraws()) {
    for (int s = 1; s <= 208; ++s) Ring.push_back(h.Ring(s));
    for (int r = 1; r <= 209; ++r) Recent.push_back(h.Recent(r));
  }
  bool operator==(const HistoryTables&) const = default;
};

}  // namespace kelvask
