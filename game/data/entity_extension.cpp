// Entity shows by type id: the "Entity" row, the template folder of the logic class, group and priority.
#include "game/data/entity_extension.h"

#include <string>

#include "framework/data_table_component.h"
#include "framework/entity_component.h"
#include "framework/log.h"
#include "game/core/asset_utility.h"
#include "game/core/constant.h"
#include "game/core/constant_entity_data.h"
#include "game/core/game_entry.h"
#include "game/data/dr_assets.h"

namespace Quillory {

// Decremented before use, so the first id handed out is -1 and 0 is never given.
int EntityExtension::s_SerialId = 0;

// The common end of all the Show functions below. They choose the logic class and group, and this
// one finds the row, builds the path and passes the request to the manager.
void EntityExtension::ShowEntity(framework::EntityComponent& entityComponent, std::string_view logicTypeName,
                                 std::string_view entityGroup, int priority, std::shared_ptr<EntityData> data) {
    // The wrappers pass null data on unchanged, so this is the one place that reports it.
    if (data == nullptr) {
        framework::Log::Warning("Data is invalid.");
        return;
    }
    const framework::DataTableComponent* dataTables = GameEntry::DataTable();
    const framework::DataTable<DREntity>* entities =
        dataTables != nullptr ? dataTables->GetDataTable<DREntity>() : nullptr;
    // The type id picks the template row, while data->Id() names the single entity shown. Many
    // entities can share one type id.
    const DREntity* row = entities != nullptr ? entities->GetDataRow(data->TypeId()) : nullptr;
    if (row == nullptr) {
        framework::Log::Warning("Can not load entity id '{0}' from data table.", data->TypeId());
        return;
    }
    // For a plate whose row has the asset name "Dish", the folder "Item/" gives
    // "Assets/Game/Entities/Item/Dish.prefab".
    const std::string assetPath =
        AssetUtility::GetEntityAsset(std::string(GetPathByLogicType(logicTypeName)) + row->AssetName());
    // Copied before the call because data is moved into it. The order in which arguments are
    // evaluated isn't fixed, so data->Id() in the same call could read an emptied pointer.
    const int entityId = data->Id();
    entityComponent.ShowEntity(entityId, std::string(logicTypeName), assetPath, std::string(entityGroup), priority,
                               std::move(data));
}

std::string_view EntityExtension::GetPathByLogicType(std::string_view logicTypeName) {
    // Names are compared whole, so a new burger part class with its own name falls through to the
    // empty folder until it is added here.
    if (logicTypeName == HamBurgResourceBaseLogic || logicTypeName == HamburgTopLogic ||
        logicTypeName == HamburgBottomLogic || logicTypeName == PlateLogic || logicTypeName == FlagLogic) {
        return "Item/";
    }
    if (logicTypeName == BossLogic) return "Boss/";
    // Backgrounds and customers end up here, so their asset names are resolved directly under the
    // entities folder.
    return "";
}

std::string_view EntityExtension::GetHamburgResourceType(int typeId) {
    switch (typeId) {
    case Constant::EntityData::HamburgTop: return HamburgTopLogic;
    case Constant::EntityData::HamburgBottom: return HamburgBottomLogic;
    // Any id that isn't one of the two buns counts as an ordinary part, including an id without an
    // "Entity" row. ShowEntity reports that case.
    default: return HamBurgResourceBaseLogic;
    }
}

void EntityExtension::ShowGameBackground(framework::EntityComponent& entityComponent,
                                         std::shared_ptr<EntityData> data) {
    ShowEntity(entityComponent, GameBackgroundLogic, Group_Background, Constant::AssetPriority::CommonAsset,
               std::move(data));
}

void EntityExtension::ShowPlate(framework::EntityComponent& entityComponent, std::shared_ptr<EntityData> data) {
    ShowEntity(entityComponent, PlateLogic, HamburgGroup, Constant::AssetPriority::CommonAsset, std::move(data));
}

void EntityExtension::ShowHamburgResource(framework::EntityComponent& entityComponent,
                                          std::shared_ptr<EntityData> data) {
    // The type id has to be read before data is moved on the next line. With null data the base
    // logic is just a placeholder, since ShowEntity stops with its warning.
    const std::string_view logic = data != nullptr ? GetHamburgResourceType(data->TypeId()) : HamBurgResourceBaseLogic;
    ShowEntity(entityComponent, logic, HamburgGroup, Constant::AssetPriority::CommonAsset, std::move(data));
}

void EntityExtension::ShowPlateHamburgRes(framework::EntityComponent& entityComponent,
                                          std::shared_ptr<EntityData> data) {
    // Parts on a plate take exactly the same route as other parts, so a change to
    // ShowHamburgResource affects both.
    ShowHamburgResource(entityComponent, std::move(data));
}

void EntityExtension::ShowFlag(framework::EntityComponent& entityComponent, std::shared_ptr<EntityData> data) {
    ShowEntity(entityComponent, FlagLogic, HamburgGroup, Constant::AssetPriority::CommonAsset, std::move(data));
}

void EntityExtension::ShowCustomer(framework::EntityComponent& entityComponent, std::shared_ptr<EntityData> data) {
    // Set before the data is handed over, so the flag is in place when the entity is shown. The
    // object is shared, so the caller's copy of the pointer sees the change too.
    if (data != nullptr) data->UseNativePosition = true;
    ShowEntity(entityComponent, CustomerLogic, CustomerGroup, Constant::AssetPriority::CommonAsset, std::move(data));
}

void EntityExtension::ShowBoss(framework::EntityComponent& entityComponent, std::shared_ptr<EntityData> data) {
    if (data != nullptr) data->UseNativePosition = true;
    // The boss shares the customers' group but loads from its own folder.
    ShowEntity(entityComponent, BossLogic, CustomerGroup, Constant::AssetPriority::CommonAsset, std::move(data));
}

// One counter serves every manager, so ids don't collide between managers either.
int EntityExtension::GenerateSerialId(const framework::EntityComponent* /*entityComponent*/) { return --s_SerialId; }

}  // namespace Quillory
