// Tween: timeline, property targets, callbacks and lookups of tweens played by id.
#include "engine/tween.h"

#include <nlohmann/json.hpp>

#include <cmath>

#include "engine/canvas_group.h"
#include "engine/game_object.h"
#include "engine/prefab.h"
#include "engine/sprite_renderer.h"
#include "engine/time.h"
#include "engine/ui_field_reader.h"
#include "engine/ui_graphic.h"
#include "engine/ui_image.h"

namespace engine {

namespace {

// Animates one property of a game object from a start value to an end value, with delay, easing,
// loops and callbacks. Each property travels as a Vector4, with single numbers in x, so one
// interpolation serves them all. Build finds the target and the start value once, Step advances
// the elapsed time, and WriteValue puts the result on the target. Starting, rewinding or killing a
// tween raises m_Run; code that calls out to callbacks compares it afterwards to learn whether its
// own run is still the current one.
Vector4 FromVector3(const Vector3& v) { return {v.x, v.y, v.z, 0.0f}; }
Vector3 ToVector3(const Vector4& v) { return {v.x, v.y, v.z}; }
Vector4 FromColor(const Color& c) { return {c.r, c.g, c.b, c.a}; }
Color ToColor(const Vector4& v) { return {v.x, v.y, v.z, v.w}; }

Vector4 Lerp(const Vector4& a, const Vector4& b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t};
}

constexpr std::pair<std::string_view, TweenProperty> kProperties[] = {
    {"Position", TweenProperty::Position},    {"LocalPosition", TweenProperty::LocalPosition},
    {"Scale", TweenProperty::Scale},          {"Rotation", TweenProperty::Rotation},
    {"Alpha", TweenProperty::Alpha},          {"Color", TweenProperty::Color},
    {"FillAmount", TweenProperty::FillAmount}};

std::string_view PropertyName(TweenProperty property) {
    for (const auto& [name, value] : kProperties)
        if (value == property) return name;
    return {};
}

}  // namespace

// ---------------------------------------------------------------------------------------------------------
// Data
// ---------------------------------------------------------------------------------------------------------

void Tween::SetProperty(TweenProperty property) {
    m_Property = property;
    // Makes the next Build look up the target again and, without an explicit start value, read the
    // current one. A playing tween does this in its next Step.
    m_Built = false;
}

void Tween::SetFrom(std::optional<Vector4> from) {
    m_From = from;
    m_Built = false;
}

void Tween::SetLoops(int loops, LoopType type) {
    // Other counts fall back to a single pass: 0 and -5 both become 1, while -1 stays endless.
    m_Loops = (loops == -1 || loops >= 1) ? loops : 1;
    m_LoopType = type;
}

// ---------------------------------------------------------------------------------------------------------
// Targets
// ---------------------------------------------------------------------------------------------------------

std::pair<Tween::Target, Component*> Tween::FindTarget() const {
    const GameObject* object = GetGameObject();
    switch (m_Property) {
    case TweenProperty::Position:
    case TweenProperty::LocalPosition:
    case TweenProperty::Scale:
    // Transform properties have no component, so the pointer is null here although the target is
    // valid. Callers have to test the kind, not the pointer.
    case TweenProperty::Rotation: return {Target::Transform, nullptr};
    case TweenProperty::Alpha:
        // A CanvasGroup takes precedence for Alpha: on an object that also has a Graphic, the
        // group is faded and the graphic's own color stays as it is. Only without a group does the
        // search go on to the color targets.
        if (auto* group = object->GetComponent<CanvasGroup>()) return {Target::CanvasGroup, group};
        [[fallthrough]];
    case TweenProperty::Color:
        if (auto* graphic = object->GetComponent<Graphic>()) return {Target::Graphic, graphic};
        if (auto* sprite = object->GetComponent<SpriteRenderer>()) return {Target::SpriteRenderer, sprite};
        return {Target::None, nullptr};
    case TweenProperty::FillAmount:
        if (auto* image = object->GetComponent<Image>()) return {Target::Image, image};
        return {Target::None, nullptr};
    }
    return {Target::None, nullptr};
}

void Tween::Build() {
    // The start value is captured once and kept until a setter or ReadFields clears the flag. A
    // tween without an explicit start therefore restarts from the value it first captured, not
    // from wherever the object has got to since.
    if (m_Built) return;
    m_Built = true;
    const auto [kind, component] = FindTarget();
    m_TargetKind = kind;
    m_Target = component;
    // ReadValue looks at m_TargetKind and m_Target, so both must be stored before this call.
    m_StartValue = m_From ? *m_From : ReadValue();
}

