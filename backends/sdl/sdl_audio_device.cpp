// Voices on SDL2_mixer channels.
#include "backends/sdl/sdl_audio_device.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

#include "framework/log.h"

namespace backends {

namespace {

// Plays sound assets on SDL2_mixer channels and hands out a voice number for each sound started.
// Play decodes an asset on first use, starts it on a free channel and records the pairing both
// ways, voice to channel and channel to latest voice. The other calls find their channel through
// that record and leave the mixer alone when the voice has no entry.
constexpr int kFrequency = 44100;
constexpr int kChunkSamples = 1024;
constexpr int kInitialChannels = 16;

// Rounds to the nearest mixer step: with MIX_MAX_VOLUME at 128, a volume of 0.3 gives 38.4 and so
// 38, and anything above 1 gives 128.
int MixerVolume(float volume) { return static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f); }

}  // namespace

std::unique_ptr<SdlAudioDevice> SdlAudioDevice::Open(std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    if (Mix_OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, 2, kChunkSamples) != 0) {
        error = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    std::unique_ptr<SdlAudioDevice> device(new SdlAudioDevice());
    // Zero marks a channel no voice has used yet; voice numbers start at 1, so it matches none of
    // them.
    device->m_ChannelVoices.assign(static_cast<std::size_t>(Mix_AllocateChannels(kInitialChannels)), 0);
    return device;
}

SdlAudioDevice::~SdlAudioDevice() {
    // Silences every channel before the chunks they play from are freed.
    Mix_HaltChannel(-1);
    for (auto& [name, chunk] : m_Chunks)
        if (chunk != nullptr) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

int SdlAudioDevice::Play(const framework::SoundAsset& sound, const framework::VoiceParams& params) {
    auto it = m_Chunks.find(sound.AssetName);
    if (it == m_Chunks.end()) {
        Mix_Chunk* chunk = nullptr;
        if (sound.Bytes != nullptr && !sound.Bytes->empty()) {
            // The stream reads the asset's bytes in place, and the 1 passed below makes the mixer
            // close it, even when decoding fails.
            SDL_RWops* stream = SDL_RWFromConstMem(sound.Bytes->data(), static_cast<int>(sound.Bytes->size()));
            chunk = stream != nullptr ? Mix_LoadWAV_RW(stream, 1) : nullptr;
            if (chunk == nullptr)
                framework::Log::Error("Sound '{0}' cannot be decoded ({1}); it stays silent", sound.AssetName,
                                      Mix_GetError());
        } else {
            framework::Log::Error("Sound '{0}' has no bytes; it stays silent", sound.AssetName);
        }
        // A null chunk is stored too, so a sound that fails is logged once and later calls return
        // -1 without decoding again.
        it = m_Chunks.emplace(sound.AssetName, chunk).first;
    }
    if (it->second == nullptr) return -1;

    const int loops = params.Loop ? -1 : 0;
    int channel = Mix_PlayChannel(-1, it->second, loops);
    if (channel < 0) {
        // Every channel is busy: double them and try again.
        m_ChannelVoices.resize(
            static_cast<std::size_t>(Mix_AllocateChannels(2 * static_cast<int>(m_ChannelVoices.size()))), 0);
        // With all 16 first channels busy there are now up to 32, and the retry can take a new
        // one.
        channel = Mix_PlayChannel(-1, it->second, loops);
    }
    if (channel < 0) {
        framework::Log::Error("Sound '{0}' cannot be played ({1})", sound.AssetName, Mix_GetError());
        return -1;
    }
    Mix_Volume(channel, MixerVolume(params.Volume));
    const int voice = m_NextVoice++;
    // Without this, stopping the older voice would cut off the new sound on the same channel.
    // Erasing 0, or a voice already stopped, does nothing.
    m_VoiceChannels.erase(m_ChannelVoices[static_cast<std::size_t>(channel)]);  // the voice that played there before
    m_VoiceChannels[voice] = channel;
    m_ChannelVoices[static_cast<std::size_t>(channel)] = voice;
    return voice;
}

int SdlAudioDevice::Channel(int voice) const {
    const auto it = m_VoiceChannels.find(voice);
    return it == m_VoiceChannels.end() ? -1 : it->second;
}

void SdlAudioDevice::Stop(int voice) {
    if (const int channel = Channel(voice); channel >= 0) Mix_HaltChannel(channel);
    m_VoiceChannels.erase(voice);
}

void SdlAudioDevice::SetVolume(int voice, float volume) {
    if (const int channel = Channel(voice); channel >= 0) Mix_Volume(channel, MixerVolume(volume));
}

bool SdlAudioDevice::IsPlaying(int voice) const {
    const int channel = Channel(voice);
    // A voice that ran to its end keeps its entry until the channel is reused, so the mixer has to
    // be asked as well.
    return channel >= 0 && Mix_Playing(channel) != 0;
}

std::shared_ptr<framework::IAudioDevice> OpenAudioDevice() {
    const char* driver = SDL_getenv("SDL_AUDIODRIVER");
    std::string error;
    if (driver != nullptr && std::strcmp(driver, "dummy") == 0)
        error = "the audio driver is 'dummy'";
    else if (std::unique_ptr<SdlAudioDevice> device = SdlAudioDevice::Open(error))
        return device;
    framework::Log::Warning("No audio device ({0}); the game carries on without sound", error);
    return std::make_shared<framework::NullAudioDevice>();
}

}  // namespace backends
