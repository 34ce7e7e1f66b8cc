// The entity record and the base of every entity logic. An entity is one instance of a template shown by
// the entity manager under a caller-chosen serial id; its logic is a component the manager attaches to the
// instance. The base hooks are the framework's step that overrides call first: show makes the entity
// available and visible, hide makes it invisible (its object inactive, so its routines end) and
// unavailable, attach-to places it under the parent's transform and detach-from puts it back under its
// group root. The update is the exception: its base does nothing and tells the manager that the class has
// no update of its own, so an override does not call it.
#pragma once

#include <any>
#include <cstdint>
#include <string>
#include <typeindex>

#include "engine/component.h"
#include "engine/ref.h"

namespace framework {

class EntityGroup;
class EntityLogic;

class Entity {
public:
    int Id() const { return m_Id; }
    const std::string& EntityAssetName() const { return m_EntityAssetName; }
    // The instance's root object (null once destroyed).
    engine::GameObject* Handle() const { return m_Handle.Get(); }
    framework::EntityGroup* EntityGroup() const { return m_EntityGroup; }
    // Null once destroyed.
    EntityLogic* Logic() const { return m_Logic.Get(); }

private:
    friend class EntityComponent;
    friend class EntityGroup;
    template <class Record>
    friend class PendingLoads;
    int m_Id = 0;
    std::string m_EntityAssetName;
    engine::Ref<engine::GameObject> m_Handle;
    framework::EntityGroup* m_EntityGroup = nullptr;
    engine::Ref<EntityLogic> m_Logic;
    std::type_index m_LogicType = typeid(void);  // the logic class the instance was made with
    std::uint64_t m_ShowOrder = 0;               // rises with every completed show: the update goes by it
    bool m_InUse = false;                        // shown or being shown; else waiting in the pool
};

class EntityLogic : public engine::Component {
public:
    framework::Entity* Entity() const { return m_Entity; }
    // Between the show step and the hide step.
    bool Available() const { return m_Available; }
    bool Visible() const { return m_Visible; }
    // Ignored (with a warning) while the entity is not available.
    void SetVisible(bool visible);

    // Once per instance, before its first show.
    virtual void OnInit(const std::any& userData);
    // When the instance goes back to its group's pool.
    virtual void OnRecycle() {}
    virtual void OnShow(const std::any& userData);
    virtual void OnHide(bool isShutdown, const std::any& userData);
    virtual void OnAttached(EntityLogic* childEntity, engine::Transform* parentTransform, const std::any& userData);
    virtual void OnDetached(EntityLogic* childEntity, const std::any& userData);
    virtual void OnAttachTo(EntityLogic* parentEntity, engine::Transform* parentTransform, const std::any& userData);
    virtual void OnDetachFrom(EntityLogic* parentEntity, const std::any& userData);
    // Every framework update while shown. The base does nothing, and once it has run the manager leaves the
    // entity out of its updates for good; an override has no base to call.
    virtual void OnUpdate(float elapsed, float realElapsed);

protected:
    // Activates or deactivates the object.
    virtual void InternalSetVisible(bool visible);

private:
    friend class EntityComponent;
    framework::Entity* m_Entity = nullptr;
    engine::Transform* m_OriginalTransform = nullptr;
    bool m_Available = false;
    bool m_Visible = false;
    bool m_HasUpdate = true;  // false once the base OnUpdate ran: the class has no update of its own
};

}  // namespace framework
