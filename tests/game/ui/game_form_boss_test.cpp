// The main screen's boss panel on the real services, opened by the main phase from the shipped template: the
// boss entry's cooldown clock and start mark, the boss dialog it opens, the doors into and out of challenge
// mode, the clock and the remaining target from the scene's challenge events, a tool used and its cooldown,
// the guide steps a low-level challenge passes, the clock's text and the collection entrance.
#include "game/ui/game_form.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/date_time.h"
#include "engine/game_object.h"
#include "engine/transform.h"
#include "engine/tween.h"
#include "engine/ui_button.h"
#include "engine/ui_image.h"
#include "engine/ui_slider.h"
#include "engine/ui_text.h"
#include "framework/reference_pool.h"
#include "game/core/pair.h"
#include "game/data/dr_types.h"
#include "game/restaurant/boss.h"
#include "game/ui/boss_form.h"
#include "game/ui/game_form_paths.h"
#include "game/ui/guide_instance.h"
#include "game/ui/ui_extension.h"
#include "tests/game/phases/main_phase_fixture.h"

namespace Quillory {
namespace {

namespace Tweens = GameFormPaths::Tween;
using engine::GameObject;

class GameFormBossTest : public testing::MainPhaseTest {
protected:
    GameFormBossTest() {
        LoadTable("PlayerLevel", {"1\t100\t0\t0\t10", "10\t100\t0\t0\t10", "11\t100\t0\t0\t10"});
        LoadTable("Param", {"1\tChallenge_ColdTime\t300"});
        // Scene 1: a regular boss (60 s, target 1000) and a final one.
        LoadTable("Challenge", {"1\t1001\tUIBoss1_Small1\t1\tFalse\t1000\t0\t\t1,7180;2,10;3,1\t60\t\t\t\t\t",
                                "2\t1002\tUIBoss1_Big\t1\tTrue\t5000\t0\t\t1,9000\t120\tGrumbly Gus\tE\tW\tL\tR"});
        AddSourceAsset("Game/DataTables/ChallengeItem.txt");
        Services.DataTable.LoadDataTable("Quillory.DRChallengeItem", "ChallengeItem", "",
                                         "Assets/Game/DataTables/ChallengeItem.txt", 0);
        AddSourceAsset("Game/UI/UIForms/BossForm.prefab");
        AddSourceAsset("Game/UI/UIItems/UIBoss1_Small1.prefab");
        Services.Localization.AddRawString("Scene_Name_Stage1", "Corner Diner");
        m_Fields = testsupport::TemplateFields("Game/UI/UIForms/GameForm.prefab", GameForm::TypeName);
        Services.Event.Subscribe(CommonEvent::EventId(), {this, &GameFormBossTest::OnCommonEvent});
    }
    ~GameFormBossTest() override {
        Services.Event.Unsubscribe(CommonEvent::EventId(), {this, &GameFormBossTest::OnCommonEvent});
    }

    // Opens the screen through the main phase with the boss time `bossSecondsAgo` before the fixed now.
    GameForm& Open(int playerLevel = 2, double bossSecondsAgo = 1000) {
        SaveData.SetPlayerLevel(playerLevel);
        const engine::DateTime now(2025, 1, 5, 12, 0, 0);
        Services.Harness.SetNow(now.AddSeconds(-bossSecondsAgo));
        SaveData.SetPrevBossTime();
        Services.Harness.SetNow(now);
        m_Form = EnterMainPhase().GetGameForm();
        EXPECT_NE(m_Form, nullptr);
        Step(10);
        return *m_Form;
    }

    GameObject* Field(const std::string& name) const { return FieldObject(*m_Form, m_Fields, name); }
    std::string Text(const std::string& field) const { return Field(field)->GetComponent<engine::Text>()->GetText(); }
    float SliderValue(const std::string& field) const { return Field(field)->GetComponent<engine::Slider>()->Value(); }
    bool Shown(const std::string& field) const { return Field(field)->ActiveInHierarchy(); }
    void Press(const std::string& field) const { Field(field)->GetComponent<engine::Button>()->onClick.Invoke(); }
    bool Playing(const std::string& field, std::string_view id, bool parent = false) const {
        GameObject* object = Field(field);
        if (parent) object = object->GetTransform()->Parent()->GetGameObject();
        const engine::Tween* tween = engine::Tween::GetInChildren(*object, id, true);
        return tween != nullptr && tween->IsPlaying();
    }

