// Entity group bookkeeping and its instance pool.
#include "framework/entity_group.h"

#include <algorithm>

#include "engine/game_object.h"

namespace framework {

// Keeps every instance of the group in one owning vector, where m_InUse alone separates instances
// being shown from pooled ones. AddInstance puts a record in and TakeUnused claims a pooled one
// for another show; RemoveInstance and ReleaseAllUnused end the ownership. The entity count and
// lookups go through GetAllEntities, so they miss an instance whose logic is not available yet.
EntityGroup::EntityGroup(std::string name, engine::GameObject* root) : m_Name(std::move(name)), m_Root(root) {}

EntityGroup::~EntityGroup() = default;

engine::Transform* EntityGroup::Root() const { return m_Root ? m_Root->GetTransform() : nullptr; }

int EntityGroup::EntityCount() const { return static_cast<int>(GetAllEntities().size()); }

bool EntityGroup::HasEntity(const std::string& entityAssetName) const {
    for (Entity* entity : GetAllEntities())
        if (entity->EntityAssetName() == entityAssetName) return true;
    return false;
}

Entity* EntityGroup::GetEntity(int entityId) const {
    for (Entity* entity : GetAllEntities())
        if (entity->Id() == entityId) return entity;
    return nullptr;
}

std::vector<Entity*> EntityGroup::GetAllEntities() const {
    std::vector<Entity*> out;
    for (const auto& instance : m_Instances)
        if (instance->m_InUse && instance->Logic() != nullptr && instance->Logic()->Available())
            out.push_back(instance.get());
    return out;
}

int EntityGroup::PooledCount() const {
    return static_cast<int>(
        std::count_if(m_Instances.begin(), m_Instances.end(), [](const auto& instance) { return !instance->m_InUse; }));
}

void EntityGroup::ReleaseAllUnused() {
    std::erase_if(m_Instances, [](const std::unique_ptr<Entity>& instance) {
        if (instance->m_InUse) return false;
        // The object goes first, because its handle is read from the record that the erase then
        // frees.
        engine::Destroy(instance->Handle());
        return true;
    });
}

// Both asset and logic class must match, as the logic component stays on the pooled object.
// Setting m_InUse here keeps a second call from claiming the same instance.
Entity* EntityGroup::TakeUnused(const std::string& entityAssetName, std::type_index logicType) {
    for (const auto& instance : m_Instances)
        if (!instance->m_InUse && instance->m_EntityAssetName == entityAssetName &&
            instance->m_LogicType == logicType && instance->Handle() != nullptr && instance->Logic() != nullptr) {
            instance->m_InUse = true;
            return instance.get();
        }
    return nullptr;
}

Entity* EntityGroup::AddInstance(std::unique_ptr<Entity> instance) {
    instance->m_EntityGroup = this;
    m_Instances.push_back(std::move(instance));
    // The pointer survives later growth of the vector, since the record itself lives on the heap.
    return m_Instances.back().get();
}

void EntityGroup::RemoveInstance(Entity* instance) {
    std::erase_if(m_Instances, [&](const std::unique_ptr<Entity>& held) { return held.get() == instance; });
}

}  // namespace framework
