// DateTime calendar arithmetic, invariant formats, strict parsing and the injectable Clock.
#include "engine/date_time.h"

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>

namespace {

using engine::Clock;
using engine::DateTime;
using engine::TimeSpan;

TEST(DateTimeTest, MinValueIsYearOneAndFormatsAsSuch) {
    const DateTime never = DateTime::MinValue();
    // A default-constructed DateTime is this same minimum, so it can stand for "never" without a
    // separate flag.
    EXPECT_EQ(never, DateTime());
    EXPECT_EQ(never, DateTime(1, 1, 1));
    EXPECT_EQ(never.Format("yyyy-MM-dd HH:mm:ss"), "0001-01-01 00:00:00");
    EXPECT_EQ(DateTime::MaxValue().Format("yyyy-MM-dd HH:mm:ss"), "9999-12-31 23:59:59");
}

struct FormatCase {
    const char* format;
    const char* text;
};

class DateTimeFormatTest : public testing::TestWithParam<FormatCase> {};

TEST_P(DateTimeFormatTest, FormatsAndParsesBack) {
    // Single-digit parts show the zero padding, and 29 February makes the parser accept a leap
    // day.
    const DateTime moment(2024, 2, 29, 7, 5, 9);
    const FormatCase& c = GetParam();
    EXPECT_EQ(moment.Format(c.format), c.text);
    const auto parsed = DateTime::Parse(c.text, c.format);
    // Must be an ASSERT: the next line dereferences the optional.
    ASSERT_TRUE(parsed.has_value());
    // Compares texts rather than moments, because a format such as "yyyy-MM-dd" drops the time and
    // the parsed value then differs from the original.
    EXPECT_EQ(parsed->Format(c.format), c.text);
}

INSTANTIATE_TEST_SUITE_P(KnownFormats, DateTimeFormatTest,
                         testing::Values(FormatCase{"yyyy-MM-dd HH:mm:ss", "2024-02-29 07:05:09"},
                                         FormatCase{"yyyy-MM-dd", "2024-02-29"}, FormatCase{"yyyy/MM/dd", "2024/02/29"},
                                         FormatCase{"yyyyMMdd", "20240229"}, FormatCase{"HH:mm:ss", "07:05:09"}));

TEST(DateTimeTest, ParseOfDateOnlyGivesMidnight) {
    EXPECT_EQ(DateTime::Parse("2023-12-31", "yyyy-MM-dd"), DateTime(2023, 12, 31));
    EXPECT_EQ(DateTime::Parse("2023-12-31 23:59:59", "yyyy-MM-dd HH:mm:ss"), DateTime(2023, 12, 31, 23, 59, 59));
}

TEST(DateTimeTest, ParseRejectsInvalidTexts) {
    const char* const kFull = "yyyy-MM-dd HH:mm:ss";
    // Fields have a fixed width ("2023-1-05" is a digit short), spaces around the text are not
    // skipped, and values past the end such as hour 24 or second 60 are refused rather than
    // carried over. 1900 had no 29 February, being divisible by 100 but not by 400.
    for (const char* text : {"", "2023-1-05 10:00:00", "2023-01-05 10:00", "2023-01-05 10:00:00 ",
                             " 2023-01-05 10:00:00", "2023/01/05 10:00:00", "2023-13-01 00:00:00",
                             "2023-00-10 00:00:00", "2023-02-29 00:00:00", "1900-02-29 00:00:00", "0000-01-01 00:00:00",
                             "2023-04-31 00:00:00", "2023-01-05 24:00:00", "2023-01-05 10:60:00", "2023-01-05 10:00:60",
                             "2023-01-05T10:00:00", "2023-01-0a 10:00:00", "+023-01-05 10:00:00"})
        EXPECT_FALSE(DateTime::Parse(text, kFull).has_value()) << '"' << text << '"';
    EXPECT_FALSE(DateTime::Parse("2023010", "yyyyMMdd").has_value());
    EXPECT_FALSE(DateTime::Parse("2023-01-05", "yyyy/MM/dd").has_value());
}

TEST(DateTimeTest, LeapYearsFollowTheGregorianRules) {
    // 2000 is divisible by 400 and so is a leap year; 2100 below is divisible only by 100 and is
    // not.
    EXPECT_TRUE(DateTime::Parse("2000-02-29", "yyyy-MM-dd").has_value());
    EXPECT_TRUE(DateTime::Parse("2024-02-29", "yyyy-MM-dd").has_value());
    EXPECT_FALSE(DateTime::Parse("2100-02-29", "yyyy-MM-dd").has_value());
    EXPECT_EQ(DateTime(2024, 12, 31).DayOfYear(), 366);
    EXPECT_EQ(DateTime(2023, 12, 31).DayOfYear(), 365);
    // 31 days of January, 29 of February and 1 of March make 61.
    EXPECT_EQ(DateTime(2024, 3, 1).DayOfYear(), 61);
    EXPECT_EQ(DateTime(2024, 2, 28).AddSeconds(86400).Format("yyyy-MM-dd"), "2024-02-29");
    EXPECT_EQ(DateTime(2023, 2, 28).AddSeconds(86400).Format("yyyy-MM-dd"), "2023-03-01");
}

TEST(DateTimeTest, ConstructorRejectsPartsOutsideTheCalendar) {
    // The constructor throws for an impossible date, whereas Parse returns an empty optional for
    // one.
    EXPECT_THROW(DateTime(2023, 2, 29), std::out_of_range);
    EXPECT_THROW(DateTime(2023, 13, 1), std::out_of_range);
    EXPECT_THROW(DateTime(10000, 1, 1), std::out_of_range);
    EXPECT_THROW(DateTime(2023, 1, 1, 24), std::out_of_range);
}

TEST(DateTimeTest, UnsupportedFormatThrows) {
    EXPECT_THROW(DateTime(2023, 1, 1).Format("dd MMM yyyy"), std::invalid_argument);
    // The text fits "yyyy", but the trailing T makes the format itself unsupported. A bad format
    // throws; a bad text only gives an empty result.
    EXPECT_THROW(DateTime::Parse("2023", "yyyyT"), std::invalid_argument);
}

// The last format's reading is kept: switching formats, also through a bad one, reads each by its own.
TEST(DateTimeTest, FormatsInTurnAreEachReadByTheirOwnFields) {
    const DateTime moment(2023, 6, 1, 12, 34, 56);
    // The second round starts with a format other than the one used last, so a reading kept from
    // the first round has to be replaced.
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(moment.Format("yyyy-MM-dd HH:mm:ss"), "2023-06-01 12:34:56");
        EXPECT_EQ(moment.Format("dd/MM/yyyy"), "01/06/2023");
        // Fails between two uses of "dd/MM/yyyy", so a rejected format must not leave a partial
        // reading behind for the next call.
        EXPECT_THROW(DateTime::Parse("2023", "yyyyT"), std::invalid_argument);
        EXPECT_EQ(DateTime::Parse("01/06/2023", "dd/MM/yyyy"), DateTime(2023, 6, 1));
        // The text fits the format used just before; parsing it with that kept reading would
        // wrongly succeed.
        EXPECT_FALSE(DateTime::Parse("01/06/2023", "yyyy-MM-dd HH:mm:ss").has_value());
    }
}

