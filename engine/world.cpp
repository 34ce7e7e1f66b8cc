// World: object bookkeeping, the hook state machine (Awake/OnEnable/OnDisable/OnDestroy), the start queue,
// the per-frame and fixed passes, Find, and the deferred release of destroyed objects.
#include "engine/world.h"

#include <algorithm>

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/rect_transform.h"
#include "engine/routine.h"
#include "engine/scene.h"

namespace engine {

// Owns the game objects and drives the hooks of their components. Changes of the active state go
// through Sync, which runs whichever hooks are due and queues a component for Start. RunStarts
// then makes it runnable, and the fixed and update passes visit the runnable entries of two lists,
// each with its own slot field in the component. Destruction marks things dead and runs their last
// hooks at once, while the memory and most list entries stay until FlushDestroyed, so pointers
// held across hooks remain usable up to that point.
World::World(RoutineScheduler& routines)
    : m_routines(routines), m_updaters(&Component::m_updateSlot), m_fixedUpdaters(&Component::m_fixedUpdateSlot) {}

World::~World() { Clear(); }

// Without a handler the exception goes on to the caller.
void World::ReportError(std::exception_ptr error) {
    if (m_onError) {
        m_onError(error);
    } else {
        std::rethrow_exception(error);
    }
}

// --- creation --------------------------------------------------------------------------------------------

GameObject* World::CreateGameObject(std::string name, Transform* parent) {
    return NewObject(std::move(name), parent, false);
}

GameObject* World::NewObject(std::string name, Transform* parent, bool constructing) {
    // A dead parent is dropped and the new object becomes a root, since a child of a dead object
    // would be left out of that parent's destruction.
    if (parent != nullptr && !parent->GetGameObject()->IsAlive()) parent = nullptr;
    auto owned = std::unique_ptr<GameObject>(new GameObject(this, std::move(name)));
    GameObject* go = owned.get();
    // Taken before the push, so it equals the object's position in m_owned; FlushDestroyed relies
    // on it to release without a search.
    go->m_ownedIndex = m_owned.size();
    m_owned.push_back(std::move(owned));
    ++m_liveObjects;
    go->m_constructing = constructing;
    go->m_transform.m_parent = parent;
    if (parent != nullptr) {
        parent->m_children.push_back(&go->m_transform);
        parent->MarkChanged();
    } else {
        m_roots.push_back(go);
    }
    // An object under construction counts as inactive whatever its parent is, and Sync also holds
    // back its hooks while m_constructing is set.
    go->m_activeInHierarchy = !constructing && (parent == nullptr || parent->GetGameObject()->m_activeInHierarchy);
    return go;
}

void World::Register(Component* component) {
    m_updaters.Add(component);
    m_fixedUpdaters.Add(component);
}

// Must run after each change of m_started or m_enableNotified, or the lists go on using the old
// state. m_wantsUpdate limits only the update list; a component already removed from a list is
// left alone by SetRunnable.
void World::RefreshRunnable(Component* component) {
    const bool runnable = component->m_started && component->m_enableNotified;
    m_updaters.SetRunnable(component, runnable && component->m_wantsUpdate);
    m_fixedUpdaters.SetRunnable(component, runnable);
}

// --- runner lists ------------------------------------------------------------------------------------------

void World::RunnerList::Add(Component* component) {
    // m_slot is a pointer to member, so the same code fills the update slot for one list and the
    // fixed slot for the other.
    component->*m_slot = static_cast<std::uint32_t>(m_components.size());
    m_components.push_back(component);
    // One word holds 64 flags, so the 65th component adds a second word.
    if (m_runnable.size() * 64 < m_components.size()) m_runnable.push_back(0);
    SetRunnable(component, false);  // a bit left over from a removed component
}

void World::RunnerList::SetRunnable(const Component* component, bool runnable) {
    const std::uint32_t slot = component->*m_slot;
    if (slot == Component::kNoSlot) return;
    // Slot 70, for example, is bit 6 of word 1.
    const std::uint64_t bit = std::uint64_t{1} << (slot % 64);
    std::uint64_t& word = m_runnable[slot / 64];
    word = runnable ? word | bit : word & ~bit;
}

void World::RunnerList::Remove(Component* component) {
    const std::uint32_t slot = component->*m_slot;
    if (slot == Component::kNoSlot) return;
    SetRunnable(component, false);
    // Leaves a null hole instead of shifting the rest, so the slots of the other components stay
    // valid.
    m_components[slot] = nullptr;
    component->*m_slot = Component::kNoSlot;
    ++m_holes;
}

void World::RunnerList::CloseHoles() {
    // Compacts only when at least half of the slots are holes: 4 holes in 10 slots stay, 5 are
    // closed. This keeps the cost low when few components die.
    if (m_holes == 0 || m_holes * 2 < m_components.size()) return;
    std::size_t kept = 0;
    for (std::size_t i = 0; i < m_components.size(); ++i) {
        Component* component = m_components[i];
        if (component == nullptr) continue;
        // Read before SetRunnable writes at the new slot. That slot is never beyond i, so no flag
        // still to be read is overwritten.
        const bool runnable = (m_runnable[i / 64] >> (i % 64) & 1) != 0;
        component->*m_slot = static_cast<std::uint32_t>(kept);
        m_components[kept++] = component;
        SetRunnable(component, runnable);
    }
    m_components.resize(kept);
    m_runnable.resize((kept + 63) / 64);
    // Clears flags left from the old slots: with 70 kept, only the low 6 bits of the second word
    // survive. A full last word is skipped, as its remainder of 0 would make a mask that wipes it.
    if (kept % 64 != 0) m_runnable.back() &= (std::uint64_t{1} << (kept % 64)) - 1;
    m_holes = 0;
}

void World::RemoveRoot(GameObject* object) {
    auto it = std::find(m_roots.begin(), m_roots.end(), object);
    if (it != m_roots.end()) m_roots.erase(it);
}

// Counts dead roots that are not flushed yet, and returns the size of m_roots when the object is
// not a root.
int World::RootIndex(const GameObject* object) const {
    return static_cast<int>(std::find(m_roots.begin(), m_roots.end(), object) - m_roots.begin());
}

std::vector<GameObject*> World::Roots() const {
    // Returns a copy of the live roots, so a caller such as Clear can destroy objects while
    // walking it.
    std::vector<GameObject*> out;
    for (GameObject* go : m_roots)
        if (go->IsAlive()) out.push_back(go);
    return out;
}

// --- hook state machine ----------------------------------------------------------------------------------

void World::Sync(Component* c) {
    // Each hook may change the state again (disable itself, deactivate, destroy), so re-read after each.
    for (;;) {
        GameObject* go = c->m_gameObject;
        // No hook runs while the object is still being built.
        if (go->m_constructing) return;
        const bool objectActive = c->IsAlive() && go->m_activeInHierarchy;
        if (objectActive && !c->m_awoken) {
            // Set before the hook runs, so a Sync called from inside Awake does not call it a
            // second time. A new enabled component on an active object takes three rounds: Awake,
            // OnEnable, then return.
            c->m_awoken = true;
            c->m_awakeOrder = ++m_awakeCount;
            QueueStart(c);
            Guard([c] { c->Awake(); });
            continue;
        }
        // Computed after Awake has had its turn, so a component that disables itself there gets no
        // OnEnable.
        const bool wanted = objectActive && c->m_enabled;
        if (wanted && !c->m_enableNotified) {
            c->m_enableNotified = true;
            RefreshRunnable(c);
            // Needed for a component that left the queue while disabled; one still queued is not
            // added twice.
            if (!c->m_started) QueueStart(c);
            Guard([c] { c->OnEnable(); });
            continue;
        }
        if (!wanted) {
            // Routines end before OnDisable, and again on the next round, which also ends those
            // OnDisable itself started.
            m_routines.StopAll(c);
            if (c->m_enableNotified) {
                c->m_enableNotified = false;
                RefreshRunnable(c);
                Guard([c] { c->OnDisable(); });
                continue;
            }
        }
        return;
    }
}

void World::QueueStart(Component* component) {
    if (component->m_startQueued) return;
    component->m_startQueued = true;
    // Usually the newest awake goes last; one enabled again goes back to its place.
    const auto place =
        std::upper_bound(m_pendingStart.begin(), m_pendingStart.end(), component->m_awakeOrder,
                         [](std::uint64_t order, const Component* queued) { return order < queued->m_awakeOrder; });
    // The queue stays sorted by awake order: with 3 and 7 waiting, 5 goes between them.
    m_pendingStart.insert(place, component);
}

void World::OnHierarchyChanged(GameObject* top) {
    if (!top->IsAlive()) return;
    Transform* parent = top->m_transform.m_parent;
    const bool topParentActive = parent == nullptr || parent->GetGameObject()->m_activeInHierarchy;
    // Recompute active-in-hierarchy below top; collect the objects whose value changed, in tree order. The
    // lists are taken from the world and given back, keeping their capacity (a hook activating something
    // else meanwhile makes its own).
    std::vector<GameObject*> changed = std::move(m_activationChanged);
    changed.clear();
    auto recompute = [&changed](auto& self, GameObject* object, bool parentActive, bool isTop) -> void {
        if (!object->IsAlive()) return;
        const bool now = parentActive && object->m_activeSelf;
        // An unchanged object cannot change anything below it, so its subtree is skipped. For
        // instance, a child switched off by itself stays inactive when the top is activated. The
        // top itself is exempt, so its children are checked in either case.
        if (now == object->m_activeInHierarchy && !isTop) return;
        if (now != object->m_activeInHierarchy) {
            object->m_activeInHierarchy = now;
            object->m_transform.MarkChanged();
            changed.push_back(object);
        }
        for (Transform* child : object->m_transform.m_children) self(self, child->m_gameObject, now, false);
    };
    recompute(recompute, top, topParentActive, true);
    std::vector<Component*> components = std::move(m_activationComponents);
    // Hooks start only after the whole subtree has its new values, so none of them sees a
    // half-updated tree.
    for (GameObject* go : changed) {
        components.clear();
        // Copied because a hook may add components to the object and so reallocate its list.
        for (const auto& c : go->m_components) components.push_back(c.get());
        for (Component* c : components)
            if (c->IsAlive()) Sync(c);
    }
    m_activationChanged = std::move(changed);
    m_activationComponents = std::move(components);
}

// --- destruction -----------------------------------------------------------------------------------------

void World::RunDeathHooks(Component* c) {
    Sync(c);  // OnDisable when it was enabled; ends its routines
    // Sync returns early for an object under construction, so its routines are ended here.
    m_routines.StopAll(c);
    // OnDestroy pairs with Awake: a component that never awoke gets neither.
    if (c->m_awoken && !c->m_gameObject->m_constructing) Guard([c] { c->OnDestroy(); });
}

void World::DestroyComponent(Component* component) {
    // Makes a second destroy of the same component do nothing, even from within its own hooks.
    if (!component->MarkDead()) return;
    m_updaters.Remove(component);
    m_fixedUpdaters.Remove(component);
    component->m_gameObject->ForgetLookups();
    // Notes the owner, so the flush removes the dead component from its list without searching
    // every object.
    m_pruned.push_back(component->m_gameObject);
    if (dynamic_cast<RectTransform*>(component) != nullptr)
        RectTransform::ForgetSizesBelow(*component->m_gameObject->GetTransform());
    m_hasDead = true;
    RunDeathHooks(component);
}

void World::DestroyObject(GameObject* object) {
    if (!object->IsAlive()) return;
    // The subtree is collected first, and all of it is marked dead before any hook runs. A hook
    // that destroys another part of it therefore finds it already dead and does nothing.
    std::vector<GameObject*> subtree;
    object->VisitSubtree(true, [&](const GameObject& o) {
        subtree.push_back(const_cast<GameObject*>(&o));
        return true;
    });
    // Only the link from the top to its parent or to the roots has to be cut later; links inside
    // the subtree go with it.
    if (Transform* parent = object->m_transform.m_parent) {
        m_pruned.push_back(parent->m_gameObject);
    } else {
        m_rootDied = true;
    }
    std::vector<Component*> components;
    for (GameObject* go : subtree) {
        m_dying.push_back(go);
        go->MarkDead();
        go->ForgetLookups();
        go->m_activeInHierarchy = false;
        go->m_transform.MarkChanged();
        --m_liveObjects;
        for (const auto& c : go->m_components) {
            // A component destroyed on its own earlier has had its hooks and is not given them
            // again.
            if (!c->MarkDead()) continue;
            m_updaters.Remove(c.get());
            m_fixedUpdaters.Remove(c.get());
            components.push_back(c.get());
        }
    }
    m_hasDead = true;
    for (Component* c : components) RunDeathHooks(c);
}

void World::FlushDestroyed() {
    if (!m_hasDead) return;
    m_hasDead = false;
    // Slots change here, so holes are closed at the flush and not at the moment of removal.
    m_updaters.CloseHoles();
    m_fixedUpdaters.CloseHoles();
    // Must come before the release below, or the start queue would keep pointers to freed
    // components.
    std::erase_if(m_pendingStart, [](const Component* c) { return !c->IsAlive(); });
    // Detach the dead from the live objects that held them (a dead object's children are all dead).
    for (GameObject* go : m_pruned) {
        if (!go->IsAlive()) continue;
        std::erase_if(go->m_components, [](const auto& c) { return !c->IsAlive(); });
        std::erase_if(go->m_transform.m_children, [](const Transform* t) { return !t->GetGameObject()->IsAlive(); });
    }
    m_pruned.clear();
    if (m_rootDied) std::erase_if(m_roots, [](const GameObject* g) { return !g->IsAlive(); });
    m_rootDied = false;
    // Release the dead objects. Their destructors may destroy more, which the next flush releases.
    std::vector<GameObject*> dying;
    // Taken out by a swap, so objects destroyed by the destructors below collect in a fresh list.
    dying.swap(m_dying);
    for (GameObject* go : dying) {
        // Read anew for each object, since an earlier release may have moved this one to another
        // index.
        const std::size_t index = go->m_ownedIndex;
        std::unique_ptr<GameObject> released = std::move(m_owned[index]);
        // The last object fills the gap and learns its new index: releasing index 1 of 5 moves
        // index 4 to 1. The released object is destroyed at the end of the round, when m_owned is
        // consistent again.
        if (index + 1 != m_owned.size()) {
            m_owned[index] = std::move(m_owned.back());
            m_owned[index]->m_ownedIndex = index;
        }
        m_owned.pop_back();
    }
}

void World::Clear() {
    // Hooks of dying objects may create new ones; give up after a few rounds rather than loop for ever.
    for (int round = 0; round < 16 && m_liveObjects > 0; ++round)
        for (GameObject* root : Roots()) DestroyObject(root);
    m_scenes.clear();
    // Forces the flush to run even when no object was marked dead.
    m_hasDead = true;
    FlushDestroyed();
}

// --- frame passes ------------------------------------------------------------------------------------------

void World::RunFixedUpdate() {
    m_fixedUpdaters.ForEachRunnable([this](Component* c) {
        Guard([c] { c->FixedUpdate(); });
        // A component whose flag is off after the call leaves this list, so later passes no longer
        // visit it.
        if (!c->m_hasFixedUpdate) m_fixedUpdaters.Remove(c);
    });
}

void World::RunStarts() {
    // Start hooks may create components; those start in this same pass (the loop reads the size each time).
    for (std::size_t i = 0; i < m_pendingStart.size(); ++i) {
        Component* c = m_pendingStart[i];
        // Passes over entries disabled or destroyed since they were queued.
        if (!c->m_started && c->m_enableNotified) {
            // Set before Start, so a component that disables and enables itself there is not
            // started twice.
            c->m_started = true;
            RefreshRunnable(c);
            Guard([c] { c->Start(); });
        }
    }
    // Started, dead and disabled ones leave; a disabled one is queued again when it is enabled.
    std::erase_if(m_pendingStart, [](Component* c) {
        const bool leaves = c->m_started || !c->IsAlive() || !c->m_enableNotified;
        if (leaves) c->m_startQueued = false;
        return leaves;
    });
}

void World::RunUpdates() {
    m_updaters.ForEachRunnable([this](Component* c) {
        Guard([c] { c->Update(); });
        // As in RunFixedUpdate, but it gives up only the update slot; fixed updates go on.
        if (!c->m_hasUpdate) m_updaters.Remove(c);
    });
}

// --- find --------------------------------------------------------------------------------------------------

namespace {
// Does `object`'s path end with parts[0..last] (with parts[0] at the root when anchored)?
bool PathEndsWith(const GameObject* object, const std::vector<std::string_view>& parts, bool anchored) {
    const Transform* t = object->GetTransform();
    for (std::size_t k = parts.size(); k-- > 0;) {
        if (t == nullptr || t->GetGameObject()->Name() != parts[k]) return false;
        t = t->Parent();
    }
    // After the loop t is the parent of the object that matched the first name. For "/A/B" it must
    // be null, which means A is a root.
    return !anchored || t == nullptr;
}

const GameObject* FindActive(const GameObject* object, const std::vector<std::string_view>& parts, bool anchored) {
    // Inactive objects hide everything below them from Find.
    if (!object->IsAlive() || !object->ActiveInHierarchy()) return nullptr;
    if (object->Name() == parts.back() && PathEndsWith(object, parts, anchored)) return object;
    // An anchored path has to start at this root, so a root with another name rules out its whole
    // tree.
    if (anchored && object->GetTransform()->Parent() == nullptr && object->Name() != parts.front()) return nullptr;
    const Transform* t = object->GetTransform();
    for (int i = 0; i < t->ChildCount(); ++i)
        if (const GameObject* found = FindActive(t->GetChild(i)->GetGameObject(), parts, anchored)) return found;
    return nullptr;
}
}  // namespace

GameObject* World::Find(std::string_view path) const {
    // A leading slash ties the first name to a root; otherwise the names may match at any depth.
    const bool anchored = !path.empty() && path.front() == '/';
    const std::vector<std::string_view> parts = detail::SplitPath(path);
    if (parts.empty()) return nullptr;
    for (GameObject* root : m_roots)
        if (const GameObject* found = FindActive(root, parts, anchored)) return const_cast<GameObject*>(found);
    return nullptr;
}

// --- scenes ------------------------------------------------------------------------------------------------

std::vector<GameObject*> SceneInstance::Roots() const {
    std::vector<GameObject*> out;
    // Roots that no longer resolve are left out.
    for (const auto& r : m_roots)
        if (GameObject* go = r.Get()) out.push_back(go);
    return out;
}

void World::UnloadScene(SceneInstance* scene) {
    auto it = std::find_if(m_scenes.begin(), m_scenes.end(), [scene](const auto& s) { return s.get() == scene; });
    // A scene not in the list, such as one already unloaded, is ignored.
    if (it == m_scenes.end()) return;
    // The scene leaves the list before its objects die, so their hooks no longer find it, while
    // this pointer keeps it alive until its roots are destroyed.
    std::unique_ptr<SceneInstance> owned = std::move(*it);
    m_scenes.erase(it);
    for (GameObject* root : owned->Roots()) DestroyObject(root);
}

std::vector<SceneInstance*> World::Scenes() const {
    std::vector<SceneInstance*> out;
    for (const auto& s : m_scenes) out.push_back(s.get());
    return out;
}

SceneInstance* World::FindScene(std::string_view name) const {
    // When names repeat, the scene earliest in the list wins.
    for (const auto& s : m_scenes)
        if (s->Name() == name) return s.get();
    return nullptr;
}

}  // namespace engine
