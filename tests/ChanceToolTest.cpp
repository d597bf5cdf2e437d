// kelvask-tool chance over the stored history: the JSON fields of every view, the words and
// their verdicts, and a loaded history told from a fair one.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "analyses/RecentChance.h"
#include "history/DrawCsv.h"
#include "statistics/CountChance.h"
#include "tests/FairHistories.h"
#include "tests/TempFolder.h"

namespace kelvask {
namespace {

using nlohmann::json;

// Runs the real command-line tool in a shell and checks its exit status, its words and its JSON.
// Every call goes through Tool(), which points the tool at a data folder under the test's root;
// Json() adds the view's prefix and flag and parses the output. Store() replaces the history
// through the tool's own import, so it has to run before the queries meant to see those draws.
// Tests that store nothing get figures of the built-in history.
class ChanceToolTest : public TempFolderTest {
 protected:
  ChanceToolTest() : TempFolderTest("kelvask-chance-") {}

  // Standard output of the tool (standard error joined to it), and its exit status.
  std::pair<int, std::string> Tool(const std::string& arguments) {
    // The variable is set for this one command, so the history of whoever runs the tests is
    // neither read nor changed. The arguments reach the shell as they are: a caller quotes a value
    // with spaces itself, as in ' 5'.
    const std::string command =
        "XDG_DATA_HOME='" + (root / "data").string() + "' '" KELVASK_TOOL "' " + arguments + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    std::string out;
    char buffer[4096];
    while (const auto n = fread(buffer, 1, sizeof buffer, pipe)) out.append(buffer, n);
    // pclose returns a wait status, not the exit code, so it has to be unpacked. A tool ended by a
    // signal has no exit code and gives -1.
    const int raw = pclose(pipe);
    return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, out};
  }
  json Json(const std::string& arguments) {
    const auto [status, out] = Tool("chance " + arguments + " --json");
    // An ASSERT cannot be used in a function that returns a value, so a failure is recorded here
    // and the parse still runs.
    EXPECT_EQ(status, 0) << out;
    // With exceptions off, text that is not JSON gives a discarded value instead of a throw. Since
    // standard error is joined in, a stray warning there would also spoil the parse.
    return json::parse(out, nullptr, false);
  }
  // Stores these draws as the whole history.
  void Store(const std::vector<DrawNumbers>& draws) {
    std::vector<DrawRecord> archive;
    for (const auto& d : draws) {
      // Only the five numbers are filled in; the record's other fields keep their defaults.
      DrawRecord r;
      for (int i = 0; i < 5; ++i) r.Numbers[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(d[static_cast<std::size_t>(i)]);
      archive.push_back(r);
    }
    std::ofstream csv(root / "history.csv");
    WriteDrawCsv(archive, csv);
    // Closing flushes the file; without it the tool, a separate process, could import a history
    // cut short.
    csv.close();
    const auto [status, out] = Tool("import --replace '" + (root / "history.csv").string() + "'");
    ASSERT_EQ(status, 0) << out;
  }
};

TEST_F(ChanceToolTest, EveryViewGivesTheNamedJsonFields) {
  const std::vector<std::string> kCommon = {"view", "draws", "expected", "band", "max_band", "min_band",
                                            "statistic", "df", "p"};
  // Each view's arguments, with the fields it must give beyond the common ones.
  const std::pair<std::string, std::vector<std::string>> kViews[] = {
      {"frequency --window 52", {}},
      {"freqchart --draw 100", {}},
      {"conjunction --number 23 --window 13", {"number", "drawn"}},
      {"regression --number 7", {"number", "windows"}},
      {"overdue", {}},
      {"patterns --number 23", {"number", "runs", "verdict"}},
      {"skipping --number 23 --window all", {"number", "pooled_from"}},
      {"trend --number 5 --from 0", {"number", "level"}},
      {"random", {"chances"}},
  };
  for (const auto& [arguments, extra] : kViews) {
    SCOPED_TRACE(arguments);
    const auto fields = Json(arguments);
    // Looking up a key in anything but an object would throw, so output that did not parse stops
    // here.
    ASSERT_TRUE(fields.is_object());
    // The view is the first word: "frequency --window 52" gives "frequency". For "overdue" no
    // space is found and substr takes the whole string.
    EXPECT_EQ(fields["view"], arguments.substr(0, arguments.find(' ')));
    for (const auto& key : kCommon) EXPECT_TRUE(fields.contains(key)) << key;
    for (const auto& key : extra) EXPECT_TRUE(fields.contains(key)) << key;
  }
  const auto fairness = Json("fairness");
  for (const char* key : {"draws", "statistic", "df", "p", "repeats", "repeats_expected", "repeats_p", "power_20pct"}) {
    EXPECT_TRUE(fairness.contains(key)) << key;
  }
  EXPECT_EQ(fairness["draws"], 455);
  // 35 counts with a fixed total leave 34 degrees of freedom.
  EXPECT_EQ(fairness["df"], 34);
}

TEST_F(ChanceToolTest, FiguresAreThoseOfTheStatisticsOverTheStoredHistory) {
  const auto frequency = Json("frequency --window 52");
  EXPECT_EQ(frequency["draws"], 52);
  // Five of 35 numbers come out in a draw, so each is expected in one draw of seven: 52 / 7 is
  // about 7.43.
  EXPECT_DOUBLE_EQ(frequency["expected"].get<double>(), 52.0 / 7);
  EXPECT_EQ(frequency["band"], json::array({3.0, 13.0}));
  EXPECT_EQ(frequency["df"], 34);
  // The same view is computed inside the test, where the 3 has to select the same 52 draws as the
  // option above. The near-exact comparison of p also requires the JSON to carry it in full
  // precision, not rounded as in the words.
  const auto direct = FrequencyViewChance(DrawHistory::Builtin(), 3, WaitForSimulation::Yes);
  EXPECT_DOUBLE_EQ(frequency["p"].get<double>(), direct.Figure.Test->P);
  EXPECT_EQ(frequency["max_band"], json::array({direct.Figure.MaxBand->Lo, direct.Figure.MaxBand->Hi}));

  const auto conjunction = Json("conjunction --number 23 --window 13");
  EXPECT_EQ(conjunction["number"], 23);
  EXPECT_EQ(conjunction["drawn"], 4);
  // The number's partners are the 34 others, hence 33 degrees of freedom. Its 4 draws hold 16
  // partners, about 0.47 for each number, which is why the band is as low as 0 to 2.
  EXPECT_EQ(conjunction["df"], 33);
  EXPECT_EQ(conjunction["band"], json::array({0.0, 2.0}));

  const auto random = Json("random");
  // All five right is one of 35 choose 5 = 324,632 combinations. The reciprocal is compared
  // because the chance itself, about 0.000003, is too small for such a tolerance to mean much.
  EXPECT_NEAR(1 / random["chances"][5].get<double>(), 324632, 1e-6);
}

TEST_F(ChanceToolTest, WordsCarryAPlainVerdict) {
  const auto [status, out] = Tool("chance frequency --window 52");
  EXPECT_EQ(status, 0);
  // The newline belongs to the match, so that "13" cannot be the start of a longer number.
  EXPECT_NE(out.find("central 95% of one number's count: 3 to 13\n"), std::string::npos) << out;
  // p is 0.049998 here: shown with enough digits not to read as 0.05, and called rare.
  EXPECT_NE(out.find("p = 0.049998: rarer than 1 in 20 under chance\n"), std::string::npos) << out;
  const auto fair = Tool("chance freqchart").second;
  EXPECT_NE(fair.find("p = 0.2797: as chance gives"), std::string::npos) << fair;
  // Figures with nothing under them are not given a verdict: 1 is in none of the past 13 draws.
  const auto none = Tool("chance conjunction --number 1 --window 13").second;
  EXPECT_NE(none.find("1 was not drawn in these draws: it has no partners to test\n"), std::string::npos) << none;
  EXPECT_EQ(none.find("p = 1"), std::string::npos) << none;
  const auto flat = Tool("chance regression --number 1").second;
  EXPECT_NE(flat.find("past 13 draws: the number is in none of them, no slope to test\n"), std::string::npos) << flat;
  // The colon comes just before a verdict, so this finds only a p of 1 that was given one.
  EXPECT_EQ(flat.find("p = 1:"), std::string::npos) << flat;
  // The odds as the window writes them: 43.9% is 1 in 2.3, not 1 in 2; thousands apart.
  const auto random = Tool("chance random").second;
  EXPECT_NE(random.find("0 of 5: 43.8977%, 1 in 2.3\n"), std::string::npos) << random;
  EXPECT_NE(random.find("5 of 5: 0.0003%, 1 in 324,632\n"), std::string::npos) << random;
  // A skip table too small to test says so without naming a pooled tail.
  const auto skips = Tool("chance skipping --number 1 --window 208").second;
  // The formula is the chance of k misses and then a hit: 1/7 for k = 0, 6/49 for k = 1.
  EXPECT_NE(skips.find("the table against (1/7)(6/7)^k: too few skips to test\n"), std::string::npos) << skips;
}

TEST_F(ChanceToolTest, WrongViewsAndOptionsAreRefusedByName) {
  // Arguments, and a part of the message that must name what was wrong. The limits are tried just
  // past their ends: 36 with 35 numbers, 455 with draws 0 to 454. 9999999999 is all digits but
  // exceeds a 32-bit integer, and gets the same refusal as text.
  const std::pair<std::string, std::string> kBad[] = {
      {"chance nope", "unknown view 'nope'; the views are frequency, freqchart"},
      {"chance frequency --number 3", "--number is not used by frequency; it takes --window"},
      {"chance overdue --window 52", "--window is not used by overdue, which takes no options"},
      {"chance skipping --window 7", "--window must be 208, 104, 52, 26, 13 or all, not '7'"},
      {"chance patterns --number 36", "--number must be 1..35, not 36"},
      {"chance freqchart --draw 455", "--draw must be 0..454, not 455"},
      // Numbers are read as render reads them: decimal digits only.
      {"chance patterns --number 0x10", "--number takes a whole number in decimal digits, not '0x10'"},
      {"chance patterns --number ' 5'", "--number takes a whole number in decimal digits, not ' 5'"},
      {"chance patterns --number +5", "--number takes a whole number in decimal digits, not '+5'"},
      {"chance patterns --number 5abc", "--number takes a whole number in decimal digits, not '5abc'"},
      {"chance freqchart --draw 1e2", "--draw takes a whole number in decimal digits, not '1e2'"},
      {"chance trend --from ' 52'", "--from takes a whole number in decimal digits, not ' 52'"},
      {"chance trend --from 9999999999", "--from takes a whole number in decimal digits, not '9999999999'"},
  };
  for (const auto& [arguments, message] : kBad) {
    const auto [status, out] = Tool(arguments);
    // Status 2 marks a wrong command; a history that cannot be read gives 1.
    EXPECT_EQ(status, 2) << arguments;
    EXPECT_NE(out.find(message), std::string::npos) << out;
  }
}

// Figures of other draws than the stored ones would mislead: a damaged file ends the command.
TEST_F(ChanceToolTest, ADamagedHistoryGivesNoFigures) {
  std::filesystem::create_directories(root / "data" / "kelvask");
  // The folder has to exist first, since ofstream creates none. The unnamed stream closes at the
  // end of this statement, so the whole file is there before the tool starts.
  std::ofstream(root / "data" / "kelvask" / "history.sqlite") << std::string(4096, 'x');
  const auto [status, out] = Tool("chance frequency");
  EXPECT_EQ(status, 1);
  EXPECT_NE(out.find("kelvask-tool chance"), std::string::npos) << out;
  // Finding no figures shows that the tool did not fall back on the built-in draws.
  EXPECT_EQ(out.find("expected count"), std::string::npos) << out;
}

// A stored history with number 1 twice as often is flagged; a fair simulated one is not.
TEST_F(ChanceToolTest, ALoadedHistoryIsFlaggedAndAFairOneIsNot) {
  // The fixed seed gives the same draws on every run; with a random one, even a fair history would
  // now and then fall below the level.
  FairMachine machine(77);
  Store(FairHistory(machine, 1500));
  const auto fair = Json("fairness");
  EXPECT_EQ(fair["draws"], 1500);
  EXPECT_GE(fair["p"].get<double>(), kChanceLevel);
  EXPECT_GE(fair["repeats_p"].get<double>(), kChanceLevel);

  // This import replaces the fair history, so the figures below come from 1,500 loaded draws and
  // not from a mixture of 3,000.
  Store(LoadedHistory(machine, 1500, 2.0));
  const auto loaded = Json("fairness");
  EXPECT_LT(loaded["p"].get<double>(), 0.001);
  // The words must agree with the JSON: a p below 0.001 reads as rarer than 1 in 1,000.
  const auto words = Tool("chance fairness").second;
  EXPECT_NE(words.find("the 35 counts (adjusted Pearson): statistic"), std::string::npos) << words;
  EXPECT_NE(words.find("rarer than 1 in 1,000 under chance"), std::string::npos) << words;
}

}  // namespace
}  // namespace kelvask
