// EntityExtension: shows the game's entities by type id. It picks the group, the priority and the template
// path ("Assets/Game/Entities/" + folder of the logic class + the "Entity" row's asset name + ".prefab")
// and hands out the serial ids -1, -2, -3, ... of the run.
//
// Logic classes are named by their registered component type names; the restaurant's classes register
// under the names below.
#pragma once

#include <memory>
#include <string_view>

#include "game/core/entity_data.h"

namespace framework {
class EntityComponent;
}

namespace Quillory {

class EntityExtension {
public:
    static constexpr std::string_view Group_Background = "BackgroundGroup";
    static constexpr std::string_view HamburgGroup = "HamburgGroup";
    static constexpr std::string_view CustomerGroup = "Customer";
    // No entity of the game is shown in it.
    static constexpr std::string_view Group_Path = "Path";

    static constexpr std::string_view GameBackgroundLogic = "Quillory.GameBackground";
    static constexpr std::string_view PlateLogic = "Quillory.Plate";
    static constexpr std::string_view FlagLogic = "Quillory.Flag";
    static constexpr std::string_view HamBurgResourceBaseLogic = "Quillory.HamBurgResourceBase";
    static constexpr std::string_view HamburgTopLogic = "Quillory.HamburgTop";
    static constexpr std::string_view HamburgBottomLogic = "Quillory.HamburgBottom";
    static constexpr std::string_view CustomerLogic = "Quillory.Customer";
    static constexpr std::string_view BossLogic = "Quillory.Boss";

    // Null data or a type id without an "Entity" row: a warning, and nothing is shown. Otherwise the manager
    // shows entity data->Id() with the data as user data (a std::shared_ptr<EntityData>).
    static void ShowEntity(framework::EntityComponent& entityComponent, std::string_view logicTypeName,
                           std::string_view entityGroup, int priority, std::shared_ptr<EntityData> data);

    // "Item/" for the burger parts (the base class and its direct subclasses), plates and flags; "Boss/"
    // for the boss; "" for every other class.
    static std::string_view GetPathByLogicType(std::string_view logicTypeName);
    // The logic of a burger part: the top bun 101, the bottom bun 100, the part base for any other id.
    static std::string_view GetHamburgResourceType(int typeId);

    // At priority Constant::AssetPriority::CommonAsset.
    static void ShowGameBackground(framework::EntityComponent& entityComponent, std::shared_ptr<EntityData> data);
    static void ShowPlate(framework::EntityComponent& entityComponent, std::shared_ptr<EntityData> data);
    static void ShowHamburgResource(framework::EntityComponent& entityComponent, std::shared_ptr<EntityData> data);
    static void ShowPlateHamburgRes(framework::EntityComponent& entityComponent, std::shared_ptr<EntityData> data);
    static void ShowFlag(framework::EntityComponent& entityComponent, std::shared_ptr<EntityData> data);
    // The two below keep the position the template gives the object (they set UseNativePosition).
    static void ShowCustomer(framework::EntityComponent& entityComponent, std::shared_ptr<EntityData> data);
    static void ShowBoss(framework::EntityComponent& entityComponent, std::shared_ptr<EntityData> data);

    // The next serial id of the run: -1, -2, -3, ... whatever manager is passed. Ids are never reused.
    static int GenerateSerialId(const framework::EntityComponent* entityComponent);

private:
    static int s_SerialId;
};

}  // namespace Quillory
