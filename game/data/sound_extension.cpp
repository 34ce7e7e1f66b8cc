// Sound playing by table id and the sound settings.
#include "game/data/sound_extension.h"

#include "framework/data_table_component.h"
#include "framework/log.h"
#include "framework/setting_component.h"
#include "game/core/asset_utility.h"
#include "game/core/constant.h"
#include "game/core/game_entry.h"
#include "game/data/dr_assets.h"

namespace Quillory {

// Turns table ids into playing sounds and keeps each sound group's mute and volume in step with
// the saved settings. The three play methods share one path: find the row, log a warning and
// return none if there is no row, otherwise fill the play parameters and hand the asset to the
// sound component under a fixed group name. Music differs in that its serial id is kept in this
// static, so that the next PlayMusic or StopMusic can end the current track. The settings methods
// all resolve their group through CheckedGroup first.
std::optional<int> SoundExtension::s_MusicSerialId;

namespace {

// A table that is not there and an id without a row both come back as null, so callers need a
// single check.
template <class Row>
const Row* FindRow(int id) {
    const auto* table = GameEntry::DataTable()->GetDataTable<Row>();
    return table ? table->GetDataRow(id) : nullptr;
}

}  // namespace

std::optional<int> SoundExtension::PlaySound(framework::SoundComponent& soundComponent, int soundId,
                                             framework::Entity* bindingEntity, std::any userData) {
    const DRSound* row = FindRow<DRSound>(soundId);
    if (row == nullptr) {
        framework::Log::Warning("Can not load sound '{0}' from data table.", soundId);
        return std::nullopt;
    }
    framework::PlaySoundParams params;
    params.Priority = row->Priority();
    params.Loop = row->Loop();
    params.VolumeInSoundGroup = row->Volume();
    params.SpatialBlend = row->SpatialBlend();
    return soundComponent.PlaySound(AssetUtility::GetSoundAsset(row->AssetName()), "Sound",
                                    Constant::AssetPriority::SoundAsset, params, bindingEntity, std::move(userData));
}

std::optional<int> SoundExtension::PlayMusic(framework::SoundComponent& soundComponent, int musicId,
                                             std::any userData) {
    // The old track is stopped before the lookup, so an unknown id still ends the current music
    // and leaves no serial id behind.
    StopMusic(soundComponent);
    const DRMusic* row = FindRow<DRMusic>(musicId);
    if (row == nullptr) {
        framework::Log::Warning("Can not load music '{0}' from data table.", musicId);
        return std::nullopt;
    }
    framework::PlaySoundParams params;
    params.Priority = 64;
    params.Loop = true;
    params.VolumeInSoundGroup = 1.0f;
    // The same duration fades the old track out in StopMusic, so the two fades have equal length.
    params.FadeInSeconds = FadeVolumeDuration;
    params.SpatialBlend = 0.0f;
    s_MusicSerialId =
        soundComponent.PlaySound(AssetUtility::GetMusicAsset(row->AssetName()), "Music",
                                 Constant::AssetPriority::MusicAsset, params, nullptr, std::move(userData));
    return s_MusicSerialId;
}

// Does nothing when no serial id is held, so repeated calls are harmless. The id is static while
// the component is a parameter: pass the component that started the track.
void SoundExtension::StopMusic(framework::SoundComponent& soundComponent) {
    if (!s_MusicSerialId) return;
    soundComponent.StopSound(*s_MusicSerialId, FadeVolumeDuration);
    s_MusicSerialId.reset();
}

std::optional<int> SoundExtension::PlayUISound(framework::SoundComponent& soundComponent, int uiSoundId,
                                               std::any userData) {
    const DRUISound* row = FindRow<DRUISound>(uiSoundId);
    if (row == nullptr) {
        framework::Log::Warning("Can not load UI sound '{0}' from data table.", uiSoundId);
        return std::nullopt;
    }
    framework::PlaySoundParams params;
    params.Priority = row->Priority();
    // Looping is fixed here and not read from the row; no entity is bound either.
    params.Loop = false;
    params.VolumeInSoundGroup = row->Volume();
    params.SpatialBlend = 0.0f;
    return soundComponent.PlaySound(AssetUtility::GetUISoundAsset(row->AssetName()), "UISound",
                                    Constant::AssetPriority::UISoundAsset, params, nullptr, std::move(userData));
}

// Logs the reason itself, with a separate message for an empty name, so callers only test for
// null.
framework::SoundGroup* SoundExtension::CheckedGroup(framework::SoundComponent& soundComponent,
                                                    const std::string& soundGroupName) {
    if (soundGroupName.empty()) {
        framework::Log::Warning("Sound group is invalid.");
        return nullptr;
    }
    framework::SoundGroup* group = soundComponent.GetSoundGroup(soundGroupName);
    if (group == nullptr) framework::Log::Warning("Sound group '{0}' is invalid.", soundGroupName);
    return group;
}

bool SoundExtension::IsMuted(framework::SoundComponent& soundComponent, const std::string& soundGroupName) {
    const framework::SoundGroup* group = CheckedGroup(soundComponent, soundGroupName);
    // An unknown group counts as muted, which agrees with the volume of 0 that GetVolume gives for
    // it.
    return group == nullptr || group->Mute();
}

void SoundExtension::Mute(framework::SoundComponent& soundComponent, const std::string& soundGroupName, bool mute) {
    framework::SoundGroup* group = CheckedGroup(soundComponent, soundGroupName);
    // Leaving here keeps settings from being written for a group that does not exist.
    if (group == nullptr) return;
    group->SetMute(mute);
    GameEntry::Setting()->SetBool(framework::Log::Format(Constant::Setting::SoundGroupMuted, soundGroupName), mute);
    GameEntry::Setting()->Save();
}

float SoundExtension::GetVolume(framework::SoundComponent& soundComponent, const std::string& soundGroupName) {
    const framework::SoundGroup* group = CheckedGroup(soundComponent, soundGroupName);
    return group == nullptr ? 0.0f : group->Volume();
}

void SoundExtension::SetVolume(framework::SoundComponent& soundComponent, const std::string& soundGroupName,
                               float volume) {
    framework::SoundGroup* group = CheckedGroup(soundComponent, soundGroupName);
    if (group == nullptr) return;
    group->SetVolume(volume);
    // Saves the argument as passed, not the volume read back from the group. The group name is
    // part of the key, so each group has its own entry.
    GameEntry::Setting()->SetFloat(framework::Log::Format(Constant::Setting::SoundGroupVolume, soundGroupName), volume);
    GameEntry::Setting()->Save();
}

}  // namespace Quillory
