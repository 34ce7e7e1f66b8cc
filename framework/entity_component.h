// The entity manager: shows template instances under caller-chosen serial ids in named groups, with a
// logic component of a given class; hides them (attached entities first) back into their group's pool;
// attaches and detaches entities; and updates every shown entity's logic each framework update, in show
// order (a logic whose class has no update of its own is left out once its base OnUpdate has run).
//
// A show completes in a later framework update (the manager's update of a later frame): a new instance
// is loaded through the resource service, instantiated under the group root and gets OnInit then OnShow;
// a pooled instance of the same asset and logic class is re-parented to the group root (local values kept)
// and gets OnShow only. Hides, attaches and detaches take effect inside the call.
#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "framework/entity_group.h"
#include "framework/entity_logic.h"
#include "framework/event_pool.h"
#include "framework/framework_component.h"
#include "framework/object_pool_component.h"
#include "framework/pending_loads.h"
#include "framework/resource_component.h"

namespace engine {
class Prefab;
}

namespace framework {

class ShowEntitySuccessEventArgs : public GameEventArgsOf<ShowEntitySuccessEventArgs> {
public:
    framework::Entity* Entity() const { return m_Entity; }
    float Duration() const { return m_Duration; }
    const std::any& UserData() const { return m_UserData; }

private:
    friend class EntityComponent;
    framework::Entity* m_Entity = nullptr;
    float m_Duration = 0;
    std::any m_UserData;
};

class ShowEntityFailureEventArgs : public GameEventArgsOf<ShowEntityFailureEventArgs> {
public:
    int EntityId() const { return m_EntityId; }
    const std::string& EntityAssetName() const { return m_EntityAssetName; }
    const std::string& EntityGroupName() const { return m_EntityGroupName; }
    const std::string& ErrorMessage() const { return m_ErrorMessage; }
    const std::any& UserData() const { return m_UserData; }

private:
    friend class EntityComponent;
    int m_EntityId = 0;
    std::string m_EntityAssetName;
    std::string m_EntityGroupName;
    std::string m_ErrorMessage;
    std::any m_UserData;
};

// The logic class of a show: its type and how to make one.
struct EntityLogicType {
    std::type_index Type;
    std::string Name;
    std::function<std::unique_ptr<EntityLogic>()> Create;

    template <class T>
    static EntityLogicType Of(std::string name) {
        static_assert(std::is_base_of_v<EntityLogic, T>, "an entity logic class derives from framework::EntityLogic");
        return {typeid(T), std::move(name), [] { return std::unique_ptr<EntityLogic>(new T()); }};
    }
};

class EntityComponent : public FrameworkComponent {
public:
    EntityComponent(ResourceComponent& resource, EventPool& events, ObjectPoolComponent& objectPools);
    ~EntityComponent() override;

    // Creates the group and its root object; false (with an error) when the name is taken.
    bool AddEntityGroup(const std::string& entityGroupName);
    bool HasEntityGroup(const std::string& entityGroupName) const { return GetEntityGroup(entityGroupName) != nullptr; }
    EntityGroup* GetEntityGroup(const std::string& entityGroupName) const;
    std::vector<EntityGroup*> GetAllEntityGroups() const;

    // The logic class by its registered component type name (engine::ComponentRegistry). Failures (unknown
    // group or class, an id already shown or loading, a template that fails) are logged and reported by a
    // ShowEntityFailureEventArgs.
    void ShowEntity(int entityId, const std::string& logicTypeName, const std::string& entityAssetName,
                    const std::string& entityGroupName, int priority, std::any userData = {});
    void ShowEntity(int entityId, EntityLogicType logicType, const std::string& entityAssetName,
                    const std::string& entityGroupName, int priority, std::any userData = {});

    // A loading entity's show is cancelled; an unknown id is logged as an error.
    void HideEntity(int entityId, const std::any& userData = {});
    void HideEntity(Entity* entity, const std::any& userData = {});
    void HideAllLoadedEntities(const std::any& userData = {});
    void HideAllLoadingEntities();

    bool HasEntity(int entityId) const { return GetEntity(entityId) != nullptr; }
    // A shown entity, or null.
    Entity* GetEntity(int entityId) const;
    bool IsLoadingEntity(int entityId) const;
    // In show order.
    std::vector<Entity*> GetAllLoadedEntities() const;
    std::vector<int> GetAllLoadingEntityIds() const;

    // Places the child under parentTransform (null: the parent's root); the parent's OnAttached and the
    // child's OnAttachTo run inside the call. A child attached elsewhere is detached first.
    void AttachEntity(int childEntityId, int parentEntityId, engine::Transform* parentTransform = nullptr,
                      const std::any& userData = {});
    void AttachEntity(Entity* childEntity, Entity* parentEntity, engine::Transform* parentTransform = nullptr,
                      const std::any& userData = {});
    // The parent's OnDetached and the child's OnDetachFrom run inside the call.
    void DetachEntity(int childEntityId, const std::any& userData = {});
    void DetachEntity(Entity* childEntity, const std::any& userData = {});
    Entity* GetParentEntity(int childEntityId) const;
    std::vector<Entity*> GetChildEntities(int parentEntityId) const;

    void Update(float elapsed, float realElapsed) override;
    void Shutdown() override;

private:
    struct PendingShow : PendingLoad<Entity> {
        EntityLogicType LogicType;
        EntityGroup* Group;
    };

    void Fail(int entityId, const std::string& entityAssetName, const std::string& entityGroupName,
              const std::string& errorMessage, const std::any& userData);
    engine::Result<Entity*> MakeInstance(const PendingShow& show, const engine::Prefab& prefab);
    void CompleteShow(PendingShow& show, float duration);
    void InternalHide(Entity* entity, bool isShutdown, const std::any& userData);

    EventPool& m_Events;
    ObjectPoolComponent& m_ObjectPools;
    engine::Ref<engine::GameObject> m_InstanceRoot;
    std::vector<std::unique_ptr<EntityGroup>> m_Groups;
    PendingLoads<PendingShow> m_Pending;
    std::vector<Entity*> m_Loaded;       // show order
    std::uint64_t m_LoadedRemovals = 0;  // counts removals from m_Loaded
    // The entries of m_Loaded by id (ids of shown entities are unique).
    std::unordered_map<int, Entity*> m_LoadedById;
    // The entries of m_Loaded whose logic may have an update of its own, in show order (so by m_ShowOrder).
    std::vector<Entity*> m_Updated;
    std::uint64_t m_NextShowOrder = 1;
    std::unordered_map<int, int> m_ParentOf;
    std::unordered_map<int, std::vector<int>> m_ChildrenOf;
    bool m_IsShutdown = false;
};

}  // namespace framework
