// Maths: Euler conversions in the engine's order, rotating vectors, HTML colours, clamped helpers.
#include "engine/math.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

namespace {

using engine::Color;
using engine::Color32;
using engine::Mathf;
using engine::Quaternion;
using engine::Vector3;

// Compares component by component, also for angles in degrees, so 359.999 and 0 would count as
// different although they are nearly the same turn.
void ExpectNear(const Vector3& a, const Vector3& b) {
    EXPECT_NEAR(a.x, b.x, 1e-3f);
    EXPECT_NEAR(a.y, b.y, 1e-3f);
    EXPECT_NEAR(a.z, b.z, 1e-3f);
}

// In a product the right factor acts first. The third case depends on the order: with X before Z,
// right would stay put under X and end at up instead of forward.
TEST(MathTest, EulerRotatesZThenXThenYAndRoundTrips) {
    ExpectNear(Quaternion::Euler(0, 0, 90) * Vector3::Right(), Vector3::Up());
    ExpectNear(Quaternion::Euler(0, 90, 0) * Vector3::Forward(), Vector3::Right());
    // Z first: right -> up; then X by 90: up -> forward.
    ExpectNear(Quaternion::Euler(90, 0, 90) * Vector3::Right(), Vector3::Forward());
    // The angles 270 and 300 must come back as they are, not as -90 and -60.
    for (const Vector3& e : {Vector3(10, 20, 30), Vector3(0, 0, 270), Vector3(45, 300, 5)})
        ExpectNear(Quaternion::Euler(e).EulerAngles(), e);
    ExpectNear((Quaternion::Euler(0, 0, 30) * Quaternion::Euler(0, 0, 60)).EulerAngles(), {0, 0, 90});
}

// A turn about Z alone takes a short way; it must give the full product's bits, signed zeros and NaNs too.
TEST(MathTest, EulerAboutZAloneMatchesTheFullProductToTheBit) {
    const float inf = std::numeric_limits<float>::infinity();
    // 1e-38 gives a tiny but nonzero half angle, which must not be taken for zero; the infinities
    // make sine and cosine NaN.
    for (const float z :
         {0.0f, -0.0f, 90.0f, -45.0f, 1e-38f, 3e38f, inf, -inf, std::numeric_limits<float>::quiet_NaN()})
        for (const float x : {0.0f, -0.0f}) {
            const float hx = x * Mathf::Deg2Rad * 0.5f, hz = z * Mathf::Deg2Rad * 0.5f;
            const Quaternion qx{hx, 0, 0, 1};  // a zero half angle: sine +-0, cosine 1
            const Quaternion qz{0, 0, hz == 0.0f ? hz : std::sin(hz), hz == 0.0f ? 1.0f : std::cos(hz)};
            // The identity stands for the zero turn about Y. It stays in the product because even
            // that multiplication can change the sign of a zero.
            const Quaternion full = Quaternion::Identity() * qx * qz, got = Quaternion::Euler(x, 0, z);
            // Bytes are compared because == treats 0 and -0 as equal and NaN as unequal to itself.
            EXPECT_EQ(std::memcmp(&full, &got, sizeof full), 0) << "x " << x << " z " << z;
        }
}

TEST(MathTest, HtmlColours) {
    struct Case {
        const char* text;
        std::optional<Color32> expected;
    };
    const Case cases[] = {
        {"#E64545", Color32(0xE6, 0x45, 0x45, 255)},
        {"#ac5320", Color32(0xAC, 0x53, 0x20, 255)},
        {"#FFD08780", Color32(0xFF, 0xD0, 0x87, 0x80)},
        {"#F0A", Color32(0xFF, 0x00, 0xAA, 255)},
        {"white", Color32(255, 255, 255, 255)},
        {"#GG0000", std::nullopt},
        {"#12345", std::nullopt},
        {"", std::nullopt},
    };
    // Short forms double each digit, so F0A becomes FF, 00, AA, and a missing alpha means 255.
    // Wrong digits or lengths give no value.
    for (const Case& c : cases) {
        auto parsed = Color::FromHtml(c.text);
        ASSERT_EQ(parsed.has_value(), c.expected.has_value()) << c.text;
        if (parsed) {
            EXPECT_EQ(Color32(*parsed), *c.expected) << c.text;
        }
    }
    EXPECT_EQ(Color::ToHtmlRGBA(Color(Color32(0xE6, 0x45, 0x45, 0xFF))), "E64545FF");
}

// Lerp cuts 1.5 to 1 and MoveTowards stops at the target instead of reaching 1.2.
TEST(MathTest, ClampedHelpers) {
    EXPECT_FLOAT_EQ(Mathf::Lerp(0, 10, 1.5f), 10);
    EXPECT_FLOAT_EQ(Mathf::LerpUnclamped(0, 10, 1.5f), 15);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(0, 1, 0.3f), 0.3f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(0.9f, 1, 0.3f), 1);
    EXPECT_EQ(Vector3::MoveTowards({0, 0, 0}, {0, 2, 0}, 0.5f), Vector3(0, 0.5f, 0));
    // Floor goes downwards, where a plain cast would give 0.
    EXPECT_EQ(Mathf::FloorToInt(-0.5f), -1);
    EXPECT_EQ(Mathf::CeilToInt(0.1f), 1);
    // A half goes to the even neighbour, so 2.5 gives 2.
    EXPECT_EQ(Mathf::RoundToInt(2.5f), 2);
    // The lower edge belongs to the rectangle, the upper one does not.
    EXPECT_TRUE(engine::Rect(0, 0, 10, 10).Contains({0, 9.99f}));
    EXPECT_FALSE(engine::Rect(0, 0, 10, 10).Contains({10, 5}));
}

}  // namespace
