// The flag: joins its plate and shows the current scene's flag picture.
#include "game/restaurant/flag.h"

#include <memory>
#include <string>

#include "engine/sprite_renderer.h"
#include "framework/event_pool.h"
#include "framework/log.h"
#include "framework/reference_pool.h"
#include "game/core/game_entry.h"
#include "game/core/item_resource_helper.h"
#include "game/data/dr_scene.h"
#include "game/data/persistent_data_component.h"
#include "game/data/table_lookup.h"
#include "game/restaurant/plate.h"

namespace Quillory {

// The event and the picture are independent: the plate is told first, so the flag joins it even
// when no scene row is found below.
void Flag::OnShow(const std::any& userData) {
    Entity::OnShow(userData);
    const auto data = std::dynamic_pointer_cast<FlagData>(m_EntityData);
    if (data == nullptr) {
        // Data of another type is logged as an error, while a null m_EntityData returns here
        // without a message. Either way no event is fired and no picture is loaded.
        if (m_EntityData != nullptr) framework::Log::Error("Flag '{0}' was shown without flag data.", Id());
        return;
    }
    auto* shown = framework::ReferencePool::Acquire<PlateChildShownArgs>();
    shown->ParentId = data->ParentId;
    GameEntry::Event()->Fire(static_cast<framework::EntityLogic*>(this), shown);

    PersistentDataComponent* saved = GameEntry::PersistentData();
    const auto* scenes = Table<DRScene>();
    const int sceneId = saved != nullptr ? saved->GetCurrentLevel() : 0;
    const DRScene* scene = scenes != nullptr ? scenes->GetDataRow(sceneId) : nullptr;
    // Covers a missing table as well as a missing row. Without persistent data the id looked up is
    // 0, and that is the id the warning names.
    if (scene == nullptr) {
        framework::Log::Warning("Can not load scene id '{0}' from data table.", sceneId);
        return;
    }
    ItemResourceHelper::SharedInstance().LoadSpriteFromBurger(
        scene->FlagImage(), ForThisShow(this, [](Flag& flag, std::shared_ptr<const engine::Sprite> sprite) {
            // A flag without a sprite renderer just drops the loaded picture.
            if (auto* renderer = flag.GetComponent<engine::SpriteRenderer>()) renderer->SetSprite(std::move(sprite));
        }));
}

}  // namespace Quillory
