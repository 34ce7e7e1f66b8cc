// World: every GameObject of one Application - the root list, loaded scenes, the queue of pending start
// hooks, the per-frame and fixed-tick hook passes and the deferred release of destroyed objects.
// Application owns one and drives its passes in the frame order of Application::RunFrame.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/result.h"

namespace engine {

class Component;
class GameObject;
class Object;
class Prefab;
class RoutineScheduler;
class SceneInstance;
class Transform;
class PrefabBuilder;

class World {
public:
    explicit World(RoutineScheduler& routines);
    // Destroys every object (their OnDisable/OnDestroy hooks run) and releases them.
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    GameObject* CreateGameObject(std::string name = "GameObject", Transform* parent = nullptr);
    // Absolute path over active objects (rules in game_object.h).
    GameObject* Find(std::string_view path) const;
    // Live root objects in order.
    std::vector<GameObject*> Roots() const;
    // Live objects (all depths).
    std::size_t ObjectCount() const { return m_liveObjects; }

    Result<GameObject*> Instantiate(const Prefab& prefab, Transform* parent = nullptr);
    // Instantiates a ".scene" asset's roots at the root level (names as in the file, no "(Clone)").
    Result<SceneInstance*> LoadScene(const Prefab& scene);
    // Destroys the scene's objects and forgets it; harmless for an unknown or already unloaded scene.
    void UnloadScene(SceneInstance* scene);
    std::vector<SceneInstance*> Scenes() const;
    SceneInstance* FindScene(std::string_view name) const;

    // Destroys everything now (hooks run) and releases the memory; used by the destructor and by tests.
    void Clear();

    // Frame passes (Application::RunFrame).
    void RunFixedUpdate();
    void RunStarts();
    void RunUpdates();
    // Releases objects and components destroyed so far.
    void FlushDestroyed();

    RoutineScheduler& Routines() { return m_routines; }
    // Receives exceptions escaping hooks; without one they are rethrown.
    void SetErrorHandler(std::function<void(std::exception_ptr)> handler) { m_onError = std::move(handler); }

    // Internal (GameObject, Component, Transform, prefab.cpp).
    GameObject* NewObject(std::string name, Transform* parent, bool constructing);
    void Register(Component* component);
    void OnHierarchyChanged(GameObject* top);
    void Sync(Component* component);
    void DestroyObject(GameObject* object);
    void DestroyComponent(Component* component);
    void QueueStart(Component* component);
    // Brings the component's runnable bits up to date after its started, enabled or wanted state changed.
    void RefreshRunnable(Component* component);
    void AddRoot(GameObject* object) { m_roots.push_back(object); }
    void RemoveRoot(GameObject* object);
    int RootIndex(const GameObject* object) const;
    template <class F>
    void Guard(F&& f) {
        try {
            f();
        } catch (...) {
            ReportError(std::current_exception());
        }
    }
    void ReportError(std::exception_ptr error);

private:
    friend class PrefabBuilder;  // prefab.cpp
    // The components of one pass (Update or FixedUpdate) in creation order, each with a bit telling whether
    // its hook is to run now: started, and enabled on an object active in the hierarchy. A pass walks the
    // bits, so the many idle components (on hidden forms, pooled objects) cost it next to nothing. Each
    // component knows its index (its slot) so that its bit can be set when its state changes. A component
    // that leaves (destroyed, or its hook turned out to be the base one) leaves a hole, never read again;
    // the holes are closed once they are half the list.
    class RunnerList {
    public:
        explicit RunnerList(std::uint32_t Component::*slot) : m_slot(slot) {}
        void Add(Component* component);
        void SetRunnable(const Component* component, bool runnable);
        void Remove(Component* component);
        // Closes the holes when they are half the list or more.
        void CloseHoles();
        // Calls run(component) for each component whose bit is set, in order, up to the size at the start (one
        // added meanwhile has not started). The bits are read again after each call, which may change them.
        template <class F>
        void ForEachRunnable(F&& run) {
            const std::size_t n = m_components.size(), words = (n + 63) / 64;
            const std::uint64_t all = ~std::uint64_t{0}, last = n % 64 == 0 ? all : (std::uint64_t{1} << n % 64) - 1;
            for (std::size_t word = 0; word < words; ++word) {
                const std::uint64_t below = word + 1 < words ? all : last;  // the slots of this word below n
                for (std::uint64_t bits = m_runnable[word] & below; bits != 0;) {
                    const int bit = std::countr_zero(bits);
                    run(m_components[word * 64 + static_cast<std::size_t>(bit)]);
                    bits = m_runnable[word] & below & (~std::uint64_t{1} << bit);  // the bits after this one
                }
            }
        }

    private:
        std::uint32_t Component::*m_slot;
        std::vector<Component*> m_components;   // null for a hole
        std::vector<std::uint64_t> m_runnable;  // one bit per component
        std::size_t m_holes = 0;
    };

    void RunDeathHooks(Component* component);

    RoutineScheduler& m_routines;
    std::vector<std::unique_ptr<GameObject>> m_owned;  // every object not yet released, in no order
    std::vector<GameObject*> m_roots;                  // root level, in order (may hold dead ones until flush)
    // Registered components, in creation order, less those whose Update (FixedUpdate) turned out to be the
    // base one, which does nothing.
    RunnerList m_updaters;
    RunnerList m_fixedUpdaters;
    // Awoken, enabled components that have not started, in the order they awoke. One disabled before its
    // start leaves the queue and comes back, in its place, when it is enabled.
    std::vector<Component*> m_pendingStart;
    std::uint64_t m_awakeCount = 0;
    std::vector<std::unique_ptr<SceneInstance>> m_scenes;
    std::size_t m_liveObjects = 0;
    // What the next flush releases and tidies: destroyed objects, live objects that lost a component or a
    // child, and whether a root object died.
    bool m_hasDead = false;
    std::vector<GameObject*> m_dying;
    std::vector<GameObject*> m_pruned;
    // OnHierarchyChanged's lists, kept for their capacity.
    std::vector<GameObject*> m_activationChanged;
    std::vector<Component*> m_activationComponents;
    bool m_rootDied = false;
    std::function<void(std::exception_ptr)> m_onError;
};

}  // namespace engine
