// BigInteger: the arbitrary-precision signed integer of every coin amount, price, income and score.
// Magnitudes are held as base-65536 limbs, least significant first, at most MaxSize (1280) of them; only
// the limbs in use are stored (inline for game-sized values, on the heap beyond). Values are normalised:
// no zero top limb, and zero is always Positive. The text forms are ToString (exact decimal, for saving)
// and CustomString (two decimals and a unit suffix per three digits, for display).
#pragma once

#include <compare>
#include <cstdint>
#include <exception>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Quillory {

enum class Sign { Positive = 0, Negative = 1 };

// Thrown for bad decimal text ("Invalid numeric string.") and division by zero ("Cannot divide by
// zero.", with the std::domain_error of the division as its nested exception).
class BigIntegerException : public std::runtime_error, public std::nested_exception {
public:
    explicit BigIntegerException(const std::string& message) : std::runtime_error(message) {}
};

class BigInteger {
public:
    static constexpr std::int64_t NumberBase = 65536;
    static constexpr std::int32_t MaxSize = 1280;
    static constexpr std::int32_t RatioToBinaryDigits = 16;

    static const BigInteger Zero;
    static const BigInteger One;
    static const BigInteger Two;
    static const BigInteger Ten;

    constexpr BigInteger() noexcept : BigInteger(std::int64_t{0}) {}
    constexpr BigInteger(std::int64_t n) noexcept;  // NOLINT: implicit, as amounts mix with integers
    // Decimal text: blanks around it are ignored, a fraction after "." is dropped, a leading "-" negates,
    // empty text is 0. Anything else throws BigIntegerException "Invalid numeric string."; a value beyond the
    // capacity (more than MaxSize limbs) throws std::out_of_range. Every value's ToString reads back.
    explicit BigInteger(std::string_view numberString);

    BigInteger(const BigInteger& other);
    BigInteger(BigInteger&& other) noexcept;
    BigInteger& operator=(const BigInteger& other);
    BigInteger& operator=(BigInteger&& other) noexcept;
    constexpr ~BigInteger() { ReleaseHeap(); }

    // Arithmetic. A result that needs more than MaxSize limbs (a sum of magnitudes, or a product whose
    // operands have more than MaxSize limbs between them) throws std::out_of_range. Division truncates
    // toward zero; the remainder takes the dividend's sign; dividing by zero throws BigIntegerException.
    friend BigInteger operator+(const BigInteger& a, const BigInteger& b);
    friend BigInteger operator-(const BigInteger& a, const BigInteger& b);
    friend BigInteger operator*(const BigInteger& a, const BigInteger& b);
    friend BigInteger operator/(const BigInteger& a, const BigInteger& b);
    friend BigInteger operator%(const BigInteger& a, const BigInteger& b);
    BigInteger operator-() const;

    BigInteger& operator+=(const BigInteger& b) { return *this = *this + b; }
    BigInteger& operator-=(const BigInteger& b) { return *this = *this - b; }
    BigInteger& operator*=(const BigInteger& b) { return *this = *this * b; }
    BigInteger& operator/=(const BigInteger& b) { return *this = *this / b; }
    BigInteger& operator%=(const BigInteger& b) { return *this = *this % b; }
    BigInteger& operator++() { return *this += One; }
    BigInteger& operator--() { return *this -= One; }
    BigInteger operator++(int);
    BigInteger operator--(int);

    friend bool operator==(const BigInteger& a, const BigInteger& b) noexcept { return a.Equals(b); }
    friend std::strong_ordering operator<=>(const BigInteger& a, const BigInteger& b) noexcept;

    static BigInteger Abs(const BigInteger& n);
    static BigInteger Opposite(const BigInteger& n);
    // Number of limbs in use times RatioToBinaryDigits.
    static std::int32_t SizeInBinaryDigits(const BigInteger& n) noexcept;

