// kelvask-tool's chance commands as a user runs them, over a temporary XDG_DATA_HOME: the
// fair twin, --history, the walk-forward test's JSON, the blind test and the report page.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <boost/archive/iterators/binary_from_base64.hpp>
#include <boost/archive/iterators/transform_width.hpp>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <string_view>

#include "history/DrawCsv.h"
#include "statistics/TwinHistory.h"
#include "tests/TempFolder.h"
#include "tests/ToolRun.h"

namespace kelvask {
namespace {

namespace fs = std::filesystem;

class BacktestToolTest : public TempFolderTest {
 protected:
  BacktestToolTest() : TempFolderTest("kelvask-backtest-") {}

  ToolRun Tool(const std::string& arguments) { return RunTool(root, arguments); }
};

// A picture of the report page: its alt text and the PNG bytes of its data: URI.
struct PagePicture {
  std::string Alt;
  std::string Png;
};

std::string FromBase64(std::string text) {
  using namespace boost::archive::iterators;
  using Decoder = transform_width<binary_from_base64<std::string::const_iterator>, 8, 6>;
  const std::size_t padding = text.size() - std::min(text.size(), text.find_last_not_of('=') + 1);
  std::replace(text.end() - static_cast<std::ptrdiff_t>(padding), text.end(), '=', 'A');
  std::string bytes(Decoder(text.cbegin()), Decoder(text.cend()));
  bytes.resize(bytes.size() - padding);
  return bytes;
}

// Every picture of `html`, in page order: each <img> tag's alt text and its data: URI's bytes.
// A plain scan, since std::regex recurses once a character and a picture is 100,000 of them.
std::vector<PagePicture> PicturesOf(const std::string& html) {
  const auto quoted = [&html](std::size_t from, std::string_view attribute, std::size_t end) {
    const auto at = html.find(attribute, from);
    if (at == std::string::npos || at > end) return std::string();
    const auto start = at + attribute.size();
    return html.substr(start, html.find('"', start) - start);
  };
  std::vector<PagePicture> pictures;
  for (auto tag = html.find("<img "); tag != std::string::npos; tag = html.find("<img ", tag + 1)) {
    const auto end = html.find('>', tag);
    const std::string source = quoted(tag, "src=\"", end);
    constexpr std::string_view kData = "data:image/png;base64,";
    EXPECT_TRUE(source.starts_with(kData)) << "a picture that is not inline: " << source.substr(0, 60);
    if (source.starts_with(kData)) pictures.push_back({quoted(tag, "alt=\"", end), FromBase64(source.substr(kData.size()))});
  }
  return pictures;
}

TEST_F(BacktestToolTest, ATwinRepeatsFromItsSeedAndImportsAsTheStoredHistory) {
  ASSERT_EQ(Tool("twin --seed 7 --draws 455 --out a.csv").Status, 0);
  ASSERT_EQ(Tool("twin --seed 7 --draws 455 --out b.csv").Status, 0);
  ASSERT_EQ(Tool("twin --seed 8 --draws 455 --out c.csv").Status, 0);
  const std::string twin = ReadText(root / "a.csv");
  EXPECT_EQ(twin, ReadText(root / "b.csv"));
  EXPECT_NE(twin, ReadText(root / "c.csv"));
  // The import format on the real calendar: the dates are checked by the import itself.
  const auto plan = PlanImport({}, twin);
  EXPECT_TRUE(plan.Errors.empty()) << plan.Errors.front();
  EXPECT_EQ(plan.Archive, TwinArchive(7, 455));
  EXPECT_TRUE(twin.starts_with(std::string(kCsvHeader) + "\n0,1992-04-11,"));

  const auto imported = Tool("import --replace a.csv");
  ASSERT_EQ(imported.Status, 0) << imported.Err;
  // Stored, twin:7 (of the stored length) and the file now name the same draws: same picture.
  ASSERT_EQ(Tool("render frequency --out stored.png").Status, 0);
  ASSERT_EQ(Tool("render frequency --history twin:7 --out twin.png").Status, 0);
  ASSERT_EQ(Tool("render frequency --history a.csv --out file.png").Status, 0);
  ASSERT_EQ(Tool("render frequency --history builtin --out builtin.png").Status, 0);
  EXPECT_EQ(ReadText(root / "stored.png"), ReadText(root / "twin.png"));
  EXPECT_EQ(ReadText(root / "stored.png"), ReadText(root / "file.png"));
  EXPECT_NE(ReadText(root / "stored.png"), ReadText(root / "builtin.png"));
  const auto storedChance = Tool("chance frequency --json"), twinChance = Tool("chance frequency --history twin:7 --json");
  EXPECT_EQ(storedChance.Status, 0) << storedChance.Err;
  EXPECT_EQ(storedChance.Out, twinChance.Out);
  EXPECT_NE(storedChance.Out, Tool("chance frequency --history builtin --json").Out);
}

TEST_F(BacktestToolTest, ABadHistoryOrStartIsRefusedWithTheFix) {
  std::ofstream(root / "short.csv") << kCsvHeader << "\n0,1992-04-11,1,2,3,4,5\n";
  std::ofstream(root / "bad.csv") << kCsvHeader << "\n0,1992-04-11,1,2,3,4,36\n";
  fs::create_directories(root / "folder.csv");
  const struct {
    const char* Arguments;
    const char* Message;
  } cases[] = {
      {"render frequency --history twin:x --out x.png", "twin:7"},
      {"render frequency --history nowhere.csv --out x.png", "stored, builtin, twin:S"},
      {"chance fairness --history folder.csv", "folder.csv is a folder, not a CSV file"},
      {"backtest --history short.csv", "at least 208"},
      {"backtest --history bad.csv", "line 2"},
      {"backtest --from 0", "1..454"},
      {"backtest --from 455", "1..454"},
      {"twin --seed 1 --draws 100 --out t.csv", "208..14281"},
  };
  for (const auto& c : cases) {
    const auto run = Tool(c.Arguments);
    EXPECT_EQ(run.Status, 2) << c.Arguments;
    EXPECT_NE(run.Err.find(c.Message), std::string::npos) << c.Arguments << ": " << run.Err;
  }
  EXPECT_FALSE(fs::exists(root / "x.png"));
  EXPECT_FALSE(fs::exists(root / "t.csv"));

  // A damaged database: the stored history and its twins are refused with the reason, the
  // built-in draws still serve, and the file is never touched.
  fs::create_directories(root / "data" / "kelvask");
  std::ofstream(root / "data" / "kelvask" / "history.sqlite") << "not a database";
  for (const char* arguments : {"backtest", "report --out r.html", "render frequency --history twin:3 --out x.png"}) {
    const auto run = Tool(arguments);
    EXPECT_EQ(run.Status, 1) << arguments;
    EXPECT_NE(run.Err.find("--history builtin"), std::string::npos) << arguments << ": " << run.Err;
  }
  EXPECT_EQ(Tool("backtest --history builtin").Status, 0);
  EXPECT_EQ(ReadText(root / "data" / "kelvask" / "history.sqlite"), "not a database");
  EXPECT_FALSE(fs::exists(root / "r.html"));
}

// A seed or count the option parser would wrap, saturate or take as missing is refused, as
// twin:S refuses it, and nothing is written.
TEST_F(BacktestToolTest, ASeedOrCountThatIsNoWholeNumberIsRefused) {
  for (const char* arguments : {
           "twin --seed -1 --draws 300 --out t.csv", "twin --seed 18446744073709551616 --draws 300 --out t.csv",
           "twin --seed '' --draws 300 --out t.csv", "twin --seed 7 --draws '' --out t.csv",
           "twin --seed 7 --draws 3x --out t.csv", "blind --seed -2 --history builtin --out blind",
           "report --blind-seed 99999999999999999999 --history builtin --out r.html",
           "backtest --history builtin --from ''"}) {
    const auto run = Tool(arguments);
    EXPECT_EQ(run.Status, 2) << arguments;
    EXPECT_NE(run.Err.find("whole number"), std::string::npos) << arguments << ": " << run.Err;
  }
  EXPECT_FALSE(fs::exists(root / "t.csv"));
  EXPECT_FALSE(fs::exists(root / "blind"));
  EXPECT_FALSE(fs::exists(root / "r.html"));
  // The largest seed is a seed.
  EXPECT_EQ(Tool("twin --seed 18446744073709551615 --draws 300 --out t.csv").Status, 0);
}

TEST_F(BacktestToolTest, BacktestJsonHasEveryPairAndTheAdjustedBest) {
  const auto run = Tool("backtest --history builtin --json");
  ASSERT_EQ(run.Status, 0) << run.Err;
  const auto json = nlohmann::json::parse(run.Out);
  ASSERT_EQ(json["results"].size(), 18u);
  double smallest = 1;
  for (const auto& r : json["results"]) {
    EXPECT_EQ(r["tested"], 455 - 208);
    EXPECT_EQ(r["histogram"].size(), 6u);
    EXPECT_EQ(r["expected_histogram"].size(), 6u);
    const bool windowed = r["rule"] == "hot" || r["rule"] == "cold" || r["rule"] == "trend";
    EXPECT_EQ(r["window"].is_null(), !windowed) << r["rule"];
    EXPECT_GE(r["p"].get<double>(), 0);
    smallest = std::min(smallest, r["p"].get<double>());
    EXPECT_NEAR(r["mean"].get<double>(), [&] {
      double sum = 0;
      for (int m = 0; m < 6; ++m) sum += m * r["histogram"][static_cast<std::size_t>(m)].get<double>();
      return sum / r["tested"].get<double>();
    }(), 1e-12);
  }
  EXPECT_DOUBLE_EQ(json["best_adjusted_p"].get<double>(), std::min(1.0, 18 * smallest));
  EXPECT_EQ(json["adjustment"], "Bonferroni");
}

TEST_F(BacktestToolTest, BlindHidesTheRealHistoryAmongThreeTwins) {
  ASSERT_EQ(Tool("blind --seed 5 --history builtin --out one").Status, 0);
  ASSERT_EQ(Tool("blind --seed 5 --history builtin --out two").Status, 0);
  const std::string key = ReadText(root / "one" / "key.txt");
  EXPECT_EQ(key, ReadText(root / "two" / "key.txt"));
  int real = 0, twins = 0;
  for (char letter : {'A', 'B', 'C', 'D'}) {
    for (const char* view : {"frequency", "patterns", "skipping"})
      EXPECT_TRUE(fs::is_regular_file(root / "one" / (std::string(1, letter) + "-" + view + ".png"))) << letter << view;
    const auto line = key.substr(key.find(std::string("\n") + letter + ": ") + 4);
    real += line.starts_with("the real history") ? 1 : 0;
    twins += line.starts_with("a fair machine's twin, seed ") ? 1 : 0;
  }
  EXPECT_EQ(real, 1) << key;
  EXPECT_EQ(twins, 3) << key;
  // The real history's frequency view is the one render draws of it.
  ASSERT_EQ(Tool("render frequency --history builtin --out real.png").Status, 0);
  const char letter = key[key.find(": the real history") - 1];
  EXPECT_EQ(ReadText(root / "one" / (std::string(1, letter) + "-frequency.png")), ReadText(root / "real.png"));
}

TEST_F(BacktestToolTest, TheReportListsTheStoredHistorysChangesAndNeedsNothingElse) {
  ASSERT_EQ(Tool("twin --seed 4 --draws 460 --out t.csv").Status, 0);
  ASSERT_EQ(Tool("import --replace t.csv").Status, 0);
  ASSERT_EQ(Tool("report --out stored.html").Status, 0);
  ASSERT_EQ(Tool("report --history builtin --out builtin.html").Status, 0);
  const std::string stored = ReadText(root / "stored.html"), builtin = ReadText(root / "builtin.html");
  EXPECT_NE(stored.find("1 change:<ul><li>1. "), std::string::npos);
  EXPECT_NE(stored.find("import of t.csv (460 draws"), std::string::npos);
  EXPECT_NE(builtin.find("no journal"), std::string::npos);
  // Every picture is inside the page; the browser test checks what a browser loads.
  for (const std::string& page : {stored, builtin}) {
    EXPECT_EQ(page.find("http"), std::string::npos);
    EXPECT_EQ(page.find("src=\"data:image/png;base64,"), page.find("src="));
  }
  EXPECT_FALSE(fs::exists(root / "stored.html.partial"));
}

// The files these commands write never replace the stored history's own database (or its
// journal), even reached through a link; a folder in the way is named as one.
TEST_F(BacktestToolTest, ThePagesAndTwinsNeverReplaceTheStoredHistory) {
  ASSERT_EQ(Tool("info").Status, 0);
  const fs::path database = root / "data" / "kelvask" / "history.sqlite";
  const std::string before = ReadText(database);
  fs::create_symlink(database, root / "link.csv");
  fs::create_directories(root / "folder.html");
  for (const std::string arguments :
       {"twin --seed 1 --draws 300 --out data/kelvask/history.sqlite", "twin --seed 1 --draws 300 --out link.csv",
        "report --history builtin --out data/kelvask/history.sqlite", "report --history builtin --out folder.html"}) {
    const auto run = Tool(arguments);
    EXPECT_EQ(run.Status, 1) << arguments;
    EXPECT_TRUE(run.Err.find("stored history's own file") != std::string::npos ||
                run.Err.find("is a folder") != std::string::npos)
        << arguments << ": " << run.Err;
  }
  EXPECT_EQ(ReadText(database), before);
  EXPECT_EQ(Tool("info").Status, 0);
  // A link to another file is written through and stays a link.
  fs::remove(root / "link.csv");
  fs::create_symlink(root / "real.csv", root / "link.csv");
  ASSERT_EQ(Tool("twin --seed 1 --draws 300 --out link.csv").Status, 0);
  EXPECT_TRUE(fs::is_symlink(root / "link.csv"));
  EXPECT_EQ(ReadText(root / "real.csv").substr(0, 5), "draw,");
}

// --out - writes the page to standard output, as twin and export do, and not to a file named '-'.
TEST_F(BacktestToolTest, TheReportGoesToStandardOutputForADash) {
  const auto run = Tool("report --history builtin --out -");
  ASSERT_EQ(run.Status, 0) << run.Err;
  EXPECT_TRUE(run.Out.starts_with("<!DOCTYPE html>")) << run.Out.substr(0, 40);
  EXPECT_FALSE(fs::exists(root / "-"));
}

// The blind panel's command gives the panel's own set: on the history the page was made of.
TEST_F(BacktestToolTest, TheReportsBlindCommandNamesTheReportsHistory) {
  ASSERT_EQ(Tool("twin --seed 4 --draws 300 --out \"my draws.csv\"").Status, 0);
  const struct {
    const char* History;
    const char* Command;
  } cases[] = {
      {"stored", "kelvask-tool blind --seed 3 --out DIR"},
      {"builtin", "kelvask-tool blind --seed 3 --history builtin --out DIR"},
      {"twin:9", "kelvask-tool blind --seed 3 --history twin:9 --out DIR"},
      {"\"my draws.csv\"", "kelvask-tool blind --seed 3 --history 'my draws.csv' --out DIR"},
  };
  for (const auto& c : cases) {
    const auto run = Tool(std::string("report --blind-seed 3 --out r.html --history ") + c.History);
    ASSERT_EQ(run.Status, 0) << c.History << ": " << run.Err;
    EXPECT_NE(ReadText(root / "r.html").find(c.Command), std::string::npos) << c.History;
  }
}

// The blind panel is a test only if its pictures cannot be matched to the real history's
// pictures elsewhere on the page: none of them equals, byte for byte, any other picture there.
TEST_F(BacktestToolTest, NoPictureOfTheBlindPanelAppearsElsewhereOnThePage) {
  ASSERT_EQ(Tool("twin --seed 4 --draws 900 --out long.csv").Status, 0);
  const struct {
    const char* History;
    int Seed;
  } cases[] = {{"builtin", 1}, {"builtin", 5}, {"builtin", 12}, {"long.csv", 2}};
  for (const auto& c : cases) {
    const std::string arguments =
        std::string("report --history ") + c.History + " --blind-seed " + std::to_string(c.Seed) + " --out r.html";
    const auto run = Tool(arguments);
    ASSERT_EQ(run.Status, 0) << arguments << ": " << run.Err;
    const std::string page = ReadText(root / "r.html");
    const std::size_t panel = page.find("<h2 id=\"blind\">");
    ASSERT_NE(panel, std::string::npos) << arguments;
    const auto above = PicturesOf(page.substr(0, panel)), blind = PicturesOf(page.substr(panel));
    ASSERT_EQ(above.size(), 18u) << arguments;
    ASSERT_EQ(blind.size(), 12u) << arguments;
    for (std::size_t i = 0; i < blind.size(); ++i) {
      ASSERT_TRUE(blind[i].Png.starts_with("\x89PNG\r\n\x1a\n")) << arguments << ": " << blind[i].Alt;
      for (const PagePicture& other : above)
        EXPECT_TRUE(blind[i].Png != other.Png) << arguments << ": " << blind[i].Alt << " is " << other.Alt;
      for (std::size_t j = i + 1; j < blind.size(); ++j)
        EXPECT_TRUE(blind[i].Png != blind[j].Png) << arguments << ": " << blind[i].Alt << " is " << blind[j].Alt;
    }
    // The answer comes after the last picture, behind a deliberate step.
    const std::size_t key = page.find("<details>", panel);
    ASSERT_NE(key, std::string::npos) << arguments;
    EXPECT_GT(key, page.rfind("<img "));
    EXPECT_GT(page.find("the real history", key), key) << arguments;
    EXPECT_EQ(page.find("the real history"), page.find("the real history", key)) << arguments;
  }
  // A history too short for draws that no other picture shows gets no panel of pictures, and
  // is told where to find a blind test.
  ASSERT_EQ(Tool("twin --seed 4 --draws 300 --out short.csv").Status, 0);
  ASSERT_EQ(Tool("report --history short.csv --out r.html").Status, 0);
  const std::string page = ReadText(root / "r.html");
  const std::size_t panel = page.find("<h2 id=\"blind\">");
  ASSERT_NE(panel, std::string::npos);
  EXPECT_TRUE(PicturesOf(page.substr(panel)).empty());
  EXPECT_NE(page.find("at least 416 draws, and this history holds 300.", panel), std::string::npos);
  EXPECT_NE(page.find("kelvask-tool blind --seed 1 --history short.csv --out DIR", panel), std::string::npos);
}

}  // namespace
}  // namespace kelvask
