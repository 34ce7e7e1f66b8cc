// Value types of the engine's maths: vectors, quaternions, colours, rectangles and the Mathf helpers.
// Conventions: left-handed, degrees in the public API, Euler
// angles applied in the order Z, then X, then Y; Lerp clamps its parameter, LerpUnclamped does not.
#pragma once

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// ---------------------------------------------------------------------------------------------------------
// Mathf
// ---------------------------------------------------------------------------------------------------------
struct Mathf {
    // Defines small value types for scalars, vectors, rotations, colours and rectangles, with
    // short operations inline and longer ones only declared. The clamped vector Lerps limit t
    // through Mathf::Clamp01 and pass it to their unclamped versions. Vectors, quaternions and
    // Color compare with a tolerance, while Color32 and Rect compare exactly. Vector2 and Vector3
    // convert into each other, as do Color and Color32, so some constructors are defined after
    // both types are complete. Most operations return new values; the compound assignments change
    // their left operand.
    static constexpr float PI = 3.14159265358979323846f;
    // Multiply degrees by this to get radians: 180 gives PI.
    static constexpr float Deg2Rad = PI / 180.0f;
    static constexpr float Rad2Deg = 180.0f / PI;
    static constexpr float Epsilon = 1.17549435e-38f;  // smallest normal float

    // Expects lo <= hi. A NaN fails both comparisons and comes back unchanged.
    static float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
    static int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }
    static float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }
    // The clamp stops at the ends: from 10 to 20 with t = 1.5 this gives 20, where LerpUnclamped
    // gives 25.
    static float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
    static float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
    // Equal ends give 0 instead of a division by zero. A falling range works too: from 10 to 0,
    // the value 7.5 gives -2.5 / -10 = 0.25.
    static float InverseLerp(float a, float b, float v) { return a != b ? Clamp01((v - a) / (b - a)) : 0.0f; }
    // Moves current towards target by at most maxDelta, never overshooting.
    static float MoveTowards(float current, float target, float maxDelta);
    static float Floor(float v) { return std::floor(v); }
    static float Ceil(float v) { return std::ceil(v); }
    // Flooring before the cast matters for negatives: -1.5 gives -2, where a bare cast gives -1.
    // The result must fit an int, or the conversion is undefined.
    static int FloorToInt(float v) { return static_cast<int>(std::floor(v)); }
    static int CeilToInt(float v) { return static_cast<int>(std::ceil(v)); }
    // Rounds half to even, as the engine does.
    static float Round(float v) { return std::nearbyint(v); }
    // In the default rounding mode 2.5 gives 2 and 3.5 gives 4. The same int range limit applies
    // as for FloorToInt.
    static int RoundToInt(float v) { return static_cast<int>(std::nearbyint(v)); }
    static float Abs(float v) { return std::fabs(v); }
    // Zero counts as positive, so the result is never 0.
    static float Sign(float v) { return v >= 0.0f ? 1.0f : -1.0f; }
    // If either argument is NaN the comparison fails and b is returned, so the order of arguments
    // matters then; the float Max behaves alike.
    static float Min(float a, float b) { return a < b ? a : b; }
    static float Max(float a, float b) { return a > b ? a : b; }
    static int Min(int a, int b) { return a < b ? a : b; }
    static int Max(int a, int b) { return a > b ? a : b; }
    static float Sqrt(float v) { return std::sqrt(v); }
    static float Pow(float v, float p) { return std::pow(v, p); }
    static float Sin(float r) { return std::sin(r); }
    static float Cos(float r) { return std::cos(r); }
    // t wrapped into [0, length).
    static float Repeat(float t, float length) { return Clamp(t - std::floor(t / length) * length, 0.0f, length); }
    static float PingPong(float t, float length);
    static bool Approximately(float a, float b);
};

// ---------------------------------------------------------------------------------------------------------
// Vectors
// ---------------------------------------------------------------------------------------------------------
struct Vector3;
struct Vector4;

