#pragma once
// Figures a window keeps between paints: worked out on the first paint and again whenever
// what they were worked out from changes. The key holds everything the figures depend on:
// the history's version (it changes with every stored commit and every history loaded anew)
// and the selection the window shows, such as the tested number. A paint then only draws.

#include <cstdint>
#include <optional>
#include <tuple>
#include <utility>

namespace kelvask {

// The key of figures that depend on the history and on a few whole numbers of the selection.
template <typename... Selection>
using FiguresKey = std::tuple<std::uint64_t, Selection...>;

template <typename Key, typename Figures>
class KeptFigures {
 public:
  // The kept figures when `key` is the one they were worked out for, else `workOut()` kept.
  template <typename WorkOut>
  const Figures& For(const Key& key, WorkOut&& workOut) {
    if (!figures_ || key_ != key) {
      figures_.emplace(std::forward<WorkOut>(workOut)());
      key_ = key;
    }
    return *figures_;
  }

 private:
  Key key_{};
  std::optional<Figures> figures_;
};

}  // namespace kelvask
