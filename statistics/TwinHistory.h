#pragma once
// A fair machine's twin of a history: as many draws, on the same draw calendar, each five
// different numbers from the statistics layer's seeded generator, so a seed names one twin on
// every machine.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "history/DrawHistory.h"
#include "statistics/FairMachine.h"

namespace kelvask {

// The first `draws` draws of the fair machine seeded with `seed`.
[[nodiscard]] std::vector<DrawRecord> TwinArchive(std::uint64_t seed, int draws);

// The draws of one fair machine as far as they were asked for. A twin's first draws do not
// depend on its length, so a longer twin goes on from where the machine stopped and a shorter
// one is the start of what it drew: a history that grows by a draw costs one draw, not all.
class TwinDraws {
 public:
  explicit TwinDraws(std::uint64_t seed) : machine_(seed) {}
  // TwinArchive(seed, draws).
  [[nodiscard]] std::vector<DrawRecord> First(int draws);

 private:
  FairMachine machine_;
  std::vector<DrawRecord> drawn_;
};

// A seed written as a whole number 0..18446744073709551615 (digits only), or false.
[[nodiscard]] bool ParseSeed(std::string_view text, std::uint64_t& seed);

// The seed of a twin named "twin:S" (S a whole number), or false when the text is no such name.
[[nodiscard]] bool ParseTwinName(const std::string& name, std::uint64_t& seed);

}  // namespace kelvask
