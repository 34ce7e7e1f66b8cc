/*
 * Plays sounds through a resource component and a null audio device, and checks volumes, fades,
 * the end of sounds and the logged errors. PlaySound answers an id at once while the asset is
 * still loading; the sound starts in the resource update that delivers it. Time moves in steps of
 * 0.25 s, so a fade of one second takes four of them, and the expected volumes follow from that
 * count.
 */
#include "framework/sound_component.h"

#include <memory>

#include <gtest/gtest.h>

#include "framework/asset_decoders.h"
#include "framework/log.h"

namespace framework {
namespace {

class SoundComponentTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto assets = std::make_shared<MemoryAssetSource>();
        assets->Add("Assets/Game/Musics/Main.mp3", "mp3");
        assets->Add("Assets/Game/Sounds/Click.mp3", "mp3");
        m_Resource.SetAssetSource(assets);
        // Registers the decoders the loads depend on; a kind without a decoder is answered with an
        // error.
        RegisterAssetDecoders(m_Resource);
        m_Sound.SetAudioDevice(m_Device);
        m_Sound.AddSoundGroup("Music", false, 0.5f);
        m_Sound.AddSoundGroup("Sound");
    }
    // One framework update of 0.25 s.
    void Step() {
        // The resources come first, so a sound delivered in this step also gets the 0.25 s of the
        // sound update that follows.
        m_Resource.Update(0.25f, 0.25f);
        m_Sound.Update(0.25f, 0.25f);
    }
    // As the game plays music: loop, volume 1 in the group, 1 s fade-in.
    int PlayMusic() {
        PlaySoundParams params;
        params.Loop = true;
        params.Priority = 64;
        params.FadeInSeconds = 1;
        return m_Sound.PlaySound("Assets/Game/Musics/Main.mp3", "Music", 20, params);
    }

    LogCapture m_Log;
    std::shared_ptr<NullAudioDevice> m_Device = std::make_shared<NullAudioDevice>();
    ResourceComponent m_Resource;
    // Takes the resource component by reference and is therefore declared after it.
    SoundComponent m_Sound{m_Resource};
};

TEST_F(SoundComponentTest, VolumeIsGroupVolumeTimesVolumeInGroupTimesFadeAndMuteSilences) {
    const int music = PlayMusic();
    EXPECT_TRUE(m_Sound.IsLoadingSound(music));
    Step();  // loaded and started at fade 0, then a quarter of the fade-in
    // Group 0.5, volume 1 in the group and a quarter of the fade make 0.125.
    EXPECT_FLOAT_EQ(m_Sound.GetSoundVolume(music), 0.5f * 0.25f);
    Step();
    Step();
    Step();
    EXPECT_FLOAT_EQ(m_Sound.GetSoundVolume(music), 0.5f);
    m_Sound.GetSoundGroup("Music")->SetVolume(0.8f);
    // A change of the group volume or mute shows at once, without a Step.
    EXPECT_FLOAT_EQ(m_Sound.GetSoundVolume(music), 0.8f);
    m_Sound.GetSoundGroup("Music")->SetMute(true);
    EXPECT_FLOAT_EQ(m_Sound.GetSoundVolume(music), 0.0f);
    m_Sound.GetSoundGroup("Music")->SetMute(false);
    // Muting leaves the group volume alone, so 0.8 returns when the mute ends.
    EXPECT_FLOAT_EQ(m_Sound.GetSoundVolume(music), 0.8f);
    EXPECT_FLOAT_EQ(m_Device->Volume(1), 0.8f);
}

TEST_F(SoundComponentTest, MusicStoppedWithAFadeOutEndsWhenTheFadeDoes) {
    const int first = PlayMusic();
    // Completes the fade-in, so the fade-out below starts from the full 0.5.
    for (int i = 0; i < 4; ++i) Step();
    ASSERT_TRUE(m_Sound.IsPlayingSound(first));
    EXPECT_TRUE(m_Sound.StopSound(first, 1.0f));
    // The second music starts while the first fades out, and for four steps both play in the same
    // group.
    const int second = PlayMusic();
    Step();
    EXPECT_TRUE(m_Sound.IsPlayingSound(first));
    // A quarter of the fade-out has passed, which leaves 0.5 times 0.75, or 0.375.
    EXPECT_FLOAT_EQ(m_Sound.GetSoundVolume(first), 0.5f * 0.75f);
    Step();
    Step();
    Step();
    EXPECT_FALSE(m_Sound.IsPlayingSound(first));
    EXPECT_FALSE(m_Device->IsPlaying(1));
    EXPECT_TRUE(m_Sound.IsPlayingSound(second));
    // The fade-in of the second music ends in the same step as the fade-out of the first.
    EXPECT_FLOAT_EQ(m_Sound.GetSoundVolume(second), 0.5f);
}

TEST_F(SoundComponentTest, ShortSoundsEndAndBadRequestsAreLogged) {
    // Without the looping parameters one Step is enough for the click to load, start and end.
    const int click = m_Sound.PlaySound("Assets/Game/Sounds/Click.mp3", "Sound", 30);
    const int cancelled = m_Sound.PlaySound("Assets/Game/Sounds/Click.mp3", "Sound", 30);
    // A sound that is still loading can be stopped too; it then no longer counts as loading.
    EXPECT_TRUE(m_Sound.StopSound(cancelled));
    // The fixture adds the groups "Music" and "Sound" but not this one, so the request ends in the
    // log.
    m_Sound.PlaySound("Assets/Game/Sounds/Click.mp3", "UISound", 30);
    m_Sound.PlaySound("Assets/Game/Sounds/Absent.mp3", "Sound", 30);
    Step();
    EXPECT_FALSE(m_Sound.IsPlayingSound(click));
    EXPECT_FALSE(m_Sound.IsLoadingSound(cancelled));
    // Stopping a sound that has already ended answers false.
    EXPECT_FALSE(m_Sound.StopSound(click));
    EXPECT_TRUE(
        m_Log.Contains("ERROR Play sound failure, asset 'Assets/Game/Sounds/Click.mp3': sound group 'UISound' "
                       "does not exist."));
    EXPECT_TRUE(
        m_Log.Contains("ERROR Play sound failure, asset 'Assets/Game/Sounds/Absent.mp3': Asset "
                       "'Assets/Game/Sounds/Absent.mp3' does not exist."));
}

}  // namespace
}  // namespace framework
