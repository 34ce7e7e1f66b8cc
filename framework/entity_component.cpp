// Entity shows, hides, attachments and the per-frame update of entity logics.
#include "framework/entity_component.h"

#include <algorithm>

#include "engine/game_object.h"
#include "engine/prefab.h"
#include "engine/type_registry.h"
#include "framework/log.h"

namespace framework {

// Carries entities from request to reuse. ShowEntity checks a request and hands it to m_Pending;
// MakeInstance builds an instance from the loaded prefab, and CompleteShow registers it and runs
// its hooks. InternalHide takes the entity out of those lists again and leaves the instance with
// its group for a later show. Attachments are stored as ids in two maps, child to parent and
// parent to children, which have to change together. Hooks may call back into this class, so the
// lists are brought up to date before hooks run.
EntityComponent::EntityComponent(ResourceComponent& resource, EventPool& events, ObjectPoolComponent& objectPools)
    : FrameworkComponent(UpdatePriority::Entity),
      m_Events(events),
      m_ObjectPools(objectPools),
      m_Pending(resource, "Entity asset",
                {[this](const PendingShow& show, const engine::Prefab& prefab) { return MakeInstance(show, prefab); },
                 [](const PendingShow& show) { show.Group->RemoveInstance(show.Instance); },
                 [this](const PendingShow& show, const std::string& errorMessage) {
                     Fail(show.Id, show.AssetName, show.Group->Name(), errorMessage, show.UserData);
                 },
                 [this](PendingShow& show, float duration) { CompleteShow(show, duration); }}) {}

EntityComponent::~EntityComponent() = default;

bool EntityComponent::AddEntityGroup(const std::string& entityGroupName) {
    if (entityGroupName.empty() || HasEntityGroup(entityGroupName)) {
        Log::Error("Entity group '{0}' is invalid or already exists.", entityGroupName);
        return false;
    }
    // The common root is made with the first group; if there is still none, the group object is
    // created without a parent.
    if (!m_InstanceRoot) m_InstanceRoot = engine::GameObject::Create("Entity Instances");
    engine::GameObject* root = engine::GameObject::Create("Entity Group - " + entityGroupName,
                                                          m_InstanceRoot ? m_InstanceRoot->GetTransform() : nullptr);
    m_Groups.push_back(std::make_unique<EntityGroup>(entityGroupName, root));
    // The pool service gets a raw pointer. Groups are held by unique_ptr, so their addresses stay
    // the same when m_Groups grows; pending shows rely on that too.
    m_ObjectPools.AddObjectPool(m_Groups.back().get());
    return true;
}

EntityGroup* EntityComponent::GetEntityGroup(const std::string& entityGroupName) const {
    for (const auto& group : m_Groups)
        if (group->Name() == entityGroupName) return group.get();
    return nullptr;
}

std::vector<EntityGroup*> EntityComponent::GetAllEntityGroups() const {
    std::vector<EntityGroup*> out;
    for (const auto& group : m_Groups) out.push_back(group.get());
    return out;
}

// Resolves the logic class by its registered name and passes on to the overload that takes a type.
// An unknown name fails at once, before the group or the id is checked.
void EntityComponent::ShowEntity(int entityId, const std::string& logicTypeName, const std::string& entityAssetName,
                                 const std::string& entityGroupName, int priority, std::any userData) {
    const auto* entry = engine::ComponentRegistry::Instance().Find(logicTypeName);
    if (entry == nullptr)
        return Fail(entityId, entityAssetName, entityGroupName,
                    "Entity logic type '" + logicTypeName + "' is not registered.", userData);
    // Keeps its own copy of the factory, because it is called later, when MakeInstance needs a new
    // logic.
    auto create = [factory = entry->create]() -> std::unique_ptr<EntityLogic> {
        std::unique_ptr<engine::Component> component = factory();
        // Checked before release(), so a component of another kind is still owned and gets
        // destroyed here. The null answer becomes a failed show in MakeInstance.
        if (dynamic_cast<EntityLogic*>(component.get()) == nullptr) return nullptr;
        return std::unique_ptr<EntityLogic>(static_cast<EntityLogic*>(component.release()));
    };
    ShowEntity(entityId, EntityLogicType{entry->type, logicTypeName, create}, entityAssetName, entityGroupName,
               priority, std::move(userData));
}

void EntityComponent::ShowEntity(int entityId, EntityLogicType logicType, const std::string& entityAssetName,
                                 const std::string& entityGroupName, int priority, std::any userData) {
    // After shutdown a request is dropped without a log entry or an event.
    if (m_IsShutdown) return;
    EntityGroup* group = GetEntityGroup(entityGroupName);
    if (group == nullptr)
        return Fail(entityId, entityAssetName, entityGroupName,
                    "Entity group '" + entityGroupName + "' does not exist.", userData);
    // Ids are unique over all groups, counting loading entities as well as shown ones. If id 5 is
    // still loading, a second show of 5 fails and the first goes on.
    if (HasEntity(entityId) || IsLoadingEntity(entityId))
        return Fail(entityId, entityAssetName, entityGroupName,
                    "Entity id '" + std::to_string(entityId) + "' is already shown or loading.", userData);

    PendingShow show{{entityId, entityAssetName, std::move(userData)}, std::move(logicType), group};
    // The logic type counts as well as the asset, because an instance keeps the logic component it
    // was made with.
    show.Instance = group->TakeUnused(entityAssetName, show.LogicType.Type);
    m_Pending.Request(std::move(show), priority);
}

// Common end of failed shows, both those refused at once and those that fail while pending. The
// group comes as a name because the group itself may not exist.
void EntityComponent::Fail(int entityId, const std::string& entityAssetName, const std::string& entityGroupName,
                           const std::string& errorMessage, const std::any& userData) {
    Log::Error("Show entity failure, entity id '{0}', asset name '{1}', entity group '{2}', error message '{3}'.",
               entityId, entityAssetName, entityGroupName, errorMessage);
    auto* e = ReferencePool::Acquire<ShowEntityFailureEventArgs>();
    e->m_EntityId = entityId;
    e->m_EntityAssetName = entityAssetName;
    e->m_EntityGroupName = entityGroupName;
    e->m_ErrorMessage = errorMessage;
    e->m_UserData = userData;
    m_Events.Fire(this, e);
}

// Makes a new instance for a pending show. The root and the logic are checked before the prefab is
// instantiated, so a failure there leaves no game object behind. OnInit and OnShow are left to
// CompleteShow.
engine::Result<Entity*> EntityComponent::MakeInstance(const PendingShow& show, const engine::Prefab& prefab) {
    using Made = engine::Result<Entity*>;
    engine::Transform* root = show.Group->Root();
    if (root == nullptr) return Made::Failure("Entity group '" + show.Group->Name() + "' has lost its root object.");
    std::unique_ptr<EntityLogic> logic = show.LogicType.Create ? show.LogicType.Create() : nullptr;
    if (logic == nullptr)
        return Made::Failure("Entity logic type '" + show.LogicType.Name + "' is not an entity logic.");
    engine::Result<engine::GameObject*> made = engine::Instantiate(prefab, root);
    if (!made.Ok()) return Made::Failure(made.Error());
    auto instance = std::make_unique<Entity>();
    instance->m_EntityAssetName = show.AssetName;
    instance->m_Handle = made.Value();
    instance->m_LogicType = show.LogicType.Type;
    // In use from the start, as the show that asked for it has yet to complete; InternalHide
    // clears this.
    instance->m_InUse = true;
    // The game object takes ownership of the logic, so from here on the entity only refers to it.
    auto* attached = static_cast<EntityLogic*>(made.Value()->AttachComponent(std::move(logic)));
    instance->m_Logic = attached;
    attached->m_Entity = instance.get();
    // The group becomes the owner; the pointer set in m_Entity stays valid because the entity
    // itself does not move.
    return Made::Success(show.Group->AddInstance(std::move(instance)));
}

// Last step of a show, for new and reused instances alike: registers the entity, runs the hooks,
// then fires the success event.
void EntityComponent::CompleteShow(PendingShow& show, float duration) {
    Entity* entity = show.Instance;
    EntityLogic* logic = entity->Logic();
    // The game object or its logic can be gone by the time the show completes. Such an instance
    // cannot be used again, so the group drops it and the show fails.
    if (entity->Handle() == nullptr || logic == nullptr) {
        show.Group->RemoveInstance(entity);
        return Fail(show.Id, show.AssetName, show.Group->Name(),
                    "The instance of entity asset '" + show.AssetName + "' was destroyed.", show.UserData);
    }
    entity->m_Id = show.Id;
    // A reused instance may have been moved under another transform during its last show, so it
    // goes back below the group root. A new one was created there.
    if (!show.IsNewInstance) entity->Handle()->GetTransform()->SetParent(show.Group->Root(), false);
    // Orders only grow, and entries are appended, so m_Updated stays sorted by show order. The
    // search in Update depends on it.
    entity->m_ShowOrder = m_NextShowOrder++;
    m_Loaded.push_back(entity);
    if (logic->m_HasUpdate) m_Updated.push_back(entity);
    // Indexed before the hooks run, so OnInit and OnShow can already find the entity by its id,
    // for example to attach it.
    m_LoadedById[show.Id] = entity;
    // OnInit runs once in the life of an instance, OnShow at each show.
    if (show.IsNewInstance) logic->OnInit(show.UserData);
    logic->OnShow(show.UserData);
    auto* e = ReferencePool::Acquire<ShowEntitySuccessEventArgs>();
    e->m_Entity = entity;
    e->m_Duration = duration;
    e->m_UserData = std::move(show.UserData);  // the record is dropped after its completion
    m_Events.Fire(this, e);
}

void EntityComponent::HideEntity(int entityId, const std::any& userData) {
    // A show still loading is just cancelled: no OnHide runs and userData is not used.
    if (IsLoadingEntity(entityId)) return m_Pending.Remove(entityId);
    Entity* entity = GetEntity(entityId);
    if (entity == nullptr) {
        Log::Error("Can not find entity '{0}'.", entityId);
        return;
    }
    InternalHide(entity, false, userData);
}

void EntityComponent::HideEntity(Entity* entity, const std::any& userData) {
    if (entity == nullptr) {
        Log::Error("Entity is invalid.");
        return;
    }
    HideEntity(entity->Id(), userData);
}

// Hides the children first, then detaches the entity from its own parent, unregisters it and runs
// OnHide. The instance ends up free for reuse, or is removed if its object is gone.
void EntityComponent::InternalHide(Entity* entity, bool isShutdown, const std::any& userData) {
    const int id = entity->Id();
    if (auto children = m_ChildrenOf.find(id); children != m_ChildrenOf.end()) {
        // A copy, because hiding a child detaches it and edits the stored list. With children 2
        // and 3, hiding 2 leaves {3}, and hiding 3 erases the whole entry.
        std::vector<int> ids = children->second;
        for (int childId : ids)
            if (Entity* child = GetEntity(childId)) InternalHide(child, isShutdown, userData);
    }
    // Has to come before the entity leaves m_LoadedById: DetachEntity looks up both sides there
    // and would skip the detach hooks if one were not found.
    if (m_ParentOf.count(id) != 0) DetachEntity(id, userData);
    std::erase(m_Loaded, entity);
    std::erase(m_Updated, entity);
    if (auto indexed = m_LoadedById.find(id); indexed != m_LoadedById.end() && indexed->second == entity)
        m_LoadedById.erase(indexed);
    // Tells a running Update pass that its index into m_Updated may no longer fit.
    ++m_LoadedRemovals;
    EntityLogic* logic = entity->Logic();
    // The id is already free here, so GetEntity gives null for it during OnHide.
    if (logic != nullptr) logic->OnHide(isShutdown, userData);
    // Looked up again because OnHide may have destroyed the object or the logic.
    if (entity->Handle() == nullptr || entity->Logic() == nullptr) {
        entity->EntityGroup()->RemoveInstance(entity);
        return;
    }
    // Cleared only after OnHide, so the instance counts as in use for as long as that hook runs.
    entity->m_InUse = false;
    logic->OnRecycle();
}

// Takes the last entry afresh each time instead of iterating, since one hide can remove several
// entities through its children and hooks can change the list.
void EntityComponent::HideAllLoadedEntities(const std::any& userData) {
    while (!m_Loaded.empty()) InternalHide(m_Loaded.back(), m_IsShutdown, userData);
}

void EntityComponent::HideAllLoadingEntities() { m_Pending.RemoveAll(); }

Entity* EntityComponent::GetEntity(int entityId) const {
    const auto indexed = m_LoadedById.find(entityId);
    return indexed == m_LoadedById.end() ? nullptr : indexed->second;
}

bool EntityComponent::IsLoadingEntity(int entityId) const { return m_Pending.Contains(entityId); }

// Returns a copy in show order, so hiding entities does not change the list a caller is walking.
std::vector<Entity*> EntityComponent::GetAllLoadedEntities() const { return m_Loaded; }

std::vector<int> EntityComponent::GetAllLoadingEntityIds() const { return m_Pending.Ids(); }

void EntityComponent::AttachEntity(int childEntityId, int parentEntityId, engine::Transform* parentTransform,
                                   const std::any& userData) {
    if (childEntityId == parentEntityId) {
        Log::Error("Can not attach entity '{0}' to itself.", childEntityId);
        return;
    }
    Entity* child = GetEntity(childEntityId);
    Entity* parent = GetEntity(parentEntityId);
    if (child == nullptr || parent == nullptr) {
        Log::Error("Can not attach entity '{0}' to entity '{1}': {2} is not shown.", childEntityId, parentEntityId,
                   child == nullptr ? childEntityId : parentEntityId);
        return;
    }
    if (parentTransform == nullptr) parentTransform = parent->Handle()->GetTransform();
    // A child has at most one parent. Attaching it again first undoes the old link, with its
    // detach hooks, even when the parent is the same.
    if (m_ParentOf.count(childEntityId) != 0) DetachEntity(childEntityId, userData);
    // Both maps are set before the hooks, which can therefore already query the new link. The
    // parent is told first, then the child.
    m_ParentOf[childEntityId] = parentEntityId;
    m_ChildrenOf[parentEntityId].push_back(childEntityId);
    parent->Logic()->OnAttached(child->Logic(), parentTransform, userData);
    child->Logic()->OnAttachTo(parent->Logic(), parentTransform, userData);
}

void EntityComponent::AttachEntity(Entity* childEntity, Entity* parentEntity, engine::Transform* parentTransform,
                                   const std::any& userData) {
    if (childEntity == nullptr || parentEntity == nullptr) {
        Log::Error("Can not attach an invalid entity.");
        return;
    }
    AttachEntity(childEntity->Id(), parentEntity->Id(), parentTransform, userData);
}

void EntityComponent::DetachEntity(int childEntityId, const std::any& userData) {
    auto link = m_ParentOf.find(childEntityId);
    if (link == m_ParentOf.end()) {
        Log::Warning("Entity '{0}' is not attached.", childEntityId);
        return;
    }
    // Copied out because the erase below invalidates link.
    const int parentId = link->second;
    m_ParentOf.erase(link);
    auto& siblings = m_ChildrenOf[parentId];
    std::erase(siblings, childEntityId);
    // Empty lists are not kept, so an entry in m_ChildrenOf means at least one child.
    if (siblings.empty()) m_ChildrenOf.erase(parentId);
    Entity* child = GetEntity(childEntityId);
    Entity* parent = GetEntity(parentId);
    // The link is already gone from both maps at this point; only the hooks are skipped when
    // either side is no longer there to be told.
    if (child == nullptr || parent == nullptr || child->Logic() == nullptr || parent->Logic() == nullptr) return;
    parent->Logic()->OnDetached(child->Logic(), userData);
    child->Logic()->OnDetachFrom(parent->Logic(), userData);
}

void EntityComponent::DetachEntity(Entity* childEntity, const std::any& userData) {
    if (childEntity == nullptr) {
        Log::Error("Can not detach an invalid entity.");
        return;
    }
    DetachEntity(childEntity->Id(), userData);
}

Entity* EntityComponent::GetParentEntity(int childEntityId) const {
    auto link = m_ParentOf.find(childEntityId);
    return link == m_ParentOf.end() ? nullptr : GetEntity(link->second);
}

// Children come in the order they were attached; ids that are not shown are left out.
std::vector<Entity*> EntityComponent::GetChildEntities(int parentEntityId) const {
    std::vector<Entity*> out;
    if (auto children = m_ChildrenOf.find(parentEntityId); children != m_ChildrenOf.end())
        for (int id : children->second)
            if (Entity* child = GetEntity(id)) out.push_back(child);
    return out;
}

void EntityComponent::Update(float elapsed, float realElapsed) {
    // Shows ready from an earlier frame complete in request order; hooks may show or hide more.
    m_Pending.Update(realElapsed);
    // The entities shown when the pass begins, each while still shown. A hook's hides only take entries out
    // of m_Updated, which stays in show order, so after one the pass goes on with the first entry shown after
    // the entity just updated.
    const std::uint64_t end = m_NextShowOrder;
    // The step is chosen in the body, because an entry may be kept, erased or shifted by the hook.
    for (std::size_t i = 0; i < m_Updated.size();) {
        Entity* entity = m_Updated[i];
        // Read before the hook, which may hide and even destroy the entity.
        const std::uint64_t order = entity->m_ShowOrder;
        // With end at 5, entries 2 and 4 are updated, and one shown during the pass gets 5 or more
        // and waits for the next pass. The list is sorted, so the rest can be left too.
        if (order >= end) break;
        // A counter shows every removal; the list size would look unchanged if one entity went and
        // another came.
        const std::uint64_t removals = m_LoadedRemovals;
        EntityLogic* logic = entity->Logic();
        if (logic != nullptr) logic->OnUpdate(elapsed, realElapsed);
        if (m_LoadedRemovals != removals) {
            // Finds the first order above the one just updated. With orders 1, 3, 4 and the hook
            // of 3 hiding 1 and itself, the list is {4} and the pass goes on at index 0; a plain
            // step would miss 4.
            i = static_cast<std::size_t>(
                std::upper_bound(m_Updated.begin(), m_Updated.end(), order,
                                 [](std::uint64_t shown, const Entity* e) { return shown < e->m_ShowOrder; }) -
                m_Updated.begin());
        } else if (logic != nullptr && !logic->m_HasUpdate) {
            // The base ran: the class has no update of its own.
            m_Updated.erase(m_Updated.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            ++i;
        }
    }
}

// The flag is set first, so a hook that calls ShowEntity during the hides starts nothing new, and
// OnHide is told it is a shutdown. Pools are removed last, as hiding still works with the groups.
void EntityComponent::Shutdown() {
    m_IsShutdown = true;
    HideAllLoadingEntities();
    HideAllLoadedEntities();
    for (const auto& group : m_Groups) m_ObjectPools.RemoveObjectPool(group.get());
}

}  // namespace framework
