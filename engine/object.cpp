// Object: instance ids, liveness tokens and the Destroy entry point.
#include "engine/object.h"

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/world.h"

namespace engine {

namespace {
std::uint64_t g_nextInstanceId = 1;  // unique ids only; nothing depends on their values
}

Object::Object() : m_life(std::make_shared<detail::LifeToken>()), m_instanceId(g_nextInstanceId++) {}

Object::~Object() { m_life->alive = false; }

bool Object::MarkDead() {
    if (!m_alive) return false;
    m_alive = false;
    m_life->alive = false;
    return true;
}

void Object::Destroy(Object* object) {
    if (object == nullptr || !object->IsAlive()) return;
    if (auto* go = dynamic_cast<GameObject*>(object)) {
        go->m_world->DestroyObject(go);
    } else if (auto* c = dynamic_cast<Component*>(object)) {
        if (c->m_gameObject != nullptr) {
            c->m_gameObject->m_world->DestroyComponent(c);
        } else {
            c->MarkDead();
        }
    }
}

}  // namespace engine
