// Entity: the base of every entity logic of the game. Its show step takes the record (EntityData) from the
// user data, names the object after the serial id and places it as the record says.
#pragma once

#include <any>
#include <memory>

#include "engine/ref.h"
#include "framework/entity_logic.h"
#include "game/core/entity_data.h"

namespace engine {
class Animation;
}

namespace Quillory {

class Entity : public framework::EntityLogic {
public:
    // The serial id of the framework entity that this logic drives (0 before its first show).
    int Id() const;
    // The object's keyframe-animation component, found once at initialisation; null when it has none.
    engine::Animation* CachedAnimation() const;

    void OnInit(const std::any& userData) override;
    // userData must hold a std::shared_ptr<EntityData>; anything else leaves the entity without data.
    // The object is named "[Entity <id>]", gets the record's local position (unless UseNativePosition)
    // and rotation, and scale one.
    void OnShow(const std::any& userData) override;

protected:
    // The record of the current show; null when the show step rejected its user data.
    std::shared_ptr<EntityData> m_EntityData;

private:
    engine::Ref<engine::Animation> m_CachedAnimation;
};

}  // namespace Quillory
