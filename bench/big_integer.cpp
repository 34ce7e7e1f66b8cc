// BigInteger against GMP's mpz on game-sized values (1, 15, 30 and 45 digits) and large ones (1,000 and
// 6,000 digits). The argument is the digit count N: add, subtract and compare take two N-digit values
// (compare: equal but for the last digit, the slowest case), multiply two of N/2 digits (the product has
// N digits, so 6,000 stays within BigInteger's capacity), divide N digits by N/2, and ToString and
// CustomString one N-digit value.
#include <cstdint>
#include <random>
#include <string>

#include <benchmark/benchmark.h>
#include <gmpxx.h>

#include "game/core/big_integer.h"

namespace {

using Quillory::BigInteger;

// Picks both the operands in OperandTexts and the timed loop in Ours and Gmp. A new value needs a
// case in each of those two switches, or no loop runs for it.
enum class Op { Add, Subtract, Multiply, Divide, Compare, ToString, CustomString };

// The same seed gives the same digits on each run, so Ours and Gmp work on equal operands. The
// count must be at least 1, as the first character is written unconditionally.
std::string RandomDigits(int count, std::uint32_t seed) {
    std::mt19937 random(seed);
    std::string digits(static_cast<std::size_t>(count), '0');
    for (char& c : digits) c = static_cast<char>('0' + random() % 10);
    // The first digit is drawn again from 1 to 9: a leading zero would make the number shorter
    // than count digits, and a divisor of one digit could be zero.
    digits[0] = static_cast<char>('1' + random() % 9);
    return digits;
}

// The texts of the two operands for an operation at N digits.
std::pair<std::string, std::string> OperandTexts(Op op, int n) {
    // Rounded up, so that N = 1 still gives one digit; N = 15 gives 8.
    const int half = (n + 1) / 2;
    switch (op) {
    case Op::Multiply: return {RandomDigits(half, 1), RandomDigits(half, 2)};
    case Op::Divide: return {RandomDigits(n, 1), RandomDigits(half, 2)};
    case Op::Compare: {
        std::string a = RandomDigits(n, 1);
        std::string b = a;
        // Changes the last digit without a carry, so the length and all digits before it stay
        // equal: 4 becomes 5, and 9 becomes 8.
        b.back() = b.back() == '9' ? '8' : static_cast<char>(b.back() + 1);
        return {a, b};
    }
    // ToString and CustomString come here too and use just the first text.
    default: return {RandomDigits(n, 1), RandomDigits(n, 2)};
    }
}

// GMP's counterpart of CustomString: the same rules applied to mpz's decimal text.
std::string GmpDisplay(const mpz_class& v) {
    static const char* const kSuffixes[] = {"k",  "m",  "b",  "t",  "aa", "ad", "ag",
                                            "ab", "ac", "af", "av", "ax", "az", "ba"};
    // For base 10 mpz_sizeinbase is exact or one too high, so above 46 means at least 46 digits.
    // This spares large values the costly conversion to text; a result of 46 may still be 45
    // digits, which the check on n settles.
    if (mpz_sizeinbase(v.get_mpz_t(), 10) > 46) return "full";
    const std::string s = v.get_str();
    const int n = static_cast<int>(s.size());
    if (n <= 3) return s;
    if (n > 45) return "full";
    // The suffix number, from 1: 4 to 6 digits give 1 (k), 7 to 9 give 2 (m), and 45 give 14, the
    // last suffix.
    const int group = (n - 1) / 3;
    // Keeps the top 4 to 6 digits, which count thousandths of the suffix's unit: 1234567 has group
    // 2 and lead 1234.
    const int lead = std::stoi(s.substr(0, static_cast<std::size_t>(n - 3 * (group - 1))));
    // Rounds half up to hundredths: 1234 becomes 123, shown as 1.23m, and 1235 becomes 124.
    const int hundredths = (lead + 5) / 10;
    const int fraction = hundredths % 100;
    // Both decimals are written one by one to keep a zero in front: 105 hundredths give 1.05.
    return std::to_string(hundredths / 100) + "." + static_cast<char>('0' + fraction / 10) +
           static_cast<char>('0' + fraction % 10) + kSuffixes[group - 1];
}

// The operands are parsed before the loops and the switch stands outside them, so just the
// operation and its result's lifetime are timed. DoNotOptimize keeps the compiler from removing
// the unused results.
void Ours(benchmark::State& state, Op op) {
    const auto [textA, textB] = OperandTexts(op, static_cast<int>(state.range(0)));
    const BigInteger a(textA);
    const BigInteger b(textB);
    switch (op) {
    case Op::Add:
        for (auto _ : state) benchmark::DoNotOptimize(a + b);
        break;
    case Op::Subtract:
        for (auto _ : state) benchmark::DoNotOptimize(a - b);
        break;
    case Op::Multiply:
        for (auto _ : state) benchmark::DoNotOptimize(a * b);
        break;
    case Op::Divide:
        for (auto _ : state) benchmark::DoNotOptimize(a / b);
        break;
    case Op::Compare:
        for (auto _ : state) benchmark::DoNotOptimize(a < b);
        break;
    case Op::ToString:
        for (auto _ : state) benchmark::DoNotOptimize(a.ToString());
        break;
    case Op::CustomString:
        for (auto _ : state) benchmark::DoNotOptimize(a.CustomString());
        break;
    }
}

void Gmp(benchmark::State& state, Op op) {
    const auto [textA, textB] = OperandTexts(op, static_cast<int>(state.range(0)));
    const mpz_class a(textA, 10);
    const mpz_class b(textB, 10);
    // Reused by every pass of the arithmetic loops, so its storage is not allocated anew each
    // time.
    mpz_class r;
    switch (op) {
    case Op::Add:
        for (auto _ : state) {
            mpz_add(r.get_mpz_t(), a.get_mpz_t(), b.get_mpz_t());
            benchmark::DoNotOptimize(r);
        }
        break;
    case Op::Subtract:
        for (auto _ : state) {
            mpz_sub(r.get_mpz_t(), a.get_mpz_t(), b.get_mpz_t());
            benchmark::DoNotOptimize(r);
        }
        break;
    case Op::Multiply:
        for (auto _ : state) {
            mpz_mul(r.get_mpz_t(), a.get_mpz_t(), b.get_mpz_t());
            benchmark::DoNotOptimize(r);
        }
        break;
    case Op::Divide:
        for (auto _ : state) {
            // Gives the quotient truncated toward zero, without computing a remainder for the
            // caller.
            mpz_tdiv_q(r.get_mpz_t(), a.get_mpz_t(), b.get_mpz_t());
            benchmark::DoNotOptimize(r);
        }
        break;
    case Op::Compare:
        for (auto _ : state) benchmark::DoNotOptimize(a < b);
        break;
    case Op::ToString:
        for (auto _ : state) benchmark::DoNotOptimize(a.get_str());
        break;
    case Op::CustomString:
        for (auto _ : state) benchmark::DoNotOptimize(GmpDisplay(a));
        break;
    }
}

void Sizes(benchmark::internal::Benchmark* b) {
    // At 1,000 and 6,000 digits GmpDisplay returns at its size check, so those CustomString runs
    // time no formatting.
    for (int digits : {1, 15, 30, 45, 1000, 6000}) b->Arg(digits);
}

// Each operation is registered for both libraries in turn, so the results to compare stand next to
// each other.
BENCHMARK_CAPTURE(Ours, Add, Op::Add)->Apply(Sizes);
BENCHMARK_CAPTURE(Gmp, Add, Op::Add)->Apply(Sizes);
BENCHMARK_CAPTURE(Ours, Subtract, Op::Subtract)->Apply(Sizes);
BENCHMARK_CAPTURE(Gmp, Subtract, Op::Subtract)->Apply(Sizes);
BENCHMARK_CAPTURE(Ours, Multiply, Op::Multiply)->Apply(Sizes);
BENCHMARK_CAPTURE(Gmp, Multiply, Op::Multiply)->Apply(Sizes);
BENCHMARK_CAPTURE(Ours, Divide, Op::Divide)->Apply(Sizes);
BENCHMARK_CAPTURE(Gmp, Divide, Op::Divide)->Apply(Sizes);
BENCHMARK_CAPTURE(Ours, Compare, Op::Compare)->Apply(Sizes);
BENCHMARK_CAPTURE(Gmp, Compare, Op::Compare)->Apply(Sizes);
BENCHMARK_CAPTURE(Ours, ToString, Op::ToString)->Apply(Sizes);
BENCHMARK_CAPTURE(Gmp, ToString, Op::ToString)->Apply(Sizes);
BENCHMARK_CAPTURE(Ours, CustomString, Op::CustomString)->Apply(Sizes);
BENCHMARK_CAPTURE(Gmp, CustomString, Op::CustomString)->Apply(Sizes);

}  // namespace

BENCHMARK_MAIN();
