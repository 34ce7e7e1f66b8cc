// GameObject: a named node of the object tree with its Transform and components. Objects belong to the
// World of an Application (Application::Current() for the static helpers) and are destroyed through
// Object::Destroy / engine::Destroy (see object.h for when memory goes away).
//
// Find rules:
//   GameObject::Find("A/B/C")  searches active objects only (active in the hierarchy), so a hidden copy of a
//                              subtree is never returned while an active one exists. The path may start below
//                              the root: it matches the last names of an object's path ("B/C" finds
//                              X/A/B/C). A leading '/' anchors it at a root object. First match in tree
//                              order (roots in creation order, children in order).
//   Transform::Find("A/B")     relative to a transform, sees inactive children.
// Lookups skip destroyed objects and components. "includeInactive = false" skips objects not active in the
// hierarchy (the component's own enabled flag does not matter).
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/component.h"
#include "engine/object.h"
#include "engine/transform.h"

namespace engine {

class Component;
class PrefabBuilder;
class World;

namespace detail {
// One address per type, the key of the remembered component lookups.
template <class T>
inline constexpr char kTypeTag = 0;
}  // namespace detail

class GameObject final : public Object {
public:
    // A new active object at the root of the current Application's world, or under `parent` (local values
    // zero/identity/one).
    static GameObject* Create(std::string name = "GameObject", Transform* parent = nullptr);
    // See the Find rules above. Null without a current Application.
    static GameObject* Find(std::string_view path);

    ~GameObject() override;

    const std::string& Name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }
    Transform* GetTransform() { return &m_transform; }
    const Transform* GetTransform() const { return &m_transform; }
    World* GetWorld() const { return m_world; }

    bool ActiveSelf() const { return m_activeSelf; }
    bool ActiveInHierarchy() const { return m_activeInHierarchy; }
    // Runs Awake/OnEnable/OnDisable of the affected components (this object and below), in tree order.
    void SetActive(bool active);

    // Adds a component constructed from args; Awake and OnEnable run inside when the object is active.
    // Returns null on a destroyed object.
    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>, "AddComponent<T>: T must derive from engine::Component");
        return static_cast<T*>(AttachComponent(std::unique_ptr<Component>(new T(std::forward<Args>(args)...))));
    }
    // By registered type name (type_registry.h); null when the name is unknown.
    Component* AddComponent(std::string_view typeName);
    Component* AttachComponent(std::unique_ptr<Component> component);

    // Live components of this object, in the order they were added.
    std::vector<Component*> Components() const;

    // The first live component that is a T. The answer is remembered per type until a component is added to
    // or destroyed on this object, so repeated lookups cost no casts.
    template <class T>
    T* GetComponent() const {
        const void* tag = &detail::kTypeTag<T>;
        for (const LookupEntry& entry : m_lookups)
            if (entry.type == tag) return static_cast<T*>(entry.found);
        T* found = nullptr;
        for (const auto& c : m_components)
            if (c->IsAlive())
                if ((found = dynamic_cast<T*>(c.get())) != nullptr) break;
        m_lookups.push_back({tag, found});
        return found;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        ForEachComponent<T>([&out](T* t) { out.push_back(t); });
        return out;
    }
    // Calls visit for each live component of type T or derived from it, in order, without a list.
    template <class T, class F>
    void ForEachComponent(F&& visit) const {
        for (const auto& c : m_components)
            if (c->IsAlive())
                if (T* t = dynamic_cast<T*>(c.get())) visit(t);
    }
    // First match in this object, then its descendants in tree order.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        T* found = nullptr;
        VisitSubtree(includeInactive, [&](const GameObject& o) {
            found = o.GetComponent<T>();
            return found == nullptr;
        });
        return found;
    }
    template <class T>
    void GetComponentsInChildren(bool includeInactive, std::vector<T*>& out) const {
        VisitSubtree(includeInactive, [&](const GameObject& o) {
            for (const auto& c : o.m_components)
                if (c->IsAlive())
                    if (T* t = dynamic_cast<T*>(c.get())) out.push_back(t);
            return true;
        });
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        GetComponentsInChildren<T>(includeInactive, out);
        return out;
    }
    // This object, then its ancestors.
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const {
        for (const GameObject* o = this; o != nullptr; o = o->ParentObject())
            if (includeInactive || o->m_activeInHierarchy)
                if (T* t = o->GetComponent<T>()) return t;
        return nullptr;
    }
    // Nearest ancestor carrying T, starting at the parent (this object is not searched).
    template <class T>
    T* GetComponentInAncestors(bool includeInactive = true) const {
        for (const GameObject* o = ParentObject(); o != nullptr; o = o->ParentObject())
            if (includeInactive || o->m_activeInHierarchy)
                if (T* t = o->GetComponent<T>()) return t;
        return nullptr;
    }

private:
    friend class World;
    friend class Transform;
    friend class Component;
    friend class Object;
    friend class PrefabBuilder;

    GameObject(World* world, std::string name);
    GameObject* ParentObject() const { return m_transform.m_parent ? m_transform.m_parent->m_gameObject : nullptr; }
    // Calls visit(object) for this object and its live descendants in tree order (skipping inactive ones
    // unless includeInactive) until visit returns false.
    template <class F>
    bool VisitSubtree(bool includeInactive, F&& visit) const {
        if (!IsAlive() || (!includeInactive && !m_activeInHierarchy)) return true;
        if (!visit(*this)) return false;
        for (const Transform* child : m_transform.m_children)
            if (!child->m_gameObject->VisitSubtree(includeInactive, visit)) return false;
        return true;
    }

    // A remembered GetComponent answer: the type's tag and the component found (as a T*), or null.
    struct LookupEntry {
        const void* type;
        void* found;
    };
    // Forgets the remembered lookups; called whenever the set of live components changes.
    void ForgetLookups() { m_lookups.clear(); }

    World* m_world;
    std::string m_name;
    Transform m_transform;
    std::vector<std::unique_ptr<Component>> m_components;
    mutable std::vector<LookupEntry> m_lookups;
    bool m_activeSelf = true;
    bool m_activeInHierarchy = true;
    bool m_constructing = false;   // template instantiation: hooks wait until the tree is complete
    std::size_t m_ownedIndex = 0;  // index in the world's list of owned objects
};

// Destroys an object or component (Object::Destroy).
inline void Destroy(Object* object) { Object::Destroy(object); }

template <class T>
T* Component::GetComponent() const {
    return m_gameObject->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return m_gameObject->GetComponentInChildren<T>(includeInactive);
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return m_gameObject->GetComponentsInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent(bool includeInactive) const {
    return m_gameObject->GetComponentInParent<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInAncestors(bool includeInactive) const {
    return m_gameObject->GetComponentInAncestors<T>(includeInactive);
}

}  // namespace engine
