/*
 * Feeds config texts through an in-memory asset source and checks the typed reads, the defaults
 * and the error messages. Load runs a whole load: the resource component finishes it, the event
 * pool then delivers the outcome, and OnEvent turns that into a line of text which the tests
 * compare.
 */
#include "framework/config_component.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/log.h"

namespace framework {
namespace {

class ConfigComponentTest : public ::testing::Test {
protected:
    // The config component is built from the resource component and the event pool, so both are
    // declared above it: members are constructed in declaration order.
    ConfigComponentTest() : m_Config(m_Resource, m_Events) {
        m_Resource.SetAssetSource(m_Assets);
        m_Events.Subscribe(LoadConfigSuccessEventArgs::EventId(), EventHandler(this, &ConfigComponentTest::OnEvent));
        m_Events.Subscribe(LoadConfigFailureEventArgs::EventId(), EventHandler(this, &ConfigComponentTest::OnEvent));
    }

    // Serves both subscriptions and tells the events apart by cast. The any_cast throws unless the
    // user data is still the std::string given to LoadConfig, so a success also proves that it was
    // passed through.
    void OnEvent(void*, const GameEventArgs& e) {
        if (auto* ok = dynamic_cast<const LoadConfigSuccessEventArgs*>(&e))
            m_Outcomes.push_back("ok " + ok->ConfigName() + " " + std::any_cast<std::string>(ok->UserData()));
        if (auto* failed = dynamic_cast<const LoadConfigFailureEventArgs*>(&e))
            m_Outcomes.push_back("fail " + failed->ConfigName() + " " + failed->ConfigAssetName() + ": " +
                                 failed->ErrorMessage());
    }

    void Load(const std::string& name, const std::string& text) {
        m_Assets->Add("Assets/Game/Configs/" + name + ".txt", text);
        m_Config.LoadConfig(name, "Assets/Game/Configs/" + name + ".txt", 100, std::string("me"));
        // The resource update comes first because it produces the outcome event, which the event
        // update then delivers.
        m_Resource.Update(0, 0);
        m_Events.Update(0, 0);
    }

    std::shared_ptr<MemoryAssetSource> m_Assets = std::make_shared<MemoryAssetSource>();
    ResourceComponent m_Resource;
    EventPool m_Events;
    ConfigComponent m_Config;
    std::vector<std::string> m_Outcomes;
};

TEST_F(ConfigComponentTest, ReadsTypedValuesWithDefaults) {
    // Mixes CRLF and LF breaks, a blank line, a comment, a space before 1.5, an upper-case TRUE, a
    // value containing a space and a last line without a break.
    Load("DefaultConfig",
         "# Scene\r\nScene.Main\t1\r\n\r\nGame.Speed\t 1.5\nGame.Sound\tTRUE\nGame.Title\tBurger time\nGame.Bad\tx1");
    ASSERT_EQ(m_Outcomes, (std::vector<std::string>{"ok DefaultConfig me"}));
    EXPECT_TRUE(m_Config.HasConfig("Scene.Main"));
    EXPECT_FALSE(m_Config.HasConfig("# Scene"));
    EXPECT_EQ(m_Config.GetInt("Scene.Main"), 1);
    EXPECT_FLOAT_EQ(m_Config.GetFloat("Game.Speed"), 1.5f);
    EXPECT_TRUE(m_Config.GetBool("Game.Sound"));
    EXPECT_EQ(m_Config.GetString("Game.Title"), "Burger time");
    EXPECT_EQ(m_Config.GetInt("Missing", 4), 4);

    LogCapture log;
    // 'x1' is present but unreadable, so the caller's default 9 comes back together with a
    // warning.
    EXPECT_EQ(m_Config.GetInt("Game.Bad", 9), 9);
    EXPECT_TRUE(log.Contains("WARNING Config 'Game.Bad' value 'x1' is not an int."));
}

TEST_F(ConfigComponentTest, BadLinesFailTheWholeConfigNamingFileAndLine) {
    Load("First", "A\t1");
    // Comment lines count towards the line number: the bad line is the third, after one pair and
    // one comment.
    Load("NoTab", "B\t2\n# fine\nnot a pair");
    Load("Twice", "C\t3\nA\t4");
    EXPECT_EQ(m_Outcomes, (std::vector<std::string>{
                              "ok First me",
                              "fail NoTab Assets/Game/Configs/NoTab.txt: Config 'Assets/Game/Configs/NoTab.txt' line "
                              "3: expected a name and a value separated by a tab.",
                              "fail Twice Assets/Game/Configs/Twice.txt: Config 'Assets/Game/Configs/Twice.txt' line "
                              "2: config name 'A' is already defined.",
                          }));
    // B and C stood on good lines ahead of the bad ones, yet neither is kept, and A still has the
    // value from First, not the 4 from Twice.
    EXPECT_FALSE(m_Config.HasConfig("B"));
    EXPECT_FALSE(m_Config.HasConfig("C"));
    EXPECT_EQ(m_Config.GetInt("A"), 1);
}

}  // namespace
}  // namespace framework