    bool Equals(const BigInteger& other) const noexcept;
    // Sum of the limbs in use; the sign does not take part.
    std::int32_t GetHashCode() const noexcept;
    // 1, 0 or -1 as this is greater than, equal to or less than other.
    std::int32_t CompareTo(const BigInteger& other) const noexcept;

    // Exact decimal text: "-" for a negative value, then the digits without leading zeros.
    std::string ToString() const;
    // Number of decimal digits of the magnitude (1 for zero).
    std::int32_t Length() const;
    // The value as a 32-bit integer; std::overflow_error outside that range.
    std::int32_t ToInt() const;
    // Display text: up to 3 digits as they are; 4 to 45 digits as the leading group over 1000 with two
    // decimals (halves away from zero) and the group's suffix (k, m, b, t, aa, ad, ag, ab, ac, af, av, ax,
    // az, ba); "full" from 46 digits on. A negative value shows "-" before the text of its magnitude.
    std::string CustomString() const;
    // this / fenmu for progress bars (the dividend is not meant to exceed the divisor); exact for
    // divisors below 27 digits, from the leading digits beyond. A zero fenmu throws std::domain_error.
    float DivideFloatLessOne(const BigInteger& fenmu) const;

private:
    static constexpr std::int32_t kInlineLimbs = 12;  // 192 bits: about 57 decimal digits

    constexpr bool IsInline() const noexcept { return m_Capacity == 0; }
    constexpr void ReleaseHeap() noexcept {
        if (!IsInline()) delete[] m_Heap;
    }
    const std::uint16_t* Limbs() const noexcept { return IsInline() ? m_Inline : m_Heap; }
    std::uint16_t* Limbs() noexcept { return IsInline() ? m_Inline : m_Heap; }

    // A Positive value of `size` zero limbs to be filled; the caller trims it and sets the sign.
    static BigInteger WithLimbs(std::int32_t size);
    void Trim() noexcept;
    bool IsZero() const noexcept { return m_Size == 1 && Limbs()[0] == 0; }
    static int CompareMagnitudes(const BigInteger& a, const BigInteger& b) noexcept;
    static BigInteger AddMagnitudes(const BigInteger& a, const BigInteger& b);
    static BigInteger SubtractMagnitudes(const BigInteger& a, const BigInteger& b);
    static BigInteger MultiplyMagnitudes(const BigInteger& a, const BigInteger& b);
    // |a| >= |b| > 0: the quotient and the remainder of the magnitudes (either may be null).
    static void DivideMagnitudes(const BigInteger& a, const BigInteger& b, BigInteger* quotient, BigInteger* remainder);
    static void ThrowDivideByZero();
    // This value with the given sign (Positive for zero).
    BigInteger WithSign(Sign sign) &&;
    // The magnitude's leading 80 bits as m with value ~ m * 2^binaryExponent, signed.
    long double LeadingBits(std::int32_t* binaryExponent) const noexcept;
    // Decimal digits of the magnitude, most significant first.
    std::string MagnitudeDigits() const;

    std::int32_t m_Size;      // limbs in use, 1 for zero
    std::int32_t m_Capacity;  // 0 while the limbs are inline, else the heap block's length
    Sign m_Sign;
    union {
        std::uint16_t m_Inline[kInlineLimbs];
        std::uint16_t* m_Heap;
    };
};

constexpr BigInteger::BigInteger(std::int64_t n) noexcept
    : m_Size(0), m_Capacity(0), m_Sign(n < 0 ? Sign::Negative : Sign::Positive), m_Inline{} {
    // Through unsigned arithmetic, so the most negative 64-bit integer converts too.
    std::uint64_t magnitude = n < 0 ? 0 - static_cast<std::uint64_t>(n) : static_cast<std::uint64_t>(n);
    do {
        m_Inline[m_Size++] = static_cast<std::uint16_t>(magnitude & 0xFFFF);
        magnitude >>= 16;
    } while (magnitude != 0);
}

}  // namespace Quillory
