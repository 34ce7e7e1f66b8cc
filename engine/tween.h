// Tween: a component that animates one property of its object from a start value to an end value, authored
// in templates and played by id ("Shadow_In", "Frame_Out", ...). An object may carry several.
//
// Timeline: a run waits `delay` seconds, then plays `duration` seconds per loop, `loops` times (-1 loops
// forever; Restart starts each loop at the start value, Yoyo plays every second loop backwards). The start
// value is "from", or, without one, the property's value when the tween first needs it (kept from then on).
// Values are written from the end of the delay; the last write of a run is exactly the end value (the start
// value after an even number of yoyo loops). A zero duration completes as soon as the delay has passed.
// Time: the frame's scaled delta, or the unscaled one with ignoreTimeScale (so it runs while the game is
// paused at time scale 0). The tween advances in its Update: not while disabled or inactive.
//
// Callbacks: at the end of the delay the start action runs, then the onStart listeners; at completion the
// complete action, then the onComplete listeners. An action is set (replacing the previous one, null
// removes it); listeners are attached (adding) and removed. Play, Restart and Kill work inside the call: a
// tween without delay starts (and with zero duration completes) before Play returns. Callbacks may play,
// rewind or kill this tween; what they do wins.
//
// Properties and targets: Position (world) and LocalPosition, Scale (local), Rotation (local Euler degrees)
// of the Transform; Alpha of a CanvasGroup, else a Graphic, else a SpriteRenderer of the object; Color of a
// Graphic, else a SpriteRenderer; FillAmount of an Image. Values are Vector4: (x, y, z) for vectors, x for
// scalars, (r, g, b, a) for colours. A tween without its target runs its timeline and callbacks only.
//
// Template fields: "id", "property" (required: "Position", "LocalPosition", "Scale", "Rotation", "Alpha",
// "Color", "FillAmount"), "from" and "to" ("to" required; [x, y(, z)] for vectors, a number for Alpha and
// FillAmount, a colour for Color), "duration" (>= 0, default 1), "delay" (>= 0), "loops" (-1 or >= 1,
// default 1), "loopType" ("Restart" | "Yoyo"), "ease" (tween_ease.h names, default "OutQuad"), "autoPlay"
// (plays at the component's start, default false), "ignoreTimeScale". A target missing from the object
// fails the load.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/component.h"
#include "engine/math.h"
#include "engine/ref.h"
#include "engine/tween_ease.h"
#include "engine/ui_event.h"

namespace engine {

enum class TweenProperty { Position, LocalPosition, Scale, Rotation, Alpha, Color, FillAmount };
enum class LoopType { Restart, Yoyo };

class Tween : public Component {
public:
    Tween() { SetWantsUpdate(false); }  // idle until played

    UiEvent<> onStart;
    UiEvent<> onComplete;

    // --- authored data ---
    const std::string& Id() const { return m_Id; }
    void SetId(std::string id) { m_Id = std::move(id); }
    TweenProperty Property() const { return m_Property; }
    void SetProperty(TweenProperty property);
    const std::optional<Vector4>& From() const { return m_From; }
    // No value: start from the property's current value.
    void SetFrom(std::optional<Vector4> from);
    const Vector4& To() const { return m_To; }
    void SetTo(const Vector4& to) { m_To = to; }
    float Duration() const { return m_Duration; }
    void SetDuration(float seconds) { m_Duration = seconds > 0.0f ? seconds : 0.0f; }
    float Delay() const { return m_Delay; }
    void SetDelay(float seconds) { m_Delay = seconds > 0.0f ? seconds : 0.0f; }
    int Loops() const { return m_Loops; }
    void SetLoops(int loops, LoopType type = LoopType::Restart);  // 0 and below -1 mean 1
    LoopType GetLoopType() const { return m_LoopType; }
    engine::Ease GetEase() const { return m_Ease; }
    void SetEase(engine::Ease ease) { m_Ease = ease; }
    bool AutoPlay() const { return m_AutoPlay; }
    void SetAutoPlay(bool on) { m_AutoPlay = on; }
    bool IgnoreTimeScale() const { return m_IgnoreTimeScale; }
    void SetIgnoreTimeScale(bool on) { m_IgnoreTimeScale = on; }

