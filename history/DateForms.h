#pragma once
// The date forms results files write: ISO (1997-02-17), US numeric (02/17/1997 or 2/17/1997)
// and the program's long form (Monday February 17, 1997; the weekday may be left out).

#include <optional>
#include <string>
#include <string_view>

#include "history/DrawDays.h"

namespace kelvask {

enum class DateForm { Iso = 1, UsNumeric = 2, Long = 3 };

// How the form is named to the user: "YYYY-MM-DD", "MM/DD/YYYY", "Weekday Month D, YYYY".
[[nodiscard]] std::string_view DateFormName(DateForm form);

// The form a text is written in, when it has the form of one (it may still be no real day).
[[nodiscard]] std::optional<DateForm> DateFormOf(std::string_view text);

// Why a numeric date without a four-digit year (02/17/97, 97-02-17, 17.02.97) is refused, or
// "" for any other text: a two-digit year could stand for either century.
[[nodiscard]] std::string TwoDigitYearProblem(std::string_view text);

// Reads a date of the given form; the reason it is not one, or "".
[[nodiscard]] std::string ReadDate(std::string_view text, DateForm form, CivilDate& date);

}  // namespace kelvask
