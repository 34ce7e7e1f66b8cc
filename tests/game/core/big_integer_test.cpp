// BigInteger: parsing, signed arithmetic and its rounding rules, capacity, comparison, and the decimal
// and display texts.
#include "game/core/big_integer.h"

#include <cstdint>
#include <random>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

namespace Quillory {
namespace {

// Checks BigInteger through its public operators and texts. Small values are compared with plain
// 64-bit results, wide ones with powers of two. PowerOfTwo only adds and PowerOfTwoText only works
// on digit characters, so a fault in multiplication, parsing or ToString cannot appear on both
// sides of a comparison and cancel out. SizeInBinaryDigits, which grows by 16 per limb, and
// GetHashCode give the tests a view of the limbs, so they can tell a dropped leading limb from one
// that is merely zero.
BigInteger Big(const std::string& text) { return BigInteger(text); }

// 2^bits, by doubling (independent of multiplication and parsing).
BigInteger PowerOfTwo(int bits) {
    BigInteger v = BigInteger::One;
    // 0 bits leaves 1 and 3 bits gives 8. The largest usable argument is 20479, because 2^20480
    // would need a 1281st limb of 16 bits.
    for (int i = 0; i < bits; ++i) v = v + v;
    return v;
}

// Decimal text of 2^bits by doubling a digit string: an oracle for ToString.
std::string PowerOfTwoText(int bits) {
    std::string digits = "1";  // least significant first
    for (int i = 0; i < bits; ++i) {
        int carry = 0;
        for (char& c : digits) {
            // Doubling 16, stored as "61": 6 * 2 = 12 leaves '2' with carry 1, then 1 * 2 + 1 = 3,
            // giving "23", which reads 32 once reversed.
            int d = (c - '0') * 2 + carry;
            c = static_cast<char>('0' + d % 10);
            carry = d / 10;
        }
        // The last carry is at most 1, since 9 * 2 + 1 = 19, so a single '1' is enough to lengthen
        // the number.
        if (carry) digits.push_back('1');
    }
    return {digits.rbegin(), digits.rend()};
}

// Blanks around the number are skipped, a fraction is cut off rather than rounded (12.9 gives 12),
// and a text without digits, even a lone minus, reads as zero.
TEST(BigIntegerParse, AcceptsDecimalTextWithBlanksAndDroppedFraction) {
    struct Case {
        const char* text;
        std::int64_t value;
    };
    const Case cases[] = {
        {"12.9", 12}, {"  42 \t", 42}, {"-7", -7}, {"", 0},          {"   ", 0},
        {"007", 7},   {"-0", 0},       {"-", 0},   {"65536", 65536}, {"-9223372036854775807", -9223372036854775807LL}};
    for (const Case& c : cases) {
        const BigInteger v(c.text);
        EXPECT_EQ(v, BigInteger(c.value)) << '"' << c.text << '"';
        // The text is compared as well, because "007" and "-0" must come out normalised as "7" and
        // "0".
        EXPECT_EQ(v.ToString(), std::to_string(c.value)) << '"' << c.text << '"';
    }
}

// A sign must be a single minus directly before the digits, and a fraction needs a digit before
// its point: "12.9" is accepted but ".5" is not.
TEST(BigIntegerParse, RejectsEverythingElse) {
    for (const char* text : {".5", "+5", "1e3", "1,000", "4-2", "- 5", "--5", "12a", "1 2", "0x10"}) {
        try {
            BigInteger v(text);
            ADD_FAILURE() << '"' << text << "\" parsed as " << v.ToString();
        } catch (const BigIntegerException& e) {
            EXPECT_STREQ(e.what(), "Invalid numeric string.") << text;
            // A bad text is reported without an inner cause, unlike division by zero, which
            // carries one.
            EXPECT_EQ(e.nested_ptr(), nullptr) << text;
        }
    }
}

// Quotients are cut toward zero and the remainder takes the sign of the dividend, so a = quotient
// * b + remainder holds in each row: -7 = -3 * 2 - 1 and 7 = -3 * -2 + 1.
TEST(BigIntegerArithmetic, SignedResultsTruncateTowardZero) {
    struct Case {
        std::int64_t a, b, sum, difference, product, quotient, remainder;
    };
    // The last rows reach the limb boundary: 65535 is the largest single limb and 0x10000 the
    // smallest two-limb divisor. In the last one -1883 * 65536 - 52501 = -123456789.
    const Case cases[] = {
        {7, -2, 5, 9, -14, -3, 1},
        {-7, 2, -5, -9, -14, -3, -1},
        {-7, -2, -9, -5, 14, 3, -1},
        {3, 5, 8, -2, 15, 0, 3},
        {0, 5, 5, -5, 0, 0, 0},
        {-6, 3, -3, -9, -18, -2, 0},
        {-5, -5, -10, 0, 25, 1, 0},
        {5, -5, 0, 10, -25, -1, 0},
        {65535, 1, 65536, 65534, 65535, 65535, 0},
        {-123456789, 0x10000, -123391253, -123522325, -8090864123904, -1883, -52501},
    };
    for (const Case& c : cases) {
        const BigInteger a(c.a), b(c.b);
        SCOPED_TRACE(std::to_string(c.a) + " and " + std::to_string(c.b));
        EXPECT_EQ(a + b, BigInteger(c.sum));
        EXPECT_EQ(a - b, BigInteger(c.difference));
        EXPECT_EQ(a * b, BigInteger(c.product));
        EXPECT_EQ(a / b, BigInteger(c.quotient));
        EXPECT_EQ(a % b, BigInteger(c.remainder));
    }
}

// Each of these reaches zero with a negative operand or a minus sign involved. A sign left on the
// zero would make it differ from Zero, print as "-0" or sort below Zero.
TEST(BigIntegerArithmetic, ZeroResultsEqualZeroWhateverTheSigns) {
    const BigInteger results[] = {Big("-5") - Big("-5"), Big("-6") % Big("3"), Big("-5") + Big("5"), Big("-0"),
                                  Big("-12") * Big("0"), -BigInteger::Zero,    Big("-3") / Big("7")};
    for (const BigInteger& r : results) {
        EXPECT_EQ(r, BigInteger::Zero);
        EXPECT_EQ(r.ToString(), "0");
        EXPECT_FALSE(r < BigInteger::Zero);
    }
}

TEST(BigIntegerArithmetic, LimbsCarryAndBorrowAtTheBase) {
    const BigInteger carried = BigInteger(65535) + BigInteger::One;
    // 65536 has only 17 significant bits, but the size counts whole limbs, so it goes from 16 to
    // 32.
    EXPECT_EQ(BigInteger::SizeInBinaryDigits(carried), 32);
    EXPECT_EQ(carried.GetHashCode(), 1);  // limbs 0 and 1
    const BigInteger borrowed = BigInteger(65536) - BigInteger::One;
    // The borrow empties the upper limb, which must then be dropped; if it were kept, the size
    // would stay 32.
    EXPECT_EQ(BigInteger::SizeInBinaryDigits(borrowed), 16);
    EXPECT_EQ(borrowed.GetHashCode(), 65535);

    BigInteger n = 65535;
    EXPECT_EQ(++n, BigInteger(65536));
    // The postfix form returns the value from before the step, 65536, while n itself falls back to
    // 65535.
    EXPECT_EQ(n--, BigInteger(65536));
    EXPECT_EQ(n, BigInteger(65535));
    BigInteger z = 0;
    EXPECT_EQ(--z, BigInteger(-1));
}

TEST(BigIntegerArithmetic, DivisionByZeroThrowsWithTheCauseInside) {
    // The zero divisor comes from the constant, from parsing and from a subtraction, so the check
    // has to recognise it however it was made.
    for (const BigInteger& divisor : {BigInteger::Zero, Big("-0"), BigInteger(5) - BigInteger(5)}) {
        for (bool remainder : {false, true}) {
            try {
                const BigInteger r = remainder ? BigInteger(5) % divisor : BigInteger(5) / divisor;
                ADD_FAILURE() << "got " << r.ToString();
            } catch (const BigIntegerException& e) {
                EXPECT_STREQ(e.what(), "Cannot divide by zero.");
                EXPECT_THROW(e.rethrow_nested(), std::domain_error);
            }
        }
    }
}

TEST(BigIntegerArithmetic, LongDivisionCorrectsAnOvershootingTrialDigit) {
    // In base 65536 the top limbs suggest 65536 / 32768 = 2 as the digit, but 2 * (2^47 + 2) is 4
    // more than 2^48. The digit has to be corrected to 1, which leaves 2^47 - 2.
    EXPECT_EQ(PowerOfTwo(48) / (PowerOfTwo(47) + BigInteger::Two), BigInteger::One);
    EXPECT_EQ(PowerOfTwo(48) % (PowerOfTwo(47) + BigInteger::Two), PowerOfTwo(47) - BigInteger::Two);
}

TEST(BigIntegerArithmetic, LongDivisionRebuildsTheDividend) {
    // Divisors of 2 to 60 limbs with every top-limb size, quotients of 1 to 60 limbs.
    std::mt19937_64 random(7);
    auto randomValue = [&](int limbs, int topBits) {
        // The shift leaves at most topBits random bits and the final 1 keeps the top limb from
        // being zero, so the value really has the requested number of limbs. topBits must be 1 to
        // 16, as a shift by 64 is undefined.
        BigInteger v = BigInteger(static_cast<std::int64_t>(random() >> (64 - topBits)) | 1);
        for (int i = 1; i < limbs; ++i)
            v = v * BigInteger(65536) + BigInteger(static_cast<std::int64_t>(random() & 0xFFFF));
        return v;
    };
    for (int i = 0; i < 300; ++i) {
        const BigInteger divisor = randomValue(2 + i % 59, 1 + i % 16);
        const BigInteger quotient = randomValue(1 + i % 60, 1 + (i * 7) % 16);
        // The random value has one limb fewer than the divisor, so the rest stays below it. That
        // makes quotient and rest the only correct answer for the dividend built from them.
        const BigInteger rest = randomValue(1 + i % 59, 1 + (i * 3) % 16) % divisor;
        const BigInteger dividend = quotient * divisor + rest;
        // The generator starts from a fixed seed, so the printed i is enough to find the same
        // operands again.
        ASSERT_EQ(dividend / divisor, quotient) << i;
        ASSERT_EQ(dividend % divisor, rest) << i;
        // Negating the dividend only flips the signs of both results, which would not hold if
        // division rounded down.
        ASSERT_EQ(-dividend / divisor, -quotient) << i;
        ASSERT_EQ(-dividend % divisor, -rest) << i;
    }
}

TEST(BigIntegerCapacity, SumsProductsAndTextsStopAt1280Limbs) {
    const BigInteger top = PowerOfTwo(20479);
    // The order matters: top + top would already be 2^20480 and throw, so the one is taken off
    // first.
    const BigInteger largest = top - BigInteger::One + top;  // 1280 limbs of 65535
    EXPECT_EQ(BigInteger::SizeInBinaryDigits(largest), 20480);
    EXPECT_THROW(largest + BigInteger::One, std::out_of_range);
    // The limit applies to the magnitude, so going further below zero fails just as going above
    // does.
    EXPECT_THROW(-largest - BigInteger::One, std::out_of_range);
    EXPECT_EQ(largest - largest, BigInteger::Zero);

    // A product may use 1280 limbs only when its operands have no more than 1280 between them.
    const BigInteger limbs640 = PowerOfTwo(16 * 639);
    // 2^(16 * 639) occupies 640 limbs, and its square 2^(16 * 1278) occupies 1279.
    EXPECT_EQ(BigInteger::SizeInBinaryDigits(limbs640 * limbs640), 16 * 1279);
    // The operands have 640 and 641 limbs, 1281 together, so this throws although the product
    // itself would fit into 1280.
    EXPECT_THROW(limbs640 * (limbs640 * BigInteger(65536)), std::out_of_range);
    EXPECT_EQ(largest * BigInteger::Zero, BigInteger::Zero);

    // Every value the arithmetic can hold reads back from its text (a saved amount always loads); a text
    // beyond 1280 limbs is refused as out of range, also before a bad character after it.
    EXPECT_EQ(BigInteger(top.ToString()), top);
    EXPECT_EQ(BigInteger(largest.ToString()), largest);
    EXPECT_EQ(BigInteger("-" + largest.ToString()), -largest);
    EXPECT_THROW(BigInteger(largest.ToString() + "0"), std::out_of_range);
    // The largest value has 6166 digits, so 7000 nines are far beyond it.
    EXPECT_THROW(BigInteger(std::string(7000, '9')), std::out_of_range);
    EXPECT_THROW(BigInteger(std::string(7000, '9') + "x"), std::out_of_range);
    // Here the number still fits when the bad character is reached, so the character is what gets
    // reported.
    EXPECT_THROW(BigInteger(largest.ToString() + "x"), BigIntegerException);

    // Quotients and remainders are never larger than the dividend, so they always fit.
    const BigInteger twoLimbs = BigInteger(0xFFFFFFFFLL);
    const BigInteger quotient = largest / twoLimbs;  // limbs 1, 0, 1, 0, ...
    EXPECT_EQ(BigInteger::SizeInBinaryDigits(quotient), 16 * 1279);
    // The 640 limbs of 1 at the even positions add up to 640, which confirms the pattern without
    // reading the limbs.
    EXPECT_EQ(quotient.GetHashCode(), 640);
    EXPECT_EQ(largest % twoLimbs, BigInteger::Zero);
    // largest is a multiple of the divisor, so 5 less leaves the divisor minus 5.
    EXPECT_EQ((largest - BigInteger(5)) % twoLimbs, BigInteger(0xFFFFFFFFLL - 5));
}

TEST(BigIntegerCompare, OrdersBySignThenMagnitude) {
    EXPECT_TRUE(BigInteger(-3) > BigInteger(-5));
    EXPECT_TRUE(BigInteger(0) > BigInteger(-1));
    EXPECT_TRUE(BigInteger(-5) >= BigInteger(-5));
    // Among negative values the one with more digits is the smaller, so the magnitude comparison
    // has to be reversed.
    EXPECT_TRUE(Big("-100000") < Big("-99999"));
    EXPECT_TRUE(Big("100000") > Big("99999"));
    EXPECT_TRUE(Big("-1") < Big("1"));
    EXPECT_EQ(Big("-70000").CompareTo(Big("-70001")), 1);
    EXPECT_EQ(Big("70000").CompareTo(Big("70001")), -1);
    EXPECT_EQ(Big("70000").CompareTo(Big("70000")), 0);
    EXPECT_NE(Big("5"), Big("-5"));
    EXPECT_EQ(Big("123456789123456789").GetHashCode(), (Big("123456789123456788") + BigInteger::One).GetHashCode());
}

TEST(BigIntegerValue, CopiesAndMovesOfWideValuesStayIndependent) {
    BigInteger wide = PowerOfTwo(1000) - BigInteger::One;
    BigInteger copy = wide;
    BigInteger moved = std::move(wide);
    wide = BigInteger(3);
    // Adding one to 2^1000 - 1 carries through all its limbs, so storage shared with the other
    // values would show up in the checks below.
    copy += BigInteger::One;
    EXPECT_EQ(copy, PowerOfTwo(1000));
    EXPECT_EQ(moved + BigInteger::One, PowerOfTwo(1000));
    EXPECT_EQ(wide, BigInteger(3));
    // Self-assignment must not release or clear the limbs before they are read.
    moved = moved;
    EXPECT_EQ(moved, PowerOfTwo(1000) - BigInteger::One);
}

TEST(BigIntegerText, ToStringAndLengthAreExact) {
    EXPECT_EQ(BigInteger::Zero.ToString(), "0");
    EXPECT_EQ(BigInteger::Zero.Length(), 1);
    EXPECT_EQ(BigInteger(-42).ToString(), "-42");
    // Length counts digits only; the minus sign is left out.
    EXPECT_EQ(BigInteger(-42).Length(), 2);
    // The widths lie on both sides of 64 and 128 bits, where a conversion that works in larger
    // pieces could lose a carry or leading zeros.
    for (int bits : {63, 64, 65, 100, 127, 128, 129, 1000, 5000}) {
        const std::string expected = PowerOfTwoText(bits);
        EXPECT_EQ(PowerOfTwo(bits).ToString(), expected) << bits;
        EXPECT_EQ((-PowerOfTwo(bits)).ToString(), "-" + expected) << bits;
        EXPECT_EQ(PowerOfTwo(bits).Length(), static_cast<std::int32_t>(expected.size())) << bits;
        EXPECT_EQ(Big(expected), PowerOfTwo(bits)) << bits;
    }
    const std::string nines(6000, '9');
    EXPECT_EQ(Big(nines).ToString(), nines);
    EXPECT_EQ((Big(nines) + BigInteger::One).ToString(), "1" + std::string(6000, '0'));
}

TEST(BigIntegerText, ToIntFailsOutside32Bits) {
    EXPECT_EQ(Big("2147483647").ToInt(), 2147483647);
    // Written as a subtraction because 2147483648 does not fit into a 32-bit int before the minus
    // is applied.
    EXPECT_EQ(Big("-2147483648").ToInt(), -2147483647 - 1);
    EXPECT_EQ(Big("-17").ToInt(), -17);
    for (const char* text : {"2147483648", "-2147483649", "123456789012345678901"})
        EXPECT_THROW(Big(text).ToInt(), std::overflow_error) << text;
}

TEST(BigIntegerDisplay, TwoDecimalsAndASuffixPerThreeDigits) {
    struct Case {
        std::string value;
        const char* text;
    };
    // Halves round up, so 1005 gives 1.01k and 1004 gives 1.00k. Rounding happens once: 1234999
    // would wrongly become 1.24m if it were first rounded to 1.235. The suffix is chosen before
    // rounding, so 999999 shows 1000.00k, not 1.00m. From 46 digits on the text is "full".
    const Case cases[] = {
        {"0", "0"},
        {"999", "999"},
        {"1000", "1.00k"},
        {"1005", "1.01k"},
        {"1004", "1.00k"},
        {"1234", "1.23k"},
        {"12345", "12.35k"},
        {"999999", "1000.00k"},
        {"1000000", "1.00m"},
        {"1234567", "1.23m"},
        {"1234999", "1.23m"},
        {"1" + std::string(9, '0'), "1.00b"},
        {"1" + std::string(12, '0'), "1.00t"},
        {"1" + std::string(15, '0'), "1.00aa"},
        {"1" + std::string(18, '0'), "1.00ad"},
        {"1" + std::string(21, '0'), "1.00ag"},
        {"1" + std::string(24, '0'), "1.00ab"},
        {"1" + std::string(27, '0'), "1.00ac"},
        {"1" + std::string(30, '0'), "1.00af"},
        {"1" + std::string(33, '0'), "1.00av"},
        {"1" + std::string(36, '0'), "1.00ax"},
        {"1" + std::string(39, '0'), "1.00az"},
        {"1" + std::string(42, '0'), "1.00ba"},
        {std::string(45, '9'), "1000.00ba"},
        {"1" + std::string(45, '0'), "full"},
        {"1427247692705959881058285969449495136382746624", "full"},  // 2^150
        {"1427247692705959881058285969449495136382746623", "full"},
        {"-1234", "-1.23k"},
        {"-999", "-999"},
    };
    for (const Case& c : cases) EXPECT_EQ(Big(c.value).CustomString(), c.text) << c.value;
    EXPECT_EQ(PowerOfTwo(2000).CustomString(), "full");
}

TEST(BigIntegerDisplay, DivideFloatLessOneForBars) {
    EXPECT_FLOAT_EQ(BigInteger(1).DivideFloatLessOne(BigInteger(4)), 0.25f);
    EXPECT_FLOAT_EQ(Big("123456789012345678901234").DivideFloatLessOne(Big("987654321098765432109876")),
                    0.12499999886093750001f);
    // For a divisor this long the lowest 26 digits of both numbers are dropped before dividing,
    // leaving 12 and 4800. The result is therefore 0.0025, not the exact ratio of about 0.00266.
    EXPECT_FLOAT_EQ(Big("12" + std::string(26, '7')).DivideFloatLessOne(Big("4800" + std::string(26, '3'))),
                    12.0f / 4800.0f);
    // With the same 26 digits dropped nothing is left of the dividend, so the true ratio of 0.0009
    // becomes exactly 0.
    EXPECT_EQ(Big("9" + std::string(25, '0')).DivideFloatLessOne(Big("1" + std::string(29, '0'))), 0.0f);
    EXPECT_THROW(BigInteger(1).DivideFloatLessOne(BigInteger::Zero), std::domain_error);
}

}  // namespace
}  // namespace Quillory
