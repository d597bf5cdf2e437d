/*
 * Draws one view of the program without a window and writes it as a picture, a trace of its
 * drawing calls, or both. The arguments are checked first, then the history is loaded and the
 * scene drawn, and only a scene that succeeded is written. A mistyped option is therefore refused
 * before the history is opened, and a refused scene leaves existing output files alone. Wrong
 * requests end with 2 and failed output with 1, while a history that cannot be loaded brings its
 * own code.
 */
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "app/catalog/PngWriter.h"
#include "app/catalog/Scenes.h"
#include "app/tool/Commands.h"
#include "app/tool/HistoryChoice.h"
#include "app/tool/WholeNumber.h"

namespace kelvask {
namespace {

// The optional members keep "not given" apart from a given value such as 0, which matters because
// a view refuses options that it does not use.
struct RenderArgs {
  std::string View, Out, Trace, Window, Clicks, History;
  // Numbers are read as text and parsed by ParseWhole.
  std::optional<std::string> Number, Draw, Row, From;
  bool Chance = false;
};

// Whether two output names reach one file: both "-", or one file by identity or by name.
bool SameTarget(const std::string& a, const std::string& b) {
  // Decided before the file system is asked, since "-" stands for standard output here and not for
  // a file of that name.
  if (a == "-" || b == "-") return a == b;
  struct stat first {}, second {};
  // When both files exist, device and inode decide, which also finds hard links and symbolic links
  // to one file.
  if (stat(a.c_str(), &first) == 0 && stat(b.c_str(), &second) == 0)
    return first.st_dev == second.st_dev && first.st_ino == second.st_ino;
  std::error_code ignored;
  // At least one of the files cannot be examined yet, so the names are compared after the existing
  // part of each path is resolved: with an existing folder dir, dir/x.png and dir/../dir/x.png
  // come out equal.
  return std::filesystem::weakly_canonical(a, ignored) == std::filesystem::weakly_canonical(b, ignored);
}

// Splits the text at ';' and appends one pair per item, so '85,151;126,190' gives (85,151) and
// then (126,190). Empty items are skipped, which allows a trailing ';' and makes an empty text
// mean no clicks. On an error the pairs before the bad item remain in the list.
bool ParseClicks(const std::string& text, std::vector<std::pair<int, int>>& clicks, std::string& error) {
  std::stringstream list(text);
  std::string item;
  while (std::getline(list, item, ';')) {
    if (item.empty()) continue;
    int x = 0, y = 0;
    char comma = 0, rest = 0;
    std::stringstream one(item);
    // The last read looks for anything after the second number, so '85,151x' is refused, while
    // spaces around the numbers are accepted.
    if (!(one >> x >> comma >> y) || comma != ',' || (one >> rest)) {
      error = "--clicks: '" + item + "' is not x,y (example: --clicks '85,151;126,190')";
      return false;
    }
    clicks.emplace_back(x, y);
  }
  return true;
}

int Render(const RenderArgs& args) {
  SceneOptions options;
  options.Chance = args.Chance;
  std::string error;
  std::optional<std::string> window;
  // The word all is not a number, so it is held back from ParseWhole here and turned into 0
  // further down.
  if (!args.Window.empty() && args.Window != "all") window = args.Window;
  // The first value that fails stops the chain, so the error text speaks of that option alone.
  if (!ParseWhole(args.Number, "--number", options.Number, error) ||
      !ParseWhole(args.Draw, "--draw", options.Draw, error) || !ParseWhole(args.Row, "--row", options.Row, error) ||
      !ParseWhole(args.From, "--from", options.From, error) || !ParseWhole(window, "--window", options.Window, error)) {
    // The general message about numbers would not mention all, so for this option it is replaced
    // by the list of accepted values.
    if (error.starts_with("--window")) error = "--window must be 208, 104, 52, 26, 13 or all, not '" + args.Window + "'";
    std::cerr << "kelvask-tool render: " << error << '\n';
    return 2;
  }
  if (args.Window == "all") options.Window = 0;
  if (!ParseClicks(args.Clicks, options.Clicks, error)) {
    std::cerr << "kelvask-tool render: " << error << '\n';
    return 2;
  }
  if (args.Out.empty() && args.Trace.empty()) {
    std::cerr << "kelvask-tool render: give --out FILE.png and/or --trace FILE.txt (example: --out view.png)\n";
    return 2;
  }
  // The one would overwrite the other; "-" is standard output for both.
  if (!args.Out.empty() && !args.Trace.empty() && SameTarget(args.Out, args.Trace)) {
    std::cerr << "kelvask-tool render: --out and --trace name the same file, '" << args.Out
              << "'; give each its own (one of them may be - for standard output)\n";
    return 2;
  }
  // Before any file is opened: a closed standard output's descriptor would go to the next file.
  struct stat output {};
  // Asks about the descriptor only when one of the outputs is "-"; with two files a closed
  // standard output does not matter.
  if ((args.Out == "-" || args.Trace == "-") && fstat(STDOUT_FILENO, &output) != 0) {
    std::cerr << "kelvask-tool render: standard output is closed\n";
    return 1;
  }
  ChosenHistory chosen;
  if (const int failed = ChooseHistoryOrSay(args.History, "render", chosen)) return failed;
  // The scene reports its own errors, such as an unknown view, and these count as wrong requests
  // like the checks above.
  const SceneResult scene = RenderScene(args.View, options, chosen.History);
  if (!scene.Ok) {
    std::cerr << "kelvask-tool render: " << scene.Error << '\n';
    return 2;
  }
  // The picture goes through the C stream and the trace below through std::cout. The two do not
  // mix, because the check above refuses "-" for both.
  if (args.Out == "-") {
    if (!WritePngTo(scene.Picture, stdout, "standard output", error)) {
      std::cerr << "kelvask-tool render: " << error << '\n';
      return 1;
    }
  } else if (!args.Out.empty() && !WritePng(scene.Picture, args.Out, error)) {
    std::cerr << "kelvask-tool render: " << error << '\n';
    return 1;
  }
  if (args.Trace == "-") {
    for (const auto& line : scene.Trace) std::cout << line << '\n';
    // Buffered lines may fail only when they are written out, so the result is tested after a
    // flush.
    if (!std::cout.flush()) {
      std::cerr << "kelvask-tool render: cannot write the trace to standard output\n";
      return 1;
    }
  } else if (!args.Trace.empty()) {
    std::ofstream trace(args.Trace);
    for (const auto& line : scene.Trace) trace << line << '\n';
    // This one test also covers a file that could not be opened: the stream is then in a failed
    // state from the start, the lines go nowhere, and the flush reports it.
    if (!trace.flush()) {
      std::cerr << "kelvask-tool render: cannot write " << args.Trace << '\n';
      return 1;
    }
  }
  return 0;
}

}  // namespace

void AddRenderCommand(CLI::App& tool, int& status) {
  // Shared with the callback, which holds a copy of the pointer, so the strings the options write
  // into still exist when the command line is parsed.
  auto args = std::make_shared<RenderArgs>();
  auto* render = tool.add_subcommand(
      "render", "Draw one window headless, as the program shows it, into a PNG picture (and a trace of its drawing)");
  // The windows by name, then the help boxes shortened to their first and last names.
  std::string views, boxes;
  // The text after " .." is dropped before each new name is added, so help:A, help:B and help:C
  // become "help:A .. help:C". This relies on SceneNames giving the boxes in the order the help
  // should show.
  for (const auto& name : SceneNames()) {
    if (!name.starts_with("help:")) views += (views.empty() ? "" : ", ") + name;
    else if (boxes.empty()) boxes = name;
    else boxes = boxes.substr(0, boxes.find(" ..")) + " .. " + name;
  }
  render->footer(
      "The picture is the window's client area, 640 x 440 pixels, drawn from the chosen history (--history,\n"
      "the stored one by default) with a fixed clock, so it is the same on every run. An option that a view does not use is refused with a\n"
      "message naming the options it takes.\n\n"
      "Examples:\n"
      "  kelvask-tool render frequency --window 52 --out frequency.png\n"
      "  kelvask-tool render skipping --number 23 --window all --out skipping.png\n"
      "  kelvask-tool render entry --row 209 --clicks '88,232;170,350' --out entry.png\n"
      "  kelvask-tool render help:About --out about.png\n"
      "  kelvask-tool render frequency --history twin:7 --out twin-frequency.png\n");
  // The views are listed from SceneNames, so a new scene appears in this help without a change
  // here.
  render->add_option("view", args->View,
                     "The window to draw: " + views + ", or a help box over its window: " + boxes +
                         " (a wrong name lists them all)")
      ->required();
  render->add_option("--out", args->Out, "PNG file to write, or - for standard output, e.g. --out frequency.png");
  render->add_option("--trace", args->Trace,
                     "Text file that lists every drawing call of the final paint, one per line, or - for standard output, e.g. --trace calls.txt");
  render->add_option("--window", args->Window,
                     "Window of recent draws: 208, 104, 52, 26 or 13, and all for skipping "
                     "(frequency, conjunction, skipping), e.g. --window 52");
  render->add_option("--number", args->Number,
                     "Number under test, 1..35 (regression, conjunction, patterns, skipping, trend), e.g. --number 23");
  render->add_option("--draw", args->Draw,
                     "Draw index the calendar points at, 0 = April 11, 1992 (chartdate, trenddate, freqchart), "
                     "e.g. --draw 100");
  render->add_option("--row", args->Row,
                     "Row of the entry calendar, 1..209; 208 is the newest draw, 209 the next one "
                     "(entrydate, entry), e.g. --row 209");
  render->add_option("--from", args->From, "First draw of the trend graph, a draw index (trend), e.g. --from 0");
  render->add_option("--clicks", args->Clicks,
                     "Left clicks in the entry window, x,y in window pixels separated by ';', applied in order "
                     "(entry), e.g. --clicks '88,232;170,350'");
  AddHistoryOption(*render, args->History);
  render->add_flag("--chance", args->Chance,
                   "Show what chance gives, as the window's Chance menu does (the analysis windows), e.g. --chance");
  // An unknown option is named by itself, not together with the words after it.
  render->allow_extras();
  render->callback([args, render, &status] {
    // The words that matched no option or argument are judged here. For "--foo 3" both are left
    // over, but only --foo is named, as the 3 is merely its value; without any such option the
    // first word is reported.
    if (const auto extra = render->remaining(); !extra.empty()) {
      const auto option = std::find_if(extra.begin(), extra.end(), [](const std::string& w) { return w.starts_with("-"); });
      if (option != extra.end())
        std::cerr << "kelvask-tool render: unknown option '" << *option << "' (kelvask-tool render --help lists them)\n";
      else
        std::cerr << "kelvask-tool render: unexpected '" << extra.front() << "': render draws one view\n";
      // Returns before Render, so a command line with leftover words draws and writes nothing.
      status = 2;
      return;
    }
    status = Render(*args);
  });
}

}  // namespace kelvask
