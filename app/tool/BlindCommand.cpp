/*
 * Adds the blind subcommand, which writes pictures of four histories under letters, one of them
 * the chosen history, and a key file that tells which. The callback runs Blind, which loads the
 * history, makes the output folder, builds the set from the seed, renders each entry's views and
 * writes the key last. Any failure stops the run with a message and a nonzero status, leaving the
 * pictures already written in place.
 */
#include <filesystem>
#include <iostream>

#include "app/catalog/PngWriter.h"
#include "app/catalog/Scenes.h"
#include "app/tool/Commands.h"
#include "app/tool/HistoryChoice.h"
#include "app/tool/OptionChecks.h"
#include "app/tool/WholeFile.h"
#include "statistics/backtest/BlindTest.h"

namespace kelvask {
namespace {

struct BlindArgs {
  std::uint64_t Seed = 0;
  std::string Out, History;
};

int Blind(const BlindArgs& args) {
  ChosenHistory chosen;
  std::string error;
  // A nonzero result is already the exit code, and it is returned before the output folder is
  // touched.
  if (const int failed = ChooseHistoryOrSay(args.History, "blind", chosen)) return failed;
  std::error_code made;
  std::filesystem::create_directories(args.Out, made);
  // An existing folder is no error for create_directories, so is_directory settles whether the
  // path can be used.
  if (made || !std::filesystem::is_directory(args.Out)) {
    std::cerr << "kelvask-tool blind: cannot make the folder " << args.Out << '\n';
    return 1;
  }
  const auto set = MakeBlindSet(chosen.History, args.Seed);
  for (const BlindEntry& entry : set) {
    for (const char* view : kBlindViews) {
      const SceneResult scene = RenderScene(view, {}, entry.History);
      // Letter, view and extension make the name, so letter A with the view patterns gives
      // A-patterns.png.
      const std::string file = (std::filesystem::path(args.Out) / (std::string(1, entry.Letter) + "-" + view + ".png")).string();
      if (!scene.Ok || !WritePng(scene.Picture, file, error)) {
        std::cerr << "kelvask-tool blind: " << (scene.Ok ? error : scene.Error) << '\n';
        return 1;
      }
    }
  }
  const std::string key = (std::filesystem::path(args.Out) / "key.txt").string();
  // The key is written from the same set and seed as the pictures, so its letters match them.
  if (!WriteWholeFile(key, [&](std::ostream& out) { out << BlindKey(set, args.Seed); }, error)) {
    std::cerr << "kelvask-tool blind: " << error << '\n';
    return 1;
  }
  std::cout << "wrote the frequency, patterns and skipping views of four histories as A-*.png .. D-*.png in "
            << args.Out << ";\none is " << chosen.Description
            << ", three are fair machines' twins of its length.\nCan you tell which? The answer is in " << key
            << ".\n";
  return 0;
}

}  // namespace

void AddBlindCommand(CLI::App& tool, int& status) {
  // Shared ownership keeps the options alive after this function returns, since the callback reads
  // them during parsing.
  auto args = std::make_shared<BlindArgs>();
  auto* command = tool.add_subcommand(
      "blind", "Blind test: the real history's views among three fair machines' twins, under shuffled letters");
  command->add_option("--seed", args->Seed, "Seed of the twins and of the shuffle, a whole number")->required()->check(SeedCheck());
  command->add_option("--out", args->Out, "The folder to write the pictures and key.txt into (made if missing)")
      ->required();
  AddHistoryOption(*command, args->History);
  command->footer(
      "Writes A-frequency.png, A-patterns.png, A-skipping.png and so on for B, C and D, and key.txt,\n"
      "which says which letter is the real history. Look at the pictures before the key.\n\n"
      "Example:\n  kelvask-tool blind --seed 7 --out blind\n");
  command->callback([args, &status] { status = Blind(*args); });
}

}  // namespace kelvask
