// DateTime arithmetic on a day count from 0001-01-01, invariant formats, and the injectable Clock.
#include "engine/date_time.h"

#include <chrono>
#include <cmath>
#include <ctime>
#include <limits>
#include <stdexcept>
#include <utility>
#include <vector>

namespace engine {

namespace {

// Converts between one microsecond count and calendar parts, text and lengths of time. Dividing
// the count by kMicrosPerDay gives a day number for the civil date helpers, and the remainder
// gives the time of day. Those helpers check nothing, so the public constructor and Parse validate
// parts before MicrosFromParts, while sums are clamped in FromMicros. Format and Parse walk the
// same token list. Clock keeps static state in which a fixed moment and a custom source replace
// each other.
constexpr std::int64_t kMicrosPerSecond = 1000000;
constexpr std::int64_t kMicrosPerMinute = 60 * kMicrosPerSecond;
constexpr std::int64_t kMicrosPerHour = 60 * kMicrosPerMinute;
constexpr std::int64_t kMicrosPerDay = 24 * kMicrosPerHour;
// Days from 0001-01-01 to 10000-01-01.
constexpr std::int64_t kDaysInRange = 3652059;

// Century years count only when divisible by 400: 2000 is a leap year, 1900 is not.
bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// The month indexes the table, so callers must have checked that it is 1..12.
int DaysInMonth(int year, int month) {
    static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

// Days since 0001-01-01 of a valid civil date (the era arithmetic of the proleptic Gregorian calendar).
std::int64_t DaysFromCivil(int year, int month, int day) {
    // Years are counted from March here, which puts the leap day at the very end; January and
    // February belong to the year before. Since year is at least 1, y is never negative and plain
    // division finds the era.
    const int y = month <= 2 ? year - 1 : year;
    const int era = y / 400;
    const int yearOfEra = y - era * 400;
    const int monthFromMarch = month > 2 ? month - 3 : month + 9;
    // (153 * m + 2) / 5 is the number of days before month m counted from March: 0, 31, 61, 92 for
    // March, April, May, June.
    const int dayOfYear = (153 * monthFromMarch + 2) / 5 + day - 1;
    // For 0001-01-01 the year of era is 0 and the day of year is 306, so the result below is 0.
    const int dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // 306 days lie between 0000-03-01 (day 0 of era 0) and 0001-01-01.
    return static_cast<std::int64_t>(era) * 146097 + dayOfEra - 306;
}

struct Civil {
    int year;
    int month;
    int day;
};

// Inverse of DaysFromCivil, for day numbers from 0 up.
Civil CivilFromDays(std::int64_t days) {
    const std::int64_t z = days + 306;
    const std::int64_t era = z / 146097;
    const int dayOfEra = static_cast<int>(z - era * 146097);
    // Leap days are taken out before dividing by 365. Day 1460 is the leap day that ends year 3:
    // (1460 - 1) / 365 = 3, where 1460 / 365 would already give 4.
    const int yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const int dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    // Inverts the month formula: day 30 gives 152 / 153 = 0 (March), day 31 gives 157 / 153 = 1
    // (April).
    const int monthFromMarch = (5 * dayOfYear + 2) / 153;
    const int day = dayOfYear - (153 * monthFromMarch + 2) / 5 + 1;
    const int month = monthFromMarch < 10 ? monthFromMarch + 3 : monthFromMarch - 9;
    // January and February close the March-based year, so their civil year is one higher.
    const int year = static_cast<int>(yearOfEra + era * 400) + (month <= 2 ? 1 : 0);
    return {year, month, day};
}

void CheckPart(const char* name, int value, int low, int high) {
    if (value < low || value > high)
        throw std::out_of_range("DateTime " + std::string(name) + " " + std::to_string(value) + " is outside " +
                                std::to_string(low) + ".." + std::to_string(high));
}

std::int64_t MicrosFromParts(int year, int month, int day, int hour, int minute, int second, int microsecond) {
    return DaysFromCivil(year, month, day) * kMicrosPerDay + hour * kMicrosPerHour + minute * kMicrosPerMinute +
           second * kMicrosPerSecond + microsecond;
}

std::int64_t MicrosFromDouble(double amount, double microsPerUnit) {
    // NaN fails both limit comparisons and would reach the integer cast, which is undefined for
    // it. Infinities are caught by the limits.
    if (std::isnan(amount)) return 0;
    const double micros = std::round(amount * microsPerUnit);
    // Anything past the width of the calendar saturates; the caller clamps to the range.
    constexpr double kLimit = static_cast<double>(kDaysInRange * kMicrosPerDay);
    if (micros >= kLimit) return kDaysInRange * kMicrosPerDay;
    if (micros <= -kLimit) return -kDaysInRange * kMicrosPerDay;
    return static_cast<std::int64_t>(micros);
}

// The first six values index the parts array in Parse, so their order must match it and Literal
// must stay last.
enum class Field { Year, Month, Day, Hour, Minute, Second, Literal };

struct Token {
    Field field;
    int width;
    char literal;
};

std::vector<Token> Tokenize(std::string_view format) {
    struct Known {
        std::string_view text;
        Field field;
    };
    // Case matters: "MM" is the month, "mm" the minute.
    static constexpr Known kKnown[] = {{"yyyy", Field::Year}, {"MM", Field::Month},  {"dd", Field::Day},
                                       {"HH", Field::Hour},   {"mm", Field::Minute}, {"ss", Field::Second}};
    std::vector<Token> tokens;
    std::size_t i = 0;
    while (i < format.size()) {
        bool matched = false;
        for (const Known& known : kKnown) {
            // Near the end substr returns fewer characters, so a cut-off token such as "yyy"
            // matches nothing and throws below.
            if (format.substr(i, known.text.size()) == known.text) {
                tokens.push_back({known.field, static_cast<int>(known.text.size()), 0});
                i += known.text.size();
                matched = true;
                break;
            }
        }
        if (matched) continue;
        const char c = format[i];
        if (c != '-' && c != '/' && c != ':' && c != ' ' && c != '.')
            throw std::invalid_argument("Unsupported date-time format \"" + std::string(format) + "\"");
        tokens.push_back({Field::Literal, 1, c});
        ++i;
    }
    return tokens;
}

// The tokens of a format. Callers use a few constant formats over and over (a saved moment is read every
// frame), so the last format's tokens are kept.
const std::vector<Token>& TokensOf(std::string_view format) {
    // Each thread keeps its own copy. The returned reference shows other tokens after a call with
    // a different format on the same thread, so a caller must not make one while looping over it.
    thread_local bool s_Known = false;
    thread_local std::string s_Format;
    thread_local std::vector<Token> s_Tokens;
    if (!s_Known || format != s_Format) {
        s_Tokens = Tokenize(format);  // a bad format throws here and leaves the kept tokens as they were
        s_Format = format;
        s_Known = true;
    }
    return s_Tokens;
}

// Pads but never cuts: year 7 at width 4 becomes "0007".
void AppendPadded(std::string& out, int value, int width) {
    std::string digits = std::to_string(value);
    if (static_cast<int>(digits.size()) < width) out.append(static_cast<std::size_t>(width) - digits.size(), '0');
    out += digits;
}

}  // namespace

TimeSpan TimeSpan::FromSeconds(double seconds) { return TimeSpan(MicrosFromDouble(seconds, 1e6)); }

TimeSpan TimeSpan::FromMinutes(double minutes) { return TimeSpan(MicrosFromDouble(minutes, 6e7)); }

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int microsecond) {
    CheckPart("year", year, 1, 9999);
    CheckPart("month", month, 1, 12);
    CheckPart("day", day, 1, DaysInMonth(year, month));
    CheckPart("hour", hour, 0, 23);
    CheckPart("minute", minute, 0, 59);
    CheckPart("second", second, 0, 59);
    CheckPart("microsecond", microsecond, 0, 999999);
    m_Micros = MicrosFromParts(year, month, day, hour, minute, second, microsecond);
}

// The last microsecond of 9999-12-31, one before the first day out of range.
DateTime DateTime::MaxValue() { return DateTime(kDaysInRange * kMicrosPerDay - 1); }

DateTime DateTime::FromMicros(std::int64_t micros) {
    if (micros < 0) return MinValue();
    if (micros > MaxValue().m_Micros) return MaxValue();
    return DateTime(micros);
}

int DateTime::Year() const { return CivilFromDays(m_Micros / kMicrosPerDay).year; }
int DateTime::Month() const { return CivilFromDays(m_Micros / kMicrosPerDay).month; }
int DateTime::Day() const { return CivilFromDays(m_Micros / kMicrosPerDay).day; }
// The remainder of the larger unit is divided by the smaller one: at 13:45:30, Minute takes the 45
// min 30 s past the hour and yields 45. The count is never negative, so neither are the
// remainders.
int DateTime::Hour() const { return static_cast<int>(m_Micros % kMicrosPerDay / kMicrosPerHour); }
int DateTime::Minute() const { return static_cast<int>(m_Micros % kMicrosPerHour / kMicrosPerMinute); }
int DateTime::Second() const { return static_cast<int>(m_Micros % kMicrosPerMinute / kMicrosPerSecond); }
int DateTime::Microsecond() const { return static_cast<int>(m_Micros % kMicrosPerSecond); }

int DateTime::DayOfYear() const {
    const std::int64_t days = m_Micros / kMicrosPerDay;
    // 1 February is 31 days after 1 January, giving 32.
    return static_cast<int>(days - DaysFromCivil(CivilFromDays(days).year, 1, 1)) + 1;
}

DateTime DateTime::Date() const { return DateTime(m_Micros - m_Micros % kMicrosPerDay); }

DateTime DateTime::AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }

