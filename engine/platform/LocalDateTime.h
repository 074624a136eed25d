#pragma once
// A local calendar date and time of day, as a phone's clock shows it, with the two text forms the
// game reads and writes: the invariant pattern of stored dates ("03/07/2024 18:05:09", month/day/
// year on the 24-hour clock) and the ISO form a tester types ("2024-03-07T18:05:09", the time
// optional).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct LocalDateTime {
    int32_t year = 1;
    int32_t month = 1;  // 1..12
    int32_t day = 1;    // 1..31
    int32_t hour = 0;
    int32_t minute = 0;
    int32_t second = 0;

    // The first of January of year 1, midnight: the date of no earlier session.
    static LocalDateTime Earliest() { return {}; }

    // Days since 1 January 1970 of the date part (negative before it); the time of day is ignored.
    int64_t DayNumber() const;

    // "MM/dd/yyyy HH:mm:ss".
    std::string InvariantText() const;
    // Nullopt unless the text is exactly that pattern with a real date and time.
    static std::optional<LocalDateTime> ParseInvariant(std::string_view text);
    // "yyyy-MM-dd", "yyyy-MM-ddTHH:mm" or "yyyy-MM-ddTHH:mm:ss" (a blank may stand for the T).
    static std::optional<LocalDateTime> ParseIso(std::string_view text);

    bool operator==(const LocalDateTime&) const = default;
};

}  // namespace engine
