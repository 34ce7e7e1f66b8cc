// Asset paths built from bare names: each path the helpers build for a name the game ships (a row of its
// tables, an atlas, a scene, the config, the font, the dictionary of each language) is a file under
// assets/Game, and the dictionary path follows the current language.
#include "game/core/asset_utility.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "framework/data_table.h"
#include "game/core/constant.h"
#include "game/data/data_row_registry.h"
#include "game/data/dr_assets.h"
#include "game/data/dr_burger.h"
#include "tests/game/core/core_services.h"

namespace Quillory {
namespace {

namespace fs = std::filesystem;

const fs::path kAssets = fs::path(QUILLORY_SOURCE_ASSETS);

// The file of an "Assets/..." path, as the folder asset source reads it.
fs::path FileOf(std::string_view assetPath) {
    constexpr std::string_view prefix = "Assets/";
    EXPECT_EQ(assetPath.substr(0, prefix.size()), prefix) << assetPath;
    return kAssets / assetPath.substr(prefix.size());
}

void ExpectShipped(std::string_view assetPath) { EXPECT_TRUE(fs::is_regular_file(FileOf(assetPath))) << assetPath; }

template <class Row>
std::unique_ptr<framework::DataTable<Row>> LoadTable(const std::string& name) {
    std::ifstream in(FileOf(AssetUtility::GetDataTableAsset(name)), std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    auto table = std::make_unique<framework::DataTable<Row>>(name);
    EXPECT_EQ(table->Parse(name, text.str(), {}, [] { return std::make_unique<Row>(); }), "") << name;
    return table;
}

class AssetUtilityContent : public ::testing::Test {
protected:
    void SetUp() override {
        if (!fs::is_directory(kAssets / "Game")) GTEST_SKIP() << "no content folder " << kAssets;
    }
};

// The UISound table is never loaded, and the Entity rows' templates are checked with their logic folders
// by the restaurant content test.
TEST_F(AssetUtilityContent, EveryAssetTheShippedRowsNameIsAFile) {
    ForEachDataRowType(
        []<class Row>(std::string_view tableName) { ExpectShipped(AssetUtility::GetDataTableAsset(tableName)); });
    const auto sounds = LoadTable<DRSound>("Sound");
    for (const DRSound& row : *sounds) ExpectShipped(AssetUtility::GetSoundAsset(row.AssetName()));
    const auto music = LoadTable<DRMusic>("Music");
    for (const DRMusic& row : *music) ExpectShipped(AssetUtility::GetMusicAsset(row.AssetName()));
    const auto burgerModels = LoadTable<DRBurgerPrefab>("BurgerPrefab");
    for (const DRBurgerPrefab& row : *burgerModels) ExpectShipped(AssetUtility::GetUIBurgerAssets(row.Prefab()));
}

TEST_F(AssetUtilityContent, EveryAtlasSceneConfigFontAndDictionaryTheGameNamesIsAFile) {
    for (std::string_view atlas :
         {AssetUtility::SpriteAtlas_Action, AssetUtility::SpriteAtlas_UI, AssetUtility::SpriteAtlas_Burger,
          AssetUtility::SpriteAtlas_Customer, AssetUtility::SpriteAtlas_CustomerUI, AssetUtility::SpriteAtlas_Scene,
          AssetUtility::SpriteAtlas_BossUI, AssetUtility::SpriteAtlas_Conveyor, AssetUtility::SpriteAtlas_Particle})
        ExpectShipped(AssetUtility::GetSpriteAltasAsset(atlas));
    ExpectShipped(AssetUtility::GetSceneAsset(Constant::ProcedureData::SplashSceneName));
    ExpectShipped(AssetUtility::GetSceneAsset(Constant::ProcedureData::MainSceneName));
    // The config, dictionary and font that the preload phase loads.
    ExpectShipped(AssetUtility::GetConfigAsset("DefaultConfig"));
    ExpectShipped(AssetUtility::GetFontAsset("ARLRDBD"));

    testing::CoreServices services;
    using framework::Language;
    for (Language language : {Language::ChineseSimplified, Language::ChineseTraditional, Language::English,
                              Language::French, Language::German, Language::Japanese, Language::PortugueseBrazil}) {
        services.Localization.SetLanguage(language);
        ExpectShipped(AssetUtility::GetDictionaryAsset("Default"));
    }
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
