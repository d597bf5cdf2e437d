#include <fstream>
#include <sstream>
#include <iostream>

#include "app/catalog/PngWriter.h"
#include "app/catalog/Scenes.h"
#include "app/tool/Commands.h"

namespace kelvask {
namespace {

struct RenderArgs {
  std::string View, Out, Trace, Window, Clicks;
  std::optional<int> Number, Draw, Row, From;
};

bool ParseClicks(const std::string& text, std::vector<std::pair<int, int>>& clicks, std::string& error) {
  std::stringstream list(text);
  std::string item;
  while (std::getline(list, item, ';')) {
    if (item.empty()) continue;
    int x = 0, y = 0;
    char comma = 0, rest = 0;
    std::stringstream one(item);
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
  options.Number = args.Number;
  options.Draw = args.Draw;
  options.Row = args.Row;
  options.From = args.From;
  if (!args.Window.empty()) {
    if (args.Window == "all") options.Window = 0;
    else {
      try {
        options.Window = std::stoi(args.Window);
      } catch (const std::exception&) {
        std::cerr << "kelvask-tool render: --window must be 208, 104, 52, 26, 13 or all, not '" << args.Window << "'\n";
        return 2;
      }
    }
  }
  std::string error;
  if (!ParseClicks(args.Clicks, options.Clicks, error)) {
    std::cerr << "kelvask-tool render: " << error << '\n';
    return 2;
  }
  if (args.Out.empty() && args.Trace.empty()) {
    std::cerr << "kelvask-tool render: give --out FILE.png and/or --trace FILE.txt\n";
    return 2;
  }
  const auto history = DrawHistory::Builtin();
  const SceneResult scene = RenderScene(args.View, options, history);
  if (!scene.Ok) {
    std::cerr << "kelvask-tool render: " << scene.Error << '\n';
    return 2;
  }
  if (!args.Out.empty() && !WritePng(scene.Picture, args.Out, error)) {
    std::cerr << "kelvask-tool render: " << error << '\n';
    return 1;
  }
  if (!args.Trace.empty()) {
    std::ofstream trace(args.Trace);
    for (const auto& line : scene.Trace) trace << line << '\n';
    if (!trace.flush()) {
      std::cerr << "kelvask-tool render: cannot write " << args.Trace << '\n';
      return 1;
    }
  }
  return 0;
}

}  // namespace

void AddRenderCommand(CLI::App& tool, int& status) {
  auto args = std::make_shared<RenderArgs>();
  auto* render = tool.add_subcommand("render", "Render a window's client area headless to PNG (and its drawing trace)");
  render->footer("Example: kelvask-tool render frequency --window 52 --out frequency.png");
  render->add_option("view", args->View, "The view to render")->required();
  render->add_option("--out", args->Out, "PNG file to write");
  render->add_option("--trace", args->Trace, "Text file for the primitive calls of the paint");
  render->add_option("--window", args->Window, "Window of recent draws: 208, 104, 52, 26, 13 (or all)");
  render->add_option("--number", args->Number, "Number under test, 1..35");
  render->add_option("--draw", args->Draw, "Draw index the calendar points at");
  render->add_option("--row", args->Row, "Row 1..209 of the entry-date window");
  render->add_option("--from", args->From, "Start draw of the trend graph");
  render->add_option("--clicks", args->Clicks, "Left clicks 'x,y;x,y;...' in the entry window");
  render->callback([args, &status] { status = Render(*args); });
}

}  // namespace kelvask
