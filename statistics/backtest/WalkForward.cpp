#include "statistics/backtest/WalkForward.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <unordered_map>

#include "analyses/OverdueFigures.h"
#include "analyses/RegressionFigures.h"
#include "shell/RandomSet.h"
#include "statistics/Distributions.h"
#include "statistics/FairMachine.h"
#include "statistics/MatchChance.h"

namespace kelvask {
namespace {

// The five numbers with the largest key; of equal keys the smaller number wins. The keys held
// are kept beside their numbers, so most numbers cost one comparison with the fifth held key.
template <typename Key>
WalkPick TopFive(const std::array<Key, 36>& key) {
  std::array<Key, 5> held{};
  WalkPick top{};
  // Places n after every held key it does not beat strictly (numbers come in ascending order).
  const auto place = [&held, &top](int n, Key k, int at) {
    for (; at > 0 && k > held[static_cast<std::size_t>(at - 1)]; --at) {
      held[static_cast<std::size_t>(at)] = held[static_cast<std::size_t>(at - 1)];
      top[static_cast<std::size_t>(at)] = top[static_cast<std::size_t>(at - 1)];
    }
    held[static_cast<std::size_t>(at)] = k;
    top[static_cast<std::size_t>(at)] = n;
  };
  for (int n = 1; n <= 5; ++n) place(n, key[static_cast<std::size_t>(n)], n - 1);
  for (int n = 6; n <= 35; ++n) {
    const Key k = key[static_cast<std::size_t>(n)];
    if (k > held[4]) place(n, k, 4);
  }
  std::sort(top.begin(), top.end());
  return top;
}

// Whether `pick` (five different numbers) is what TopFive gives for `key`: exactly four
// numbers, the other members, beat its worst member, by the larger key and of equal keys the
// smaller number. One pass without branches, so a replay whose pick a change left as it was
// skips the ranking. A key that is no number leaves the question to TopFive.
template <typename Key>
bool StillTopFive(const std::array<Key, 36>& key, const WalkPick& pick) {
  int worst = pick[0];
  for (const int n : pick) {
    const Key k = key[static_cast<std::size_t>(n)], w = key[static_cast<std::size_t>(worst)];
    if (k < w || (k == w && n > worst)) worst = n;
  }
  const Key w = key[static_cast<std::size_t>(worst)];
  int beating = 0, unordered = 0;
  for (int n = 1; n <= 35; ++n) {
    const Key k = key[static_cast<std::size_t>(n)];
    beating += static_cast<int>((k > w) | ((k == w) & (n < worst)));
    unordered += static_cast<int>(k != k);
  }
  return beating == 4 && unordered == 0;
}

// TopFive, asked first whether `candidate` (a pick played before, if any) still holds.
template <typename Key>
WalkPick TopFiveOr(const std::array<Key, 36>& key, const WalkPick* candidate) {
  if (candidate && StillTopFive(key, *candidate)) return *candidate;
  return TopFive(key);
}

WalkPick Ascending(const DrawRecord& draw) {
  WalkPick pick{};
  for (std::size_t i = 0; i < 5; ++i) pick[i] = draw.Numbers[i];
  std::sort(pick.begin(), pick.end());
  return pick;
}

// Student's t quantile with 2.5% above it, for `freedom` degrees of freedom: kept per thread
// by the degrees, since every test of a history asks it for the same few counts of draws.
double UpperStudentQuantile(long long freedom) {
  thread_local std::unordered_map<long long, double> kept;
  if (const auto found = kept.find(freedom); found != kept.end()) return found->second;
  const boost::math::students_t t(static_cast<double>(freedom));
  return kept[freedom] = boost::math::quantile(boost::math::complement(t, 0.025));
}

// One rule-and-window pair while it is being played.
struct Tally {
  WalkRule Rule;
  std::optional<int> Window;
  std::array<long long, 6> Histogram{};
};

WalkResult Summarise(const Tally& tally) {
  WalkResult r;
  r.Rule = tally.Rule;
  r.Window = tally.Window;
  r.Histogram = tally.Histogram;
  long long tested = 0, sum = 0, squares = 0;
  for (int m = 0; m <= 5; ++m) {
    const long long count = tally.Histogram[static_cast<std::size_t>(m)];
    tested += count;
    sum += count * m;
    squares += count * m * m;
  }
  r.Tested = static_cast<int>(tested);
  if (tested == 0) return r;
  const double n = static_cast<double>(tested);
  r.Mean = static_cast<double>(sum) / n;

  // Whatever the pick, a fair draw matches it as one set of five matches a draw.
  const auto chance = MatchChances();
  double chanceVariance = 0;
  for (std::size_t m = 0; m <= 5; ++m) {
    r.Expected[m] = n * chance[m];
    chanceVariance += chance[m] * (static_cast<double>(m) - kChanceMeanMatches) * (static_cast<double>(m) - kChanceMeanMatches);
  }

  // The interval from the matches' own spread (Student's t), kept within the 0..5 a mean of
  // matches can take: from a few draws the spread alone reaches below none.
  if (tested > 1) {
    const double variance = (static_cast<double>(squares) - n * r.Mean * r.Mean) / (n - 1);
    const double half = UpperStudentQuantile(tested - 1) * std::sqrt(std::max(variance, 0.0) / n);
    r.Low = std::max(0.0, r.Mean - half);
    r.High = std::min(5.0, r.Mean + half);
  } else {
    r.Low = 0;
    r.High = 5;
  }

  // Under a fair machine each draw's matches follow that law whatever the pick, and independently
  // of the draws before: the sum is normal to a fine approximation (with the half-count
  // continuity correction) around n 5/7 with the law's own variance.
  const double spread = std::sqrt(n * chanceVariance);
  const double z = (static_cast<double>(sum) - 0.5 - n * kChanceMeanMatches) / spread;
  r.P = boost::math::cdf(boost::math::complement(boost::math::normal(), z));
  return r;
}

}  // namespace

std::string_view WalkRuleName(WalkRule rule) {
  switch (rule) {
    case WalkRule::Hot: return "hot";
    case WalkRule::Cold: return "cold";
    case WalkRule::Overdue: return "overdue";
    case WalkRule::Trend: return "trend";
    case WalkRule::Repeat: return "repeat";
    case WalkRule::Random: return "random";
  }
  return "?";
}

WalkFigures::WalkFigures(const std::vector<DrawRecord>& archive)
    : archive_(&archive), counts_(1), indexSums_(1) {
  Follow(archive, 0);
}

void WalkFigures::Follow(const std::vector<DrawRecord>& archive, std::size_t firstChanged) {
  // Row d of the prefixes holds the draws before d, so rows 0..firstChanged stay as they are.
  const std::size_t first = std::min(firstChanged, counts_.size() - 1);
  archive_ = &archive;
  counts_.resize(archive.size() + 1);
  indexSums_.resize(archive.size() + 1);
  for (std::size_t d = first; d < archive.size(); ++d) {
    counts_[d + 1] = counts_[d];
    indexSums_[d + 1] = indexSums_[d];
    for (auto n : archive[d].Numbers) {
      ++counts_[d + 1][n];
      indexSums_[d + 1][n] += static_cast<long long>(d);
    }
  }
}

NumberCounts WalkFigures::Counts(int t, int window) const {
  NumberCounts counts{};
  const auto& after = counts_[static_cast<std::size_t>(t)];
  const auto& before = counts_[static_cast<std::size_t>(t - window)];
  for (std::size_t n = 1; n <= 35; ++n) counts[n] = after[n] - before[n];
  return counts;
}

std::array<double, 36> WalkFigures::OverdueScores(int t) const {
  // Block w holds the `Recent` rows WindowStart[w]..WindowStart[w+1]-1; row r is draw t - 209 + r.
  std::array<std::array<int, 6>, 36> blockCounts{};
  for (std::size_t w = 1; w <= 5; ++w) {
    const auto& first = counts_[static_cast<std::size_t>(t - 209 + WindowStart[w])];
    const auto& end = counts_[static_cast<std::size_t>(t - 209 + WindowStart[w + 1])];
    for (std::size_t n = 1; n <= 35; ++n) blockCounts[n][w] = end[n] - first[n];
  }
  std::array<double, 36> scores{};
  for (std::size_t n = 1; n <= 35; ++n) scores[n] = OverdueRawScore(blockCounts[n]);
  return scores;
}

std::array<double, 36> WalkFigures::RegressionFactors(int t, int window) const {
  // Position 1 is draw t - window, so a draw d stands at d - (t - window) + 1.
  const long long offset = t - window - 1;
  const auto start = static_cast<std::size_t>(t - window);
  std::array<double, 36> factors{};
  for (std::size_t n = 1; n <= 35; ++n) {
    const int count = counts_[static_cast<std::size_t>(t)][n] - counts_[start][n];
    const long long indexSum = indexSums_[static_cast<std::size_t>(t)][n] - indexSums_[start][n];
    factors[n] = RegressionFactor(count, indexSum - offset * count, window);
  }
  return factors;
}

bool WalkFigures::Applies(WalkRule rule, std::optional<int> window, int t) {
  switch (rule) {
    case WalkRule::Hot:
    case WalkRule::Cold:
    case WalkRule::Trend: return window && t >= *window;
    case WalkRule::Overdue: return t >= 208;
    case WalkRule::Repeat: return t >= 1;
    case WalkRule::Random: return t >= 0;
  }
  return false;
}

std::uint32_t RandomRuleSeed(int t) {
  FairMachine machine(static_cast<std::uint64_t>(t));
  return static_cast<std::uint32_t>(machine.NextWord() >> 32);
}

WalkPick WalkFigures::Choose(WalkRule rule, std::optional<int> window, int t) const {
  return Choose(rule, window, t, nullptr);
}

WalkPick WalkFigures::Choose(WalkRule rule, std::optional<int> window, int t, const WalkPick* candidate) const {
  switch (rule) {
    case WalkRule::Hot: return TopFiveOr(Counts(t, *window), candidate);
    case WalkRule::Cold: {
      auto counts = Counts(t, *window);
      for (auto& c : counts) c = -c;
      return TopFiveOr(counts, candidate);
    }
    case WalkRule::Overdue: return TopFiveOr(OverdueScores(t), candidate);
    case WalkRule::Trend: return TopFiveOr(RegressionFactors(t, *window), candidate);
    case WalkRule::Repeat: return Ascending((*archive_)[static_cast<std::size_t>(t - 1)]);
    case WalkRule::Random: {
      if (candidate) return *candidate;  // the draw's own seed alone makes the pick
      RandomState state;
      state.RandomSeed = RandomRuleSeed(t);
      DrawRandomSet(state);
      DrawRecord set{state.RandomSet};
      return Ascending(set);
    }
  }
  return {};
}

int Matches(const WalkPick& pick, const DrawRecord& draw) {
  int matches = 0;
  for (int n : pick) matches += draw.Contains(n) ? 1 : 0;
  return matches;
}

namespace {

// The rule-and-window pairs in the order reported.
std::vector<Tally> WalkPairs() {
  std::vector<Tally> tallies;
  for (WalkRule rule : {WalkRule::Hot, WalkRule::Cold, WalkRule::Trend})
    for (int w : kWalkWindows) tallies.push_back({rule, w, {}});
  for (WalkRule rule : {WalkRule::Overdue, WalkRule::Repeat, WalkRule::Random}) tallies.push_back({rule, {}, {}});
  return tallies;
}

bool FirstTestedDrawProblem(int draws, int from, std::string& problem) {
  if (from >= 1 && from < draws) return false;
  problem = "the first tested draw must lie in 1.." + std::to_string(draws - 1) + " (the history holds " +
            std::to_string(draws) + " draws), not " + std::to_string(from);
  return true;
}

// The pair's matches with draw t, or -1 where the pair does not apply at t.
std::int8_t PlayPair(const WalkFigures& figures, const Tally& pair, const DrawRecord& draw, int t) {
  if (!WalkFigures::Applies(pair.Rule, pair.Window, t)) return -1;
  return static_cast<std::int8_t>(Matches(figures.Choose(pair.Rule, pair.Window, t), draw));
}

// The same, with the pair's pick at t kept in `kept` (all zero: none yet): a pick played
// before is tried first, and the pick played now is kept for the next time.
std::int8_t PlayPair(const WalkFigures& figures, const Tally& pair, const DrawRecord& draw, int t, WalkPick& kept) {
  if (!WalkFigures::Applies(pair.Rule, pair.Window, t)) return -1;
  kept = figures.Choose(pair.Rule, pair.Window, t, kept[0] != 0 ? &kept : nullptr);
  return static_cast<std::int8_t>(Matches(kept, draw));
}

// How many draws before t the pair's pick at t looks at: its window, the overdue score's 208,
// the draw before for the repeat; the random pick looks at none.
int Reach(const Tally& pair) {
  switch (pair.Rule) {
    case WalkRule::Hot:
    case WalkRule::Cold:
    case WalkRule::Trend: return *pair.Window;
    case WalkRule::Overdue: return 208;
    case WalkRule::Repeat: return 1;
    case WalkRule::Random: return 0;
  }
  return kWalkLookback;
}

// The test from the matches of draws from..: rows[t - from] holds draw t's.
void SummariseRows(std::vector<Tally>& tallies, std::span<const WalkMatches> rows, int from, int draws,
                   WalkForwardTest& test) {
  for (const WalkMatches& row : rows)
    for (std::size_t i = 0; i < tallies.size(); ++i)
      if (row[i] >= 0) ++tallies[i].Histogram[static_cast<std::size_t>(row[i])];
  test = WalkForwardTest{};
  test.From = from;
  test.Draws = draws;
  for (const Tally& tally : tallies) {
    WalkResult result = Summarise(tally);
    if (result.Tested > 0) test.Results.push_back(result);
  }
  for (std::size_t i = 0; i < test.Results.size(); ++i)
    if (test.Results[i].P < test.Results[test.Best].P) test.Best = i;
  test.BestAdjustedP = std::min(1.0, test.Results[test.Best].P * static_cast<double>(test.Results.size()));
}

}  // namespace

bool RunWalkForward(const std::vector<DrawRecord>& archive, int from, WalkForwardTest& test, std::string& problem) {
  const int draws = static_cast<int>(archive.size());
  if (FirstTestedDrawProblem(draws, from, problem)) return false;
  auto tallies = WalkPairs();
  const WalkFigures figures(archive);
  std::vector<WalkMatches> rows;
  rows.reserve(static_cast<std::size_t>(draws - from));
  for (int t = from; t < draws; ++t) {
    WalkMatches& row = rows.emplace_back();
    for (std::size_t i = 0; i < tallies.size(); ++i)
      row[i] = PlayPair(figures, tallies[i], archive[static_cast<std::size_t>(t)], t);
  }
  SummariseRows(tallies, rows, from, draws, test);
  return true;
}

bool KeptWalkForward::Run(const std::vector<DrawRecord>& archive, int from, WalkForwardTest& test,
                          std::string& problem) {
  const int draws = static_cast<int>(archive.size());
  if (FirstTestedDrawProblem(draws, from, problem)) return false;
  auto tallies = WalkPairs();
  // Played on from the kept history with the most draws in the same places, if that is most
  // of them; otherwise afresh, in place of the history played longest ago once enough are kept.
  const auto alike = [&archive, from](const Played& p) {
    if (p.From != from) return -1;
    const std::size_t common = std::min(p.Archive.size(), archive.size());
    int same = 0;
    for (std::size_t d = 0; d < common; ++d) same += p.Archive[d] == archive[d] ? 1 : 0;
    return same;
  };
  auto chosen = played_.end();
  int most = draws / 2;
  for (auto p = played_.begin(); p != played_.end(); ++p)
    if (const int same = alike(*p); same > most) most = same, chosen = p;
  if (chosen == played_.end()) {
    if (played_.size() < kKeptHistories) played_.emplace_back();
    chosen = played_.end() - 1;
    *chosen = Played{{}, {}, {}, from, {}};
  }
  std::rotate(played_.begin(), chosen, chosen + 1);
  Played& kept = played_.front();

  // A pair's matches at draw t are kept while none of the draws it sees changed: draw t and
  // the pair's reach before it, at the same places.
  const int common = static_cast<int>(std::min(kept.Archive.size(), archive.size()));
  int firstChanged = 0;
  while (firstChanged < common && kept.Archive[static_cast<std::size_t>(firstChanged)] ==
                                      archive[static_cast<std::size_t>(firstChanged)])
    ++firstChanged;
  if (kept.Figures)
    kept.Figures->Follow(archive, static_cast<std::size_t>(firstChanged));
  else
    kept.Figures.emplace(archive);
  const WalkFigures& figures = *kept.Figures;
  kept.Rows.resize(static_cast<std::size_t>(draws - from));
  kept.Picks.resize(kept.Rows.size());
  int lastChanged = -1 - kWalkLookback;  // the latest draw at or before t that differs
  for (int t = firstChanged; t < draws; ++t) {
    const auto at = static_cast<std::size_t>(t);
    if (t >= common || !(kept.Archive[at] == archive[at])) lastChanged = t;
    if (t < from || lastChanged < t - kWalkLookback) continue;
    WalkMatches& row = kept.Rows[static_cast<std::size_t>(t - from)];
    WalkPicks& picks = kept.Picks[static_cast<std::size_t>(t - from)];
    for (std::size_t i = 0; i < tallies.size(); ++i)
      if (t >= common || lastChanged >= t - Reach(tallies[i]))
        row[i] = PlayPair(figures, tallies[i], archive[at], t, picks[i]);
  }
  kept.Archive = archive;
  kept.Figures->Follow(kept.Archive, kept.Archive.size());  // the same draws: nothing is worked out
  SummariseRows(tallies, kept.Rows, from, draws, test);
  return true;
}

}  // namespace kelvask
