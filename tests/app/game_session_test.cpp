// The game's start-up on the headless harness: the phase chain from launch to main over the shipped
// assets with a fresh store, the saved language, and a broken table stopping start-up in the preload; the
// host bridge's links into the game with the stand-in host.
#include "app/game_session.h"

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "backends/headless/stand_in_host.h"
#include "framework/base_component.h"
#include "framework/resource_component.h"
#include "framework/setting_component.h"
#include "framework/ui_component.h"
#include "game/core/game_entry.h"
#include "game/data/global.h"
#include "game/data/persistent_data_component.h"
#include "game/host/mobile_sdk_component.h"
#include "game/phases/procedure_preload.h"
#include "store/sqlite_preference_store.h"
#include "tests/support/headless_harness.h"

namespace {

namespace fs = std::filesystem;

class GameSessionTest : public testing::Test {
protected:
    // The process id keeps test processes that run side by side apart. Tests in one process get
    // the same path in turn, so each one empties it before use.
    GameSessionTest() : m_Dir(fs::path(testing::TempDir()) / ("quillory_session_" + std::to_string(::getpid()))) {
        fs::remove_all(m_Dir);
        // Creating the data folder also creates m_Dir above it, which the copy needs: a recursive
        // copy makes its target folder but not the target's parents.
        fs::create_directories(DataDir());
        fs::copy(QUILLORY_SOURCE_ASSETS, AssetsDir(), fs::copy_options::recursive);
        // Headless, a font is only its name: any bytes serve when the shipped font is absent.
        const fs::path font = AssetsDir() / "Game/Localization/Fonts/ARLRDBD.TTF";
        if (!fs::exists(font)) {
            fs::create_directories(font.parent_path());
            std::ofstream(font) << "font";
        }
    }
    ~GameSessionTest() override {
        // Left to the members' own destruction, the session and host would still be alive while
        // their folder is deleted.
        m_Session.reset();
        m_Host.reset();
        fs::remove_all(m_Dir);
    }

    fs::path DataDir() const { return m_Dir / "data"; }
    fs::path AssetsDir() const { return m_Dir / "assets"; }
    fs::path TableFile(const std::string& name) const { return AssetsDir() / "Game/DataTables" / (name + ".txt"); }

    // Writes straight into the store file in the session's data folder. The store closes on
    // return, and a failed open makes std::get throw, which fails the test.
    void SaveSetting(const std::string& key, const std::string& value) {
        auto opened = store::SqlitePreferenceStore::Open((DataDir() / store::SqlitePreferenceStore::FileName).string());
        std::get<0>(opened)->SetString(key, value);
    }
    void SavePlayerLevel(int level) {
        auto opened = store::SqlitePreferenceStore::Open((DataDir() / store::SqlitePreferenceStore::FileName).string());
        std::get<0>(opened)->SetInt("Player_Level", level);
    }

    // Boots the game and runs five game seconds.
    void Run() {
        auto created = app::GameSession::Create(m_Harness.App(), DataDir().string(), AssetsDir().string());
        ASSERT_TRUE(std::holds_alternative<std::unique_ptr<app::GameSession>>(created));
        m_Session = std::move(std::get<0>(created));
        // Long enough for a good start to reach the main phase, and for a broken one to show that
        // it stays in the preload.
        m_Harness.StepSeconds(5);
    }

    framework::SettingComponent& Setting() {
        return *m_Session->Registry().GetComponent<framework::SettingComponent>();
    }
    Quillory::PersistentDataComponent& SaveData() {
        return *m_Session->Registry().GetComponent<Quillory::PersistentDataComponent>();
    }

    // The host's calls made by the action.
    std::vector<backends::StandInHost::Call> CallsOf(const std::function<void()>& action) {
        // Earlier calls, such as those of start-up, would otherwise be in the result. No frame is
        // stepped here, so only calls made while the action runs are returned, and m_Host must be
        // installed.
        m_Host->ClearCalls();
        action();
        return m_Host->Calls();
    }

