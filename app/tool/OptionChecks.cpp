/*
 * Builds validators that judge an option's text as typed, before CLI11 converts it to a number.
 * Each returns an empty text to accept the value, or the message that CLI11 then reports.
 */
#include "app/tool/OptionChecks.h"

#include <charconv>
#include <cstdint>

#include "statistics/TwinHistory.h"

namespace kelvask {

CLI::Validator SeedCheck() {
  return CLI::Validator(
      [](std::string& text) {
        std::uint64_t seed = 0;
        return ParseSeed(text, seed) ? std::string() : "'" + text + "' is no seed: give a whole number 0..18446744073709551615";
      },
      "SEED");
}

CLI::Validator WholeNumberCheck() {
  return CLI::Validator(
      [](std::string& text) {
        long long value = 0;
        const char* last = text.data() + text.size();
        // from_chars stops at the first character it cannot use, so "12x" yields 12 with end short
        // of last and is refused below. An overflow sets the error, and a leading '+' or space is
        // refused too.
        const auto [end, error] = std::from_chars(text.data(), last, value);
        return !text.empty() && error == std::errc{} && end == last ? std::string()
                                                                     : "'" + text + "' is no whole number";
      },
      "NUMBER");
}

}  // namespace kelvask
