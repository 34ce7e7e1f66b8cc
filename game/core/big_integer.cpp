// BigInteger arithmetic, comparison, parsing and text. Limbs are base 65536; sums use 32-bit and products
// 64-bit accumulators, division is schoolbook long division with a normalised divisor, and decimal
// conversion works in chunks of nine digits (base 10^9) over 32-bit words.
#include "game/core/big_integer.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

namespace Quillory {

// Keeps each number as a sign and a magnitude in little-endian limbs, inline when short and on the
// heap when long. The operators settle signs and zero cases, then call the magnitude routines,
// which ignore signs and build their result in fresh storage. Results pass through Trim and
// WithSign, which keep one form per value: no leading zero limbs and no negative zero; comparison,
// equality and hashing depend on that. These constants are constant-initialised, so other static
// initialisers can already use them.
constinit const BigInteger BigInteger::Zero{0};
constinit const BigInteger BigInteger::One{1};
constinit const BigInteger BigInteger::Two{2};
constinit const BigInteger BigInteger::Ten{10};

namespace {

constexpr std::uint32_t kLimbBits = 16;
constexpr std::uint32_t kLimbMask = 0xFFFF;
// The largest power of ten that fits in 32 bits, so a chunk always fits in one word.
constexpr std::uint32_t kChunkBase = 1'000'000'000;  // nine decimal digits
constexpr int kChunkDigits = 9;
// The limit is written out as text, so it has to be edited together with MaxSize.
constexpr const char* kCapacityMessage = "BigInteger exceeds its capacity of 1280 limbs.";

[[noreturn]] void ThrowCapacity() { throw std::out_of_range(kCapacityMessage); }

// Unlike std::isspace this ignores the locale and accepts negative char values.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

// Number of base-65536 limbs of the value held in words, 1 for zero.
std::int32_t LimbCount(const std::vector<std::uint32_t>& words) {
    std::size_t n = words.size();
    while (n > 1 && words[n - 1] == 0) --n;
    if (n == 0) return 1;
    // Two limbs per word, less one when the top word's upper half is empty: words {0, 1} hold
    // 65536 squared and give 4 - 1 = 3 limbs.
    return static_cast<std::int32_t>(2 * n - (words[n - 1] <= kLimbMask ? 1 : 0));
}

// words = words * factor + addend.
void MultiplyAdd(std::vector<std::uint32_t>& words, std::uint32_t factor, std::uint32_t addend) {
    std::uint64_t carry = addend;
    for (std::uint32_t& w : words) {
        // Cannot overflow: (2^32 - 1) * (2^32 - 1) plus a carry of at most 2^32 - 1 stays below
        // 2^64. For the same reason one extra word at the end is enough.
        std::uint64_t t = std::uint64_t{w} * factor + carry;
        w = static_cast<std::uint32_t>(t);
        carry = t >> 32;
    }
    if (carry != 0) words.push_back(static_cast<std::uint32_t>(carry));
}

// Expects at most nine characters, all of them digits; 999,999,999 still fits, while longer input
// could wrap.
std::uint32_t ChunkValue(std::string_view digits) {
    std::uint32_t v = 0;
    for (char c : digits) v = v * 10 + static_cast<std::uint32_t>(c - '0');
    return v;
}

}  // namespace

// ---- storage --------------------------------------------------------------------------------------

BigInteger BigInteger::WithLimbs(std::int32_t size) {
    BigInteger r;
    if (size > kInlineLimbs) {
        // The trailing parentheses zero-fill the block. m_Capacity is set only on this path,
        // because a capacity of 0 means the limbs are inline.
        r.m_Heap = new std::uint16_t[static_cast<std::size_t>(size)]();
        r.m_Capacity = size;
    }
    r.m_Size = size;
    return r;
}

BigInteger::BigInteger(const BigInteger& other) : m_Size(1), m_Capacity(0), m_Sign(other.m_Sign), m_Inline{} {
    // Storage is chosen by the source's size, and the new block has no spare room. The capacity
    // must be set before the copy below, since Limbs() picks the storage from it.
    if (other.m_Size > kInlineLimbs) {
        m_Heap = new std::uint16_t[static_cast<std::size_t>(other.m_Size)];
        m_Capacity = other.m_Size;
    }
    std::memcpy(Limbs(), other.Limbs(), sizeof(std::uint16_t) * static_cast<std::size_t>(other.m_Size));
    m_Size = other.m_Size;
}

// Starting from a default value gives the assignment a valid object with no heap block to release.
BigInteger::BigInteger(BigInteger&& other) noexcept : BigInteger() { *this = std::move(other); }

BigInteger& BigInteger::operator=(const BigInteger& other) {
    // The copy is completed in a temporary before anything here changes, so a failed allocation
    // leaves this value as it was.
    if (this != &other) *this = BigInteger(other);
    return *this;
}

BigInteger& BigInteger::operator=(BigInteger&& other) noexcept {
    // Without this test a self-move would free the very block it is about to take.
    if (this != &other) {
        ReleaseHeap();
        m_Size = other.m_Size;
        m_Capacity = other.m_Capacity;
        m_Sign = other.m_Sign;
        if (other.IsInline()) {
            std::memcpy(m_Inline, other.m_Inline, sizeof(m_Inline));
        } else {
            m_Heap = other.m_Heap;
            // The block now belongs to this object, so the source becomes an inline zero and will
            // not free it. An inline source keeps its value instead, so callers shouldn't count on
            // either state after a move.
            other.m_Capacity = 0;
            other.m_Inline[0] = 0;
            other.m_Size = 1;
            other.m_Sign = Sign::Positive;
        }
    }
    return *this;
}

// Brings a raw result into the single form the other methods expect: the top limb is nonzero
// unless the value is zero, zero is positive, and a value that fits inline does not stay on the
// heap.
void BigInteger::Trim() noexcept {
    std::uint16_t* limbs = Limbs();
    while (m_Size > 1 && limbs[m_Size - 1] == 0) --m_Size;
    if (IsZero()) m_Sign = Sign::Positive;
    if (!IsInline() && m_Size <= kInlineLimbs) {
        // The pointer is saved before m_Inline is written, so the copy and the delete still reach
        // the old block even where the two fields share storage.
        std::uint16_t* heap = m_Heap;
        std::memcpy(m_Inline, heap, sizeof(std::uint16_t) * static_cast<std::size_t>(m_Size));
        delete[] heap;
        m_Capacity = 0;
    }
}

BigInteger BigInteger::WithSign(Sign sign) && {
    // Zero ignores the requested sign. Equals and CompareTo look at signs first, so a negative
    // zero would differ from Zero.
    m_Sign = IsZero() ? Sign::Positive : sign;
    return std::move(*this);
}

// ---- parsing --------------------------------------------------------------------------------------

BigInteger::BigInteger(std::string_view numberString) : BigInteger() {
    std::string_view s = numberString;
    while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
    // The fraction is cut off unread, so "12.9" gives 12. A dot in first place is kept and makes
    // the text invalid: ".5" is refused.
    if (std::size_t dot = s.find('.'); dot != std::string_view::npos && dot >= 1) s = s.substr(0, dot);

    const bool negative = !s.empty() && s.front() == '-';
    const std::size_t start = negative ? 1 : 0;
    std::size_t bad = start;
    while (bad < s.size() && s[bad] >= '0' && s[bad] <= '9') ++bad;
    // May be empty: blank text or a lone "-" leaves no digits and reads as zero. A leading "+" is
    // not a digit and is refused below.
    const std::string_view digits = s.substr(start, bad - start);

    // The digits are taken in chunks of nine. The running value only grows, so a text beyond the capacity is
    // refused as soon as the value passes MaxSize limbs; every value the arithmetic can hold reads back.
    std::vector<std::uint32_t> words{0};
    std::size_t pos = 0;
    // The odd-sized chunk goes first so that each later one has nine digits and can use the same
    // factor: "12345678901" splits into "12" and "345678901", giving 12 * 10^9 + 345678901.
    std::size_t first = digits.size() % kChunkDigits;
    if (first == 0) first = kChunkDigits;
    while (pos < digits.size()) {
        const std::size_t len = pos == 0 ? first : kChunkDigits;
        MultiplyAdd(words, pos == 0 ? 1 : kChunkBase, ChunkValue(digits.substr(pos, len)));
        pos += len;
        if (LimbCount(words) > MaxSize) ThrowCapacity();
    }
    // Checked after the digits, so a text that is both too long and malformed reports the capacity
    // error.
    if (bad < s.size()) throw BigIntegerException("Invalid numeric string.");

    BigInteger r = WithLimbs(LimbCount(words));
    std::uint16_t* limbs = r.Limbs();
    // Each word yields its low half, then its high half: 70000 becomes limbs 4464 and 1.
    for (std::int32_t i = 0; i < r.m_Size; ++i)
        limbs[i] = static_cast<std::uint16_t>(words[i / 2] >> (kLimbBits * (i % 2)));
    r.Trim();
    *this = std::move(r).WithSign(negative ? Sign::Negative : Sign::Positive);
}

// ---- magnitude routines ---------------------------------------------------------------------------

int BigInteger::CompareMagnitudes(const BigInteger& a, const BigInteger& b) noexcept {
    // Sizes alone decide here because trimmed values have no leading zero limbs.
    if (a.m_Size != b.m_Size) return a.m_Size > b.m_Size ? 1 : -1;
    const std::uint16_t* x = a.Limbs();
    const std::uint16_t* y = b.Limbs();
    for (std::int32_t i = a.m_Size - 1; i >= 0; --i)
        if (x[i] != y[i]) return x[i] > y[i] ? 1 : -1;
    return 0;
}

BigInteger BigInteger::AddMagnitudes(const BigInteger& a, const BigInteger& b) {
    const BigInteger& big = a.m_Size >= b.m_Size ? a : b;
    const BigInteger& small = a.m_Size >= b.m_Size ? b : a;
    const std::uint16_t* x = big.Limbs();
    const std::uint16_t* y = small.Limbs();
    // One extra limb takes the final carry; Trim drops it when it stays zero.
    BigInteger r = WithLimbs(big.m_Size + 1);
    std::uint16_t* z = r.Limbs();
    std::uint32_t carry = 0;
    std::int32_t i = 0;
    for (; i < small.m_Size; ++i) {
        const std::uint32_t t = std::uint32_t{x[i]} + y[i] + carry;
        z[i] = static_cast<std::uint16_t>(t & kLimbMask);
        carry = t >> kLimbBits;
    }
    for (; i < big.m_Size; ++i) {
        const std::uint32_t t = std::uint32_t{x[i]} + carry;
        z[i] = static_cast<std::uint16_t>(t & kLimbMask);
        carry = t >> kLimbBits;
    }
    // At full size only a real carry is refused, so a sum that still fits in MaxSize limbs
    // succeeds.
    if (carry != 0 && big.m_Size == MaxSize) ThrowCapacity();
    z[big.m_Size] = static_cast<std::uint16_t>(carry);
    r.Trim();
    return r;
}

// Requires |a| >= |b|; otherwise the last borrow would be lost and the result wrong. Callers
// compare first and swap the operands if needed.
BigInteger BigInteger::SubtractMagnitudes(const BigInteger& a, const BigInteger& b) {
    BigInteger r = WithLimbs(a.m_Size);
    const std::uint16_t* x = a.Limbs();
    const std::uint16_t* y = b.Limbs();
    std::uint16_t* z = r.Limbs();
    std::int32_t borrow = 0;
    for (std::int32_t i = 0; i < a.m_Size; ++i) {
        std::int32_t t = std::int32_t{x[i]} - (i < b.m_Size ? std::int32_t{y[i]} : 0) - borrow;
        borrow = t < 0 ? 1 : 0;
        // A negative difference borrows 65536 from the next limb: 65536 - 1 gives -1 + 65536 =
        // 65535 in the low limb, then 1 - 0 - 1 = 0 above it.
        z[i] = static_cast<std::uint16_t>(t + (borrow << kLimbBits));
    }
    r.Trim();
    return r;
}

BigInteger BigInteger::MultiplyMagnitudes(const BigInteger& a, const BigInteger& b) {
    // The product is built in size(a) + size(b) limbs; the capacity counts them all even when the top
    // one stays zero.
    const std::int32_t size = a.m_Size + b.m_Size;
    if (size - 1 >= MaxSize) ThrowCapacity();
    const std::uint16_t* x = a.Limbs();
    const std::uint16_t* y = b.Limbs();
    // Column sums of partial products, then one carry pass. A column holds at most 1280 products of
    // 32 bits, far below 2^64.
    std::array<std::uint64_t, 2 * kInlineLimbs> small{};
    std::vector<std::uint64_t> large;
    std::uint64_t* columns = small.data();
    // Two inline operands fit the stack buffer, so short products need no heap block for their
    // columns.
    if (size > static_cast<std::int32_t>(small.size())) {
        large.assign(static_cast<std::size_t>(size), 0);
        columns = large.data();
    }
    for (std::int32_t i = 0; i < a.m_Size; ++i) {
        const std::uint64_t xi = x[i];
        if (xi == 0) continue;
        std::uint64_t* column = columns + i;
        for (std::int32_t j = 0; j < b.m_Size; ++j) column[j] += xi * y[j];
    }
    BigInteger r = WithLimbs(size);
    std::uint16_t* z = r.Limbs();
    std::uint64_t carry = 0;
    for (std::int32_t i = 0; i < size; ++i) {
        std::uint64_t t = columns[i] + carry;
        z[i] = static_cast<std::uint16_t>(t & kLimbMask);
        carry = t >> kLimbBits;
    }
    r.Trim();
    return r;
}

// Requires a nonzero b and |a| >= |b|, which the operators ensure beforehand. Either output may be
// null. The signs are left to the caller.
void BigInteger::DivideMagnitudes(const BigInteger& a, const BigInteger& b, BigInteger* quotient,
                                  BigInteger* remainder) {
    const std::int32_t n = a.m_Size;
    const std::int32_t m = b.m_Size;
    const std::uint16_t* x = a.Limbs();
    const std::uint16_t* y = b.Limbs();

    // A one-limb divisor needs its own path because the general one reads the divisor's top two
    // limbs. The remainder stays below d, so t fits 32 bits and each quotient digit fits one limb:
    // 70000 / 10 takes t = 1, then t = 70000, giving 7000.
    if (m == 1) {
        const std::uint32_t d = y[0];
        BigInteger q = WithLimbs(n);
        std::uint16_t* qz = q.Limbs();
        std::uint32_t r = 0;
        for (std::int32_t i = n - 1; i >= 0; --i) {
            const std::uint32_t t = (r << kLimbBits) | x[i];
            qz[i] = static_cast<std::uint16_t>(t / d);
            r = t % d;
        }
        q.Trim();
        if (quotient) *quotient = std::move(q);
        if (remainder) *remainder = BigInteger(std::int64_t{r});
        return;
    }

    // Normalise so the divisor's top limb has its high bit set; then the trial digit from the top three
    // limbs of the window over the top two of the divisor is exact or one too large.
    int shift = 0;
    while ((static_cast<std::uint32_t>(y[m - 1]) << shift & 0x8000u) == 0) ++shift;
    std::vector<std::uint16_t> d(static_cast<std::size_t>(m));
    // The extra limb catches the bits that the shift pushes out of the dividend's top.
    std::vector<std::uint16_t> r(static_cast<std::size_t>(n) + 1);
    {
        std::uint32_t carry = 0;
        for (std::int32_t i = 0; i < m; ++i) {
            const std::uint32_t t = (std::uint32_t{y[i]} << shift) | carry;
            d[i] = static_cast<std::uint16_t>(t & kLimbMask);
            carry = t >> kLimbBits;
        }
        carry = 0;
        for (std::int32_t i = 0; i < n; ++i) {
            const std::uint32_t t = (std::uint32_t{x[i]} << shift) | carry;
            r[i] = static_cast<std::uint16_t>(t & kLimbMask);
            carry = t >> kLimbBits;
        }
        r[n] = static_cast<std::uint16_t>(carry);
    }

    BigInteger q = WithLimbs(n - m + 1);
    std::uint16_t* qz = q.Limbs();
    const std::uint64_t top = (std::uint64_t{d[m - 1]} << kLimbBits) | d[m - 2];
    for (std::int32_t k = n - m; k >= 0; --k) {
        const std::uint64_t window =
            (std::uint64_t{r[k + m]} << (2 * kLimbBits)) | (std::uint64_t{r[k + m - 1]} << kLimbBits) | r[k + m - 2];
        // The estimate can exceed the largest limb value, so it is capped before use.
        std::uint64_t digit = std::min<std::uint64_t>(window / top, kLimbMask);

        // Window -= digit * divisor.
        std::int64_t borrow = 0;
        std::uint64_t carry = 0;
        for (std::int32_t i = 0; i < m; ++i) {
            const std::uint64_t p = digit * d[i] + carry;
            carry = p >> kLimbBits;
            const std::int64_t t = std::int64_t{r[k + i]} - static_cast<std::int64_t>(p & kLimbMask) - borrow;
            borrow = t < 0 ? 1 : 0;
            r[k + i] = static_cast<std::uint16_t>(t + (borrow << kLimbBits));
        }
        const std::int64_t t = std::int64_t{r[k + m]} - static_cast<std::int64_t>(carry) - borrow;
        r[k + m] = static_cast<std::uint16_t>(t & kLimbMask);
        // A negative top means too much was subtracted. The limb was stored wrapped, and the carry
        // from adding the divisor back cancels that wrap.
        if (t < 0) {
            // The trial digit was one too large: add the divisor back once.
            --digit;
            std::uint32_t c = 0;
            for (std::int32_t i = 0; i < m; ++i) {
                const std::uint32_t s = std::uint32_t{r[k + i]} + d[i] + c;
                r[k + i] = static_cast<std::uint16_t>(s & kLimbMask);
                c = s >> kLimbBits;
            }
            r[k + m] = static_cast<std::uint16_t>(r[k + m] + c);
        }
        qz[k] = static_cast<std::uint16_t>(digit);
    }
    q.Trim();
    if (quotient) *quotient = std::move(q);
    // What is left in r is the remainder times 2^shift, so it is shifted back. Each limb takes its
    // upper bits from its neighbour; at the last one r[m] is already zero.
    if (remainder) {
        BigInteger rest = WithLimbs(m);
        std::uint16_t* rz = rest.Limbs();
        for (std::int32_t i = 0; i < m; ++i) {
            const std::uint32_t pairBits = (std::uint32_t{r[i + 1]} << kLimbBits) | r[i];
            rz[i] = static_cast<std::uint16_t>(pairBits >> shift);
        }
        rest.Trim();
        *remainder = std::move(rest);
    }
}

void BigInteger::ThrowDivideByZero() {
    try {
        throw std::domain_error("Attempted to divide by zero.");
    } catch (const std::domain_error&) {
        // Thrown from inside the handler, so callers of / and % receive this type rather than
        // std::domain_error.
        throw BigIntegerException("Cannot divide by zero.");
    }
}

// ---- operators ------------------------------------------------------------------------------------

BigInteger operator+(const BigInteger& a, const BigInteger& b) {
    // Equal signs add. Otherwise the smaller magnitude is taken from the larger, whose sign wins:
    // 5 + (-8) gives 8 - 5 with b's sign, -3.
    if (a.m_Sign == b.m_Sign) return BigInteger::AddMagnitudes(a, b).WithSign(a.m_Sign);
    const int c = BigInteger::CompareMagnitudes(a, b);
    if (c == 0) return BigInteger::Zero;
    return c > 0 ? BigInteger::SubtractMagnitudes(a, b).WithSign(a.m_Sign)
                 : BigInteger::SubtractMagnitudes(b, a).WithSign(b.m_Sign);
}

BigInteger operator-(const BigInteger& a, const BigInteger& b) {
    if (a.m_Sign != b.m_Sign) return BigInteger::AddMagnitudes(a, b).WithSign(a.m_Sign);
    const int c = BigInteger::CompareMagnitudes(a, b);
    if (c == 0) return BigInteger::Zero;
    // With equal signs and |b| larger the result lies on the other side of zero: 3 - 8 gives -5
    // and -3 - (-8) gives 5.
    const Sign flipped = a.m_Sign == Sign::Positive ? Sign::Negative : Sign::Positive;
    return c > 0 ? BigInteger::SubtractMagnitudes(a, b).WithSign(a.m_Sign)
                 : BigInteger::SubtractMagnitudes(b, a).WithSign(flipped);
}

BigInteger operator*(const BigInteger& a, const BigInteger& b) {
    // Also spares zero the capacity check, which would count 1280 + 1 limbs for zero times a
    // full-size value.
    if (a.IsZero() || b.IsZero()) return BigInteger::Zero;
    return BigInteger::MultiplyMagnitudes(a, b).WithSign(a.m_Sign == b.m_Sign ? Sign::Positive : Sign::Negative);
}

BigInteger operator/(const BigInteger& a, const BigInteger& b) {
    if (b.IsZero()) BigInteger::ThrowDivideByZero();
    // Division truncates toward zero: -7 / 2 is -3, and a smaller dividend gives 0.
    if (BigInteger::CompareMagnitudes(a, b) < 0) return BigInteger::Zero;
    BigInteger q;
    BigInteger::DivideMagnitudes(a, b, &q, nullptr);
    return std::move(q).WithSign(a.m_Sign == b.m_Sign ? Sign::Positive : Sign::Negative);
}

BigInteger operator%(const BigInteger& a, const BigInteger& b) {
    if (b.IsZero()) BigInteger::ThrowDivideByZero();
    // The remainder takes the dividend's sign, so a equals (a / b) * b + a % b: -7 % 2 is -1.
    if (BigInteger::CompareMagnitudes(a, b) < 0) return a;
    BigInteger r;
    BigInteger::DivideMagnitudes(a, b, nullptr, &r);
    return std::move(r).WithSign(a.m_Sign);
}

BigInteger BigInteger::operator-() const { return Opposite(*this); }

BigInteger BigInteger::operator++(int) {
    BigInteger before = *this;
    ++*this;
    return before;
}

BigInteger BigInteger::operator--(int) {
    BigInteger before = *this;
    --*this;
    return before;
}

std::strong_ordering operator<=>(const BigInteger& a, const BigInteger& b) noexcept { return a.CompareTo(b) <=> 0; }

BigInteger BigInteger::Abs(const BigInteger& n) { return BigInteger(n).WithSign(Sign::Positive); }

BigInteger BigInteger::Opposite(const BigInteger& n) {
    return BigInteger(n).WithSign(n.m_Sign == Sign::Positive ? Sign::Negative : Sign::Positive);
}

// Counts whole limbs, so 1 and 65535 give the same result.
std::int32_t BigInteger::SizeInBinaryDigits(const BigInteger& n) noexcept { return n.m_Size * RatioToBinaryDigits; }

bool BigInteger::Equals(const BigInteger& other) const noexcept {
    return m_Sign == other.m_Sign && CompareMagnitudes(*this, other) == 0;
}

std::int32_t BigInteger::GetHashCode() const noexcept {
    const std::uint16_t* limbs = Limbs();
    std::int32_t sum = 0;
    for (std::int32_t i = 0; i < m_Size; ++i) sum += limbs[i];
    // Equal values hash alike because both are trimmed. The sign is left out, so n and -n collide,
    // and the sum of 1280 limbs still fits 32 bits.
    return sum;
}

std::int32_t BigInteger::CompareTo(const BigInteger& other) const noexcept {
    if (m_Sign != other.m_Sign) return m_Sign == Sign::Positive ? 1 : -1;
    const int c = CompareMagnitudes(*this, other);
    // Between two negatives the larger magnitude is the smaller number, hence the reversal.
    return m_Sign == Sign::Positive ? c : -c;
}

// ---- text -----------------------------------------------------------------------------------------

std::string BigInteger::MagnitudeDigits() const {
    const std::uint16_t* limbs = Limbs();
    char buffer[20];
    // Four limbs fill 64 bits, whose largest value has 20 digits, just the size of the buffer.
    if (m_Size <= 4) {
        std::uint64_t v = 0;
        for (std::int32_t i = m_Size - 1; i >= 0; --i) v = (v << kLimbBits) | limbs[i];
        return std::string(buffer, std::to_chars(buffer, buffer + sizeof buffer, v).ptr);
    }
    // Repeated division by 10^9 gives the nine-digit chunks from the least significant. Both buffers
    // fit on the stack: at most 640 words and 686 chunks.
    std::array<std::uint32_t, (MaxSize + 1) / 2> words;
    std::size_t wordCount = static_cast<std::size_t>(m_Size + 1) / 2;
    for (std::size_t i = 0; i < wordCount; ++i) {
        const std::int32_t high = 2 * static_cast<std::int32_t>(i) + 1;
        words[i] = limbs[2 * i] | (high < m_Size ? std::uint32_t{limbs[high]} << kLimbBits : 0u);
    }
    // A chunk carries more than 29 bits, since 10^9 > 2^29, so dividing the bit capacity by 29
    // bounds the chunk count.
    std::array<std::uint32_t, (MaxSize * 16) / 29 + 1> chunks;
    std::size_t chunkCount = 0;
    while (wordCount != 0) {
        std::uint64_t r = 0;
        for (std::size_t i = wordCount; i-- > 0;) {
            const std::uint64_t t = (r << 32) | words[i];
            words[i] = static_cast<std::uint32_t>(t / kChunkBase);
            r = t % kChunkBase;
        }
        chunks[chunkCount++] = static_cast<std::uint32_t>(r);
        while (wordCount != 0 && words[wordCount - 1] == 0) --wordCount;
    }
    // Only the top chunk prints without padding; a lower chunk of 5 must appear as "000000005" to
    // keep its place value.
    std::string text(buffer, std::to_chars(buffer, buffer + sizeof buffer, chunks[chunkCount - 1]).ptr);
    text.reserve(text.size() + (chunkCount - 1) * kChunkDigits);
    for (std::size_t i = chunkCount - 1; i-- > 0;) {
        std::uint32_t c = chunks[i];
        char digits[kChunkDigits];
        for (int j = kChunkDigits - 1; j >= 0; --j) {
            digits[j] = static_cast<char>('0' + c % 10);
            c /= 10;
        }
        text.append(digits, kChunkDigits);
    }
    return text;
}

std::string BigInteger::ToString() const {
    if (m_Sign == Sign::Positive) return MagnitudeDigits();
    std::string text(1, '-');
    return text.append(MagnitudeDigits());
}

// Counts digits without the sign, with zero having one. It runs the full decimal conversion, so
// repeated calls on large values are costly.
std::int32_t BigInteger::Length() const { return static_cast<std::int32_t>(MagnitudeDigits().size()); }

std::int32_t BigInteger::ToInt() const {
    const std::uint16_t* limbs = Limbs();
    // Three or more limbs are at least 2^32, so a stand-for-all maximum sends them to the range
    // check, and negating it cannot overflow.
    const std::int64_t magnitude = m_Size > 2 ? std::numeric_limits<std::int64_t>::max()
                                              : (std::int64_t{m_Size == 2 ? limbs[1] : 0u} << kLimbBits) | limbs[0];
    const std::int64_t value = m_Sign == Sign::Negative ? -magnitude : magnitude;
    if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max())
        throw std::overflow_error("BigInteger value " + ToString() + " is outside the 32-bit integer range.");
    return static_cast<std::int32_t>(value);
}

