/*
 * Reads a typed date strictly from left to right with a cursor that moves past what each step
 * accepts; the first step that fails ends the reading with no date. The calendar check comes last,
 * since the length of February needs the year.
 */
#include "format/calendar_date.hpp"

#include <array>

namespace tov {

namespace {

constexpr int kMaxDigits = 4;   // no part of a date is longer; keeps the parts from overflowing

class DateReader {
public:
    explicit DateReader(std::string_view text) : text_(text) {}

    void skipBlanks() {
        while (pos_ < text_.size() && text_[pos_] == ' ') ++pos_;
    }

    std::optional<int> number() {
        int value = 0;
        int digits = 0;
        while (pos_ < text_.size() && text_[pos_] >= '0' && text_[pos_] <= '9') {
            // A fifth digit fails the whole number instead of ending it: 19855 is refused, not
            // read as 1985.
            if (++digits > kMaxDigits) return std::nullopt;
            value = value * 10 + (text_[pos_] - '0');
            ++pos_;
        }
        if (digits == 0) return std::nullopt;
        return value;
    }

    // Blanks, at most one of "/-.", blanks: at least one character.
    bool separator() {
        const std::size_t start = pos_;
        skipBlanks();
        if (pos_ < text_.size() && isMark(text_[pos_])) ++pos_;
        skipBlanks();
        // In "1//2" the second slash is left over, and the next number() fails on it.
        return pos_ > start;
    }

    bool atEnd() const { return pos_ == text_.size(); }

private:
    static bool isMark(char c) { return c == '/' || c == '-' || c == '.'; }

    std::string_view text_;
    std::size_t pos_ = 0;
};

constexpr int kTwoDigitCentury = 1900;

}  // namespace

bool isLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int daysInMonth(int month, int year) {
    static constexpr std::array<int, 12> kDays{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Also keeps the index below inside the array.
    if (month < 1 || month > 12) return 0;
    if (month == 2 && isLeapYear(year)) return 29;
    return kDays[static_cast<std::size_t>(month - 1)];
}

std::optional<CalendarDate> readMonthDayYear(std::string_view text) {
    DateReader reader(text);
    reader.skipBlanks();
    const auto month = reader.number();
    if (!month || !reader.separator()) return std::nullopt;
    const auto day = reader.number();
    if (!day || !reader.separator()) return std::nullopt;
    const auto year = reader.number();
    if (!year) return std::nullopt;
    reader.skipBlanks();
    if (!reader.atEnd()) return std::nullopt;

    // 85 becomes 1985 and 00 becomes 1900, which is no leap year, so 2/29/00 is refused.
    CalendarDate date{*month, *day, *year < 100 ? kTwoDigitCentury + *year : *year};
    // A month outside 1-12 has 0 days, so no day passes and the month needs no test of its own.
    if (date.day < 1 || date.day > daysInMonth(date.month, date.year)) return std::nullopt;
    return date;
}

}  // namespace tov
