#include "app/tool/WholeFile.h"

#include <cstdio>
#include <fstream>

namespace kelvask {

bool WriteWholeFile(const std::string& path, const std::function<void(std::ostream&)>& write, std::string& error) {
  const std::string partial = path + ".partial";
  {
    std::ofstream out(partial, std::ios::binary | std::ios::trunc);
    if (out) write(out);
    out.flush();
    if (!out) {
      error = "cannot write " + partial;
      std::remove(partial.c_str());
      return false;
    }
  }
  if (std::rename(partial.c_str(), path.c_str()) != 0) {
    error = "cannot replace " + path;
    std::remove(partial.c_str());
    return false;
  }
  return true;
}

}  // namespace kelvask