Vector4 Tween::ReadValue() const {
    const Transform* t = GetTransform();
    Component* target = m_Target.Get();
    // A component target that is gone reads as all zeros. The transform kind is exempt because its
    // m_Target is null by design.
    if (m_TargetKind != Target::Transform && target == nullptr) return {};
    const bool alpha = m_Property == TweenProperty::Alpha;
    switch (m_TargetKind) {
    case Target::None: return {};
    case Target::Transform:
        switch (m_Property) {
        case TweenProperty::Position: return FromVector3(t->Position());
        case TweenProperty::LocalPosition: return FromVector3(t->LocalPosition());
        case TweenProperty::Scale: return FromVector3(t->LocalScale());
        default: return FromVector3(t->LocalEulerAngles());
        }
    case Target::CanvasGroup: return {static_cast<CanvasGroup*>(target)->Alpha(), 0.0f, 0.0f, 0.0f};
    case Target::Graphic: {
        const Color& c = static_cast<Graphic*>(target)->GetColor();
        return alpha ? Vector4{c.a, 0.0f, 0.0f, 0.0f} : FromColor(c);
    }
    case Target::SpriteRenderer: {
        const Color& c = static_cast<SpriteRenderer*>(target)->GetColor();
        return alpha ? Vector4{c.a, 0.0f, 0.0f, 0.0f} : FromColor(c);
    }
    case Target::Image: return {static_cast<Image*>(target)->FillAmount(), 0.0f, 0.0f, 0.0f};
    }
    return {};
}

void Tween::WriteValue(const Vector4& value) {
    // Written every frame a tween plays: the transform's properties need no target, the others no transform.
    if (m_TargetKind == Target::Transform) {
        Transform* t = GetTransform();
        switch (m_Property) {
        case TweenProperty::Position: t->SetPosition(ToVector3(value)); return;
        case TweenProperty::LocalPosition: t->SetLocalPosition(ToVector3(value)); return;
        case TweenProperty::Scale: t->SetLocalScale(ToVector3(value)); return;
        default: t->SetLocalEulerAngles(ToVector3(value)); return;
        }
    }
    Component* target = m_Target.Get();
    if (target == nullptr) return;
    const bool alpha = m_Property == TweenProperty::Alpha;
    switch (m_TargetKind) {
    case Target::None:
    case Target::Transform: return;
    case Target::CanvasGroup: static_cast<CanvasGroup*>(target)->SetAlpha(value.x); return;
    case Target::Graphic: {
        auto* graphic = static_cast<Graphic*>(target);
        // Starting from the current color lets an Alpha tween replace only c.a and keep red, green
        // and blue, which something else may be changing at the same time.
        Color c = graphic->GetColor();
        if (alpha)
            c.a = value.x;
        else
            c = ToColor(value);
        graphic->SetColor(c);
        return;
    }
    case Target::SpriteRenderer: {
        auto* sprite = static_cast<SpriteRenderer*>(target);
        Color c = sprite->GetColor();
        if (alpha)
            c.a = value.x;
        else
            c = ToColor(value);
        sprite->SetColor(c);
        return;
    }
    case Target::Image: static_cast<Image*>(target)->SetFillAmount(value.x); return;
    }
}

// ---------------------------------------------------------------------------------------------------------
// Playback
// ---------------------------------------------------------------------------------------------------------

// Only a playing tween has anything to do in an update.
void Tween::SetState(State state) {
    m_State = state;
    SetWantsUpdate(state == State::Playing);
}

void Tween::BeginRun(State state) {
    // Build has to come before the callers write anything, or a start value taken from the object
    // would be read after it had been overwritten.
    Build();
    // Tells a Fire or Kill still on the call stack that the run it was serving has been replaced.
    ++m_Run;
    SetState(state);
    m_Elapsed = 0.0;
    m_StartFired = false;
}

void Tween::Play() {
    // A paused tween resumes with its elapsed time kept. One that is playing or complete is left
    // alone, so a finished tween needs Restart, or Rewind and then Play, to run again.
    if (m_State == State::Paused) {
        SetState(State::Playing);
        return;
    }
    if (m_State != State::Idle) return;
    BeginRun(State::Playing);
    // The empty step applies the beginning at once instead of at the next Update. Without a delay
    // the start callbacks fire and the first value is written inside this call, and a tween of
    // duration 0 with a finite loop count even completes here. With a delay nothing is written
    // yet.
    Step(0.0);
}

