// Animation: plays named keyframe clips (animation_clip.h) on its object, one state per clip.
//
// A state is playing while it is enabled. Each frame (the component's Update, scaled time) a playing state
// advances by delta x speed, fires the events it passes (each event once per pass over its time), and writes
// its clip's keyed values. A Once clip that reaches its end writes its last values, stops and rewinds to
// time 0; a Loop clip wraps around until stopped.
//
// Play(name) stops every other clip and clears the queue; a clip that was playing goes on from its time, a
// stopped one starts at 0. PlayQueued(name) plays the clip once no clip is playing any more (at once when
// none plays); queuing the clip that is already last in the queue again changes nothing, so code that
// queues a clip every frame does not pile up plays. Stop(name) stops the clip and rewinds it and drops it
// from the queue; Stop() does so for all. Sample() writes the values of every enabled state at its time
// (events do not fire), as done to reset an object to a clip's first frame.
//
// The component counts its enabled states (every change of a state's enabled flag goes through it) and asks
// the world for updates only while a state is enabled or a clip is queued: an idle one costs no frame time.
//
// Template fields: "clip" (the default clip's name), "playAutomatically" (plays the default clip at the
// component's start), "clips" (an array of clips). Bad clip data, an unknown default clip, a curve path
// missing below the object or an event no component of the object can receive (AnimationMethods) fails
// the load.
#pragma once

#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation_clip.h"
#include "engine/component.h"

namespace engine {

class Animation;

class AnimationState {
public:
    const std::string& Name() const { return m_Clip->name; }
    const AnimationClip& Clip() const { return *m_Clip; }
    float Length() const { return m_Clip->length; }
    WrapMode GetWrapMode() const { return m_Clip->wrapMode; }

    bool Enabled() const { return m_Enabled; }
    void SetEnabled(bool on);
    float Speed() const { return m_Speed; }
    void SetSpeed(float speed) { m_Speed = speed; }
    // Seconds into the clip.
    float Time() const { return m_Time; }
    void SetTime(float seconds) { m_Time = seconds; }
    float NormalizedTime() const { return m_Time / m_Clip->length; }
    // States of weight 0 are not written.
    float Weight() const { return m_Weight; }
    void SetWeight(float weight) { m_Weight = weight; }

private:
    friend class Animation;
    AnimationState(Animation* owner, std::size_t index, std::shared_ptr<const AnimationClip> clip);

    Animation* m_Owner;
    std::size_t m_Index;  // in the owner's states
    std::shared_ptr<const AnimationClip> m_Clip;
    bool m_Enabled = false;
    float m_Speed = 1.0f;
    float m_Time = 0.0f;
    float m_Weight = 1.0f;
    std::vector<int> m_SpriteKeys;  // per curve: the sprite key written last (-1: none)
};

class Animation : public Component {
public:
    Animation() { SetWantsUpdate(false); }  // idle until a clip plays

    // Adds a clip, or replaces the clip of the same name: its state starts over, stopped, in place (so a
    // held AnimationState*, or the one an event of the old clip is played from, stays valid).
    void AddClip(std::shared_ptr<const AnimationClip> clip);
    int ClipCount() const { return static_cast<int>(m_States.size()); }
    const std::string& DefaultClip() const { return m_DefaultClip; }
    void SetDefaultClip(std::string name) { m_DefaultClip = std::move(name); }
    bool PlayAutomatically() const { return m_PlayAutomatically; }
    void SetPlayAutomatically(bool on) { m_PlayAutomatically = on; }

    // Each returns false (and does nothing) when there is no such clip.
    bool Play();
    bool Play(std::string_view name);
    bool PlayQueued(std::string_view name);
    void Stop();
    void Stop(std::string_view name);

    bool IsPlaying() const;
    bool IsPlaying(std::string_view name) const;
    // Null when there is no such clip.
    AnimationState* GetState(std::string_view name);
    std::vector<AnimationState*> States();
    void Sample();

    void ReadFields(const nlohmann::json& fields, PrefabReader& reader) override;

protected:
    void Start() override;
    void Update() override;

private:
    friend class AnimationState;  // SetEnabled goes through SetPlaying

    // Moves a playing state on by delta seconds of clip time, firing events; returns false when a callback
    // destroyed this component.
    bool Advance(AnimationState& state, float delta);
    // Fires the events of times in [from, to] (to excluded unless includeEnd); false when destroyed. Only
    // called when the clip has events (HasEvents), so that the clips without any cost no call per frame.
    bool FireEvents(const AnimationState& state, float from, float to, bool includeEnd);
    static bool HasEvents(const AnimationState& state) { return !state.m_Clip->events.empty(); }
    void Write(AnimationState& state);
    // Writes an Active or Sprite curve, which runs other code (activation hooks, a sprite's arrival); false
    // when that code destroyed this component or replaced the clip, and the write is to stop.
    bool WriteRunningCode(AnimationState& state, std::size_t curveIndex, GameObject& object);
    void StartNextQueued();
    // Enables a state at time 0.
    void Begin(AnimationState& state);
    // Every change of a state's enabled flag: keeps the count and the index range of enabled states and the
    // update request.
    void SetPlaying(AnimationState& state, bool on);
    // Updates are wanted while a state is enabled or a clip waits in the queue.
    void RefreshWantsUpdate() { SetWantsUpdate(m_Playing > 0 || !m_Queue.empty()); }

    // Each state in a block of its own: adding one moves none, so the queue's and callers' pointers stay
    // valid, and the frame's walk over them indexes a plain vector.
    std::vector<std::unique_ptr<AnimationState>> m_States;
    std::deque<AnimationState*> m_Queue;
    int m_Playing = 0;  // enabled states
    // Every enabled state lies in [m_FirstEnabled, m_LastEnabled], so the frame walks only that range (an
    // animation with many clips mostly plays one). Enabling a state widens the range; it is forgotten (empty)
    // when none is enabled, as when Play switches clips.
    static constexpr std::size_t kNoState = static_cast<std::size_t>(-1);
    std::size_t m_FirstEnabled = kNoState;
    std::size_t m_LastEnabled = 0;
    std::string m_DefaultClip;
    bool m_PlayAutomatically = false;
};

}  // namespace engine
