// SdlAudioDevice: the sound service's audio device through SDL2_mixer. A sound asset's bytes (WAV, OGG or
// MP3) are decoded once per asset name; each voice plays on a mixer channel (more channels are allocated
// when all are busy) with its volume and loop, and can be stopped or given a new volume (the sound service
// runs groups, mutes and fades through the volume). Start offset, pitch and pan are not applied.
//
// OpenAudioDevice picks the device for a run: this one, or the silent null device with one warning naming
// the cause when there is no audio device (SDL's dummy audio driver, or the device fails to open).
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <SDL_mixer.h>

#include "framework/audio_device.h"

namespace backends {

class SdlAudioDevice : public framework::IAudioDevice {
public:
    // Opens the audio subsystem and the mixer on the current driver (the dummy one too); null with the
    // cause in error on failure.
    static std::unique_ptr<SdlAudioDevice> Open(std::string& error);
    ~SdlAudioDevice() override;
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

    int Play(const framework::SoundAsset& sound, const framework::VoiceParams& params) override;
    void Stop(int voice) override;
    void SetVolume(int voice, float volume) override;
    bool IsPlaying(int voice) const override;

private:
    SdlAudioDevice() = default;
    // The channel a voice was started on; -1 once it was stopped or another voice took the channel.
    int Channel(int voice) const;

    std::map<std::string, Mix_Chunk*, std::less<>> m_Chunks;  // null: the asset failed to decode
    std::map<int, int> m_VoiceChannels;
    std::vector<int> m_ChannelVoices;  // the latest voice started on each channel
    int m_NextVoice = 1;
};

std::shared_ptr<framework::IAudioDevice> OpenAudioDevice();

}  // namespace backends
