// Every asset path of the game, built from a bare asset name under "Assets/Game/".
#pragma once

#include <string>
#include <string_view>

namespace Quillory {

// Gathers folder constants, atlas names and path builders as static members, so callers need no
// object. The constants are views of string literals and stay valid for the whole run. The folder
// constants end in a slash, which the builders rely on because they append the name directly. Each
// builder returns a string the caller owns, so the view passed in may die after the call. No
// builder checks that the asset exists.
class AssetUtility {
public:
    // The folders below repeat this prefix in full instead of deriving from it, so a change of
    // root has to be made in each of them.
    static constexpr std::string_view RootDir = "Assets/Game/";
    static constexpr std::string_view ConfigDir = "Assets/Game/Configs/";
    static constexpr std::string_view DataTableDir = "Assets/Game/DataTables/";
    // Parent of both the per-language dictionary folders and the shared "Fonts" folder.
    static constexpr std::string_view LocalizationDir = "Assets/Game/Localization/";
    static constexpr std::string_view ScenesDir = "Assets/Game/Scenes/";
    static constexpr std::string_view MusicDir = "Assets/Game/Musics/";
    static constexpr std::string_view SoundsDir = "Assets/Game/Sounds/";
    static constexpr std::string_view EntitiesDir = "Assets/Game/Entities/";
    static constexpr std::string_view TextureDir = "Assets/Game/Textures/";
    static constexpr std::string_view UIFormsDir = "Assets/Game/UI/UIForms/";
    static constexpr std::string_view UISoundsDir = "Assets/Game/UI/UISounds/";
    static constexpr std::string_view MaterialDir = "Assets/Game/Materials/";
    // Lies inside TextureDir, so GetTextureAsset with "Conveyor/" before the name yields the same
    // path as GetConveyorAsset.
    static constexpr std::string_view ConveyorDir = "Assets/Game/Textures/Conveyor/";
    static constexpr std::string_view ConveyorMaterialDir = "Assets/Game/Materials/Conveyor/";

    static constexpr std::string_view SpriteAtlas_Action = "Action";
    static constexpr std::string_view SpriteAtlas_UI = "UI";
    static constexpr std::string_view SpriteAtlas_Burger = "Burger";
    static constexpr std::string_view SpriteAtlas_Customer = "Customer";
    // Spelled "Ui", while the UI and boss atlases use "UI". The value becomes a file name, so its
    // case must match the asset's.
    static constexpr std::string_view SpriteAtlas_CustomerUI = "CustomerUi";
    static constexpr std::string_view SpriteAtlas_Scene = "Scene";
    static constexpr std::string_view SpriteAtlas_BossUI = "BossUI";
    static constexpr std::string_view SpriteAtlas_Conveyor = "Conveyor";
    static constexpr std::string_view SpriteAtlas_Particle = "Particle";

    // The engine's scene-file extension.
    static constexpr std::string_view SceneExtension = ".scene";

    static std::string GetConfigAsset(std::string_view assetName);
    static std::string GetDataTableAsset(std::string_view assetName);
    // In the folder of the localization service's current language (a value of the language
    // enumeration, so the path never holds saved text).
    static std::string GetDictionaryAsset(std::string_view assetName);
    // Independent of the current language, unlike the dictionary path.
    static std::string GetFontAsset(std::string_view assetName);
    static std::string GetSceneAsset(std::string_view assetName);
    static std::string GetMusicAsset(std::string_view assetName);
    static std::string GetSoundAsset(std::string_view assetName);
    static std::string GetEntityAsset(std::string_view assetName);
    static std::string GetUIFormAsset(std::string_view assetName);
    static std::string GetUISoundAsset(std::string_view assetName);
    // Returns one path despite the plural name, as do the other builders ending in "Assets".
    static std::string GetUIItemAssets(std::string_view assetName);
    static std::string GetTextureAsset(std::string_view assetName);
    static std::string GetBurgerItemAsset(std::string_view assetName);
    static std::string GetPackageAsset(std::string_view assetName);
    static std::string GetFlagAsset(std::string_view assetName);
    static std::string GetCustomerAssets(std::string_view assetName);
    static std::string GetUITextureAssets(std::string_view assetName);
    static std::string GetSceneTextureAssets(std::string_view assetName);
    static std::string GetVipBurgerAsset(std::string_view assetName);
    static std::string GetUIBurgerAssets(std::string_view assetName);
    static std::string GetEffectAssets(std::string_view assetName);
    static std::string GetConveyorAsset(std::string_view assetName);
    static std::string GetConveyorMaterialAsset(std::string_view assetName);
    // Takes a bare atlas name such as SpriteAtlas_UI; the folder and extension are added here.
    static std::string GetSpriteAltasAsset(std::string_view assetName);
};

}  // namespace Quillory
