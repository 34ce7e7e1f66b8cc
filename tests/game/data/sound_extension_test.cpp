// Music and sounds by table id, and the sound settings kept through the settings service.
#include "game/data/sound_extension.h"

#include <gtest/gtest.h>

#include "game/data/data_table_extension.h"
#include "tests/game/core/core_services.h"

namespace Quillory {
namespace {

// Drives the sound extension over core services that hold a small sound table, a music table and
// their mp3 assets in memory. SetUp registers the assets, requests both tables and steps the
// harness, so a test body starts with rows to look up. The tests then compare the serial ids
// returned by play calls with the list of playing sounds, and check the settings, the save count
// and the logged warnings.
class SoundExtensionTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The id is the field after the leading tab. Sound has only id 2 and Music has ids 1 and
        // 2, so sound 3 and music 99 have no row; no UI sound table is added at all.
        services.Assets->Add("Assets/Game/DataTables/Sound.txt", "\t2\tpaid\tGotCoin\t0\tFalse\t0.6\t0\t100\n");
        services.Assets->Add("Assets/Game/DataTables/Music.txt", "\t1\ttheme\tMainTheme\n\t2\tboss\tBossTheme\n");
        services.Assets->Add("Assets/Game/Sounds/GotCoin.mp3", "mp3");
        services.Assets->Add("Assets/Game/Musics/MainTheme.mp3", "mp3");
        services.Assets->Add("Assets/Game/Musics/BossTheme.mp3", "mp3");
        DataTableExtension::LoadDataTable(services.DataTable, "Sound", {});
        DataTableExtension::LoadDataTable(services.DataTable, "Music", {});
        services.Harness.Step(2);
    }

    std::vector<int> Playing() const { return services.Sound.GetAllPlayingSoundSerialIds(); }

    testing::CoreServices services;
};

TEST_F(SoundExtensionTest, PlayMusicKeepsAtMostOneMusic) {
    const auto first = SoundExtension::PlayMusic(services.Sound, 1);
    services.Harness.Step(2);
    const auto second = SoundExtension::PlayMusic(services.Sound, 2);
    ASSERT_TRUE(first && second);
    // Gives the first music time to stop. Comparing the whole list shows both that it is gone and
    // that the second plays once.
    services.Harness.StepSeconds(2);
    EXPECT_EQ(Playing(), std::vector<int>{*second});
}

TEST_F(SoundExtensionTest, MusicWithoutARowStillStopsThePlayingMusic) {
    SoundExtension::PlayMusic(services.Sound, 1);
    services.Harness.Step(2);
    // The call reports no music, yet the playing one must end too: stopping the old music does not
    // depend on finding the new row.
    EXPECT_EQ(SoundExtension::PlayMusic(services.Sound, 99), std::nullopt);
    services.Harness.StepSeconds(2);
    EXPECT_TRUE(Playing().empty());
    EXPECT_TRUE(services.Harness.Log().Contains("WARNING Can not load music '99' from data table."));
}

TEST_F(SoundExtensionTest, SoundsWithoutARowAreRefused) {
    EXPECT_TRUE(SoundExtension::PlaySound(services.Sound, 2).has_value());
    EXPECT_EQ(SoundExtension::PlaySound(services.Sound, 3), std::nullopt);
    EXPECT_EQ(SoundExtension::PlayUISound(services.Sound, 1), std::nullopt);
    EXPECT_TRUE(services.Harness.Log().Contains("WARNING Can not load sound '3' from data table."));
    EXPECT_TRUE(services.Harness.Log().Contains("WARNING Can not load UI sound '1' from data table."));
}

TEST_F(SoundExtensionTest, MuteAndVolumeAreStoredAndSaved) {
    SoundExtension::Mute(services.Sound, "Sound", true);
    SoundExtension::SetVolume(services.Sound, "Music", 0.25f);
    EXPECT_TRUE(SoundExtension::IsMuted(services.Sound, "Sound"));
    EXPECT_FLOAT_EQ(SoundExtension::GetVolume(services.Sound, "Music"), 0.25f);
    EXPECT_TRUE(services.Setting.GetBool("Setting.SoundMuted"));
    EXPECT_FLOAT_EQ(services.Setting.GetFloat("Setting.MusicVolume"), 0.25f);
    // One save for Mute and one for SetVolume, so each change is persisted at once.
    EXPECT_EQ(services.Store.Saves, 2);
}

TEST_F(SoundExtensionTest, InvalidGroupsChangeNothing) {
    // An unusable group reads as silent: muted, with volume 0. An unknown name and an empty one
    // log different warnings.
    EXPECT_TRUE(SoundExtension::IsMuted(services.Sound, "Voice"));
    EXPECT_EQ(SoundExtension::GetVolume(services.Sound, ""), 0.0f);
    SoundExtension::Mute(services.Sound, "Voice", true);
    SoundExtension::SetVolume(services.Sound, "", 0.5f);
    EXPECT_FALSE(services.Setting.HasSetting("Setting.VoiceMuted"));
    EXPECT_EQ(services.Store.Saves, 0);
    EXPECT_TRUE(services.Harness.Log().Contains("WARNING Sound group 'Voice' is invalid."));
    EXPECT_TRUE(services.Harness.Log().Contains("WARNING Sound group is invalid."));
}

}  // namespace
}  // namespace Quillory
