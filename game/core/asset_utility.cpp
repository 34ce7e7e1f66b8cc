// Asset paths: a folder, the bare name and the kind's extension.
#include "game/core/asset_utility.h"

#include "framework/language.h"
#include "framework/localization_component.h"
#include "framework/log.h"
#include "game/core/game_entry.h"

namespace Quillory {
namespace {

// Puts a fixed folder before a bare name and a fixed extension after it. Most getters call Join,
// which reserves the full length first so that the three appends need not reallocate; the
// dictionary, font and sprite atlas paths go through the log formatter's numbered slots instead.
// The name is inserted as given, so it comes without its extension and may hold a subfolder. Only
// the dictionary path depends on anything besides the argument.
std::string Join(std::string_view folder, std::string_view name, std::string_view extension) {
    std::string path;
    path.reserve(folder.size() + name.size() + extension.size());
    path.append(folder).append(name).append(extension);
    return path;
}

}  // namespace

std::string AssetUtility::GetConfigAsset(std::string_view assetName) { return Join(ConfigDir, assetName, ".txt"); }

std::string AssetUtility::GetDataTableAsset(std::string_view assetName) {
    return Join(DataTableDir, assetName, ".txt");
}

// The localization service must be reachable through GameEntry before this runs. The language is
// read at each call, so a path kept across a language change still names the old language's
// folder.
std::string AssetUtility::GetDictionaryAsset(std::string_view assetName) {
    const std::string_view language = framework::LanguageName(GameEntry::Localization()->Language());
    // LocalizationDir already ends in a slash, so none stands between the first two slots.
    return framework::Log::Format("{0}{1}/Dictionaries/{2}.xml", LocalizationDir, language, assetName);
}

std::string AssetUtility::GetFontAsset(std::string_view assetName) {
    // The extension is in capitals, which matters where file lookup respects case. The path has no
    // language folder.
    return framework::Log::Format("{0}Fonts/{1}.TTF", LocalizationDir, assetName);
}

std::string AssetUtility::GetSceneAsset(std::string_view assetName) {
    return Join(ScenesDir, assetName, SceneExtension);
}

std::string AssetUtility::GetMusicAsset(std::string_view assetName) { return Join(MusicDir, assetName, ".mp3"); }

std::string AssetUtility::GetSoundAsset(std::string_view assetName) { return Join(SoundsDir, assetName, ".mp3"); }

std::string AssetUtility::GetEntityAsset(std::string_view assetName) { return Join(EntitiesDir, assetName, ".prefab"); }

std::string AssetUtility::GetUIFormAsset(std::string_view assetName) { return Join(UIFormsDir, assetName, ".prefab"); }

// UI sounds are ".wav", unlike the ".mp3" of music and other sounds.
std::string AssetUtility::GetUISoundAsset(std::string_view assetName) { return Join(UISoundsDir, assetName, ".wav"); }

std::string AssetUtility::GetUIItemAssets(std::string_view assetName) {
    // The header has no constant for this folder, so moving it means changing this line.
    return Join("Assets/Game/UI/UIItems/", assetName, ".prefab");
}

std::string AssetUtility::GetTextureAsset(std::string_view assetName) { return Join(TextureDir, assetName, ".png"); }

std::string AssetUtility::GetBurgerItemAsset(std::string_view assetName) {
    return Join("Assets/Game/Textures/Item/Burger/", assetName, ".png");
}

std::string AssetUtility::GetPackageAsset(std::string_view assetName) {
    return Join("Assets/Game/Textures/Item/Package/", assetName, ".png");
}

std::string AssetUtility::GetFlagAsset(std::string_view assetName) {
    return Join("Assets/Game/Textures/Item/Flag/", assetName, ".png");
}

std::string AssetUtility::GetCustomerAssets(std::string_view assetName) {
    return Join("Assets/Game/Textures/Customers/", assetName, ".png");
}

std::string AssetUtility::GetUITextureAssets(std::string_view assetName) {
    return Join("Assets/Game/Textures/Ui/", assetName, ".png");
}

std::string AssetUtility::GetSceneTextureAssets(std::string_view assetName) {
    return Join("Assets/Game/Textures/Scene/", assetName, ".png");
}

std::string AssetUtility::GetVipBurgerAsset(std::string_view assetName) {
    // The same path as GetEntityAsset gives for the name with "Item/" before it: "A" becomes
    // "Assets/Game/Entities/Item/A.prefab".
    return Join("Assets/Game/Entities/Item/", assetName, ".prefab");
}

std::string AssetUtility::GetUIBurgerAssets(std::string_view assetName) {
    return Join("Assets/Game/Entities/UIBurger/", assetName, ".prefab");
}

std::string AssetUtility::GetEffectAssets(std::string_view assetName) {
    return Join("Assets/Game/Entities/Effect/", assetName, ".prefab");
}

std::string AssetUtility::GetConveyorAsset(std::string_view assetName) { return Join(ConveyorDir, assetName, ".png"); }

std::string AssetUtility::GetConveyorMaterialAsset(std::string_view assetName) {
    return Join(ConveyorMaterialDir, assetName, ".mat");
}

std::string AssetUtility::GetSpriteAltasAsset(std::string_view assetName) {
    // RootDir brings its own trailing slash and the pattern adds the one after "SpriteAtlas":
    // "Burger" gives "Assets/Game/SpriteAtlas/Burger.spriteatlas".
    return framework::Log::Format("{0}{1}/{2}.spriteatlas", RootDir, "SpriteAtlas", assetName);
}

}  // namespace Quillory