std::string BigInteger::CustomString() const {
    static constexpr const char* kSuffixes[] = {"k",  "m",  "b",  "t",  "aa", "ad", "ag",
                                                "ab", "ac", "af", "av", "ax", "az", "ba"};
    // Tied to the suffix table: 45 digits give group (45 - 1) / 3 = 14, its last entry. More
    // digits need more suffixes.
    static constexpr std::int32_t kMaxShownDigits = 45;
    if (m_Sign == Sign::Negative) {
        std::string text(1, '-');
        return text.append(Abs(*this).CustomString());
    }
    // 2^150 has 46 digits: anything wider is "full" without a decimal conversion.
    if (m_Size > 10 || (m_Size == 10 && Limbs()[9] > 0x3F)) return "full";
    const std::string s = MagnitudeDigits();
    const auto n = static_cast<std::int32_t>(s.size());
    if (n <= 3) return s;
    if (n > kMaxShownDigits) return "full";
    const std::int32_t group = (n - 1) / 3;
    // The leading 4 to 6 digits v over 1000, to two places, halves away from zero.
    const std::uint32_t v = ChunkValue(std::string_view(s).substr(0, static_cast<std::size_t>(n - 3 * (group - 1))));
    // Rounds to hundredths of the unit: 1234567 has group 2 and v = 1234, so (1234 + 5) / 10 = 123
    // prints "1.23m". Rounding up never moves to the next suffix: 999995 prints "1000.00k".
    const std::uint32_t hundredths = (v + 5) / 10;
    const std::uint32_t fraction = hundredths % 100;
    return std::to_string(hundredths / 100) + "." + static_cast<char>('0' + fraction / 10) +
           static_cast<char>('0' + fraction % 10) + kSuffixes[group - 1];
}

