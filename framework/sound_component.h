// The sound service: named sound groups with mute and volume, and sounds played in a group. A sound asset is
// loaded through the resource service, then played through the audio device. A playing sound's volume is
// group volume x volume in group x fade (0 while the group or the sound is muted). Fades run on unscaled
// time in the framework update; a sound stopped with a fade-out ends when its fade does.
#pragma once

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "framework/audio_device.h"
#include "framework/framework_component.h"
#include "framework/resource_component.h"

namespace framework {

class Entity;
class SoundComponent;

struct PlaySoundParams {
    float Time = 0;
    bool MuteInSoundGroup = false;
    bool Loop = false;
    int Priority = 0;
    float VolumeInSoundGroup = 1;
    float FadeInSeconds = 0;
    float Pitch = 1;
    float PanStereo = 0;
    float SpatialBlend = 0;
    float MaxDistance = 100;
    float DopplerLevel = 1;
};

class SoundGroup {
public:
    const std::string& Name() const { return m_Name; }
    bool Mute() const { return m_Mute; }
    // Applies to the group's playing sounds at once.
    void SetMute(bool mute);
    float Volume() const { return m_Volume; }
    // Clamped to 0..1; applies to the group's playing sounds at once.
    void SetVolume(float volume);

private:
    friend class SoundComponent;
    SoundGroup(SoundComponent& owner, std::string name, bool mute, float volume)
        : m_Owner(owner), m_Name(std::move(name)), m_Mute(mute), m_Volume(volume) {}

    SoundComponent& m_Owner;
    std::string m_Name;
    bool m_Mute;
    float m_Volume;
};

class SoundComponent : public FrameworkComponent {
public:
    explicit SoundComponent(ResourceComponent& resource);
    ~SoundComponent() override;

    // The device voices go to from now on (the null device until set).
    void SetAudioDevice(std::shared_ptr<IAudioDevice> device);

    // False (with an error) when the name is taken or empty.
    bool AddSoundGroup(const std::string& soundGroupName, bool mute = false, float volume = 1);
    bool HasSoundGroup(const std::string& soundGroupName) const { return GetSoundGroup(soundGroupName) != nullptr; }
    SoundGroup* GetSoundGroup(const std::string& soundGroupName) const;

    // Returns the sound's serial id (1, 2, ...). Failures (unknown group, an asset that fails, a device that
    // refuses it) are logged with the asset and the cause. The device plays no positional sound, so the
    // binding entity and the spatial parameters do not change what is heard.
    int PlaySound(const std::string& soundAssetName, const std::string& soundGroupName, int priority = 0,
                  const PlaySoundParams& params = {}, Entity* bindingEntity = nullptr, std::any userData = {});
    // A loading sound is cancelled; a playing one stops at once or fades out. False for an unknown id.
    bool StopSound(int serialId, float fadeOutSeconds = 0);
    void StopAllLoadingSounds();
    void StopAllLoadedSounds(float fadeOutSeconds = 0);

    bool IsLoadingSound(int serialId) const;
    // Playing (including fading out).
    bool IsPlayingSound(int serialId) const;
    std::vector<int> GetAllPlayingSoundSerialIds() const;
    // The volume last given to the device; -1 when not playing.
    float GetSoundVolume(int serialId) const;

    void Update(float elapsed, float realElapsed) override;
    void Shutdown() override;

private:
    friend class SoundGroup;

    struct Loading {
        int SerialId;
        SoundGroup* Group;
        PlaySoundParams Params;
    };
    struct Playing {
        int SerialId;
        SoundGroup* Group;
        PlaySoundParams Params;
        int Voice;
        float Fade;      // 0..1
        float FadeRate;  // fade change per second: > 0 fading in, < 0 fading out
        bool Stopping;
        float Volume;  // last given to the device
    };

    void OnLoaded(int serialId, const SoundAsset& sound);
    void ApplyVolume(Playing& sound);
    void RefreshGroup(const SoundGroup& group);

    ResourceComponent& m_Resource;
    std::shared_ptr<IAudioDevice> m_Device;
    std::vector<std::unique_ptr<SoundGroup>> m_Groups;
    std::vector<Loading> m_Loading;
    std::vector<Playing> m_Playing;
    int m_Serial = 0;
    bool m_IsShutdown = false;
};

}  // namespace framework