DateTime DateTime::AddMinutes(double minutes) const { return *this + TimeSpan::FromMinutes(minutes); }

DateTime DateTime::operator+(TimeSpan span) const {
    // Both operands lie within a few times the calendar's width, far from overflowing 64 bits.
    return FromMicros(m_Micros + span.TotalMicroseconds());
}

TimeSpan DateTime::operator-(DateTime other) const { return TimeSpan::FromMicroseconds(m_Micros - other.m_Micros); }

std::string DateTime::Format(std::string_view format) const {
    // One conversion serves year, month and day, where the getters would each repeat it.
    const Civil civil = CivilFromDays(m_Micros / kMicrosPerDay);
    std::string out;
    for (const Token& token : TokensOf(format)) {
        switch (token.field) {
        case Field::Year: AppendPadded(out, civil.year, token.width); break;
        case Field::Month: AppendPadded(out, civil.month, token.width); break;
        case Field::Day: AppendPadded(out, civil.day, token.width); break;
        case Field::Hour: AppendPadded(out, Hour(), token.width); break;
        case Field::Minute: AppendPadded(out, Minute(), token.width); break;
        case Field::Second: AppendPadded(out, Second(), token.width); break;
        case Field::Literal: out += token.literal; break;
        }
    }
    return out;
}

