#pragma once
// The walk-forward test: every rule picks five numbers for each draw t from a first draw on,
// from the draws before t only, and the matches with draw t are counted beside what a fair
// machine gives. The rules rank numbers by the analyses' own figures (the frequency counts,
// the 'OVERDUE' score, the Reg.Factor, the random-set generator), read from prefix counts so
// that the whole test over 14,280 draws takes a fraction of a second.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "analyses/FrequencyFigures.h"
#include "history/DrawRecord.h"

namespace kelvask {

enum class WalkRule { Hot = 0, Cold = 1, Overdue = 2, Trend = 3, Repeat = 4, Random = 5 };

[[nodiscard]] std::string_view WalkRuleName(WalkRule rule);

// The windows of recent draws a windowed rule is played on, in the order reported.
inline constexpr std::array<int, 5> kWalkWindows = {208, 104, 52, 26, 13};
// The first draw tested by default: every rule has its 208 draws of past by then.
inline constexpr int kDefaultWalkStart = 208;

using WalkPick = std::array<int, 5>;  // five different numbers, ascending

// The figures the rules rank by, as the windows would show them after draws 0..t-1.
class WalkFigures {
 public:
  // Keeps a reference to `archive`, which must outlive this object (or the next Follow).
  explicit WalkFigures(const std::vector<DrawRecord>& archive);
  // Goes over to `archive`, which equals the one followed so far before draw `firstChanged`:
  // only the prefix counts from that draw on are worked out again.
  void Follow(const std::vector<DrawRecord>& archive, std::size_t firstChanged);

  [[nodiscard]] int Draws() const { return static_cast<int>(archive_->size()); }
  // The frequency window's counts over the `window` draws before t (t >= window).
  [[nodiscard]] NumberCounts Counts(int t, int window) const;
  // Every number's raw 'OVERDUE' score over the 208 draws before t (t >= 208).
  [[nodiscard]] std::array<double, 36> OverdueScores(int t) const;
  // Every number's Reg.Factor over the `window` draws before t (t >= window).
  [[nodiscard]] std::array<double, 36> RegressionFactors(int t, int window) const;

  // Whether the rule (on `window`, for the windowed rules) has the past it needs at draw t.
  [[nodiscard]] static bool Applies(WalkRule rule, std::optional<int> window, int t);
  // The rule's five numbers for draw t; ties always go to the smaller number.
  [[nodiscard]] WalkPick Choose(WalkRule rule, std::optional<int> window, int t) const;
  // The same, trying `candidate` first (when given): a pick of the same rule at the same draw
  // on a history that differs a little, which is kept whenever it is still the right one (the
  // random rule's always is: it depends on the draw's index alone).
  [[nodiscard]] WalkPick Choose(WalkRule rule, std::optional<int> window, int t, const WalkPick* candidate) const;

 private:
  const std::vector<DrawRecord>* archive_;
  std::vector<std::array<int, 36>> counts_;            // [t][n]: draws before t holding n
  std::vector<std::array<long long, 36>> indexSums_;   // [t][n]: the sum of those draws' indexes
};

// The random rule's seed for draw t: the fair machine's first word from seed t, cut to the
// random-set generator's 32 bits.
[[nodiscard]] std::uint32_t RandomRuleSeed(int t);

// Matches of one pick with one draw.
[[nodiscard]] int Matches(const WalkPick& pick, const DrawRecord& draw);

struct WalkResult {
  WalkRule Rule = WalkRule::Hot;
  std::optional<int> Window;              // none for overdue, repeat and random
  int Tested = 0;                         // draws played
  double Mean = 0;                        // mean matches per draw
  std::array<long long, 6> Histogram{};   // draws with 0..5 matches
  std::array<double, 6> Expected{};       // what chance gives for as many draws
  double Low = 0, High = 0;               // 95% interval of the mean
  double P = 1;                           // one-sided: a fair machine gives a mean at least this high
};

struct WalkForwardTest {
  int From = kDefaultWalkStart;
  int Draws = 0;                      // in the history
  std::vector<WalkResult> Results;    // the rule-and-window pairs that tested at least one draw
  std::size_t Best = 0;               // the result with the smallest p
  double BestAdjustedP = 1;           // its p times the number of pairs tried (Bonferroni), at most 1
};

// Mean matches per draw under chance: 5 x 5/35.
inline constexpr double kChanceMeanMatches = 5.0 / 7.0;
// The adjustment of the best p, as reports name it.
inline constexpr std::string_view kBestAdjustment = "Bonferroni";

// Plays every rule-and-window pair on draws from..Draws-1 (each where it applies).
// `from` must lie in 1..Draws-1; otherwise `problem` says why and nothing is tested.
[[nodiscard]] bool RunWalkForward(const std::vector<DrawRecord>& archive, int from, WalkForwardTest& test,
                                  std::string& problem);

// How far back any rule looks from draw t: the 208-draw windows and the overdue score's 208 draws.
inline constexpr int kWalkLookback = 208;
// One draw's matches under each rule-and-window pair, -1 where the pair does not apply.
using WalkMatches = std::array<std::int8_t, 3 * kWalkWindows.size() + 3>;
// One draw's picks under each pair, all zero where none was played.
using WalkPicks = std::array<WalkPick, std::tuple_size_v<WalkMatches>>;

// The walk-forward test played again as the history changes: each draw's matches are kept,
// and after a change only the pairs whose picks see a changed draw (each within its own
// window) are played again, so a commit costs a few hundred picks rather than the whole
// history; each of those first asks whether the pick it made before still holds. A few
// histories are kept, each played on from the one most like it, so going back and forth
// between the stored history and a fair machine's plays neither again. Run gives what
// RunWalkForward gives for the same history.
class KeptWalkForward {
 public:
  [[nodiscard]] bool Run(const std::vector<DrawRecord>& archive, int from, WalkForwardTest& test,
                         std::string& problem);

 private:
  struct Played {
    std::vector<DrawRecord> Archive;  // the history the kept rows were played on
    std::vector<WalkMatches> Rows;    // [t - From]: draw t's matches
    std::vector<WalkPicks> Picks;     // [t - From]: the picks they came from
    int From = -1;
    std::optional<WalkFigures> Figures;  // over Archive, followed on from the first changed draw
  };
  static constexpr std::size_t kKeptHistories = 2;
  std::vector<Played> played_;  // the one played last first
};

}  // namespace kelvask
