// An entity group: a named set of shown entities under one root object, and the pool of its hidden
// instances, which the object-pool service sees as "Entity Instance Pool (<group name>)".
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/ref.h"
#include "framework/entity_logic.h"
#include "framework/object_pool_component.h"

namespace framework {

class EntityGroup : public IObjectPool {
public:
    EntityGroup(std::string name, engine::GameObject* root);
    ~EntityGroup() override;
    EntityGroup(const EntityGroup&) = delete;
    EntityGroup& operator=(const EntityGroup&) = delete;

    const std::string& Name() const { return m_Name; }
    // The object every instance of the group is placed under (null once destroyed).
    engine::Transform* Root() const;

    int EntityCount() const;
    bool HasEntity(int entityId) const { return GetEntity(entityId) != nullptr; }
    bool HasEntity(const std::string& entityAssetName) const;
    Entity* GetEntity(int entityId) const;
    std::vector<Entity*> GetAllEntities() const;
    // Hidden instances waiting for reuse.
    int PooledCount() const;

    std::string FullName() const override { return "Entity Instance Pool (" + m_Name + ")"; }
    void ReleaseAllUnused() override;

private:
    friend class EntityComponent;

    // A pooled instance of the asset made with that logic class, or null.
    Entity* TakeUnused(const std::string& entityAssetName, std::type_index logicType);
    Entity* AddInstance(std::unique_ptr<Entity> instance);
    void RemoveInstance(Entity* instance);

    std::string m_Name;
    engine::Ref<engine::GameObject> m_Root;
    std::vector<std::unique_ptr<Entity>> m_Instances;
};

}  // namespace framework