std::optional<DateTime> DateTime::Parse(std::string_view text, std::string_view format) {
    // Defaults in Field order, year to second, for parts the format lacks.
    int parts[6] = {1, 1, 1, 0, 0, 0};
    std::size_t pos = 0;
    for (const Token& token : TokensOf(format)) {
        if (token.field == Field::Literal) {
            if (pos >= text.size() || text[pos] != token.literal) return std::nullopt;
            ++pos;
            continue;
        }
        // Checking the whole width first keeps the digit reads below inside the text.
        if (pos + static_cast<std::size_t>(token.width) > text.size()) return std::nullopt;
        int value = 0;
        for (int i = 0; i < token.width; ++i) {
            const char c = text[pos++];
            if (c < '0' || c > '9') return std::nullopt;
            value = value * 10 + (c - '0');
        }
        // A token that occurs twice in the format leaves its last value.
        parts[static_cast<int>(token.field)] = value;
    }
    if (pos != text.size()) return std::nullopt;
    const auto [year, month, day, hour, minute, second] = parts;
    // The month is checked before DaysInMonth uses it as an index. Digits cannot form a negative
    // number, so the time parts need only upper bounds.
    if (year < 1 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) || hour > 23 || minute > 59 ||
        second > 59)
        return std::nullopt;
    return DateTime(MicrosFromParts(year, month, day, hour, minute, second, 0));
}

std::function<DateTime()> Clock::s_Source;
std::optional<DateTime> Clock::s_Fixed;

DateTime Clock::Now() {
    // A fixed moment wins over a source, and the system clock is the fallback.
    if (s_Fixed) return *s_Fixed;
    if (s_Source) return s_Source();
    return SystemNow();
}

void Clock::SetFixed(DateTime moment) {
    s_Source = nullptr;
    s_Fixed = moment;
}

void Clock::Advance(TimeSpan span) {
    if (s_Fixed) s_Fixed = *s_Fixed + span;
}

void Clock::SetSource(std::function<DateTime()> source) {
    // Without this reset Now would keep returning the fixed moment. An empty source makes Now fall
    // back to the system clock.
    s_Fixed.reset();
    s_Source = std::move(source);
}

void Clock::UseSystem() {
    s_Fixed.reset();
    s_Source = nullptr;
}

DateTime Clock::SystemNow() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    const auto sinceSecond = now - std::chrono::system_clock::from_time_t(seconds);
    int micros = static_cast<int>(std::chrono::duration_cast<std::chrono::microseconds>(sinceSecond).count());
    // A to_time_t that rounds up would make the difference negative; the fraction then becomes 0,
    // as the constructor throws outside 0..999999.
    if (micros < 0 || micros > 999999) micros = 0;
    // A leap second (tm_sec 60) is shown as the last second of its minute.
    return DateTime(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                    local.tm_sec > 59 ? 59 : local.tm_sec, micros);
}

}  // namespace engine