void Tween::Restart() {
    BeginRun(State::Playing);
    // Unlike Play, this puts the start value back immediately, so the object does not stay at its
    // old value while a delay runs.
    WriteValue(m_StartValue);
    Step(0.0);
}

void Tween::Rewind() {
    // Going through BeginRun also builds a tween that has never played, so m_StartValue is valid
    // for the write below.
    BeginRun(State::Idle);
    WriteValue(m_StartValue);
}

void Tween::Pause() {
    if (m_State == State::Playing) SetState(State::Paused);
}

void Tween::Kill(bool complete) {
    // An idle tween can be completed as well: it jumps to its final value and fires the completion
    // callbacks without having played.
    if (complete && m_State != State::Complete) {
        const unsigned run = m_Run;
        Finish();
        if (run != m_Run) return;  // a completion callback started over or killed it
    }
    ++m_Run;
    SetState(State::Idle);
    m_Elapsed = 0.0;
    m_StartFired = false;
    if (m_OnKillAction) {
        // Copied so that the function being run stays intact if it assigns a new kill action. The
        // action is also called when the tween was already idle.
        const std::function<void()> action = m_OnKillAction;
        action();
    }
}

bool Tween::Fire(const std::function<void()>& action, const UiEvent<>& listeners) {
    // The result tells the caller whether it may go on: true means that the same run is current
    // and the component is alive. If the action ends the run, the listeners are not called.
    // Pausing does not change m_Run, so a caller that cares must check the state itself.
    const unsigned run = m_Run;
    if (action) {
        const std::function<void()> copy = action;  // the action may replace itself
        copy();
    }
    if (run != m_Run || !IsAlive()) return false;
    listeners.Invoke();
    return run == m_Run && IsAlive();
}

void Tween::Finish() {
    Build();
    // An even number of Yoyo loops ends where it began: 2 loops go there and back and finish on
    // m_StartValue, 3 finish on m_To. Endless loops completed by Kill finish on m_To.
    const bool backAtStart = m_LoopType == LoopType::Yoyo && m_Loops > 0 && m_Loops % 2 == 0;
    WriteValue(backAtStart ? m_StartValue : m_To);
    // The state is set before the callbacks so that a Restart from one of them is not overwritten
    // with Complete afterwards.
    SetState(State::Complete);
    Fire(m_OnCompleteAction, onComplete);
}

void Tween::Step(double dt) {
    if (m_State != State::Playing) return;
    // Usually returns at once, but picks up a property or start value changed in the middle of a
    // run.
    Build();
    m_Elapsed += dt;
    if (!m_StartFired) {
        if (m_Elapsed < m_Delay) return;
        // Set before the callbacks run, because a Restart inside one clears the flag for its own
        // run and that must not be undone here.
        m_StartFired = true;
        // The state is checked as well because a callback may have paused the tween.
        if (!Fire(m_OnStartAction, onStart) || m_State != State::Playing) return;
    }
    const double t = m_Elapsed - m_Delay;
    // With a duration of 0.5 and 3 loops the tween finishes once t reaches 1.5. A duration of 0
    // with a finite count finishes as soon as the delay is over, so the division further down
    // never sees it.
    if (m_Loops > 0 && t >= static_cast<double>(m_Duration) * m_Loops) {
        Finish();
        return;
    }
    if (m_Duration <= 0.0f) {  // endless loops of no length rest at the end value
        WriteValue(m_To);
        return;
    }
    // The loop is the whole part of t / duration: above 0 and below 2^62 (where the conversion is defined)
    // truncation gives floor's value exactly. In the first loop t - 0 * duration is t, so the progress is the
    // quotient itself.
    const double cycles = t / m_Duration;
    double loop = 0.0;
    long long index = 0;
    if (cycles > 0.0 && cycles < 0x1p62) {
        index = static_cast<long long>(cycles);
        loop = static_cast<double>(index);
    } else {
        loop = std::floor(cycles);
        index = static_cast<long long>(loop);
    }
    // With a duration of 0.5 and t at 1.25, cycles is 2.5 and index 2, so progress is (1.25 - 2 *
    // 0.5) / 0.5 = 0.5.
    float progress = static_cast<float>(index == 0 && cycles > 0.0 ? cycles : (t - loop * m_Duration) / m_Duration);
    // Odd loops run backwards: at 1.75 cycles the index is 1 and progress goes from 0.75 to 0.25.
    // Mirroring before the ease is applied makes the way back retrace the same curve.
    if (m_LoopType == LoopType::Yoyo && index % 2 == 1) progress = 1.0f - progress;
    WriteValue(Lerp(m_StartValue, m_To, engine::Evaluate(m_Ease, progress)));
}