// Two floats passed by value; a default one is the zero vector.
struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}
    // Drops z, and is explicit so that the loss shows at the call. Its body has to wait until
    // Vector3 is complete.
    explicit constexpr Vector2(const Vector3& v);

    static constexpr Vector2 Zero() { return {0.0f, 0.0f}; }
    static constexpr Vector2 One() { return {1.0f, 1.0f}; }
    static constexpr Vector2 Up() { return {0.0f, 1.0f}; }
    static constexpr Vector2 Down() { return {0.0f, -1.0f}; }
    static constexpr Vector2 Left() { return {-1.0f, 0.0f}; }
    static constexpr Vector2 Right() { return {1.0f, 0.0f}; }

    float Magnitude() const { return std::sqrt(x * x + y * y); }
    // Saves the square root; compare it with a squared distance.
    float SqrMagnitude() const { return x * x + y * y; }
    Vector2 Normalized() const;

    // Zero for perpendicular vectors, negative when they point more than 90 degrees apart.
    static float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static float Distance(Vector2 a, Vector2 b) { return Vector2{a.x - b.x, a.y - b.y}.Magnitude(); }
    static Vector2 Lerp(Vector2 a, Vector2 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
    // Extrapolates for t outside 0 to 1: from (0, 0) to (10, 0), t = 1.5 gives (15, 0).
    static Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    }
    static Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta);
    // Multiplies component by component; for a single factor use operator*.
    static Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }

    constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    // Does not test s for zero; MoveTowards checks the length before dividing by it.
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    Vector2& operator+=(Vector2 o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    Vector2& operator-=(Vector2 o) {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    Vector2& operator*=(float s) {
        x *= s;
        y *= s;
        return *this;
    }
    // Approximate equality (squared distance below 1e-10), as the engine compares vectors.
    bool operator==(Vector2 o) const { return (*this - o).SqrMagnitude() < 1e-10f; }
};
// Allows the factor on the left, as in 2.0f * v.
constexpr Vector2 operator*(float s, Vector2 v) { return v * s; }

// Three floats, also built implicitly from a Vector2, so 2D positions can be passed where a
// Vector3 is expected.
struct Vector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_ = 0.0f) : x(x_), y(y_), z(z_) {}
    // The way back to Vector2 is explicit, so only the conversion that loses nothing happens
    // silently.
    constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0.0f) {}  // NOLINT: implicit like the engine's

    static constexpr Vector3 Zero() { return {0.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 One() { return {1.0f, 1.0f, 1.0f}; }
    static constexpr Vector3 Up() { return {0.0f, 1.0f, 0.0f}; }
    static constexpr Vector3 Down() { return {0.0f, -1.0f, 0.0f}; }
    static constexpr Vector3 Left() { return {-1.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 Right() { return {1.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 Forward() { return {0.0f, 0.0f, 1.0f}; }
    static constexpr Vector3 Back() { return {0.0f, 0.0f, -1.0f}; }

    float Magnitude() const { return std::sqrt(x * x + y * y + z * z); }
    float SqrMagnitude() const { return x * x + y * y + z * z; }
    Vector3 Normalized() const;

    static float Dot(const Vector3& a, const Vector3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // The order matters, since swapping the operands negates the result. Right() crossed with Up()
    // gives (0, 0, 1), which is Forward().
    static Vector3 Cross(const Vector3& a, const Vector3& b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static float Distance(const Vector3& a, const Vector3& b) {
        return Vector3{a.x - b.x, a.y - b.y, a.z - b.z}.Magnitude();
    }
    static Vector3 Lerp(const Vector3& a, const Vector3& b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
    static Vector3 LerpUnclamped(const Vector3& a, const Vector3& b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
    }
    static Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta);
    static Vector3 Scale(const Vector3& a, const Vector3& b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }

    constexpr Vector3 operator+(const Vector3& o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(const Vector3& o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    Vector3& operator+=(const Vector3& o) {
        x += o.x;
        y += o.y;
        z += o.z;
        return *this;
    }
    Vector3& operator-=(const Vector3& o) {
        x -= o.x;
        y -= o.y;
        z -= o.z;
        return *this;
    }
    Vector3& operator*=(float s) {
        x *= s;
        y *= s;
        z *= s;
        return *this;
    }
    // Equal means closer than about 1e-5. This is not transitive: a can equal b and b equal c
    // while a differs from c, so do not use it for hashing or as a key match.
    bool operator==(const Vector3& o) const { return (*this - o).SqrMagnitude() < 1e-10f; }
};
constexpr Vector3 operator*(float s, const Vector3& v) { return v * s; }
// Placed here because it reads the members of Vector3, which is only forward-declared where
// Vector2 is defined.
constexpr Vector2::Vector2(const Vector3& v) : x(v.x), y(v.y) {}

// Four plain floats with no conversion to or from the smaller vectors; w gets no special
// treatment.
struct Vector4 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;

    constexpr Vector4() = default;
    constexpr Vector4(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

    static constexpr Vector4 Zero() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
    static constexpr Vector4 One() { return {1.0f, 1.0f, 1.0f, 1.0f}; }

    constexpr Vector4 operator+(const Vector4& o) const { return {x + o.x, y + o.y, z + o.z, w + o.w}; }
    constexpr Vector4 operator-(const Vector4& o) const { return {x - o.x, y - o.y, z - o.z, w - o.w}; }
    constexpr Vector4 operator*(float s) const { return {x * s, y * s, z * s, w * s}; }
    bool operator==(const Vector4& o) const {
        const Vector4 d = *this - o;
        // Same squared-distance limit as the smaller vectors, summed over four components.
        return d.x * d.x + d.y * d.y + d.z * d.z + d.w * d.w < 1e-10f;
    }
};

// ---------------------------------------------------------------------------------------------------------
// Quaternion (unit rotation)
// ---------------------------------------------------------------------------------------------------------
struct Quaternion {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    // Holds the cosine of half the angle, while x, y and z hold the axis times its sine. Starting
    // at 1 makes a default quaternion the identity.
    float w = 1.0f;

    constexpr Quaternion() = default;
    constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

    static constexpr Quaternion Identity() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
    // Rotation by z degrees about Z, then x about X, then y about Y.
    static Quaternion Euler(float xDeg, float yDeg, float zDeg);
    static Quaternion Euler(const Vector3& deg) { return Euler(deg.x, deg.y, deg.z); }
    static Quaternion AngleAxis(float angleDeg, const Vector3& axis);
    // This is the conjugate, which equals the inverse only for unit length; normalize first if the
    // length may have drifted.
    static Quaternion Inverse(const Quaternion& q) { return {-q.x, -q.y, -q.z, q.w}; }
    // Near 1 or -1 for the same rotation, as q and -q turn alike. Angle, Slerp and operator==
    // build on this.
    static float Dot(const Quaternion& a, const Quaternion& b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    static float Angle(const Quaternion& a, const Quaternion& b);
    static Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);

    // Euler angles in degrees, each in [0, 360).
    Vector3 EulerAngles() const;
    Quaternion Normalized() const;

    // Inline: the transform chain multiplies at every level of every world position.
    Quaternion operator*(const Quaternion& b) const {
        // The right operand acts first, which is why Euler's qy * qx * qz turns about Z before X
        // and Y.
        return {w * b.x + x * b.w + y * b.z - z * b.y, w * b.y - x * b.z + y * b.w + z * b.x,
                w * b.z + x * b.y - y * b.x + z * b.w, w * b.w - x * b.x - y * b.y - z * b.z};
    }
    // Rotates v.
    Vector3 operator*(const Vector3& v) const {
        // Short form of q * v * inverse(q), valid for a unit quaternion. For 90 degrees about Z
        // and v = (1, 0, 0), t is about (0, 1.414, 0), t * w gives (0, 1, 0) and the last cross
        // product (-1, 0, 0), so the sum is (0, 1, 0).
        const Vector3 u{x, y, z};
        const Vector3 t = Vector3::Cross(u, v) * 2.0f;
        return v + t * w + Vector3::Cross(u, t);
    }
    // Same rotation (dot product close to +-1).
    bool operator==(const Quaternion& o) const { return std::fabs(Dot(*this, o)) > 1.0f - 1e-6f; }
};

// ---------------------------------------------------------------------------------------------------------
// Colours and rectangles
// ---------------------------------------------------------------------------------------------------------
struct Color32;

// Float channels where 1 is full strength. Arithmetic does not clamp them, so sums may pass 1
// until a conversion to Color32 limits them.
struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 1.0f;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}
    // Divides each byte by 255, so 255 becomes exactly 1. Converting back rounds to the same byte.
    Color(const Color32& c);  // NOLINT: implicit like the engine's

    static constexpr Color White() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Color Black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color Clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
    static constexpr Color Red() { return {1.0f, 0.0f, 0.0f, 1.0f}; }
    // Differs from the name "green" in FromHtml, which is (0, 128, 0); "lime" is the name that
    // matches this one.
    static constexpr Color Green() { return {0.0f, 1.0f, 0.0f, 1.0f}; }
    static constexpr Color Blue() { return {0.0f, 0.0f, 1.0f, 1.0f}; }
    // Not pure (1, 1, 0): the name "yellow" in FromHtml gives 255, 255, 0, so the two do not
    // compare equal.
    static constexpr Color Yellow() { return {1.0f, 0.92156863f, 0.015686275f, 1.0f}; }
    static constexpr Color Gray() { return {0.5f, 0.5f, 0.5f, 1.0f}; }

    // "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" (the '#' may be left out) and the engine's colour names
    // ("red", "white", ...). Anything else gives no value.
    static std::optional<Color> FromHtml(std::string_view text);
    // The engine's form: true and the colour on success; false leaves out untouched.
    static bool TryParseHtmlString(std::string_view text, Color& out);
    // "RRGGBB" / "RRGGBBAA" in upper case, no '#'.
    static std::string ToHtmlRGB(const Color& c);
    static std::string ToHtmlRGBA(const Color& c);
    static Color Lerp(const Color& a, const Color& b, float t);

    // Scales alpha too: White() * 0.5f is also half transparent.
    constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    // Tints channel by channel, alpha included; White() leaves the other colour unchanged.
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    bool operator==(const Color& o) const;
};

// One byte per channel, opaque by default. Going through it quantizes a Color to steps of 1/255.
struct Color32 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 255;

    constexpr Color32() = default;
    constexpr Color32(std::uint8_t r_, std::uint8_t g_, std::uint8_t b_, std::uint8_t a_)
        : r(r_), g(g_), b(b_), a(a_) {}
    Color32(const Color& c);  // NOLINT: rounds each channel of the clamped colour to 0..255

    // Exact, unlike Color's comparison, since bytes carry no rounding noise.
    bool operator==(const Color32&) const = default;
};

// A corner and a size. The size may be negative, so use XMin to YMax for the edges instead of
// adding the fields up.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float w_, float h_) : x(x_), y(y_), width(w_), height(h_) {}
    // Swapped arguments give a negative size, which the edge getters put right again.
    static constexpr Rect MinMaxRect(float xmin, float ymin, float xmax, float ymax) {
        return {xmin, ymin, xmax - xmin, ymax - ymin};
    }

    // With x = 10 and width = -4 the left edge is 6 and XMax returns 10.
    float XMin() const { return width >= 0 ? x : x + width; }
    float XMax() const { return width >= 0 ? x + width : x; }
    float YMin() const { return height >= 0 ? y : y + height; }
    float YMax() const { return height >= 0 ? y + height : y; }
    // The stored corner, which is not the minimum corner when a size is negative.
    Vector2 Position() const { return {x, y}; }
    Vector2 Size() const { return {width, height}; }
    // Needs no sign test: x = 10 and width = -4 give 8, midway between 6 and 10.
    Vector2 Center() const { return {x + width / 2.0f, y + height / 2.0f}; }
    // Min edges inclusive, max edges exclusive.
    bool Contains(Vector2 p) const { return p.x >= XMin() && p.x < XMax() && p.y >= YMin() && p.y < YMax(); }
    // The comparisons are strict, so rectangles that merely share an edge, such as 0 to 10 and 10
    // to 20, do not overlap.
    bool Overlaps(const Rect& o) const {
        return o.XMax() > XMin() && o.XMin() < XMax() && o.YMax() > YMin() && o.YMin() < YMax();
    }
    // Compares the stored floats exactly, so the same area written with a negative size counts as
    // different.
    bool operator==(const Rect&) const = default;
};

}  // namespace engine
