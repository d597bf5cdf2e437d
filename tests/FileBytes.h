#pragma once
// A file's bytes, read and written whole: for tests that damage a database and check that it
// was left exactly as it was.

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace kelvask {

using Bytes = std::vector<char>;

inline Bytes ReadBytes(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(file), {});
}

inline void WriteBytes(const std::filesystem::path& path, const Bytes& bytes) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace kelvask
