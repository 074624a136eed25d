// Local dates: the stored invariant text read back exactly, texts that are not a real date and
// time refused, the tester's ISO form, and day numbers whose differences count calendar days
// across months, leap days and years.
#include "engine/platform/FixedClock.h"
#include "engine/platform/LocalDateTime.h"

#include <gmock/gmock.h>

namespace {

using engine::LocalDateTime;

TEST(LocalDateTime, TheInvariantTextHasTwoDigitMonthAndDayAFourDigitYearAndThe24HourClock) {
    // The extra parentheses keep the commas inside the braces from being read as separators of the
    // macro's arguments.
    EXPECT_EQ((LocalDateTime{2024, 3, 7, 18, 5, 9}.InvariantText()), "03/07/2024 18:05:09");
    EXPECT_EQ(LocalDateTime::Earliest().InvariantText(), "01/01/0001 00:00:00");
    // The round trip covers the last second of a leap day and both ends of the year range, 1 and
    // 9999. ParseInvariant returns an optional, so a refused text compares unequal and fails here.
    for (const LocalDateTime t : {LocalDateTime{2024, 2, 29, 23, 59, 59}, LocalDateTime::Earliest(), LocalDateTime{9999, 12, 31, 0, 0, 0}})
        EXPECT_EQ(LocalDateTime::ParseInvariant(t.InvariantText()), t) << t.InvariantText();
}

struct TextCase {
    const char* name;
    const char* text;
};
void PrintTo(const TextCase& c, std::ostream* os) { *os << c.name; }

class UnreadableDates : public testing::TestWithParam<TextCase> {};

TEST_P(UnreadableDates, AreRefused) { EXPECT_EQ(LocalDateTime::ParseInvariant(GetParam().text), std::nullopt); }

// Month 31 shows that the month is read first, and February 29 is checked against the year, 2023
// having no such day. Hours end at 23, fields have fixed widths, and the text must end after the
// seconds. Years start at 1, in line with Earliest.
INSTANTIATE_TEST_SUITE_P(Cases, UnreadableDates,
                         testing::Values(TextCase{"Empty", ""}, TextCase{"Words", "yesterday"},
                                         TextCase{"IsoForm", "2024-03-07 18:05:09"}, TextCase{"DayFirst", "31/12/2024 10:00:00"},
                                         TextCase{"NoLeapDay", "02/29/2023 10:00:00"}, TextCase{"Hour24", "03/07/2024 24:00:00"},
                                         TextCase{"OneDigitMonth", "3/07/2024 18:05:09"}, TextCase{"TrailingText", "03/07/2024 18:05:09 PM"},
                                         TextCase{"NoTime", "03/07/2024"}, TextCase{"YearZero", "01/01/0000 00:00:00"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Parts left out count as zero, so a bare date means midnight, and either "T" or a space may stand
// before the time. A "T" with nothing after it, a one-digit hour and a zone suffix are refused.
TEST(LocalDateTime, TheTestersFormTakesADateWithOrWithoutTheTime) {
    EXPECT_EQ(LocalDateTime::ParseIso("2027-01-05"), (LocalDateTime{2027, 1, 5, 0, 0, 0}));
    EXPECT_EQ(LocalDateTime::ParseIso("2027-01-05T23:59"), (LocalDateTime{2027, 1, 5, 23, 59, 0}));
    EXPECT_EQ(LocalDateTime::ParseIso("2027-01-05 08:30:15"), (LocalDateTime{2027, 1, 5, 8, 30, 15}));
    for (const char* bad : {"", "2027-13-01", "2027-01-05T", "2027-01-05T8:30", "05.01.2027", "2027-01-05T10:00:00Z"})
        EXPECT_EQ(LocalDateTime::ParseIso(bad), std::nullopt) << bad;
}

TEST(LocalDateTime, DayNumbersCountCalendarDaysWhateverTheTimeOfDay) {
    EXPECT_EQ((LocalDateTime{1970, 1, 1, 0, 0, 0}.DayNumber()), 0);
    // Little more than 24 hours lie between these two, yet the numbers differ by 2 because
    // February 29 falls between them. Across the new year below, a single second makes a
    // difference of 1.
    EXPECT_EQ((LocalDateTime{2024, 3, 1, 0, 0, 1}.DayNumber() - LocalDateTime{2024, 2, 28, 23, 59, 0}.DayNumber()), 2) << "leap day";
    EXPECT_EQ((LocalDateTime{2023, 3, 1}.DayNumber() - LocalDateTime{2023, 2, 28}.DayNumber()), 1);
    EXPECT_EQ((LocalDateTime{2027, 1, 1}.DayNumber() - LocalDateTime{2026, 12, 31, 23, 59, 59}.DayNumber()), 1) << "new year";
    // 100 years of 365 days are 36500, and the leap years 1904 to 1996 add 24; counting 1900 as
    // one would give 36525.
    EXPECT_EQ((LocalDateTime{2000, 1, 1}.DayNumber() - LocalDateTime{1900, 1, 1}.DayNumber()), 36524) << "1900 is no leap year";
    EXPECT_LT(LocalDateTime::Earliest().DayNumber(), 0);
}

TEST(Clock, AFixedClockIsUsedUntilTheSystemsComesBack) {
    const LocalDateTime day{2027, 1, 5, 10, 0, 0};
    engine::Clock::Use(std::make_shared<engine::FixedClock>(day));
    EXPECT_EQ(engine::Clock::Current().Now(), day);
    // The clock is shared by the whole program, so a null here also keeps the fixed day from
    // reaching later tests.
    engine::Clock::Use(nullptr);
    EXPECT_GT(engine::Clock::Current().Now().year, 2000) << "the system's clock";
}

}  // namespace
