// The null audio device.
#include "framework/audio_device.h"

namespace framework {

// Hands out rising voice ids but records only looping voices, so a one-shot's id is already
// unknown to the other calls.
int NullAudioDevice::Play(const SoundAsset&, const VoiceParams& params) {
    const int voice = m_NextVoice++;
    if (params.Loop) m_Voices[voice] = params.Volume;
    return voice;
}

void NullAudioDevice::SetVolume(int voice, float volume) {
    // An ended voice must not be added back, or it would count as playing.
    if (auto it = m_Voices.find(voice); it != m_Voices.end()) it->second = volume;
}

float NullAudioDevice::Volume(int voice) const {
    auto it = m_Voices.find(voice);
    return it == m_Voices.end() ? -1.0f : it->second;
}

}  // namespace framework
