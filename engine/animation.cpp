// Animation: clip states, queueing, events and the writing of keyed values.
#include "engine/animation.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <stdexcept>

#include "engine/animation_methods.h"
#include "engine/game_object.h"
#include "engine/prefab.h"
#include "engine/ref.h"
#include "engine/sprite_atlas_manager.h"
#include "engine/sprite_renderer.h"
#include "engine/time.h"
#include "engine/ui_field_reader.h"
#include "engine/ui_graphic.h"
#include "engine/ui_image.h"

namespace engine {

// Plays keyframe clips on a game object by moving enabled states along in time, invoking event
// methods as their times pass and writing keyed values to the object and those below it. Update
// drives this: Advance moves a state and calls FireEvents, Write applies its curves, and
// StartNextQueued takes over once nothing plays. The enabled flags, their count, the index range
// and the update request must agree, so SetPlaying changes them together. Event methods and
// activation can run code that replaces a clip or destroys the component, so FireEvents and
// WriteRunningCode report whether to go on.
AnimationState::AnimationState(Animation* owner, std::size_t index, std::shared_ptr<const AnimationClip> clip)
    : m_Owner(owner), m_Index(index), m_Clip(std::move(clip)), m_SpriteKeys(m_Clip->curves.size(), -1) {}

void AnimationState::SetEnabled(bool on) { m_Owner->SetPlaying(*this, on); }

// ---------------------------------------------------------------------------------------------------------
// Clips and states
// ---------------------------------------------------------------------------------------------------------

void Animation::AddClip(std::shared_ptr<const AnimationClip> clip) {
    if (clip == nullptr) return;
    // With no default set, the first clip added becomes the default that Play() uses.
    if (m_DefaultClip.empty()) m_DefaultClip = clip->name;
    for (const std::unique_ptr<AnimationState>& existing : m_States)
        if (existing->Name() == clip->name) {
            // A queued entry points at the state, not the clip, so left in place it would later
            // play the new clip.
            std::erase(m_Queue, existing.get());
            // Must come before the assignment below, which resets m_Enabled without touching
            // m_Playing; the count would otherwise stay one too high.
            SetPlaying(*existing, false);
            // In place, so the state stays valid for whoever holds it (an event replacing the clip while
            // Update advances it): it starts over, stopped.
            *existing = AnimationState(this, existing->m_Index, std::move(clip));
            // SetPlaying returns early for a state that was only queued, so the shortened queue is
            // accounted for here.
            RefreshWantsUpdate();
            return;
        }
    // The index passed is the position the state is about to take. The constructor is private,
    // hence the plain new instead of make_unique.
    m_States.push_back(std::unique_ptr<AnimationState>(new AnimationState(this, m_States.size(), std::move(clip))));
}

AnimationState* Animation::GetState(std::string_view name) {
    for (const std::unique_ptr<AnimationState>& state : m_States)
        if (state->Name() == name) return state.get();
    return nullptr;
}

std::vector<AnimationState*> Animation::States() {
    std::vector<AnimationState*> out;
    out.reserve(m_States.size());
    for (const std::unique_ptr<AnimationState>& state : m_States) out.push_back(state.get());
    return out;
}

bool Animation::IsPlaying() const { return m_Playing > 0; }

bool Animation::IsPlaying(std::string_view name) const {
    // A clip that only waits in the queue counts as not playing, as does an unknown name.
    for (const std::unique_ptr<AnimationState>& state : m_States)
        if (state->Name() == name) return state->m_Enabled;
    return false;
}

// ---------------------------------------------------------------------------------------------------------
// Playback
// ---------------------------------------------------------------------------------------------------------

void Animation::SetPlaying(AnimationState& state, bool on) {
    // Repeated calls with the same value must not count twice, since m_Playing decides when the
    // range is emptied and updates end.
    if (state.m_Enabled == on) return;
    state.m_Enabled = on;
    if (on) {
        ++m_Playing;
        m_FirstEnabled = std::min(m_FirstEnabled, state.m_Index);
        m_LastEnabled = std::max(m_LastEnabled, state.m_Index);
    } else if (--m_Playing == 0) {
        // kNoState is the largest index, so the next std::min takes the newly enabled one and
        // Update's loop does not run meanwhile. Disabling one of several states leaves the range
        // wide: with 2 and 5 enabled, stopping 5 keeps [2, 5].
        m_FirstEnabled = kNoState;
        m_LastEnabled = 0;
    }
    RefreshWantsUpdate();
}

void Animation::Begin(AnimationState& state) {
    SetPlaying(state, true);
    state.m_Time = 0.0f;
    // Forgetting the written keys makes the first Write request its sprite even if the key is the
    // same as last time, as another clip may have changed the sprite since.
    std::fill(state.m_SpriteKeys.begin(), state.m_SpriteKeys.end(), -1);
}

bool Animation::Play() { return Play(m_DefaultClip); }

bool Animation::Play(std::string_view name) {
    AnimationState* target = GetState(name);
    // Checked before anything is stopped, so an unknown name leaves the current playback and queue
    // alone.
    if (target == nullptr) return false;
    for (const std::unique_ptr<AnimationState>& state : m_States)
        if (state.get() != target) {
            SetPlaying(*state, false);
            state->m_Time = 0.0f;
        }
    m_Queue.clear();
    // Begin would rewind a clip that is already playing. The others were stopped first, so a newly
    // started target gets a tight range: switching from state 0 to state 7 gives [7, 7].
    if (!target->m_Enabled) Begin(*target);
    RefreshWantsUpdate();
    return true;
}

bool Animation::PlayQueued(std::string_view name) {
    AnimationState* state = GetState(name);
    if (state == nullptr) return false;
    // Only the last entry is compared. With A playing and the queue at [B], queuing B changes
    // nothing, while queuing A gives [B, A]. If nothing plays but entries still wait for the next
    // Update, the clip goes behind them to keep the order.
    if (m_Queue.empty() && !IsPlaying())
        Begin(*state);
    else if (m_Queue.empty() || m_Queue.back() != state)
        m_Queue.push_back(state);
    RefreshWantsUpdate();
    return true;
}

void Animation::Stop() {
    for (const std::unique_ptr<AnimationState>& state : m_States) {
        SetPlaying(*state, false);
        state->m_Time = 0.0f;
    }
    m_Queue.clear();
    // While the loop stopped the states, the queue could still be filled and keep updates on; only
    // now can they be turned off.
    RefreshWantsUpdate();
}

void Animation::Stop(std::string_view name) {
    AnimationState* state = GetState(name);
    if (state == nullptr) return;
    SetPlaying(*state, false);
    state->m_Time = 0.0f;
    // Removes each occurrence of the state. Other queued clips stay, and the next Update starts
    // the first of them if nothing else plays.
    std::erase(m_Queue, state);
    RefreshWantsUpdate();
}

void Animation::StartNextQueued() {
    // A Loop clip never ends by itself, so entries behind it wait until it is stopped.
    if (m_Queue.empty() || IsPlaying()) return;
    AnimationState* next = m_Queue.front();
    m_Queue.pop_front();
    Begin(*next);
}

bool Animation::FireEvents(const AnimationState& state, float from, float to, bool includeEnd) {
    // The clip is shared, so a callback replacing it (AddClip) cannot pull the events away mid-loop.
    const std::shared_ptr<const AnimationClip> clip = state.m_Clip;
    for (const AnimationEvent& event : clip->events) {
        // Leaving out the end lets adjoining steps share a border without firing twice: for an
        // event at 0.3, the step 0.2 to 0.3 skips it and the step 0.3 to 0.4 fires it.
        if (event.time < from || event.time > to || (!includeEnd && event.time == to)) continue;
        AnimationMethods::Invoke(*GetGameObject(), event.functionName);
        if (!IsAlive()) return false;
    }
    return true;
}

bool Animation::Advance(AnimationState& state, float delta) {
    // A zero or backward step fires no events and stops at 0 without disabling the state: time 0.1
    // with delta -0.3 gives 0.
    if (delta <= 0.0f) {
        state.m_Time = std::max(0.0f, state.m_Time + delta);
        return true;
    }
    const float length = state.Length();
    float from = state.m_Time;
    float to = from + delta;
    if (state.GetWrapMode() == WrapMode::Once) {
        if (to < length) {
            // Stored before the events fire, so that a callback that stops or rewinds the state
            // has the last word on its time.
            state.m_Time = to;
            return !HasEvents(state) || FireEvents(state, from, to, false);
        }
        if (HasEvents(state) && !FireEvents(state, from, length, true)) return false;
        if (!state.m_Enabled) return true;  // an event stopped it
        // The final values are written at exactly the clip's length: with length 1, time 0.9 and
        // delta 0.3, the write uses 1.0, not 1.2. The rewind to 0 comes after it and is not
        // written.
        state.m_Time = length;
        Write(state);
        SetPlaying(state, false);
        state.m_Time = 0.0f;
        return true;
    }
    // One round per end reached, so a long step fires the events of each pass. With length 1, time
    // 0.9 and delta 1.5, to is 2.4: the spans are [0.9, 1], [0, 1] and then 0 up to 0.4, and the
    // time becomes 0.4.
    while (to >= length) {
        if (HasEvents(state) && !FireEvents(state, from, length, true)) return false;
        if (!state.m_Enabled) return true;
        to -= length;
        from = 0.0f;
    }
    state.m_Time = to;
    return !HasEvents(state) || FireEvents(state, from, to, false);
}

void Animation::Update() {
    const float dt = Time::DeltaTime();
    // The states there were at the frame's start; a clip an event adds waits for the next frame. States are
    // never removed or moved (AddClip replaces in place or appends), so indices and references hold. The
    // range's end is read on each step: a state an event enables further on plays this frame.
    const std::size_t count = m_States.size();
    for (std::size_t i = m_FirstEnabled; i < count && i <= m_LastEnabled; ++i) {
        AnimationState& state = *m_States[i];
        // The range can include stopped states that lie between playing ones or were disabled
        // since it was widened.
        if (!state.m_Enabled) continue;
        const float delta = dt * state.m_Speed;
        // The usual step (forward, within the clip, no events to fire) is taken here as Advance would take it;
        // Advance has the rest.
        const float to = state.m_Time + delta;
        if (delta > 0.0f && to < state.Length() && !HasEvents(state))
            state.m_Time = to;
        else if (!Advance(state, delta))
            return;
        // A Once clip that just ended has written its last values in Advance and is at time 0
        // again; writing it here would put its first values over them.
        if (state.m_Enabled) Write(state);
    }
    // Runs after the walk, so a clip that ended this frame hands over at once; the next one starts
    // at 0 and is first written in a later Update.
    if (!m_Queue.empty()) StartNextQueued();
}

void Animation::Start() {
    if (m_PlayAutomatically) Play();
}

void Animation::Sample() {
    // Walks by index because a write can run code that adds a clip, and growing the vector would
    // break an iterator.
    for (std::size_t i = 0; i < m_States.size(); ++i)
        if (m_States[i]->m_Enabled) Write(*m_States[i]);
}

// ---------------------------------------------------------------------------------------------------------
// Writing keyed values
// ---------------------------------------------------------------------------------------------------------

void Animation::Write(AnimationState& state) {
    // Weight only switches writing on or off here: 0.5 writes the same full values as 1.
    if (state.m_Weight <= 0.0f) return;
    const AnimationClip& clip = *state.m_Clip;
    Transform* const own = GetTransform();
    // The curves stay put: the clip is const, and the loop ends when code a curve runs replaces it.
    std::size_t i = 0;
    for (const AnimationCurve& curve : clip.curves) {
        const std::size_t index = i++;
        Transform* transform = curve.path.empty() ? own : own->Find(curve.path);
        // ReadFields checks the paths of template clips, but AddClip does not, and objects can go
        // later; such a curve is skipped and the rest still apply.
        if (transform == nullptr) continue;
        if (curve.property == AnimatedProperty::Active || curve.property == AnimatedProperty::Sprite) {
            if (!WriteRunningCode(state, index, *transform->GetGameObject())) return;
            continue;
        }
        const Vector4 v = curve.ValueAt(state.m_Time);
        switch (curve.property) {
        case AnimatedProperty::Position: transform->SetLocalPosition({v.x, v.y, v.z}); break;
        case AnimatedProperty::Scale: transform->SetLocalScale({v.x, v.y, v.z}); break;
        case AnimatedProperty::Rotation: transform->SetLocalEulerAngles({v.x, v.y, v.z}); break;
        case AnimatedProperty::Color: {
            GameObject* object = transform->GetGameObject();
            // An object with both components has only its SpriteRenderer coloured.
            if (auto* sprite = object->GetComponent<SpriteRenderer>())
                sprite->SetColor({v.x, v.y, v.z, v.w});
            else if (auto* graphic = object->GetComponent<Graphic>())
                graphic->SetColor({v.x, v.y, v.z, v.w});
            break;
        }
        case AnimatedProperty::Active:
        case AnimatedProperty::Sprite: break;  // above
        }
    }
}

bool Animation::WriteRunningCode(AnimationState& state, std::size_t curveIndex, GameObject& object) {
    // Held while the code runs, so that the curve read here outlives a replacement of the clip; the caller
    // reads no more of a replaced clip (false stops it).
    const std::shared_ptr<const AnimationClip> held = state.m_Clip;
    const AnimationCurve& curve = held->curves[curveIndex];
    if (curve.property == AnimatedProperty::Active) {
        // Active keys hold 1 for true and 0 for false.
        object.SetActive(curve.ValueAt(state.m_Time).x > 0.5f);
    } else {
        const int key = curve.KeyIndexAt(state.m_Time);
        // A sprite is requested when the key changes, not each frame. With keys at 0 and 0.5,
        // times 0.1 and 0.2 make one request, 0.6 makes another, and looping back to 0.1 a third.
        if (state.m_SpriteKeys[curveIndex] == key) return true;
        state.m_SpriteKeys[curveIndex] = key;
        const std::string& path = curve.sprites[key];
        // Splits at the first slash, so "A/b/c" asks for "b/c" in "A". ReadKey has made sure that
        // parsed sprites have text on both sides.
        const std::size_t slash = path.find('/');
        SpriteAtlasManager::RequestSprite(
            path.substr(0, slash), path.substr(slash + 1),
            [renderer = Ref<SpriteRenderer>(object.GetComponent<SpriteRenderer>()),
             image = Ref<Image>(object.GetComponent<Image>())](std::shared_ptr<const Sprite> sprite) {
                if (renderer)
                    renderer->SetSprite(std::move(sprite));
                else if (image)
                    image->SetSprite(std::move(sprite));
            });
    }
    // IsAlive is tested first, as the state belongs to this component. Holding the old clip also
    // keeps its address from being reused, so the pointer comparison cannot take a new clip for
    // it.
    return IsAlive() && state.m_Clip == held;
}

// ---------------------------------------------------------------------------------------------------------
// Template fields
// ---------------------------------------------------------------------------------------------------------

void Animation::ReadFields(const nlohmann::json& fields, PrefabReader& reader) {
    static constexpr std::string_view kFields[] = {"clip", "playAutomatically", "clips"};
    RejectUnknownFields(fields, {kFields});
    // Read before "clip", whose name must match one of the states added here.
    if (const nlohmann::json* clips = PrefabReader::Field(fields, "clips")) {
        if (!clips->is_array()) PrefabReader::Fail("clips", "expected an array of clips");
        for (const nlohmann::json& json : *clips) {
            AnimationClip clip;
            try {
                clip = AnimationClip::Parse(json);
            } catch (const std::invalid_argument& e) {
                PrefabReader::Fail("clips", e.what());
            }
            // AddClip would quietly replace the earlier clip of that name.
            if (GetState(clip.name) != nullptr) PrefabReader::Fail("clips", "clip \"" + clip.name + "\" appears twice");
            // The objects below this one, and for the events its other components, must already
            // exist when the fields are read.
            for (std::size_t c = 0; c < clip.curves.size(); ++c)
                if (!clip.curves[c].path.empty() && GetTransform()->Find(clip.curves[c].path) == nullptr)
                    PrefabReader::Fail("clips", "clip \"" + clip.name + "\" curve " + std::to_string(c) +
                                                    ": no object \"" + clip.curves[c].path + "\" below \"" + Name() +
                                                    "\"");
            for (const AnimationEvent& event : clip.events)
                if (!AnimationMethods::HasReceiver(*GetGameObject(), event.functionName))
                    PrefabReader::Fail("clips", "clip \"" + clip.name + "\": no component of \"" + Name() +
                                                    "\" has an animation method \"" + event.functionName + "\"");
            AddClip(std::make_shared<const AnimationClip>(std::move(clip)));
        }
    }
    std::string defaultClip;
    // Without this field, the default set by the first AddClip stands.
    if (reader.Read(fields, "clip", defaultClip)) {
        if (GetState(defaultClip) == nullptr) PrefabReader::Fail("clip", "no clip named \"" + defaultClip + "\"");
        m_DefaultClip = defaultClip;
    }
    reader.Read(fields, "playAutomatically", m_PlayAutomatically);
}

}  // namespace engine