    // --- playback ---
    // Plays from the current state: starts an idle tween, resumes a paused one; a playing or completed
    // tween is left alone.
    void Play();
    // Back to the start value and the start of the delay, then plays.
    void Restart();
    // Back to the start value and the start of the delay, stopped.
    void Rewind();
    void Pause();
    // Stops the tween; with complete it first jumps to the end value and completes (unless it had
    // completed already). Then the kill action runs. The next Play starts over.
    void Kill(bool complete = false);

    bool IsPlaying() const { return m_State == State::Playing; }
    bool IsPaused() const { return m_State == State::Paused; }
    bool IsComplete() const { return m_State == State::Complete; }
    // Seconds into the current run, delay included.
    double Elapsed() const { return m_Elapsed; }

    void SetOnStart(std::function<void()> action) { m_OnStartAction = std::move(action); }
    void SetOnComplete(std::function<void()> action) { m_OnCompleteAction = std::move(action); }
    void SetOnKill(std::function<void()> action) { m_OnKillAction = std::move(action); }

    // --- lookups ---
    // The first tween with that id on the object itself.
    static Tween* Get(const GameObject& object, std::string_view id);
    // The first tween with that id on the object or below it, in tree order.
    static Tween* GetInChildren(const GameObject& object, std::string_view id, bool includeInactive = false);
    // Every tween on the object and below it.
    static std::vector<Tween*> GetAllInChildren(const GameObject& object, bool includeInactive = false);
    // Every tween with that id on the object itself; returns how many there were.
    static int PlayById(const GameObject& object, std::string_view id);
    static int RestartById(const GameObject& object, std::string_view id);
    // Restarts the first tween with that id on the object or below it (GetInChildren); false when none.
    static bool RestartInChildren(const GameObject& object, std::string_view id, bool includeInactive = false);
    // Rewinds every tween on the object and below it.
    static void RewindAll(const GameObject& object, bool includeInactive = true);

    void ReadFields(const nlohmann::json& fields, PrefabReader& reader) override;

protected:
    void Start() override;
    void Update() override;

private:
    enum class State { Idle, Playing, Paused, Complete };
    enum class Target { None, Transform, CanvasGroup, Graphic, SpriteRenderer, Image };

    // Resolves the target and the start value on first need.
    void Build();
    // The property's target on the object (None when the object lacks it).
    std::pair<Target, Component*> FindTarget() const;
    Vector4 ReadValue() const;
    void WriteValue(const Vector4& value);
    // Every change of state goes through here: the world updates a playing tween only.
    void SetState(State state);
    // Starts a new run at elapsed 0 in the given state.
    void BeginRun(State state);
    // Advances a playing tween; runs callbacks.
    void Step(double dt);
    // Jumps to the end value and completes.
    void Finish();
    // Runs an action and listeners; returns false when they started another run or rewound or killed it.
    bool Fire(const std::function<void()>& action, const UiEvent<>& listeners);

    std::string m_Id;
    TweenProperty m_Property = TweenProperty::Position;
    std::optional<Vector4> m_From;
    Vector4 m_To;
    float m_Duration = 1.0f;
    float m_Delay = 0.0f;
    int m_Loops = 1;
    LoopType m_LoopType = LoopType::Restart;
    engine::Ease m_Ease = engine::Ease::OutQuad;
    bool m_AutoPlay = false;
    bool m_IgnoreTimeScale = false;

    State m_State = State::Idle;
    double m_Elapsed = 0.0;
    bool m_StartFired = false;  // the start callbacks ran in this run
    unsigned m_Run = 0;         // bumped by every new run, rewind and kill
    bool m_Built = false;
    Target m_TargetKind = Target::None;
    Ref<Component> m_Target;
    Vector4 m_StartValue;

    std::function<void()> m_OnStartAction;
    std::function<void()> m_OnCompleteAction;
    std::function<void()> m_OnKillAction;
};

}  // namespace engine
