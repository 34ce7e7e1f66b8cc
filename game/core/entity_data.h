// EntityData: the base of every record handed to an entity when it is shown. The record travels to the
// entity's show step as user data holding a std::shared_ptr<EntityData>, so a logic reads its own record
// type back with std::dynamic_pointer_cast.
#pragma once

#include "engine/math.h"

namespace Quillory {

class EntityData {
public:
    EntityData(int entityId, int typeId) : m_Id(entityId), m_TypeId(typeId) {}
    // Pure: only the derived records of each entity are shown.
    virtual ~EntityData() = 0;

    // Serial id of the entity to show.
    int Id() const { return m_Id; }
    // Row id in the entity table (the template name).
    int TypeId() const { return m_TypeId; }

    // Local position applied when shown, unless UseNativePosition.
    const engine::Vector3& Position() const { return m_Position; }
    void SetPosition(const engine::Vector3& position) { m_Position = position; }
    const engine::Quaternion& Rotation() const { return m_Rotation; }
    void SetRotation(const engine::Quaternion& rotation) { m_Rotation = rotation; }
    // Carried with the record; the base show step does not apply it.
    const engine::Vector3& Scale() const { return m_Scale; }
    void SetScale(const engine::Vector3& scale) { m_Scale = scale; }

    // True: keep the position that the template or the caller gives the object.
    bool UseNativePosition = false;

private:
    int m_Id;
    int m_TypeId;
    engine::Vector3 m_Position{};
    engine::Quaternion m_Rotation = engine::Quaternion::Identity();
    engine::Vector3 m_Scale = engine::Vector3::One();
};

}  // namespace Quillory
