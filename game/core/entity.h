// Entity: the base of every entity logic of the game. Its show step takes the record (EntityData) from the
// user data, names the object after the serial id and places it as the record says.
#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "engine/ref.h"
#include "framework/entity_logic.h"
#include "game/core/entity_data.h"

namespace engine {
class Animation;
class Prefab;
}  // namespace engine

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
    void OnHide(bool isShutdown, const std::any& userData) override;

protected:
    // Rises at every show and hide of the entity. An answer requested during one show acts only while it is
    // unchanged, so a late answer never reaches a pooled entity that is hidden or showing again.
    std::uint64_t ShowSerial() const { return m_ShowSerial; }
    // `action(entity, args...)` as a callback that runs only while `self` exists and is in the show of now.
    template <class Self, class Action>
    static auto ForThisShow(Self* self, Action action) {
        return
            [ref = engine::Ref<Self>(self), serial = self->ShowSerial(), action = std::move(action)](auto&&... args) {
                Self* entity = ref.Get();
                if (entity != nullptr && entity->ShowSerial() == serial)
                    action(*entity, std::forward<decltype(args)>(args)...);
            };
    }
    // The template at assetPath through the asset cache, handed to onLoaded only in the show of now; a failed
    // load is logged.
    void LoadPrefabForThisShow(const std::string& assetPath, std::function<void(const engine::Prefab&)> onLoaded);

    // The record of the current show; null when the show step rejected its user data.
    std::shared_ptr<EntityData> m_EntityData;

private:
    engine::Ref<engine::Animation> m_CachedAnimation;
    std::uint64_t m_ShowSerial = 0;
};

}  // namespace Quillory