    void FireChallengeEvent(ChallengeEventType type, std::any value) {
        auto* e = framework::ReferencePool::Acquire<BossChallengeEvent>();
        e->EventType = type;
        e->ExtraData = std::move(value);
        Services.Event.Fire(this, e);
        Step();
    }

    // Starts the screen's challenge mode and runs the frames of the doors; returns how often the
    // continuation ran.
    int EnterChallenge() {
        int continued = 0;
        m_Form->StartChallenge([&continued] { ++continued; });
        EXPECT_TRUE(Shown("PanelTransition"));
        EXPECT_EQ(continued, 0);
        Services.Harness.StepSeconds(1.5);
        return continued;
    }

    GameForm* m_Form = nullptr;
    nlohmann::json m_Fields;
    std::vector<std::pair<CommonEventType, std::any>> Events;

private:
    void OnCommonEvent(void*, const framework::GameEventArgs& e) {
        const auto& common = static_cast<const CommonEvent&>(e);
        Events.emplace_back(common.EventType, common.ExtraData);
    }
};

TEST_F(GameFormBossTest, TheEntryCountsTheCooldownDownToTheStartMark) {
    // About 299.5 s of a 300 s cooldown once the screen has opened: one second shows until the whole seconds
    // reach 300.
    Open(2, 299);
    EXPECT_TRUE(Shown("BtnBossCD"));
    EXPECT_FALSE(Shown("BtnBossStart"));
    EXPECT_EQ(Text("TxtBossCD"), "00:01");
    Services.Harness.StepSeconds(0.6);
    EXPECT_FALSE(Shown("BtnBossCD"));
    EXPECT_TRUE(Shown("BtnBossStart"));

    // 300.5 s: the start mark at once.
    SaveData.SetPrevBossTime();
    Services.Harness.SetNow(SaveData.GetPrevBossTime().AddSeconds(300.5));
    m_Form->SetupCDMode();
    EXPECT_FALSE(Shown("BtnBossCD"));
    EXPECT_TRUE(Shown("BtnBossStart"));
    // 100 s: the clock runs again, a single one.
    Services.Harness.SetNow(SaveData.GetPrevBossTime().AddSeconds(100));
    m_Form->SetupCDMode();
    m_Form->SetupCDMode();
    EXPECT_EQ(Text("TxtBossCD"), "03:20");
    Services.Harness.StepSeconds(1.1);
    EXPECT_EQ(Text("TxtBossCD"), "03:19");
    // Within the second, a text written over the clock is replaced at the next frame, and a new boss time
    // saved while the clock runs starts the count afresh.
    Field("TxtBossCD")->GetComponent<engine::Text>()->SetText("--:--");
    Step();
    EXPECT_EQ(Text("TxtBossCD"), "03:19");
    SaveData.SetPrevBossTime();
    Step(2);  // the clock shows the seconds it read at the end of the frame before
    EXPECT_EQ(Text("TxtBossCD"), "05:00");
}

TEST_F(GameFormBossTest, TheBossButtonOpensTheBossDialogInTheNormalModeAtItsCooldown) {
    Open(2, 100);
    Press("BossButton");
    Step(5);
    auto* dialog = dynamic_cast<BossForm*>(UIExtension::GetUIForm(UI, UIFormId::BossForm));
    ASSERT_NE(dialog, nullptr);
    const engine::Transform* wait = dialog->GetTransform()->Find("Frame/WaitImage");
    ASSERT_NE(wait, nullptr);
    EXPECT_TRUE(wait->GetGameObject()->ActiveSelf());
    EXPECT_EQ(wait->Find("CDText")->GetGameObject()->GetComponent<engine::Text>()->GetText(), Text("TxtBossCD"));
    EXPECT_TRUE(GuideInstance::Instance().HasPassGuide(GuideStepEnum::BossChallenge));
}

TEST_F(GameFormBossTest, AChallengeRunsThroughThePanelItsClockItsTargetAndATool) {
    SaveData.SetPropertyCount(PropertyType::SpeedUpMaking, 1);
    SaveData.SetPropertyCount(PropertyType::GolderBuger, 2);
    Open(20);
    EXPECT_EQ(EnterChallenge(), 1);
    // The challenge areas replace the normal ones; the doors have opened again and their panel is gone.
    EXPECT_TRUE(Shown("PanelBoss"));
    EXPECT_FALSE(Shown("PanelTop"));
    EXPECT_FALSE(Shown("TopBonus"));
    EXPECT_FLOAT_EQ(Field("PanelBottom")->GetTransform()->LocalScale().x, 0.0f);
    EXPECT_FALSE(Shown("PanelTransition"));
    EXPECT_EQ(Text("BossNameText"), "Corner Diner - 1");
    EXPECT_EQ(Text("BossValueText"), "1.00k");
    // The tools by their saved counts.
    const struct {
        const char* Count;
        const char* None;
        bool Shows;
    } tools[] = {{"QMToolPanel", "QMNonePanel", true},
                 {"GBToolPanel", "GBNonePanel", true},
                 {"VBToolPanel", "VBNonePanel", false},
                 {"SUToolPanel", "SUNonePanel", false}};
    for (const auto& t : tools) {
        EXPECT_EQ(Shown(t.Count), t.Shows) << t.Count;
        EXPECT_EQ(Shown(t.None), !t.Shows) << t.None;
    }
    EXPECT_EQ(Field("GBToolPanel")->GetComponentInChildren<engine::Text>()->GetText(), "2");

    // The clock.
    FireChallengeEvent(ChallengeEventType::TimeInit, 60);
    EXPECT_EQ(Text("BossTimeText"), "01:00.00");
    EXPECT_FLOAT_EQ(SliderValue("BossTimeSlider"), 1.0f);
    FireChallengeEvent(ChallengeEventType::TimeTick, Pair<float, int>(15.25f, 60));
    EXPECT_EQ(Text("BossTimeText"), "44.75");
    Services.Harness.StepSeconds(0.4);
    EXPECT_NEAR(SliderValue("BossTimeSlider"), 0.7458f, 1e-3f);
    EXPECT_FALSE(Playing("BossTimeSlider", Tweens::TimeOut));
    FireChallengeEvent(ChallengeEventType::TimeTick, Pair<float, int>(57.0f, 60));
    Services.Harness.StepSeconds(0.4);
    FireChallengeEvent(ChallengeEventType::TimeTick, Pair<float, int>(58.0f, 60));
    EXPECT_TRUE(Playing("BossTimeSlider", Tweens::TimeOut));

    // The target: a hit shows the rest, more than the target shows nothing left.
    FireChallengeEvent(ChallengeEventType::BossValueUpdate, BigInteger(400));
    EXPECT_EQ(Text("BossValueText"), "600");
    Services.Harness.StepSeconds(0.4);
    EXPECT_NEAR(SliderValue("BossValueSlider"), 0.6f, 1e-4f);
    FireChallengeEvent(ChallengeEventType::BossValueUpdate, BigInteger(1200));
    EXPECT_EQ(Text("BossValueText"), "0");
    Services.Harness.StepSeconds(0.4);
    EXPECT_FLOAT_EQ(SliderValue("BossValueSlider"), 0.0f);

    // A tool with one left: its cooldown, the save, the event for the scene; none left afterwards.
    Press("QuickMakingButton");
    EXPECT_EQ(SaveData.GetPropertyCount(PropertyType::SpeedUpMaking), 0);
    EXPECT_TRUE(Shown("QMCDPanel"));
    EXPECT_FALSE(Shown("QMToolPanel"));
    EXPECT_FALSE(Shown("QMNonePanel"));
    Step();
    ASSERT_FALSE(Events.empty());
    EXPECT_EQ(Events.back().first, CommonEventType::PropertyUsed);
    EXPECT_EQ(std::any_cast<PropertyType>(Events.back().second), PropertyType::SpeedUpMaking);
    Services.Harness.StepSeconds(5);
    EXPECT_EQ(Text("QMCDProgressText"), "15.0s");
    EXPECT_NEAR(Field("QMCDProgress")->GetComponent<engine::Image>()->FillAmount(), 0.75f, 0.01f);
    Services.Harness.StepSeconds(15.2);
    EXPECT_FALSE(Shown("QMCDPanel"));
    EXPECT_FALSE(Shown("QMToolPanel"));
    EXPECT_TRUE(Shown("QMNonePanel"));
    // With none left a press does nothing.
    Events.clear();
    Press("QuickMakingButton");
    Step();
    EXPECT_TRUE(Events.empty());

    // The last tick: time is up.
    FireChallengeEvent(ChallengeEventType::TimeTick, Pair<float, int>(60.0f, 60));
    EXPECT_EQ(Text("BossTimeText"), "00.00");
    EXPECT_TRUE(Playing("TxtFinish", Tweens::TimeUpZoom, true));

    // Out of challenge mode: the normal areas come back, every tween of the panel at rest.
    int continued = 0;
    m_Form->EndChallenge([&continued] { ++continued; });
    Services.Harness.StepSeconds(1.5);
    EXPECT_EQ(continued, 1);
    EXPECT_FALSE(Shown("PanelBoss"));
    EXPECT_TRUE(Shown("PanelTop"));
    EXPECT_TRUE(Shown("TopBonus"));
    EXPECT_FLOAT_EQ(Field("PanelBottom")->GetTransform()->LocalScale().x, 1.0f);
    EXPECT_FALSE(Shown("PanelTransition"));
    EXPECT_FALSE(Playing("BossTimeSlider", Tweens::TimeOut));
    EXPECT_FALSE(Playing("TxtFinish", Tweens::TimeUpZoom, true));
}

TEST_F(GameFormBossTest, AChallengeStartedUpToLevelTenPassesTheTutorialsSteps) {
    const GuideStepEnum steps[] = {GuideStepEnum::BurgerLevelUp,   GuideStepEnum::ClickConveyor,
                                   GuideStepEnum::PlayerLevelTo3,  GuideStepEnum::PlayerToAchievement,
                                   GuideStepEnum::PlayerToAd,      GuideStepEnum::PlayerToMap,
                                   GuideStepEnum::PlayerToShop,    GuideStepEnum::PlayerToTask,
                                   GuideStepEnum::PropertyLevelUp, GuideStepEnum::WorkStationOpen};
    Open(11);
    for (int level : {11, 10}) {
        SCOPED_TRACE("level " + std::to_string(level));
        GuideInstance& guide = GuideInstance::Instance();
        for (GuideStepEnum step : steps) guide.SetGuideState(step, false);
        SaveData.SetPlayerLevel(level);
        EnterChallenge();
        for (GuideStepEnum step : steps) EXPECT_EQ(guide.HasPassGuide(step), level <= 10) << static_cast<int>(step);
        m_Form->EndChallenge({});
        Services.Harness.StepSeconds(1.5);
    }
}

TEST_F(GameFormBossTest, TheClockTextShowsTheTimeLeftInHundredths) {
    const struct {
        int Seconds;
        float Tick;
        const char* Text;
    } cases[] = {{90, 0.0f, "01:30.00"},
                 {45, 0.0f, "45"},
                 {90, 0.25f, "01:29.75"},
                 {30, 29.5f, "00.50"},
                 {60, 60.0f, "00.00"},
                 {60, 61.0f, "00.00"},
                 {125, 5.9f, "01:59.10"},
                 // A whole number of seconds gone leaves whole seconds, not a hundred hundredths.
                 {90, 1.0f, "01:29.00"},
                 {30, 20.0f, "10.00"}};
    for (const auto& c : cases)
        EXPECT_EQ(GameForm::ChallengeTime(c.Seconds, c.Tick), c.Text) << c.Seconds << " s after " << c.Tick;
}

TEST_F(GameFormBossTest, TheCollectionEntranceShowsOnceABossIsBeatenAlsoAfterAChallenge) {
    Open(5);
    EXPECT_FALSE(Shown("BtnCollection"));
    EnterChallenge();
    SaveData.SetPrevBossId(1, 1);
    m_Form->EndChallenge({});
    Services.Harness.StepSeconds(1.5);
    EXPECT_TRUE(Shown("BtnCollection"));
}

}  // namespace
}  // namespace Quillory
