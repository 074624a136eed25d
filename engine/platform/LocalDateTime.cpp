/*
 * Converts a date and time to and from fixed-width text, and to a day count. Both parsers walk one
 * cursor through the text with ReadDigits and ReadChar, stopping at the first mismatch, then
 * require that the whole text was used and that IsReal accepts the fields. DayNumber and
 * InvariantText make no such check and take the fields as they stand.
 */
#include "engine/platform/LocalDateTime.h"

#include <charconv>
#include <cstdio>

namespace engine {
namespace {

bool IsLeapYear(int32_t year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int32_t DaysInMonth(int32_t year, int32_t month) {
    static constexpr int32_t kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

bool IsReal(const LocalDateTime& t) {
    // The month is checked before DaysInMonth uses it as an array index, so month 0 or 13 never
    // reaches kDays.
    return t.year >= 1 && t.year <= 9999 && t.month >= 1 && t.month <= 12 && t.day >= 1 &&
           t.day <= DaysInMonth(t.year, t.month) && t.hour >= 0 && t.hour < 24 && t.minute >= 0 && t.minute < 60 &&
           t.second >= 0 && t.second < 60;
}

// Reads exactly `digits` decimal digits at `at` and moves past them.
bool ReadDigits(std::string_view text, size_t& at, size_t digits, int32_t& out) {
    if (at + digits > text.size()) return false;
    // from_chars would accept a minus sign and stop early at a letter, so "-1" or "1x" is refused
    // here first.
    for (size_t i = at; i < at + digits; ++i)
        if (text[i] < '0' || text[i] > '9') return false;
    std::from_chars(text.data() + at, text.data() + at + digits, out);
    at += digits;
    return true;
}

bool ReadChar(std::string_view text, size_t& at, char expected) {
    if (at >= text.size() || text[at] != expected) return false;
    ++at;
    return true;
}

}  // namespace

// Days from the civil calendar (proleptic Gregorian), after H. Hinnant's days_from_civil.
int64_t LocalDateTime::DayNumber() const {
    // Years start in March here, so a leap day falls at the end: January and February belong to
    // the year before. 1 January 1970 gives y 1969, era 4, yearOfEra 369, dayOfYear 306 and
    // dayOfEra 135080, and 584388 + 135080 - 719468 = 0.
    const int64_t y = month <= 2 ? year - 1 : year;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yearOfEra = y - era * 400;
    const int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

std::string LocalDateTime::InvariantText() const {
    char text[32];
    std::snprintf(text, sizeof text, "%02d/%02d/%04d %02d:%02d:%02d", month, day, year, hour, minute, second);
    return text;
}

std::optional<LocalDateTime> LocalDateTime::ParseInvariant(std::string_view text) {
    LocalDateTime t;
    size_t at = 0;
    const bool read = ReadDigits(text, at, 2, t.month) && ReadChar(text, at, '/') && ReadDigits(text, at, 2, t.day) &&
                      ReadChar(text, at, '/') && ReadDigits(text, at, 4, t.year) && ReadChar(text, at, ' ') &&
                      ReadDigits(text, at, 2, t.hour) && ReadChar(text, at, ':') && ReadDigits(text, at, 2, t.minute) &&
                      ReadChar(text, at, ':') && ReadDigits(text, at, 2, t.second);
    if (!read || at != text.size() || !IsReal(t)) return std::nullopt;
    return t;
}

std::optional<LocalDateTime> LocalDateTime::ParseIso(std::string_view text) {
    LocalDateTime t;
    size_t at = 0;
    if (!ReadDigits(text, at, 4, t.year) || !ReadChar(text, at, '-') || !ReadDigits(text, at, 2, t.month) ||
        !ReadChar(text, at, '-') || !ReadDigits(text, at, 2, t.day))
        return std::nullopt;
    // A date alone leaves the time at midnight; once a separator follows, hours and minutes are
    // required, so "2024-03-07T" is refused.
    if (at < text.size()) {
        if (text[at] != 'T' && text[at] != ' ') return std::nullopt;
        ++at;
        if (!ReadDigits(text, at, 2, t.hour) || !ReadChar(text, at, ':') || !ReadDigits(text, at, 2, t.minute))
            return std::nullopt;
        if (at < text.size() && (!ReadChar(text, at, ':') || !ReadDigits(text, at, 2, t.second))) return std::nullopt;
    }
    if (at != text.size() || !IsReal(t)) return std::nullopt;
    return t;
}

}  // namespace engine
