// The game's fixed numbers and keys: asset load priorities, sound ids, setting keys, store product ids,
// layer names and numbers, and the keys of the phase machine's named data.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace Quillory::Constant {

namespace AssetPriority {
inline constexpr int ConfigAsset = 100;
inline constexpr int DataTableAsset = 100;
inline constexpr int DictionaryAsset = 100;
inline constexpr int FontAsset = 50;
inline constexpr int MusicAsset = 20;
inline constexpr int SceneAsset = 0;
inline constexpr int SoundAsset = 30;
inline constexpr int UIFormAsset = 50;
inline constexpr int UISoundAsset = 30;
inline constexpr int CommonAsset = 90;
}  // namespace AssetPriority

// Row ids of the Sound table.
namespace Sound {
inline constexpr int GotDiamond = 1;
inline constexpr int GotCoin = 2;
inline constexpr int MakingTimeChanged = 3;
inline constexpr int MaterialUnlock = 4;
inline constexpr int ButtonTap = 5;
inline constexpr int FormOpen = 6;
inline constexpr int SceneUnlcok = 7;
inline constexpr int LevelUp = 8;
inline constexpr int PSCUpgrade = 9;
inline constexpr int WorkStationUnlock = 10;
inline constexpr int TaskCoin = 11;
}  // namespace Sound

// Keys of the settings service; "{0}" is a sound-group name ("Music", "Sound", "UISound").
namespace Setting {
inline constexpr std::string_view Language = "Setting.Language";
inline constexpr std::string_view QualityLevel = "Setting.QualityLevel";
inline constexpr std::string_view SoundGroupMuted = "Setting.{0}Muted";
inline constexpr std::string_view SoundGroupVolume = "Setting.{0}Volume";
inline constexpr std::string_view MusicMuted = "Setting.MusicMuted";
inline constexpr std::string_view MusicVolume = "Setting.MusicVolume";
inline constexpr std::string_view SoundMuted = "Setting.SoundMuted";
inline constexpr std::string_view SoundVolume = "Setting.SoundVolume";
inline constexpr std::string_view UISoundMuted = "Setting.UISoundMuted";
inline constexpr std::string_view UISoundVolume = "Setting.UISoundVolume";
}  // namespace Setting

namespace ProductId {
inline constexpr std::string_view NPGiftPId = "plenko.vask.freshgift.1";
inline constexpr std::string_view NPGiftDiamondPId = "plenko.vask.freshgift.2";
inline constexpr std::string_view NoAdPid = "plenko.vask.freshgift.3";
inline constexpr std::string_view Diamond1PId = "plenko.vask.diamond.1";
inline constexpr std::string_view Diamond2PId = "plenko.vask.diamond.2";
inline constexpr std::string_view Diamond3PId = "plenko.vask.diamond.3";
inline constexpr std::string_view Diamond4PId = "plenko.vask.diamond.4";
inline constexpr std::string_view LobbyPId = "plenko.vask.manager.1";
inline constexpr std::string_view DutyPId = "plenko.vask.manager.2";
}  // namespace ProductId

namespace Layer {
inline constexpr std::string_view DefaultLayerName = "Default";
inline constexpr std::string_view UILayerName = "UI";
inline constexpr std::string_view TargetableObjectLayerName = "Targetable Object";

// The engine keeps no table of named layers, so the game's layers are listed here in layer order: a
// layer's number is its place in this list.
inline constexpr std::array<std::string_view, 3> LayerNames = {DefaultLayerName, UILayerName,
                                                               TargetableObjectLayerName};

// The number of the layer with exactly this name; -1 when no layer has it.
constexpr int NameToLayer(std::string_view layerName) {
    for (std::size_t i = 0; i < LayerNames.size(); ++i)
        if (LayerNames[i] == layerName) return static_cast<int>(i);
    return -1;
}

inline constexpr int DefaultLayerId = NameToLayer(DefaultLayerName);
inline constexpr int UILayerId = NameToLayer(UILayerName);
inline constexpr int TargetableObjectLayerId = NameToLayer(TargetableObjectLayerName);
}  // namespace Layer

// Keys and scene names of the phase machine's named data.
namespace ProcedureData {
inline constexpr std::string_view NextSceneId = "NextSceneId";
inline constexpr std::string_view CurrentSceneName = "CurrentSceneName";
inline constexpr std::string_view PreviousBackgroundMusicId = "PreviousBackgroundMusicId";
inline constexpr std::string_view SplashSceneName = "Splash";
inline constexpr std::string_view MainSceneName = "Main";
// The first load start-up could not do, as the text of its error; absent while start-up goes well.
inline constexpr std::string_view StartupFailure = "StartupFailure";
}  // namespace ProcedureData

}  // namespace Quillory::Constant