    fs::path m_Dir;
    testsupport::HeadlessHarness m_Harness;
    // Installed before the session's first frame, as a run does; outlives the session.
    std::unique_ptr<backends::StandInHost> m_Host;
    std::unique_ptr<app::GameSession> m_Session;
};

TEST_F(GameSessionTest, AFreshStartLoadsAllContentAndReachesTheMainPhase) {
    Run();
    EXPECT_EQ(m_Session->CurrentPhase(), "ProcedureMain");
    const auto& log = m_Harness.Log();
    for (const char* line :
         {"INFO Init language settings complete, current language is 'English'.", "INFO Init current variant complete.",
          "INFO Init quality settings complete.", "INFO Init sound settings complete.",
          "INFO Load config 'DefaultConfig' OK.", "INFO Load dictionary 'Default' OK.", "INFO Load font 'ARLRDBD' OK.",
          "INFO Load scene 'Assets/Game/Scenes/Splash.scene' OK.",
          "INFO Load scene 'Assets/Game/Scenes/Main.scene' OK."})
        EXPECT_TRUE(log.Contains(line)) << line;
    for (std::string_view table : Quillory::ProcedurePreload::DataTableNames)
        EXPECT_TRUE(log.Contains("INFO Load data table '" + std::string(table) + "' OK.")) << table;
    // English was chosen by default, and that default is not written to the store.
    EXPECT_FALSE(Setting().HasSetting("Setting.Language"));
    EXPECT_FLOAT_EQ(Setting().GetFloat("Setting.MusicVolume"), 0.3f);
}

TEST_F(GameSessionTest, AClosedSessionLeavesNoServiceBehindTheGamesEntryPoints) {
    Run();
    ASSERT_NE(Quillory::GameEntry::MobileSDK(), nullptr);
    m_Session.reset();
    EXPECT_EQ(Quillory::GameEntry::MobileSDK(), nullptr);
    EXPECT_EQ(Quillory::GameEntry::PersistentData(), nullptr);
    EXPECT_EQ(Quillory::GameEntry::Event(), nullptr);
    EXPECT_EQ(Quillory::GameEntry::UI(), nullptr);
}

TEST_F(GameSessionTest, TheSavedLanguageIsKeptOnlyWhenTheGameSupportsIt) {
    // Korean falls back to English and the stored choice is replaced; French is kept with its own
    // variant; the path-like text also falls back to English, but stays in the store as it was.
    const struct {
        const char* Saved;
        const char* Language;
        const char* Variant;
        const char* Stored;
    } cases[] = {
        {"Korean", "English", "en-us", "English"},
        {"French", "French", "fr-fr", "French"},
        {"../../etc", "English", "en-us", "../../etc"},
    };
    for (const auto& c : cases) {
        SaveSetting("Setting.Language", c.Saved);
        Run();
        EXPECT_TRUE(m_Harness.Log().Contains(std::string("current language is '") + c.Language + "'.")) << c.Saved;
        EXPECT_EQ(m_Session->Registry().GetComponent<framework::ResourceComponent>()->CurrentVariant(), c.Variant);
        EXPECT_EQ(Setting().GetString("Setting.Language"), c.Stored) << c.Saved;
        EXPECT_EQ(m_Session->CurrentPhase(), "ProcedureMain") << c.Saved;
        m_Session.reset();
    }
}

TEST_F(GameSessionTest, ABrokenTableStopsStartUpInThePreloadNamingTableLineAndCause) {
    std::ifstream in(TableFile("Param"));
    std::stringstream original;
    original << in.rdbuf();
    // The appended lines follow the table's own lines.
    const std::string text = original.str();
    // A table of 12 newline-ended lines puts the first appended line at 13 and the second at 14.
    const auto first = std::to_string(std::count(text.begin(), text.end(), '\n') + 1);
    const auto second = std::to_string(std::stoi(first) + 1);
    // Each row starts with a tab, so column 0 is empty and Id is column 1. The first row splits
    // into "", 900 and Touch_Extra, leaving no column 3. In the second case the row with abc
    // passes and the x below it is refused.
    const struct {
        std::string Line;
        std::string Cause;
    } cases[] = {
        {"\t900\tTouch_Extra\n", "line " + first + ": column 3 'Value': missing cell"},
        {"\t901\tTouch_Extra\tabc\n\tx\tName\t1\n", "line " + second + ": column 1 'Id', cell \"x\": not an integer"},
        {"\t902\tA\t1\n\t902\tB\t2\n", "line " + second + ": duplicate id 902 (first at line " + first + ")"},
    };
    for (const auto& c : cases) {
        // Opening truncates the file, so cases do not pile up: each is the original text plus its
        // own lines. The temporary stream closes at the end of the statement, before Run reads the
        // table.
        std::ofstream(TableFile("Param")) << original.str() << c.Line;
        Run();
        EXPECT_EQ(m_Session->CurrentPhase(), "ProcedurePreload") << c.Line;
        EXPECT_TRUE(
            m_Harness.Log().Contains("ERROR Can not load data table 'Param' from "
                                     "'Assets/Game/DataTables/Param.txt' with error message"))
            << c.Line;
        EXPECT_TRUE(m_Harness.Log().Contains(c.Cause)) << c.Line;
        EXPECT_FALSE(m_Harness.Log().Contains("INFO Load data table 'Param' OK.")) << c.Line;
        m_Session.reset();
    }
}

TEST_F(GameSessionTest, TheHostsCallbacksReachTheSaveDataTheRunStateAndTheLog) {
    using Call = backends::StandInHost::Call;
    m_Host = std::make_unique<backends::StandInHost>(m_Harness.App(), std::filesystem::path());
    Run();
    Quillory::MobileSDKComponent& sdk = *m_Session->Registry().GetComponent<Quillory::MobileSDKComponent>();

    EXPECT_EQ(CallsOf([&] { SaveData().SetPlayerLevel(3); }), (std::vector<Call>{{"GotPlayerLevel", {"3"}}}));
    EXPECT_TRUE(CallsOf([&] { sdk.SetupFreePushTask(60); }).empty()) << "level 3";
    // Level 3 gave no push task and level 4 does. This level change may call the host too, but
    // CallsOf clears earlier calls before it records.
    SaveData().SetPlayerLevel(4);
    EXPECT_EQ(CallsOf([&] { sdk.SetupFreePushTask(60); }), (std::vector<Call>{{"SetupFreePushTask", {"60"}}}));

    m_Host->Send("OnRewardVideoCompleted");
    m_Harness.Step();
    EXPECT_EQ(Quillory::Global::IntAdShowTime(), engine::Clock::Now());
    m_Host->Send("OnVideoFailed", "no fill");
    m_Harness.Step();
    EXPECT_TRUE(m_Harness.Log().Contains("INFO Tip: No video right now. Try again later!"));

    for (const char* product : {"plenko.vask.freshgift.1", "plenko.vask.manager.1", "plenko.vask.manager.2"})
        m_Host->Send("OnRestoreProduct", product);
    m_Harness.Step();
    EXPECT_TRUE(SaveData().GetNewPlayerGiftFlag());
    EXPECT_TRUE(SaveData().NoAdFlag());
    EXPECT_TRUE(SaveData().GetLobbyFlag());
    EXPECT_TRUE(SaveData().GetDutyFlag());
}

TEST_F(GameSessionTest, AnAbsencePausesTheGameAndItsBonusAsksForTheOfflineDialog) {
    const std::string offlineForm = "Assets/Game/UI/UIForms/OfflineEarning.prefab";
    SavePlayerLevel(1);
    m_Host = std::make_unique<backends::StandInHost>(m_Harness.App(), DataDir());
    Run();
    auto* base = m_Session->Registry().GetComponent<framework::BaseComponent>();
    auto* ui = m_Session->Registry().GetComponent<framework::UIComponent>();

    // Noon here and 14:00 before the return make an absence of 7200 seconds.
    m_Harness.SetNow(engine::DateTime(2024, 5, 1, 12, 0, 0));
    m_Host->GoToBackground();
    m_Harness.Step(2);
    EXPECT_TRUE(base->IsPaused());
    // No request yet, so the one found below comes from the return and not from the pause.
    EXPECT_FALSE(ui->IsLoadingUIForm(offlineForm));

    m_Harness.SetNow(engine::DateTime(2024, 5, 1, 14, 0, 0));
    m_Host->ComeBack();
    m_Harness.Step();
    EXPECT_FALSE(base->IsPaused());
    // Requested: loading, open, or refused (the dialog is not part of the game yet) naming the form.
    EXPECT_TRUE(ui->IsLoadingUIForm(offlineForm) || ui->HasUIForm(offlineForm) ||
                m_Harness.Log().Contains("asset name '" + offlineForm + "'"));
    // This flag is static and outlives the session, so it is put back for later tests in the same
    // process.
    Quillory::Global::SetOfflineFormShown(false);
}

}  // namespace
