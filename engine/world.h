// World: every GameObject of one Application - the root list, loaded scenes, the queue of pending start
// hooks, the per-frame and fixed-tick hook passes and the deferred release of destroyed objects.
// Application owns one and drives its passes in the frame order of Application::RunFrame.
#pragma once

#include <cstddef>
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
    void RunDeathHooks(Component* component);

    RoutineScheduler& m_routines;
    std::vector<std::unique_ptr<GameObject>> m_owned;  // every object not yet released
    std::vector<GameObject*> m_roots;                  // root level, in order (may hold dead ones until flush)
    // Registered components, in creation order, less those whose Update (FixedUpdate) turned out to be the
    // base one, which does nothing.
    std::vector<Component*> m_updaters;
    std::vector<Component*> m_fixedUpdaters;
    std::vector<Component*> m_pendingStart;
    std::vector<std::unique_ptr<SceneInstance>> m_scenes;
    std::size_t m_liveObjects = 0;
    bool m_hasDead = false;
    std::function<void(std::exception_ptr)> m_onError;
};

}  // namespace engine
