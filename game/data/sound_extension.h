// Music, sounds and UI sounds by table id through the sound service's groups, and the groups' mute and
// volume kept in the settings. At most one music plays through PlayMusic.
#pragma once

#include <any>
#include <optional>
#include <string>

#include "framework/sound_component.h"

namespace framework {
class Entity;
}

namespace Quillory {

class SoundExtension {
public:
    static constexpr float FadeVolumeDuration = 1.0f;

    // The serial id of the sound played, or none when the table has no row of that id.
    static std::optional<int> PlaySound(framework::SoundComponent& soundComponent, int soundId,
                                        framework::Entity* bindingEntity = nullptr, std::any userData = {});
    // Stops the music playing first, even when the id has no row.
    static std::optional<int> PlayMusic(framework::SoundComponent& soundComponent, int musicId, std::any userData = {});
    static void StopMusic(framework::SoundComponent& soundComponent);
    static std::optional<int> PlayUISound(framework::SoundComponent& soundComponent, int uiSoundId,
                                          std::any userData = {});

    // An empty or unknown group is logged as a warning: IsMuted answers true, GetVolume 0, and the setters
    // change nothing.
    static bool IsMuted(framework::SoundComponent& soundComponent, const std::string& soundGroupName);
    static void Mute(framework::SoundComponent& soundComponent, const std::string& soundGroupName, bool mute);
    static float GetVolume(framework::SoundComponent& soundComponent, const std::string& soundGroupName);
    static void SetVolume(framework::SoundComponent& soundComponent, const std::string& soundGroupName, float volume);

private:
    // The group, or null after the warning.
    static framework::SoundGroup* CheckedGroup(framework::SoundComponent& soundComponent,
                                               const std::string& soundGroupName);

    static std::optional<int> s_MusicSerialId;
};

}  // namespace Quillory
