// Sound groups, loading and playing sounds, fades and the volume arithmetic.
#include "framework/sound_component.h"

#include <algorithm>

#include "framework/log.h"

namespace framework {

// Sounds are tracked by serial id: PlaySound takes a number and puts an entry in m_Loading,
// OnLoaded turns it into an m_Playing entry with a device voice, and Update moves the fades and
// drops entries that have ended. The volume of a voice is group volume times the sound's own
// volume times its fade, or 0 when muted. Changes to a group reach its playing sounds through
// RefreshGroup. Removing the m_Loading entry is what cancels a sound whose asset is still on its
// way.
void SoundGroup::SetMute(bool mute) {
    m_Mute = mute;
    m_Owner.RefreshGroup(*this);
}

void SoundGroup::SetVolume(float volume) {
    m_Volume = std::clamp(volume, 0.0f, 1.0f);
    m_Owner.RefreshGroup(*this);
}

// The null device stands in until one is set, so the code below uses m_Device without testing it
// for null.
SoundComponent::SoundComponent(ResourceComponent& resource)
    : FrameworkComponent(UpdatePriority::Sound), m_Resource(resource), m_Device(std::make_shared<NullAudioDevice>()) {}

SoundComponent::~SoundComponent() = default;

void SoundComponent::SetAudioDevice(std::shared_ptr<IAudioDevice> device) {
    m_Device = device ? std::move(device) : std::make_shared<NullAudioDevice>();
}

bool SoundComponent::AddSoundGroup(const std::string& soundGroupName, bool mute, float volume) {
    if (soundGroupName.empty() || HasSoundGroup(soundGroupName)) {
        Log::Error("Sound group '{0}' is invalid or already exists.", soundGroupName);
        return false;
    }
    // Held by pointer, so a group keeps its address when m_Groups grows; loading and playing
    // entries refer to it by that address.
    m_Groups.push_back(
        std::unique_ptr<SoundGroup>(new SoundGroup(*this, soundGroupName, mute, std::clamp(volume, 0.0f, 1.0f))));
    return true;
}

SoundGroup* SoundComponent::GetSoundGroup(const std::string& soundGroupName) const {
    for (const auto& group : m_Groups)
        if (group->Name() == soundGroupName) return group.get();
    return nullptr;
}

int SoundComponent::PlaySound(const std::string& soundAssetName, const std::string& soundGroupName, int priority,
                              const PlaySoundParams& params, Entity*, std::any userData) {
    // Taken before the checks, so a call that fails also gets its own number; the result does not
    // tell whether the sound will play.
    const int serialId = ++m_Serial;
    if (m_IsShutdown) return serialId;
    SoundGroup* group = GetSoundGroup(soundGroupName);
    if (group == nullptr) {
        Log::Error("Play sound failure, asset '{0}': sound group '{1}' does not exist.", soundAssetName,
                   soundGroupName);
        return serialId;
    }
    m_Loading.push_back({serialId, group, params});
    m_Resource.LoadAsset(
        soundAssetName, AssetKind::Sound, priority,
        {[this, serialId](const std::string&, const std::any& asset, float, const std::any&) {
             if (const auto* sound = std::any_cast<SoundAsset>(&asset)) OnLoaded(serialId, *sound);
         },
         [this, serialId](const std::string& name, LoadResourceStatus, const std::string& error, const std::any&) {
             if (!IsLoadingSound(serialId)) return;
             std::erase_if(m_Loading, [&](const Loading& l) { return l.SerialId == serialId; });
             Log::Error("Play sound failure, asset '{0}': {1}", name, error);
         }},
        std::move(userData));
    return serialId;
}

void SoundComponent::OnLoaded(int serialId, const SoundAsset& sound) {
    auto it =
        std::find_if(m_Loading.begin(), m_Loading.end(), [&](const Loading& l) { return l.SerialId == serialId; });
    if (it == m_Loading.end()) return;  // stopped while loading
    Loading loading = *it;
    m_Loading.erase(it);
    const PlaySoundParams& p = loading.Params;
    // With a fade-in of 2 seconds Fade starts at 0 and FadeRate is 0.5 per second; without one
    // Fade is 1 and the rate 0 leaves it there.
    Playing playing{serialId,
                    loading.Group,
                    p,
                    -1,
                    p.FadeInSeconds > 0 ? 0.0f : 1.0f,
                    p.FadeInSeconds > 0 ? 1.0f / p.FadeInSeconds : 0.0f,
                    false,
                    0};
    const bool mute = loading.Group->Mute() || p.MuteInSoundGroup;
    // Worked out before Play so that the voice starts at the right loudness, which is 0 for a
    // fade-in. Group 0.5, own volume 0.8 and fade 1 give 0.4.
    playing.Volume = mute ? 0.0f : loading.Group->Volume() * p.VolumeInSoundGroup * playing.Fade;
    playing.Voice = m_Device->Play(sound, {p.Time, p.Loop, playing.Volume, p.Pitch, p.PanStereo});
    if (playing.Voice < 0) {
        Log::Error("Play sound failure, asset '{0}': the audio device can not play it.", sound.AssetName);
        return;
    }
    m_Playing.push_back(playing);
}

void SoundComponent::ApplyVolume(Playing& sound) {
    const bool mute = sound.Group->Mute() || sound.Params.MuteInSoundGroup;
    const float volume = mute ? 0.0f : sound.Group->Volume() * sound.Params.VolumeInSoundGroup * sound.Fade;
    // Spares the device a call when nothing changed, as for a fading sound in a muted group.
    if (volume == sound.Volume) return;
    sound.Volume = volume;
    m_Device->SetVolume(sound.Voice, volume);
}

void SoundComponent::RefreshGroup(const SoundGroup& group) {
    for (Playing& sound : m_Playing)
        if (sound.Group == &group) ApplyVolume(sound);
}

bool SoundComponent::StopSound(int serialId, float fadeOutSeconds) {
    if (IsLoadingSound(serialId)) {
        std::erase_if(m_Loading, [&](const Loading& l) { return l.SerialId == serialId; });
        return true;
    }
    auto it =
        std::find_if(m_Playing.begin(), m_Playing.end(), [&](const Playing& p) { return p.SerialId == serialId; });
    if (it == m_Playing.end()) return false;
    if (fadeOutSeconds > 0 && it->Fade > 0) {
        // The entry stays in m_Playing, and counts as playing, until Update finds the fade at 0.
        // The rate is meant for a full fade from 1: a sound at Fade 0.5 stopped with 2 seconds
        // gets -0.5 per second and is silent after 1. It also replaces a fade-in still running.
        it->Stopping = true;
        it->FadeRate = -1.0f / fadeOutSeconds;
        return true;
    }
    m_Device->Stop(it->Voice);
    m_Playing.erase(it);
    return true;
}

void SoundComponent::StopAllLoadingSounds() { m_Loading.clear(); }

void SoundComponent::StopAllLoadedSounds(float fadeOutSeconds) {
    // Walks a copy of the ids, since StopSound can erase from m_Playing.
    for (int serialId : GetAllPlayingSoundSerialIds()) StopSound(serialId, fadeOutSeconds);
}

bool SoundComponent::IsLoadingSound(int serialId) const {
    return std::any_of(m_Loading.begin(), m_Loading.end(), [&](const Loading& l) { return l.SerialId == serialId; });
}

bool SoundComponent::IsPlayingSound(int serialId) const {
    return std::any_of(m_Playing.begin(), m_Playing.end(), [&](const Playing& p) { return p.SerialId == serialId; });
}

std::vector<int> SoundComponent::GetAllPlayingSoundSerialIds() const {
    std::vector<int> out;
    for (const Playing& sound : m_Playing) out.push_back(sound.SerialId);
    return out;
}

float SoundComponent::GetSoundVolume(int serialId) const {
    for (const Playing& sound : m_Playing)
        if (sound.SerialId == serialId) return sound.Volume;
    return -1.0f;
}

void SoundComponent::Update(float, float realElapsed) {
    for (Playing& sound : m_Playing) {
        if (sound.FadeRate == 0) continue;
        sound.Fade = std::clamp(sound.Fade + sound.FadeRate * realElapsed, 0.0f, 1.0f);
        // The exact comparison works because clamp returns the bound itself. With the rate at 0,
        // later updates skip the sound.
        if (sound.Fade == 1.0f && !sound.Stopping) sound.FadeRate = 0;
        ApplyVolume(sound);
    }
    std::erase_if(m_Playing, [&](const Playing& sound) {
        // A voice that has faded out is stopped here; one that ended on its own is dropped through
        // IsPlaying.
        const bool faded = sound.Stopping && sound.Fade == 0.0f;
        if (faded) m_Device->Stop(sound.Voice);
        return faded || !m_Device->IsPlaying(sound.Voice);
    });
}

// Later PlaySound calls still hand out numbers but load nothing.
void SoundComponent::Shutdown() {
    m_IsShutdown = true;
    StopAllLoadingSounds();
    StopAllLoadedSounds();
}

}  // namespace framework
