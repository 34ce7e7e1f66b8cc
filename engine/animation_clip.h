// AnimationClip: a named keyframe clip - its length, what happens at its end, the properties it keys on
// its object and the objects below it, and named events that call methods by name (animation_methods.h).
//
// A clip as templates write it (an element of the Animation component's "clips"):
//   {"name": "C_makebody", "length": 1.0, "wrapMode": "Once" | "Loop",
//    "curves": [{"path": "Head/Face", "property": "Rotation", "keys": [{"time": 0, "value": [0, 0, 0]}, ...]}],
//    "events": [{"time": 1.0, "function": "OnBossShrinkCompleted"}]}
// "path" is relative to the animated object ("" or absent: the object itself). Properties and their values:
// "Position", "Scale", "Rotation" (local; [x, y(, z)], Euler degrees), "Color" (of the sprite renderer, else
// the graphic; "#RRGGBB(AA)" or [r, g, b(, a)]), "Active" (true / false), "Sprite" ("Atlas/Sprite", of the
// sprite renderer, else the image). Numbers and colours interpolate linearly between keys; "Active" and
// "Sprite" hold each key's value until the next key. Key and event times lie in [0, length], keys in
// ascending order.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <vector>

#include "engine/math.h"

namespace engine {

enum class WrapMode { Once, Loop };
enum class AnimatedProperty { Position, Scale, Rotation, Color, Active, Sprite };

struct Keyframe {
    float time = 0.0f;
    Vector4 value;  // (x, y, z) vectors, (r, g, b, a) colours, x = 0 / 1 for Active
};

struct AnimationCurve {
    std::string path;
    AnimatedProperty property = AnimatedProperty::Position;
    std::vector<Keyframe> keys;        // at least one, ascending times
    std::vector<std::string> sprites;  // Sprite curves: per key, "Atlas/Sprite" (apart, so keys stay small)

    // Index of the key in force at time t (the last key at or before t; the first before it).
    int KeyIndexAt(float t) const;
    // Interpolated value at t (held for Active and Sprite). Inline, on pointers: playing animations evaluate
    // their curves every frame.
    Vector4 ValueAt(float t) const {
        const Keyframe* a = keys.data();
        const Keyframe* const last = &keys.back();
        while (a != last && a[1].time <= t) ++a;  // the key in force, as KeyIndexAt finds it
        if (property == AnimatedProperty::Active || property == AnimatedProperty::Sprite || t <= a->time || a == last)
            return a->value;
        const Keyframe& b = a[1];
        const float u = (t - a->time) / (b.time - a->time);
        return {a->value.x + (b.value.x - a->value.x) * u, a->value.y + (b.value.y - a->value.y) * u,
                a->value.z + (b.value.z - a->value.z) * u, a->value.w + (b.value.w - a->value.w) * u};
    }
};

struct AnimationEvent {
    float time = 0.0f;
    std::string functionName;
};

struct AnimationClip {
    std::string name;
    float length = 1.0f;
    WrapMode wrapMode = WrapMode::Once;
    std::vector<AnimationCurve> curves;
    std::vector<AnimationEvent> events;  // ascending times

    // Reads one clip; throws std::invalid_argument naming the clip part and the cause.
    static AnimationClip Parse(const nlohmann::json& clip);
};

}  // namespace engine
