// libFuzzer target: the CSV import parser. The first byte chooses plain import or
// --replace; the rest is the file. Every complaint must name its line;
// an accepted one must make a valid history whose export imports back unchanged.

#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "history/DrawCsv.h"

namespace {

void Require(bool condition) {
  if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const auto current = kelvask::DrawHistory::Builtin().Archive();
  if (size == 0) return 0;
  const bool replace = (data[0] & 1) != 0;
  const std::string_view csv(reinterpret_cast<const char*>(data) + 1, size - 1);
  const auto plan = kelvask::PlanImport(current, csv, {replace, {}});
  if (!plan.Errors.empty()) {
    for (const auto& error : plan.Errors) Require(error.starts_with("line "));
    return 0;  // the importer then writes nothing, whatever the plan holds
  }
  Require(plan.Archive.size() == current.size() + static_cast<std::size_t>(plan.Added));
  Require(replace || plan.Corrected == 0);
  kelvask::DrawHistory history;
  std::string problem;
  Require(kelvask::DrawHistory::FromArchive(plan.Archive, history, problem));
  Require(history.InvariantProblem().empty());

  std::stringstream exported;
  kelvask::WriteDrawCsv(plan.Archive, exported);
  const auto again = kelvask::PlanImport(plan.Archive, exported.str());
  Require(again.Errors.empty() && again.Added == 0 && again.Corrected == 0);
  Require(again.Unchanged == static_cast<int>(plan.Archive.size()));
  return 0;
}
