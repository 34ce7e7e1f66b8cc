// Easing curves of tweens.
#include "engine/tween_ease.h"

#include <array>
#include <cmath>
#include <utility>

namespace engine {

namespace {

// Evaluate turns linear progress into eased progress with one closed formula per curve, and
// ParseEase turns a template's name into the Ease to hand it. They share no mutable state, so
// calls may come in any order. A new curve needs an enumerator, a row in kNames with the count
// raised, and a case in Evaluate.
constexpr float kPi = 3.14159265358979323846f;
// The usual overshoot of the back curves (about 10 %).
constexpr float kBack = 1.70158f;
// Each half of InOutBack is scaled to half height, so the larger constant keeps its overshoot near
// 10 %: t = 0.25 gives u = 0.5 and about -0.0997.
constexpr float kBackInOut = kBack * 1.525f;

constexpr std::array<std::pair<std::string_view, Ease>, 13> kNames{{
    {"Linear", Ease::Linear},
    {"InSine", Ease::InSine},
    {"OutSine", Ease::OutSine},
    {"InOutSine", Ease::InOutSine},
    {"InQuad", Ease::InQuad},
    {"OutQuad", Ease::OutQuad},
    {"InOutQuad", Ease::InOutQuad},
    {"InCubic", Ease::InCubic},
    {"OutCubic", Ease::OutCubic},
    {"InOutCubic", Ease::InOutCubic},
    {"InBack", Ease::InBack},
    {"OutBack", Ease::OutBack},
    {"InOutBack", Ease::InOutBack},
}};

}  // namespace

float Evaluate(Ease ease, float t) {
    // Returning early keeps both ends exact despite rounding in the sines, and clamps progress
    // outside the range.
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    switch (ease) {
    case Ease::Linear: return t;
    case Ease::InSine: return 1.0f - std::cos(t * kPi / 2.0f);
    case Ease::OutSine: return std::sin(t * kPi / 2.0f);
    case Ease::InOutSine: return -(std::cos(kPi * t) - 1.0f) / 2.0f;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return 1.0f - (1.0f - t) * (1.0f - t);
    case Ease::InOutQuad: return t < 0.5f ? 2.0f * t * t : 1.0f - 2.0f * (1.0f - t) * (1.0f - t);
    case Ease::InCubic: return t * t * t;
    case Ease::OutCubic: return 1.0f - (1.0f - t) * (1.0f - t) * (1.0f - t);
    case Ease::InOutCubic: return t < 0.5f ? 4.0f * t * t * t : 1.0f - 4.0f * (1.0f - t) * (1.0f - t) * (1.0f - t);
    case Ease::InBack: return t * t * ((kBack + 1.0f) * t - kBack);
    case Ease::OutBack: {
        const float u = t - 1.0f;
        return 1.0f + u * u * ((kBack + 1.0f) * u + kBack);
    }
    case Ease::InOutBack: {
        const float u = 2.0f * t;
        if (u < 1.0f) return u * u * ((kBackInOut + 1.0f) * u - kBackInOut) / 2.0f;
        const float v = u - 2.0f;
        return (v * v * ((kBackInOut + 1.0f) * v + kBackInOut) + 2.0f) / 2.0f;
    }
    }
    // Reached only with a value that is none of the enumerators; progress then stays linear.
    return t;
}

// The match is exact and case-sensitive: "outQuad" gives no value.
std::optional<Ease> ParseEase(std::string_view name) {
    for (const auto& [text, ease] : kNames)
        if (text == name) return ease;
    return std::nullopt;
}

}  // namespace engine
