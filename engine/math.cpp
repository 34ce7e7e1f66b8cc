// Non-inline parts of the maths types: quaternion conversions, colour parsing, move-towards helpers.
#include "engine/math.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cctype>
#include <cstdint>
#include <cstdio>

namespace engine {

// Implements the longer operations of the maths types: stepping towards a target, building,
// blending and unpacking rotations, and reading and writing colour text. Degrees become
// quaternions through half angles, and EulerAngles goes back through entries of the rotation
// matrix. Colour text is parsed into Color32 bytes and then widened to floats, while printing goes
// through Color32 the other way. Nothing is kept between calls, and thresholds catch lengths too
// small to divide by.
float Mathf::MoveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + Sign(target - current) * maxDelta;
}

// Folds the wrapped t into a triangle wave. With length 3, t = 4 gives 3 - |4 - 3| = 2, and t = 7
// wraps to 1 and gives 3 - |1 - 3| = 1.
float Mathf::PingPong(float t, float length) {
    t = Repeat(t, length * 2.0f);
    return length - std::fabs(t - length);
}

bool Mathf::Approximately(float a, float b) {
    // The tolerance is a millionth of the larger magnitude, so about 0.001 near 1000. The tiny
    // floor lets two zeros pass the strict comparison.
    return std::fabs(b - a) < Max(1e-6f * Max(std::fabs(a), std::fabs(b)), Epsilon * 8.0f);
}

Vector2 Vector2::Normalized() const {
    const float m = Magnitude();
    // A length of 1e-5 or less gives zero, as dividing by it would blow up rounding noise.
    return m > 1e-5f ? Vector2{x / m, y / m} : Zero();
}

Vector2 Vector2::MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta) {
    const Vector2 d = target - current;
    const float m = d.Magnitude();
    // The zero test matters for a negative step, where the first test fails at the target and d /
    // m would be 0 / 0. From (0, 0) to (3, 4) with step 1, m is 5 and the result is (0.6, 0.8).
    if (m <= maxDistanceDelta || m == 0.0f) return target;
    return current + d / m * maxDistanceDelta;
}

Vector3 Vector3::Normalized() const {
    const float m = Magnitude();
    return m > 1e-5f ? Vector3{x / m, y / m, z / m} : Zero();
}

Vector3 Vector3::MoveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta) {
    const Vector3 d = target - current;
    const float m = d.Magnitude();
    if (m <= maxDistanceDelta || m == 0.0f) return target;
    return current + d / m * maxDistanceDelta;
}

// --- Quaternion ------------------------------------------------------------------------------------------

namespace {

struct SinCos {
    float sin;
    float cos;
};

// Sine and cosine of half the angle. A zero angle (the unused axes of a 2D rotation) skips the calls: sin(+-0)
// is +-0 and cos(+-0) is 1 exactly, so the result is the same.
SinCos HalfAngle(float deg) {
    const float h = deg * Mathf::Deg2Rad * 0.5f;
    if (h == 0.0f) return {h, 1.0f};
    return {std::sin(h), std::cos(h)};
}

}  // namespace

Quaternion Quaternion::Euler(float xDeg, float yDeg, float zDeg) {
    // Each axis quaternion holds the sine of half its angle on that axis and the cosine in w, so
    // 90 degrees about Z is about (0, 0, 0.707, 0.707).
    const SinCos hx = HalfAngle(xDeg), hy = HalfAngle(yDeg), hz = HalfAngle(zDeg);
    // A turn about Z alone (x and y with +0 half angles, as in 2D): qy * qx is then exactly the identity, and
    // the product with qz adds only zero terms, which turn a -0 sine into +0. A z that is not finite gives a
    // NaN sine and cosine, which the zero terms spread; that case takes the products.
    if (std::bit_cast<std::uint32_t>(hx.sin) == 0 && std::bit_cast<std::uint32_t>(hy.sin) == 0 && std::isfinite(zDeg))
        return {0.0f, 0.0f, hz.sin + 0.0f, hz.cos};
    const Quaternion qx{hx.sin, 0.0f, 0.0f, hx.cos};
    const Quaternion qy{0.0f, hy.sin, 0.0f, hy.cos};
    const Quaternion qz{0.0f, 0.0f, hz.sin, hz.cos};
    return qy * qx * qz;  // Z first, then X, then Y
}

