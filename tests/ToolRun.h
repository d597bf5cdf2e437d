#pragma once
// kelvask-tool run as a program by the tests, over a data folder of the test's own: its exit
// status and what it wrote to standard output and standard error.

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace kelvask {

inline std::string ReadText(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(file), {});
}

struct ToolRun {
  int Status;
  std::string Out, Err;
};

// Runs `kelvask-tool ARGUMENTS` in `folder` with XDG_DATA_HOME=folder/data.
inline ToolRun RunTool(const std::filesystem::path& folder, const std::string& arguments) {
  const auto out = folder / "out.txt", err = folder / "err.txt";
  const std::string command = "cd '" + folder.string() + "' && XDG_DATA_HOME='" + (folder / "data").string() + "' '" +
                              KELVASK_TOOL + "' " + arguments + " >'" + out.string() + "' 2>'" + err.string() + "'";
  const int raw = std::system(command.c_str());
  return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, ReadText(out), ReadText(err)};
}

}  // namespace kelvask
