// GameObject: creation, activation and component attachment; the bookkeeping lives in World.
#include "engine/game_object.h"

#include "engine/application.h"
#include "engine/rect_transform.h"
#include "engine/type_registry.h"
#include "engine/world.h"

namespace engine {

// Creates objects, switches them on and off and attaches components, storing each change on the
// object before telling World. A new object joins its parent's world, or the current Application's
// when there is no parent; with neither, Create returns null. Both AddComponent forms end in
// AttachComponent, which takes ownership.
GameObject::GameObject(World* world, std::string name) : m_world(world), m_name(std::move(name)), m_transform(this) {}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, Transform* parent) {
    World* world = parent != nullptr ? parent->GetGameObject()->GetWorld()
                                     : (Application::Current() ? &Application::Current()->GetWorld() : nullptr);
    return world != nullptr ? world->CreateGameObject(std::move(name), parent) : nullptr;
}

GameObject* GameObject::Find(std::string_view path) {
    Application* app = Application::Current();
    return app != nullptr ? app->GetWorld().Find(path) : nullptr;
}

void GameObject::SetActive(bool active) {
    if (!IsAlive() || m_activeSelf == active) return;
    m_activeSelf = active;
    m_transform.MarkChanged();
    // While a template is being built only the flag changes, because hooks wait until the tree is
    // complete.
    if (!m_constructing) m_world->OnHierarchyChanged(this);
}

Component* GameObject::AddComponent(std::string_view typeName) {
    std::unique_ptr<Component> c = ComponentRegistry::Instance().Create(typeName);
    return c ? AttachComponent(std::move(c)) : nullptr;
}

Component* GameObject::AttachComponent(std::unique_ptr<Component> component) {
    if (!IsAlive() || !component) return nullptr;
    Component* raw = component.get();
    raw->m_gameObject = this;
    m_components.push_back(std::move(component));
    // Must come before Sync, which can run hooks: a remembered null from an earlier GetComponent
    // would hide the new component from them.
    ForgetLookups();
    if (dynamic_cast<RectTransform*>(raw) != nullptr) RectTransform::ForgetSizesBelow(m_transform);
    m_world->Register(raw);
    m_world->Sync(raw);
    return raw;
}

std::vector<Component*> GameObject::Components() const {
    std::vector<Component*> out;
    for (const auto& c : m_components)
        if (c->IsAlive()) out.push_back(c.get());
    return out;
}

}  // namespace engine
