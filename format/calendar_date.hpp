#pragma once

#include <optional>
#include <string_view>

namespace tov {

struct CalendarDate {
    int month = 0;
    int day = 0;
    int year = 0;   // with the century: a year written below 100 is 1900 plus it
};

// Reads a date written month, day, year: three numbers separated by "/", "-", "." or
// blanks (blanks may also stand around a separator and at either end). Gives nothing for a
// text that is not written so, or for a date the Gregorian calendar does not have.
// Never throws.
std::optional<CalendarDate> readMonthDayYear(std::string_view text);

bool isLeapYear(int year);
int daysInMonth(int month, int year);   // 0 for a month outside 1-12

}  // namespace tov