// Returns a signed m such that the value is about m * 2^exponent, from at most five top limbs;
// seven limbs give exponent 32. The exponent stays separate because a full-size value can exceed
// even the extended floating-point range.
long double BigInteger::LeadingBits(std::int32_t* binaryExponent) const noexcept {
    const std::uint16_t* limbs = Limbs();
    const std::int32_t low = std::max(0, m_Size - 5);
    long double m = 0;
    for (std::int32_t i = m_Size - 1; i >= low; --i) m = m * 65536.0L + limbs[i];
    *binaryExponent = static_cast<std::int32_t>(kLimbBits) * low;
    return m_Sign == Sign::Negative ? -m : m;
}

float BigInteger::DivideFloatLessOne(const BigInteger& fenmu) const {
    // Throws std::domain_error itself, whereas / and % report a zero divisor as
    // BigIntegerException.
    if (fenmu.IsZero()) throw std::domain_error("Attempted to divide by zero.");
    const std::int32_t divisorLength = fenmu.Length();
    const std::int32_t d = divisorLength - Length();
    if (divisorLength < 27 || d < 0) {
        // The quotient from the leading 80 bits of both: exact to far beyond single precision.
        std::int32_t ea = 0;
        std::int32_t eb = 0;
        const long double ma = LeadingBits(&ea);
        const long double mb = fenmu.LeadingBits(&eb);
        return static_cast<float>(std::ldexp(ma / mb, ea - eb));
    }
    // With at least four more digits in the divisor, the quotient's magnitude is below 10^-3 and
    // is returned as zero.
    if (d >= 4) return 0.0f;
    // Both texts cut to the same power of ten: the first two characters over the first d + 2.
    const std::string a = ToString();
    const std::string b = fenmu.ToString();
    float x = 0;
    float y = 0;
    std::from_chars(a.data(), a.data() + 2, x);
    // With d = 2, a value starting "12" over a divisor starting "4567" gives 12 / 4567, about
    // 0.0026. Divisors here have at least 27 digits and d is at most 3, so both texts are long
    // enough.
    std::from_chars(b.data(), b.data() + d + 2, y);
    return x / y;
}

}  // namespace Quillory
