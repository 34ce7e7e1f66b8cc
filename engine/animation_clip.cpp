// AnimationClip: parsing and curve evaluation.
#include "engine/animation_clip.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <stdexcept>
#include <string_view>
#include <utility>

namespace engine {

namespace {

// Builds an AnimationClip from JSON and finds the key that applies at a given time. Parse walks
// the document from the clip down to its curves, keys and events, and hands single values to the
// Read helpers. A problem they detect goes to Bad, which throws std::invalid_argument with a text
// that says where it lies, so no half-built clip is returned. Playback relies on what is enforced
// here: a positive length, at least one key per curve, strictly ascending key times and events
// sorted by time.
[[noreturn]] void Bad(const std::string& what) { throw std::invalid_argument(what); }

// A new property needs an entry here, a case in ReadKey and one in Animation::Write; the list in
// Parse's error text is written out by hand.
constexpr std::pair<std::string_view, AnimatedProperty> kProperties[] = {
    {"Position", AnimatedProperty::Position}, {"Scale", AnimatedProperty::Scale},
    {"Rotation", AnimatedProperty::Rotation}, {"Color", AnimatedProperty::Color},
    {"Active", AnimatedProperty::Active},     {"Sprite", AnimatedProperty::Sprite}};

void CheckKeys(const nlohmann::json& object, std::initializer_list<std::string_view> known, const std::string& where) {
    // Tested first so that callers can look up members by name afterwards. Missing members are not
    // noticed here; each caller checks those it requires.
    if (!object.is_object()) Bad(where + ": expected an object");
    for (const auto& item : object.items())
        if (std::find(known.begin(), known.end(), item.key()) == known.end())
            Bad(where + ": unknown key \"" + item.key() + "\"");
}

float ReadTime(const nlohmann::json& object, float length, const std::string& where) {
    const auto it = object.find("time");
    if (it == object.end() || !it->is_number()) Bad(where + ": \"time\" must be a number");
    const float t = it->get<float>();
    // Both ends are allowed: with length 2, a time of 2 passes and 2.1 fails. An event at exactly
    // the length fires when the clip reaches its end.
    if (t < 0.0f || t > length) Bad(where + ": time " + it->dump() + " lies outside [0, length]");
    return t;
}

Vector4 ReadVector(const nlohmann::json& v, const std::string& where) {
    // The size is checked before the elements are read by index below.
    if (!v.is_array() || v.size() < 2 || v.size() > 3 ||
        !std::all_of(v.begin(), v.end(), [](auto& n) { return n.is_number(); }))
        Bad(where + ": expected [x, y] or [x, y, z]");
    // Two numbers leave z at 0: [3, 4] becomes (3, 4, 0, 0). Writing the key therefore sets the
    // object's z to 0 instead of keeping it.
    return {v[0].get<float>(), v[1].get<float>(), v.size() == 3 ? v[2].get<float>() : 0.0f, 0.0f};
}

Vector4 ReadColor(const nlohmann::json& v, const std::string& where) {
    if (v.is_string()) {
        const std::optional<Color> c = Color::FromHtml(v.get<std::string>());
        if (!c) Bad(where + ": \"" + v.get<std::string>() + "\" is not a colour");
        return {c->r, c->g, c->b, c->a};
    }
    // Numbers are taken as they are, without a range check.
    if (!v.is_array() || v.size() < 3 || v.size() > 4 ||
        !std::all_of(v.begin(), v.end(), [](auto& n) { return n.is_number(); }))
        Bad(where + ": expected a colour (\"#RRGGBB\" or [r, g, b(, a)])");
    // Alpha defaults to opaque: [1, 0.5, 0] becomes (1, 0.5, 0, 1).
    return {v[0].get<float>(), v[1].get<float>(), v[2].get<float>(), v.size() == 4 ? v[3].get<float>() : 1.0f};
}

// A Sprite key's sprite goes to `sprite`.
Keyframe ReadKey(const nlohmann::json& key, AnimatedProperty property, float length, const std::string& where,
                 std::string& sprite) {
    CheckKeys(key, {"time", "value"}, where);
    Keyframe k;
    k.time = ReadTime(key, length, where);
    const auto it = key.find("value");
    if (it == key.end()) Bad(where + ": \"value\" is missing");
    const nlohmann::json& v = *it;
    switch (property) {
    case AnimatedProperty::Position:
    case AnimatedProperty::Scale:
    case AnimatedProperty::Rotation: k.value = ReadVector(v, where); break;
    case AnimatedProperty::Color: k.value = ReadColor(v, where); break;
    case AnimatedProperty::Active:
        if (!v.is_boolean()) Bad(where + ": expected true or false");
        // Stored as a number so that Active keys fit the same Keyframe; playback turns x back into
        // a flag by comparing it with 0.5.
        k.value.x = v.get<bool>() ? 1.0f : 0.0f;
        break;
    case AnimatedProperty::Sprite: {
        if (!v.is_string()) Bad(where + ": expected \"Atlas/Sprite\"");
        sprite = v.get<std::string>();
        const std::size_t slash = sprite.find('/');
        // Both parts must have text: "/Hero", "Hero" and "Atlas/" are refused, while further
        // slashes stay in the sprite's part.
        if (slash == 0 || slash == std::string::npos || slash + 1 == sprite.size())
            Bad(where + ": expected \"Atlas/Sprite\", got \"" + sprite + "\"");
        break;
    }
    }
    return k;
}

}  // namespace

int AnimationCurve::KeyIndexAt(float t) const {
    int index = 0;
    // Stops at the first later key, which is correct only because times ascend. With keys at 0,
    // 0.5 and 1, time 0.49 gives 0, 0.5 gives 1 and 3 gives 2. A time before the first key also
    // gives 0.
    for (int i = 1; i < static_cast<int>(keys.size()) && keys[i].time <= t; ++i) index = i;
    return index;
}

AnimationClip AnimationClip::Parse(const nlohmann::json& json) {
    AnimationClip clip;
    CheckKeys(json, {"name", "length", "wrapMode", "curves", "events"}, "clip");
    const auto name = json.find("name");
    // The name identifies the state in Animation, and the messages below quote it.
    if (name == json.end() || !name->is_string() || name->get<std::string>().empty()) Bad("clip: \"name\" is required");
    clip.name = name->get<std::string>();
    const std::string where = "clip \"" + clip.name + "\"";
    // Must be read before curves and events, whose times are checked against it. If absent, the
    // clip keeps its default length.
    if (const auto it = json.find("length"); it != json.end()) {
        // A length of 0 would keep the wrap loop in Animation::Advance from ending, as it
        // subtracts the length until the time lies below it.
        if (!it->is_number() || it->get<float>() <= 0.0f) Bad(where + ": \"length\" must be a number > 0");
        clip.length = it->get<float>();
    }
    if (const auto it = json.find("wrapMode"); it != json.end()) {
        // A value that is not text equals neither name and so ends in the same error.
        if (*it == "Once")
            clip.wrapMode = WrapMode::Once;
        else if (*it == "Loop")
            clip.wrapMode = WrapMode::Loop;
        else
            Bad(where + ": \"wrapMode\" must be \"Once\" or \"Loop\"");
    }
    if (const auto it = json.find("curves"); it != json.end()) {
        if (!it->is_array()) Bad(where + ": \"curves\" must be an array");
        for (std::size_t c = 0; c < it->size(); ++c) {
            const nlohmann::json& curveJson = (*it)[c];
            const std::string at = where + " curve " + std::to_string(c);
            CheckKeys(curveJson, {"path", "property", "keys"}, at);
            AnimationCurve curve;
            // Without a path, it stays empty and the curve applies to the animated object itself.
            if (const auto p = curveJson.find("path"); p != curveJson.end()) {
                if (!p->is_string()) Bad(at + ": \"path\" must be text");
                curve.path = p->get<std::string>();
            }
            const auto prop = curveJson.find("property");
            if (prop == curveJson.end() || !prop->is_string()) Bad(at + ": \"property\" is required");
            const auto known = std::find_if(std::begin(kProperties), std::end(kProperties),
                                            [&](const auto& p) { return p.first == prop->get<std::string>(); });
            if (known == std::end(kProperties))
                Bad(at + ": unknown property \"" + prop->get<std::string>() +
                    "\" (expected Position, Scale, Rotation, Color, Active or Sprite)");
            curve.property = known->second;
            const auto keys = curveJson.find("keys");
            // KeyIndexAt returns 0 even for an empty list, and playback uses that index on the
            // sprites.
            if (keys == curveJson.end() || !keys->is_array() || keys->empty())
                Bad(at + ": \"keys\" needs at least one key");
            for (std::size_t k = 0; k < keys->size(); ++k) {
                std::string sprite;
                curve.keys.push_back(
                    ReadKey((*keys)[k], curve.property, clip.length, at + " key " + std::to_string(k), sprite));
                // Kept parallel to the keys, so that a key's index also finds its sprite; for
                // other properties the list stays empty.
                if (curve.property == AnimatedProperty::Sprite) curve.sprites.push_back(std::move(sprite));
                // Equal times are refused too, so two keys at 0.5 fail. The first key may lie
                // later than 0.
                if (k > 0 && curve.keys[k].time <= curve.keys[k - 1].time)
                    Bad(at + " key " + std::to_string(k) + ": times must ascend");
            }
            clip.curves.push_back(std::move(curve));
        }
    }
    if (const auto it = json.find("events"); it != json.end()) {
        if (!it->is_array()) Bad(where + ": \"events\" must be an array");
        for (std::size_t e = 0; e < it->size(); ++e) {
            const nlohmann::json& eventJson = (*it)[e];
            const std::string at = where + " event " + std::to_string(e);
            CheckKeys(eventJson, {"time", "function"}, at);
            AnimationEvent event;
            event.time = ReadTime(eventJson, clip.length, at);
            const auto fn = eventJson.find("function");
            if (fn == eventJson.end() || !fn->is_string() || fn->get<std::string>().empty())
                Bad(at + ": \"function\" is required");
            event.functionName = fn->get<std::string>();
            clip.events.push_back(std::move(event));
        }
        // Events, unlike keys, may be listed in any order and share a time. FireEvents goes
        // through the list from front to back, so sorting gives time order, and the stable sort
        // keeps events of equal time as listed.
        std::stable_sort(clip.events.begin(), clip.events.end(),
                         [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
    }
    return clip;
}

}  // namespace engine
