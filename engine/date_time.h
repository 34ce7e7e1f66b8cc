// Local calendar moments and the injectable clock that tells the current one.
//
// DateTime counts microseconds from 0001-01-01 00:00:00 in the proleptic Gregorian calendar, without a
// time zone: it is the wall-clock local time. Formatting and parsing are invariant (never the machine's
// locale) and know the tokens yyyy, MM, dd, HH, mm and ss with the literal characters "-", "/", ":", " "
// and ".", which covers "yyyy-MM-dd HH:mm:ss", "yyyy-MM-dd", "yyyy/MM/dd", "yyyyMMdd" and "HH:mm:ss".
#pragma once

#include <compare>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// A signed length of time in microseconds.
class TimeSpan {
public:
    constexpr TimeSpan() = default;
    static constexpr TimeSpan FromMicroseconds(std::int64_t micros) { return TimeSpan(micros); }
    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMinutes(double minutes);

    constexpr std::int64_t TotalMicroseconds() const { return m_Micros; }
    double TotalSeconds() const { return static_cast<double>(m_Micros) / 1e6; }
    double TotalMinutes() const { return static_cast<double>(m_Micros) / 6e7; }
    // Whole seconds, truncated toward zero.
    constexpr std::int64_t WholeSeconds() const { return m_Micros / 1000000; }

    constexpr TimeSpan operator-() const { return TimeSpan(-m_Micros); }
    constexpr TimeSpan operator+(TimeSpan other) const { return TimeSpan(m_Micros + other.m_Micros); }
    constexpr TimeSpan operator-(TimeSpan other) const { return TimeSpan(m_Micros - other.m_Micros); }
    constexpr auto operator<=>(const TimeSpan&) const = default;

private:
    constexpr explicit TimeSpan(std::int64_t micros) : m_Micros(micros) {}

    std::int64_t m_Micros = 0;
};

class DateTime {
public:
    // The smallest moment, 0001-01-01 00:00:00, which the game uses as "never".
    constexpr DateTime() = default;
    // Throws std::out_of_range naming the part when a part is outside the calendar (month 13, 30 February).
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int microsecond = 0);

    static constexpr DateTime MinValue() { return DateTime(); }
    static DateTime MaxValue();

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    int Microsecond() const;
    // 1 for January 1, up to 366 in a leap year.
    int DayOfYear() const;
    // The calendar day: this moment at 00:00:00.
    DateTime Date() const;

    // Results beyond the calendar's range stop at MinValue or MaxValue; NaN adds nothing.
    DateTime AddSeconds(double seconds) const;
    DateTime AddMinutes(double minutes) const;
    DateTime operator+(TimeSpan span) const;
    TimeSpan operator-(DateTime other) const;

    constexpr auto operator<=>(const DateTime&) const = default;

    // Throws std::invalid_argument when the format holds something other than the known tokens and literals.
    std::string Format(std::string_view format) const;
    // Strict: the text must match the format exactly (every digit present, the literals in place) and name
    // a real calendar moment; otherwise no value. Parts the format lacks are taken from 0001-01-01 00:00:00.
    static std::optional<DateTime> Parse(std::string_view text, std::string_view format);

private:
    constexpr explicit DateTime(std::int64_t micros) : m_Micros(micros) {}
    static DateTime FromMicros(std::int64_t micros);

    std::int64_t m_Micros = 0;
};

// The source of the current local moment: the machine's local clock unless a test or the headless backend
// sets a fixed (and then manually advanced) moment or a source of its own.
class Clock {
public:
    Clock() = delete;

    static DateTime Now();

    static void SetFixed(DateTime moment);
    // Moves the fixed moment; no effect on the system clock or a custom source.
    static void Advance(TimeSpan span);
    static void SetSource(std::function<DateTime()> source);
    static void UseSystem();

    static DateTime SystemNow();

private:
    static std::function<DateTime()> s_Source;
    static std::optional<DateTime> s_Fixed;
};

}  // namespace engine