void Tween::Start() {
    if (m_AutoPlay) Play();
}

// The unscaled delta keeps a tween moving at time scale 0. It is not clamped either, so one long
// frame can carry such a tween further than a scaled one.
void Tween::Update() { Step(m_IgnoreTimeScale ? Time::UnscaledDeltaTime() : Time::DeltaTime()); }

// ---------------------------------------------------------------------------------------------------------
// Lookups
// ---------------------------------------------------------------------------------------------------------

Tween* Tween::Get(const GameObject& object, std::string_view id) {
    // Ids need not be unique; the first match in component order wins, and null means there was
    // none.
    for (Tween* tween : object.GetComponents<Tween>())
        if (tween->m_Id == id) return tween;
    return nullptr;
}

Tween* Tween::GetInChildren(const GameObject& object, std::string_view id, bool includeInactive) {
    for (Tween* tween : object.GetComponentsInChildren<Tween>(includeInactive))
        if (tween->m_Id == id) return tween;
    return nullptr;
}

std::vector<Tween*> Tween::GetAllInChildren(const GameObject& object, bool includeInactive) {
    return object.GetComponentsInChildren<Tween>(includeInactive);
}

int Tween::PlayById(const GameObject& object, std::string_view id) {
    int count = 0;
    for (Tween* tween : object.GetComponents<Tween>())
        if (tween->m_Id == id) {
            // Play may do nothing, for instance on a tween that is already playing, yet the tween
            // still counts. The result is the number of matching ids, not of tweens started.
            tween->Play();
            ++count;
        }
    return count;
}

int Tween::RestartById(const GameObject& object, std::string_view id) {
    int count = 0;
    for (Tween* tween : object.GetComponents<Tween>())
        if (tween->m_Id == id) {
            tween->Restart();
            ++count;
        }
    return count;
}

bool Tween::RestartInChildren(const GameObject& object, std::string_view id, bool includeInactive) {
    // Only the first match is restarted, unlike RestartById, which restarts every match on the one
    // object.
    Tween* tween = GetInChildren(object, id, includeInactive);
    if (tween != nullptr) tween->Restart();
    return tween != nullptr;
}

void Tween::RewindAll(const GameObject& object, bool includeInactive) {
    // Ids play no part here. If several tweens drive the same property, the one rewound last
    // decides the value that remains.
    for (Tween* tween : GetAllInChildren(object, includeInactive)) tween->Rewind();
}

// ---------------------------------------------------------------------------------------------------------
// Template fields
// ---------------------------------------------------------------------------------------------------------