Quaternion Quaternion::AngleAxis(float angleDeg, const Vector3& axis) {
    const Vector3 n = axis.Normalized();
    const float h = angleDeg * Mathf::Deg2Rad * 0.5f;
    const float s = std::sin(h);
    return {n.x * s, n.y * s, n.z * s, std::cos(h)};
}

float Quaternion::Angle(const Quaternion& a, const Quaternion& b) {
    // q and -q are the same rotation, hence the absolute value. The cap keeps rounding from
    // pushing acos out of its domain.
    const float d = std::min(std::fabs(Dot(a, b)), 1.0f);
    // Nearly equal rotations give exactly 0 instead of noise. Otherwise the angle is twice the
    // acos: a dot product of 0.7071 gives 45 * 2 = 90 degrees.
    return d > 1.0f - 1e-6f ? 0.0f : std::acos(d) * 2.0f * Mathf::Rad2Deg;
}

Quaternion Quaternion::Slerp(const Quaternion& a, const Quaternion& bIn, float t) {
    t = Mathf::Clamp01(t);
    Quaternion b = bIn;
    float cosTheta = Dot(a, b);
    // Negating b keeps its rotation but makes the blend take the shorter arc.
    if (cosTheta < 0.0f) {
        b = {-b.x, -b.y, -b.z, -b.w};
        cosTheta = -cosTheta;
    }
    float wa, wb;
    // For nearly equal rotations sin(theta) approaches 0, so linear weights replace the division
    // by it.
    if (cosTheta > 0.9995f) {
        wa = 1.0f - t;
        wb = t;
    } else {
        const float theta = std::acos(cosTheta);
        const float s = std::sin(theta);
        wa = std::sin((1.0f - t) * theta) / s;
        wb = std::sin(t * theta) / s;
    }
    // Linear weights shorten the result slightly; normalizing restores unit length.
    return Quaternion{a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb}.Normalized();
}

Quaternion Quaternion::Normalized() const {
    const float m = std::sqrt(Dot(*this, *this));
    return m > 1e-12f ? Quaternion{x / m, y / m, z / m, w / m} : Identity();
}

namespace {
float Degrees0To360(float rad) {
    float d = rad * Mathf::Rad2Deg;
    // fmod keeps the sign, so -90 stays -90 here and the next step lifts it to 270.
    d = std::fmod(d, 360.0f);
    if (d < 0.0f) d += 360.0f;
    if (d >= 360.0f - 1e-4f) d = 0.0f;  // -0.00001 rounds to 0, not 359.99999
    return d;
}
}  // namespace

Vector3 Quaternion::EulerAngles() const {
    // The matrix formulas below hold only for a unit quaternion.
    const Quaternion q = Normalized();
    const float m00 = 1 - 2 * (q.y * q.y + q.z * q.z), m02 = 2 * (q.x * q.z + q.w * q.y);
    const float m10 = 2 * (q.x * q.y + q.w * q.z), m11 = 1 - 2 * (q.x * q.x + q.z * q.z);
    const float m12 = 2 * (q.y * q.z - q.w * q.x);
    const float m20 = 2 * (q.x * q.z - q.w * q.y), m22 = 1 - 2 * (q.x * q.x + q.y * q.y);
    // Rounding can take the sine just past 1, where asin would return NaN.
    const float sx = Mathf::Clamp(-m12, -1.0f, 1.0f);
    float ax = std::asin(sx), ay, az;
    // Close to 90 degrees of pitch both arguments of these atan2 calls shrink towards 0 and the
    // angles become meaningless.
    if (std::fabs(sx) < 0.9999f) {
        ay = std::atan2(m02, m22);
        az = std::atan2(m10, m11);
    } else {  // gimbal lock: put the whole yaw into y
        ay = std::atan2(-m20, m00);
        az = 0.0f;
    }
    return {Degrees0To360(ax), Degrees0To360(ay), Degrees0To360(az)};
}

// --- Colours -----------------------------------------------------------------------------------------------

Color::Color(const Color32& c) : r(c.r / 255.0f), g(c.g / 255.0f), b(c.b / 255.0f), a(c.a / 255.0f) {}

