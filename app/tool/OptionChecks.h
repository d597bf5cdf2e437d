#pragma once
// Checks of option values that the option parser would otherwise take too kindly: it reads an
// empty value as none given, wraps "-1" into the largest unsigned number and saturates an
// overflow, so a mistyped seed or count would run on a value nobody asked for.

#include <CLI/CLI.hpp>

namespace kelvask {

// A seed: a whole number 0..18446744073709551615, as twin:S takes it.
[[nodiscard]] CLI::Validator SeedCheck();
// A count or draw index: a whole number, a leading '-' allowed (the command says which range).
[[nodiscard]] CLI::Validator WholeNumberCheck();

}  // namespace kelvask