namespace {

// "from" / "to" in the form the property takes.
bool ReadValueField(const PrefabReader& reader, const nlohmann::json& fields, std::string_view key,
                    TweenProperty property, Vector4& out) {
    // The property decides the expected form: a vector, a number from 0 to 1, or a color. A false
    // result leaves out untouched, which lets the caller tell a missing key from a value of zero.
    switch (property) {
    case TweenProperty::Position:
    case TweenProperty::LocalPosition:
    case TweenProperty::Scale:
    case TweenProperty::Rotation: {
        Vector3 v;
        if (!reader.Read(fields, key, v)) return false;
        out = FromVector3(v);
        return true;
    }
    case TweenProperty::Alpha:
    case TweenProperty::FillAmount: {
        float v = 0.0f;
        if (!reader.Read(fields, key, v)) return false;
        if (v < 0.0f || v > 1.0f) PrefabReader::Fail(key, "expected a number in [0, 1]");
        out = {v, 0.0f, 0.0f, 0.0f};
        return true;
    }
    case TweenProperty::Color: {
        Color c;
        if (!reader.Read(fields, key, c)) return false;
        out = FromColor(c);
        return true;
    }
    }
    return false;
}

// What a tween's fields set; an empty optional leaves the component's default.
struct TweenFields {
    std::optional<std::string> id;
    // The property and the end value are not optional because decoding fails without them.
    TweenProperty property = TweenProperty::Position;
    std::optional<Vector4> from;
    Vector4 to;
    std::optional<float> duration;
    std::optional<float> delay;
    std::optional<int> loops;
    std::optional<LoopType> loopType;
    std::optional<engine::Ease> ease;
    std::optional<bool> autoPlay;
    std::optional<bool> ignoreTimeScale;
};

TweenFields DecodeTweenFields(const nlohmann::json& fields, const PrefabReader& reader) {
    static constexpr std::string_view kFields[] = {"id",    "property", "from", "to",       "duration",       "delay",
                                                   "loops", "loopType", "ease", "autoPlay", "ignoreTimeScale"};
    RejectUnknownFields(fields, {kFields});
    TweenFields out;
    reader.Read(fields, "id", out.id);
    // Must be read before "from" and "to", whose form depends on it: a "to" of 0.5 is valid for
    // Alpha and is stored as {0.5, 0, 0, 0}, while Position needs a vector.
    if (!ReadEnumField(reader, fields, "property", kProperties, out.property))
        PrefabReader::Fail("property", "required (the property the tween animates)");
    Vector4 from;
    // When the key is absent, out.from stays empty and Build takes the object's current value as
    // the start.
    if (ReadValueField(reader, fields, "from", out.property, from)) out.from = from;
    if (!ReadValueField(reader, fields, "to", out.property, out.to))
        PrefabReader::Fail("to", "required (the end value)");
    float duration = 0.0f;
    if (reader.Read(fields, "duration", duration)) {
        if (duration < 0.0f) PrefabReader::Fail("duration", "must not be negative");
        out.duration = duration;
    }
    float delay = 0.0f;
    if (reader.Read(fields, "delay", delay)) {
        if (delay < 0.0f) PrefabReader::Fail("delay", "must not be negative");
        out.delay = delay;
    }
    int loops = 0;
    if (reader.Read(fields, "loops", loops)) {
        // Stricter than SetLoops: a template with 0 loops is reported as an error instead of being
        // turned into 1.
        if (loops != -1 && loops < 1) PrefabReader::Fail("loops", "expected -1 (endless) or a count >= 1");
        out.loops = loops;
    }
    static constexpr std::pair<std::string_view, LoopType> kLoopTypes[] = {{"Restart", LoopType::Restart},
                                                                           {"Yoyo", LoopType::Yoyo}};
    LoopType loopType = LoopType::Restart;
    if (ReadEnumField(reader, fields, "loopType", kLoopTypes, loopType)) out.loopType = loopType;
    std::string ease;
    if (reader.Read(fields, "ease", ease)) {
        const std::optional<engine::Ease> parsed = ParseEase(ease);
        if (!parsed) PrefabReader::Fail("ease", "unknown ease \"" + ease + "\"");
        out.ease = *parsed;
    }
    reader.Read(fields, "autoPlay", out.autoPlay);
    reader.Read(fields, "ignoreTimeScale", out.ignoreTimeScale);
    return out;
}

}  // namespace

void Tween::ReadFields(const nlohmann::json& fields, PrefabReader& reader) {
    // Decoding uses only the fields and touches no member. Whatever depends on this particular
    // object, such as the target check below, has to stay outside it.
    const TweenFields& read = reader.Decoded<TweenFields>(fields, [&] { return DecodeTweenFields(fields, reader); });
    if (read.id) m_Id = *read.id;
    m_Property = read.property;
    if (read.from) m_From = read.from;
    m_To = read.to;
    if (read.duration) m_Duration = *read.duration;
    if (read.delay) m_Delay = *read.delay;
    if (read.loops) m_Loops = *read.loops;
    if (read.loopType) m_LoopType = *read.loopType;
    if (read.ease) m_Ease = *read.ease;
    if (read.autoPlay) m_AutoPlay = *read.autoPlay;
    if (read.ignoreTimeScale) m_IgnoreTimeScale = *read.ignoreTimeScale;
    // Runs after m_Property is assigned, since FindTarget reads it. The component to animate must
    // already be on the object at this point: a FillAmount tween without an Image fails here
    // instead of doing nothing when played.
    if (FindTarget().first == Target::None)
        PrefabReader::Fail("property",
                           std::string(PropertyName(m_Property)) + " needs " +
                               (m_Property == TweenProperty::FillAmount ? "an Image"
                                : m_Property == TweenProperty::Alpha    ? "a CanvasGroup, Graphic or SpriteRenderer"
                                                                        : "a Graphic or SpriteRenderer") +
                               " on the object");
    m_Built = false;
}

}  // namespace engine