Color32::Color32(const Color& c)
    : r(static_cast<std::uint8_t>(std::nearbyint(Mathf::Clamp01(c.r) * 255.0f))),
      g(static_cast<std::uint8_t>(std::nearbyint(Mathf::Clamp01(c.g) * 255.0f))),
      b(static_cast<std::uint8_t>(std::nearbyint(Mathf::Clamp01(c.b) * 255.0f))),
      a(static_cast<std::uint8_t>(std::nearbyint(Mathf::Clamp01(c.a) * 255.0f))) {}

bool Color::operator==(const Color& o) const {
    const float dr = r - o.r, dg = g - o.g, db = b - o.b, da = a - o.a;
    // One 8-bit step in a channel is about 0.0039, whose square is far above the limit, so
    // distinct Color32 values stay distinct.
    return dr * dr + dg * dg + db * db + da * da < 1e-10f;
}

Color Color::Lerp(const Color& a, const Color& b, float t) {
    t = Mathf::Clamp01(t);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

namespace {
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

struct NamedColor {
    const char* name;
    Color32 value;
};
// Names must be in lower case, because FromHtml lowers its input before comparing. A size above
// the number of entries would leave null names in the array.
constexpr std::array<NamedColor, 22> kNamedColors{{
    {"red", {255, 0, 0, 255}},       {"cyan", {0, 255, 255, 255}},        {"blue", {0, 0, 255, 255}},
    {"darkblue", {0, 0, 160, 255}},  {"lightblue", {173, 216, 230, 255}}, {"purple", {128, 0, 128, 255}},
    {"yellow", {255, 255, 0, 255}},  {"lime", {0, 255, 0, 255}},          {"fuchsia", {255, 0, 255, 255}},
    {"white", {255, 255, 255, 255}}, {"silver", {192, 192, 192, 255}},    {"grey", {128, 128, 128, 255}},
    {"black", {0, 0, 0, 255}},       {"orange", {255, 165, 0, 255}},      {"brown", {165, 42, 42, 255}},
    {"maroon", {128, 0, 0, 255}},    {"green", {0, 128, 0, 255}},         {"olive", {128, 128, 0, 255}},
    {"navy", {0, 0, 128, 255}},      {"teal", {0, 128, 128, 255}},        {"aqua", {0, 255, 255, 255}},
    {"magenta", {255, 0, 255, 255}},
}};
}  // namespace

std::optional<Color> Color::FromHtml(std::string_view text) {
    std::string lower(text);
    // Taking unsigned char matters: tolower is undefined for negative char values.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    for (const NamedColor& n : kNamedColors)
        if (lower == n.name) return Color(n.value);

    std::string_view hex = text;
    if (!hex.empty() && hex.front() == '#') hex.remove_prefix(1);
    std::array<int, 8> d{};
    // Must come before the loop, which writes one slot of d per character and has eight.
    if (hex.size() != 3 && hex.size() != 4 && hex.size() != 6 && hex.size() != 8) return std::nullopt;
    for (std::size_t i = 0; i < hex.size(); ++i)
        if ((d[i] = HexDigit(hex[i])) < 0) return std::nullopt;
    // Alpha stays 255 for the three- and six-digit forms, which do not write it.
    Color32 c{0, 0, 0, 255};
    std::uint8_t* channels[4] = {&c.r, &c.g, &c.b, &c.a};
    if (hex.size() <= 4) {
        // Times 17 repeats the digit: 8 becomes 136, which is 0x88, and F becomes 255.
        for (std::size_t i = 0; i < hex.size(); ++i) *channels[i] = static_cast<std::uint8_t>(d[i] * 17);
    } else {
        for (std::size_t i = 0; i < hex.size() / 2; ++i)
            *channels[i] = static_cast<std::uint8_t>(d[2 * i] * 16 + d[2 * i + 1]);
    }
    return Color(c);
}

bool Color::TryParseHtmlString(std::string_view text, Color& out) {
    auto c = FromHtml(text);
    if (!c) return false;
    out = *c;
    return true;
}

std::string Color::ToHtmlRGB(const Color& c) {
    const Color32 b(c);
    char buf[8];
    std::snprintf(buf, sizeof buf, "%02X%02X%02X", b.r, b.g, b.b);
    return buf;
}

std::string Color::ToHtmlRGBA(const Color& c) {
    const Color32 b(c);
    char buf[10];
    std::snprintf(buf, sizeof buf, "%02X%02X%02X%02X", b.r, b.g, b.b, b.a);
    return buf;
}

}  // namespace engine