TEST(DateTimeTest, DifferencesKeepFractionsAndTruncateWholeSeconds) {
    const DateTime start(2023, 6, 1, 12, 0, 0);
    const DateTime later = start.AddSeconds(90.75);
    EXPECT_DOUBLE_EQ((later - start).TotalSeconds(), 90.75);
    EXPECT_DOUBLE_EQ((later - start).TotalMinutes(), 90.75 / 60);
    EXPECT_EQ((later - start).WholeSeconds(), 90);
    // Truncation is towards zero: -90.75 gives -90, where rounding down would give -91.
    EXPECT_EQ((start - later).WholeSeconds(), -90);
    EXPECT_EQ(later.Microsecond(), 750000);
    EXPECT_EQ(start.AddMinutes(1.5), start.AddSeconds(90));
    EXPECT_LT(start, later);
    EXPECT_EQ(later.Date(), DateTime(2023, 6, 1));
    // Twelve hours after 12:01:30.75 is past midnight, so the date part moves to 2 June.
    EXPECT_NE(later.Date(), later.AddSeconds(12 * 3600).Date());
}

TEST(DateTimeTest, TimeSinceNeverIsLargeButExact) {
    const DateTime now(2024, 1, 1);
    // 2023 years of 365 days plus 490 leap days are 738885 days, times 86400 seconds. The result
    // does not fit in 32 bits.
    EXPECT_EQ((now - DateTime::MinValue()).WholeSeconds(), 63839664000);
}

TEST(DateTimeTest, CountdownFromTheOriginWrapsAtOneDayAndGoesBelowIt) {
    const DateTime origin(2001, 1, 1);
    // 3725 seconds are 1 hour, 2 minutes and 5 seconds, so a duration added to a midnight origin
    // can be shown with a time format.
    EXPECT_EQ(origin.AddSeconds(3725).Format("HH:mm:ss"), "01:02:05");
    // Only the time of day is printed, so 25 hours read as 1; a longer countdown needs its days
    // shown separately.
    EXPECT_EQ(origin.AddSeconds(25 * 3600).Format("HH:mm:ss"), "01:00:00");
    // Going below zero gives an earlier moment rather than stopping at the origin, so a comparison
    // can tell that the countdown has run out.
    EXPECT_LT(origin.AddSeconds(-0.5), origin);
}

TEST(DateTimeTest, AdditionBeyondTheCalendarStopsAtItsEnds) {
    const DateTime origin(2001, 1, 1);
    EXPECT_EQ(origin.AddSeconds(-1e12), DateTime::MinValue());
    // 1e300 is far beyond any 64-bit integer, so the limit must be applied before the seconds are
    // converted to one.
    EXPECT_EQ(origin.AddSeconds(1e300), DateTime::MaxValue());
    // NaN fails every ordered comparison, so range checks alone would not catch it; the moment
    // comes back unchanged.
    EXPECT_EQ(origin.AddSeconds(std::numeric_limits<double>::quiet_NaN()), origin);
}

class ClockTest : public testing::Test {
protected:
    // The clock source is static, so a fixed or custom one would otherwise carry over into later
    // tests.
    void TearDown() override { Clock::UseSystem(); }
};

TEST_F(ClockTest, FixedMomentAdvancesOnlyWhenTold) {
    Clock::SetFixed(DateTime(2023, 5, 6, 7, 8, 9));
    EXPECT_EQ(Clock::Now(), DateTime(2023, 5, 6, 7, 8, 9));
    Clock::Advance(TimeSpan::FromSeconds(1.25));
    // 9 s plus 1.25 s is second 10 and 250000 microseconds; the fraction is kept.
    EXPECT_EQ(Clock::Now(), DateTime(2023, 5, 6, 7, 8, 10, 250000));
}

TEST_F(ClockTest, CustomSourceAndSystemClock) {
    Clock::SetSource([] { return DateTime(2030, 1, 1); });
    EXPECT_EQ(Clock::Now(), DateTime(2030, 1, 1));
    Clock::UseSystem();
    EXPECT_GE(Clock::Now().Year(), 2024);
}

}  // namespace
