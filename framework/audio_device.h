// The audio interface the sound service plays through: voices started from a sound asset, then stopped
// or given a new volume. Headless runs use the null device; the window backend supplies a real one.
#pragma once

#include <map>

#include "framework/asset_decoders.h"

namespace framework {

struct VoiceParams {
    float Time = 0;  // start offset in seconds
    bool Loop = false;
    float Volume = 1;  // 0..1, already including group volume, mute and fade
    float Pitch = 1;
    float PanStereo = 0;
};

class IAudioDevice {
public:
    virtual ~IAudioDevice() = default;
    // A voice id, or -1 when the sound cannot be played.
    virtual int Play(const SoundAsset& sound, const VoiceParams& params) = 0;
    virtual void Stop(int voice) = 0;
    virtual void SetVolume(int voice, float volume) = 0;
    // False once the voice has ended by itself (a sound that does not loop played to its end) or was stopped.
    virtual bool IsPlaying(int voice) const = 0;
};

// Plays nothing: a looping voice lasts until stopped, any other ends at once. Volumes are kept, so a run
// without audio still shows what would be heard.
class NullAudioDevice : public IAudioDevice {
public:
    int Play(const SoundAsset& sound, const VoiceParams& params) override;
    void Stop(int voice) override { m_Voices.erase(voice); }
    void SetVolume(int voice, float volume) override;
    bool IsPlaying(int voice) const override { return m_Voices.count(voice) != 0; }
    // The volume of a looping voice still playing; -1 when none.
    float Volume(int voice) const;

private:
    std::map<int, float> m_Voices;  // looping voices
    int m_NextVoice = 1;
};

}  // namespace framework
