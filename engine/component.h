// Component: behaviour attached to a GameObject, with the hooks the main loop calls (frame steps of
// Application::RunFrame, listed in application.h). Lifecycle:
//   - Awake: inside AddComponent / Instantiate when the object is active in the hierarchy, otherwise when it
//     first becomes active. Template fields are read before it (see prefab.h).
//   - OnEnable / OnDisable: whenever "enabled and active in the hierarchy" turns on / off, including through
//     a parent's activation, SetParent and Destroy. Turning off also ends the component's routines.
//   - Start: once, in step 3 of the first frame that begins after the component was created and while it is
//     enabled and active, so the creator can set fields in between; before the first Update and FixedUpdate.
//     Components created by a Start hook start in the same pass.
//   - Update (step 5) and FixedUpdate (step 2, per fixed tick): only once started, enabled and active. The
//     base versions do nothing, and once one has run the world stops calling it for that component; an
//     override has no base to call. A component whose Update has nothing to do for a while (a tween that
//     is not playing) says so with SetWantsUpdate(false), and the world leaves it out until it asks again.
//   - OnDestroy: inside Destroy (after OnDisable), for components that were awoken.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/object.h"
#include "engine/routine.h"

namespace engine {

class GameObject;
class Transform;
class PrefabBuilder;
class PrefabReader;
class World;

class Component : public Object {
public:
    ~Component() override;

    GameObject* GetGameObject() const { return m_gameObject; }
    Transform* GetTransform() const;
    const std::string& Name() const;  // the object's name

    bool Enabled() const { return m_enabled; }
    void SetEnabled(bool enabled);
    // Alive, enabled and its object active in the hierarchy.
    bool IsActiveAndEnabled() const;
    bool Started() const { return m_started; }

    // Lookups relative to the owning object (see GameObject).
    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInAncestors(bool includeInactive = true) const;

    // Timed routines owned by this component (routine.h).
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();
    bool IsRoutineRunning(RoutineHandle handle) const;

    // Template fields: called after the whole template tree exists (references resolve) and before Awake.
    // `fields` is the component's "fields" object (empty object when absent). Throw to fail the load;
    // PrefabReader's readers name the field in their errors.
    virtual void ReadFields(const nlohmann::json& fields, PrefabReader& reader);

protected:
    Component();

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() { m_hasUpdate = false; }
    // Whether Update is to be called (see above; true to begin with).
    void SetWantsUpdate(bool wanted);
    virtual void FixedUpdate() { m_hasFixedUpdate = false; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class GameObject;
    friend class Object;
    friend class PrefabBuilder;
    friend class RoutineScheduler;
    friend class World;

    GameObject* m_gameObject = nullptr;
    bool m_enabled = true;
    bool m_awoken = false;
    bool m_enableNotified = false;  // OnEnable delivered and not yet matched by OnDisable
    bool m_started = false;
    bool m_startQueued = false;
    bool m_hasUpdate = true;               // false once the base Update ran: the world skips it from then on
    bool m_hasFixedUpdate = true;          // the same for FixedUpdate
    bool m_wantsUpdate = true;             // SetWantsUpdate
    std::uint64_t m_awakeOrder = 0;        // when Awake ran: pending starts keep this order
    std::uint32_t m_updateSlot = kNoSlot;  // index in the world's update list (kNoSlot when not listed)
    std::uint32_t m_fixedUpdateSlot = kNoSlot;
    std::vector<std::uint64_t> m_routineIds;  // maintained by the scheduler

    static constexpr std::uint32_t kNoSlot = UINT32_MAX;
};

}  // namespace engine

// GameObject completes the lookup templates above.
#include "engine/game_object.h"
