// Burger parts: show step, picture and the announcement to the plate.
#include "game/restaurant/hamburg_resource_base.h"

#include <string>

#include "engine/sprite_renderer.h"
#include "engine/transform.h"
#include "framework/event_pool.h"
#include "framework/log.h"
#include "framework/reference_pool.h"
#include "game/core/game_entry.h"
#include "game/core/item_resource_helper.h"
#include "game/core/resolution_adapter.h"
#include "game/data/dr_materail.h"
#include "game/data/table_lookup.h"
#include "game/restaurant/line_conveyor.h"
#include "game/restaurant/plate.h"

namespace Quillory {

HamburgResourceDataBase::HamburgResourceDataBase(int entityId, int typeId, int parentId)
    : EntityData(entityId, typeId), ParentEntityId(parentId) {
    SetScale({ResolutionAdapter::HorizontalScale(), ResolutionAdapter::VerticalScale(), 1.0f});
}

// Answers 0 while no part data is held, which is also the state after OnShow got data of another
// type.
int HamBurgResourceBase::ResourceTypeId() const { return m_Data != nullptr ? m_Data->TypeId() : 0; }

// The data is cast and stored first, because the sprite callback of LoadTexture later reads the
// line from m_Data. Data of another type leaves m_Data null and ends the show here, before any
// picture is requested.
void HamBurgResourceBase::OnShow(const std::any& userData) {
    Entity::OnShow(userData);
    m_Data = std::dynamic_pointer_cast<HamburgResourceDataBase>(m_EntityData);
    if (m_Data == nullptr) {
        if (m_EntityData != nullptr) framework::Log::Error("Burger part '{0}' was shown without part data.", Id());
        return;
    }
    LoadTexture(m_Data->TypeId());
    if (m_Data->ParentIsPlate) {
        // The record carries only the plate's entity id; the part itself travels as the sender.
        auto* shown = framework::ReferencePool::Acquire<PlateChildShownArgs>();
        shown->ParentId = m_Data->ParentEntityId;
        GameEntry::Event()->Fire(static_cast<framework::EntityLogic*>(this), shown);
    }
    GetTransform()->SetLocalScale({1.1f, 1.1f, 1.0f});
}

void HamBurgResourceBase::LoadTexture(int resTypeId) {
    const auto* materials = Table<DRMaterail>();
    const DRMaterail* row = materials != nullptr ? materials->GetDataRow(resTypeId) : nullptr;
    if (row == nullptr) {
        framework::Log::Warning("Can not load material id '{0}' from data table.", resTypeId);
        return;
    }
    // The name is captured by value, since the sprite may arrive after this function has returned
    // and the warning still needs it.
    const std::string image = row->Image();
    ItemResourceHelper::SharedInstance().LoadSpriteFromBurger(
        image,
        ForThisShow(this, [image, resTypeId](HamBurgResourceBase& part, std::shared_ptr<const engine::Sprite> sprite) {
            // A missing sprite is only logged. The renderer then gets the null sprite and the line
            // is still told, because its row does not start before the reports add up to the
            // number of parts.
            if (sprite == nullptr)
                framework::Log::Warning("Sprite atlas 'Burger' has no sprite '{0}' for material id '{1}'.", image,
                                        resTypeId);
            if (auto* renderer = part.GetComponent<engine::SpriteRenderer>()) renderer->SetSprite(std::move(sprite));
            // Empty for a part on a plate, so only a part riding a line reports.
            if (LineConveyor* line = part.m_Data->Conveyor.Get()) line->ChildResLoaded();
        }));
}

}  // namespace Quillory
