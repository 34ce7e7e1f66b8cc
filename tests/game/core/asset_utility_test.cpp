// Asset paths built from bare names.
#include "game/core/asset_utility.h"

#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "tests/game/core/core_services.h"

namespace Quillory {
namespace {

struct PathCase {
    const char* Name;
    std::function<std::string(std::string_view)> Build;
    const char* Expected;
};

TEST(AssetUtility, BuildsEachKindOfPathFromABareName) {
    const PathCase cases[] = {
        {"config", AssetUtility::GetConfigAsset, "Assets/Game/Configs/X.txt"},
        {"data table", AssetUtility::GetDataTableAsset, "Assets/Game/DataTables/X.txt"},
        {"font", AssetUtility::GetFontAsset, "Assets/Game/Localization/Fonts/X.TTF"},
        {"scene", AssetUtility::GetSceneAsset, "Assets/Game/Scenes/X.scene"},
        {"music", AssetUtility::GetMusicAsset, "Assets/Game/Musics/X.mp3"},
        {"sound", AssetUtility::GetSoundAsset, "Assets/Game/Sounds/X.mp3"},
        {"entity", AssetUtility::GetEntityAsset, "Assets/Game/Entities/X.prefab"},
        {"UI form", AssetUtility::GetUIFormAsset, "Assets/Game/UI/UIForms/X.prefab"},
        {"UI sound", AssetUtility::GetUISoundAsset, "Assets/Game/UI/UISounds/X.wav"},
        {"UI item", AssetUtility::GetUIItemAssets, "Assets/Game/UI/UIItems/X.prefab"},
        {"texture", AssetUtility::GetTextureAsset, "Assets/Game/Textures/X.png"},
        {"burger item", AssetUtility::GetBurgerItemAsset, "Assets/Game/Textures/Item/Burger/X.png"},
        {"package", AssetUtility::GetPackageAsset, "Assets/Game/Textures/Item/Package/X.png"},
        {"flag", AssetUtility::GetFlagAsset, "Assets/Game/Textures/Item/Flag/X.png"},
        {"customer", AssetUtility::GetCustomerAssets, "Assets/Game/Textures/Customers/X.png"},
        {"UI texture", AssetUtility::GetUITextureAssets, "Assets/Game/Textures/Ui/X.png"},
        {"scene texture", AssetUtility::GetSceneTextureAssets, "Assets/Game/Textures/Scene/X.png"},
        {"VIP burger", AssetUtility::GetVipBurgerAsset, "Assets/Game/Entities/Item/X.prefab"},
        {"UI burger", AssetUtility::GetUIBurgerAssets, "Assets/Game/Entities/UIBurger/X.prefab"},
        {"effect", AssetUtility::GetEffectAssets, "Assets/Game/Entities/Effect/X.prefab"},
        {"conveyor", AssetUtility::GetConveyorAsset, "Assets/Game/Textures/Conveyor/X.png"},
        {"conveyor material", AssetUtility::GetConveyorMaterialAsset, "Assets/Game/Materials/Conveyor/X.mat"},
        {"sprite atlas", AssetUtility::GetSpriteAltasAsset, "Assets/Game/SpriteAtlas/X.spriteatlas"},
    };
    for (const PathCase& c : cases) EXPECT_EQ(c.Build("X"), c.Expected) << c.Name;
}

TEST(AssetUtility, DictionaryPathFollowsTheCurrentLanguage) {
    testing::CoreServices services;
    EXPECT_EQ(AssetUtility::GetDictionaryAsset("Default"), "Assets/Game/Localization/English/Dictionaries/Default.xml");
    services.Localization.SetLanguage(framework::Language::ChineseTraditional);
    EXPECT_EQ(AssetUtility::GetDictionaryAsset("Default"),
              "Assets/Game/Localization/ChineseTraditional/Dictionaries/Default.xml");
}

}  // namespace
}  // namespace Quillory
