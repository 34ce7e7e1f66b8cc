// The boss dialog from its shipped template: the progress markers of the scene's bosses, the texts and the
// picture of the boss shown in each mode, the rewards, the cooldown countdown and the start, the claim (the
// boss time saved first, one event per opening), the defeat mark, a cleared scene and no boss at all, and the
// close, back key and bad reward data.
#include "game/ui/boss_form.h"

#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "engine/date_time.h"
#include "game/core/common_event.h"
#include "tests/game/ui/boss_dialog_fixture.h"

namespace Quillory::testing {
namespace {

class BossFormTest : public BossDialogTest {
protected:
    BossForm* OpenMode(int mode) {
        BossForm* form = Open<BossForm>(BossDialog, mode);
        EXPECT_NE(form, nullptr);
        Step(12);  // the fade, the picture's and the frames' tweens
        return form;
    }
    // The marker states of the six slots: 'o' open, 'x' beaten, '-' hidden.
    std::string Markers(const BossForm* form) const {
        std::string out;
        for (int i = 0; i < BossForm::Slots; ++i) {
            const bool open = Shown(form, "ImageOpenObjects", i);
            const bool beaten = Shown(form, "ImageFinishObjects", i);
            out += open && !beaten ? 'o' : beaten && !open ? 'x' : !open && !beaten ? '-' : '?';
        }
        return out;
    }
    // The name of the boss picture made under the big or the small picture area, empty when none.
    std::string Picture(const BossForm* form) const {
        for (const char* parent : {"BigBossImage", "SmallBossImage"}) {
            engine::Transform* area = Field(form, parent)->GetTransform();
            if (area->ChildCount() > 0 && area->GetChild(0)->GetGameObject()->IsAlive())
                return area->GetChild(0)->GetGameObject()->Name();
        }
        return "";
    }
    void BossTimeSecondsAgo(double seconds) {
        SaveData.SetPrevBossTime();
        Services.Harness.SetNow(SaveData.GetPrevBossTime().AddSeconds(seconds));
    }
};

TEST_F(BossFormTest, TheMarkersTextsAndPictureShowTheBossOfEachMode) {
    const struct {
        const char* Case;
        int Beaten, Mode;
        const char* Markers;
        int Zoomed;  // the open marker that plays "Level_Zoom", -1 none
        const char* SceneName;
        const char* Number;
        const char* Picture;
        bool Victory, Lose;
    } cases[] = {
        // Three regular bosses and a final one, two beaten: slots 3 and 4 stand for no boss.
        {"two beaten", 2, 1, "xxo--o", 2, "Corner Diner - ", "3", "UIBoss1_Small3(Clone)", false, false},
        {"none beaten", 0, 1, "ooo--o", 0, "Corner Diner - ", "1", "UIBoss1_Small1(Clone)", false, false},
        // The next is the final boss: its marker zooms, it shows by its name and without a number.
        {"final next", 3, 1, "xxx--o", 5, "Grumbly Gus", "", "UIBoss1_Big(Clone)", false, false},
        // A loss keeps the frame of the opening before it (the normal one: a challenge starts from there).
        {"lost", 1, 3, "xoo--o", 1, "Corner Diner - ", "2", "UIBoss1_Small2(Clone)", false, true},
        {"regular won", 2, 2, "xxo--o", -1, "Corner Diner - ", "2", "UIBoss1_Small2(Clone)", true, false},
        // The final boss just beaten: every slot beaten, the final one too.
        {"final won", 4, 2, "xxx--x", -1, "Grumbly Gus", "", "UIBoss1_Big(Clone)", true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Case);
        SaveData.SetPrevBossId(c.Beaten, 1);
        BossForm* form = OpenMode(c.Mode);
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(Markers(form), c.Markers);
        for (int i = 0; i < BossForm::Slots; ++i)
            EXPECT_EQ(Playing(Field(form, "ImageOpenObjects", i), "Level_Zoom"), i == c.Zoomed) << "slot " << i;
        EXPECT_EQ(TextOf(form, "SceneNameText"), c.SceneName);
        EXPECT_EQ(TextOf(form, "BossNumberText"), c.Number);
        EXPECT_EQ(TextOf(form, "NextSceneNameText"), "Corner Diner");
        EXPECT_EQ(Picture(form), c.Picture);
        const bool final = std::string(c.SceneName) == "Grumbly Gus";
        EXPECT_EQ(Shown(form, "PanelBigBoss"), final);
        EXPECT_EQ(Shown(form, "PanelSmallBoss"), !final);
        EXPECT_EQ(Shown(form, "PanelVictory"), c.Victory);
        EXPECT_EQ(Shown(form, "PanelFrame"), !c.Victory);
        EXPECT_EQ(Shown(form, "PanelWin"), c.Victory);
        EXPECT_EQ(Shown(form, "ClaimImage"), c.Victory);
        EXPECT_EQ(Shown(form, "ImageLose"), c.Lose);
        EXPECT_FALSE(Shown(form, "ChallengesClearPanel"));
        form->Close();
        Step(2);
        // The picture is destroyed with the close, so a reopened dialog shows one picture only.
        EXPECT_EQ(Picture(form), "");
    }
}

TEST_F(BossFormTest, TheRewardsShowACoinADiamondAndUpToTwoTools) {
    const struct {
        int Beaten;
        bool Coin, Diamond, Tool1, Tool2;
        const char* Coins;
    } cases[] = {
        {0, true, true, true, false, "7.18k"}, {3, true, true, true, true, "7.88m"},  // two tools
    };
    for (const auto& c : cases) {
        SaveData.SetPrevBossId(c.Beaten, 1);
        BossForm* form = OpenMode(BossForm::ModeNormal);
        EXPECT_EQ(Shown(form, "PanelCoin"), c.Coin);
        EXPECT_EQ(Shown(form, "PanelDiamond"), c.Diamond);
        EXPECT_EQ(Shown(form, "PanelProperty1"), c.Tool1);
        EXPECT_EQ(Shown(form, "PanelProperty2"), c.Tool2);
        EXPECT_EQ(TextOf(form, "CoinText"), c.Coins);
        form->Close();
        Step(2);
    }
    // A boss that rewards coins and two tools hides the diamond.
    SaveData.SetCurrentLevel(2);
    BossForm* form = OpenMode(BossForm::ModeNormal);
    EXPECT_TRUE(Shown(form, "PanelCoin"));
    EXPECT_FALSE(Shown(form, "PanelDiamond"));
    EXPECT_TRUE(Shown(form, "PanelProperty1"));
    EXPECT_TRUE(Shown(form, "PanelProperty2"));
    EXPECT_EQ(TextOf(form, "CoinText"), "500");
    form->Close();
    Step(2);
    // Rewards that do not read are an error and show nothing; the dialog works on.
    SaveData.SetPrevBossId(5, 2);
    form = OpenMode(BossForm::ModeNormal);
    EXPECT_TRUE(Log().Contains("ERROR Boss dialog: the rewards '1,x' of challenge '6' do not read"));
    for (const char* panel : {"PanelCoin", "PanelDiamond", "PanelProperty1", "PanelProperty2"})
        EXPECT_FALSE(Shown(form, panel)) << panel;
    EXPECT_TRUE(Shown(form, "StartImage"));
}

TEST_F(BossFormTest, TheCooldownCountsDownToTheStartAndTheStartButtonStartsTheChallengeOnce) {
    BossTimeSecondsAgo(100);
    BossForm* form = OpenMode(BossForm::ModeNormal);
    EXPECT_FALSE(Shown(form, "StartImage"));
    EXPECT_TRUE(Shown(form, "WaitImage"));
    EXPECT_EQ(TextOf(form, "CDText"), "03:20");
    Services.Harness.StepSeconds(60.5);
    EXPECT_EQ(TextOf(form, "CDText"), "02:20");
    // A text written over the clock within the second is replaced at the next frame.
    Field(form, "CDText")->GetComponent<engine::Text>()->SetText("--:--");
    Step();
    EXPECT_EQ(TextOf(form, "CDText"), "02:20");
    Services.Harness.StepSeconds(140);
    EXPECT_TRUE(Shown(form, "StartImage"));
    EXPECT_FALSE(Shown(form, "WaitImage"));
    EXPECT_FALSE(Shown(form, "ClaimImage"));

    Press(form, "StartButton");
    Press(form, "StartButton");  // a closing dialog takes no second tap
    Step(2);
    EXPECT_TRUE(IsOpen(form));
    EXPECT_EQ(Fired(CommonEventType::StartChallenge), 0);
    Step(15);
    EXPECT_FALSE(IsOpen(form));
    EXPECT_EQ(Fired(CommonEventType::StartChallenge), 1);
    EXPECT_EQ(Fired(CommonEventType::ChallengeClaimed), 0);
}

TEST_F(BossFormTest, ClaimingSavesTheBossTimeFirstAndIsAnnouncedOnceAfterTheClose) {
    SaveData.SetPrevBossId(1, 1);
    BossTimeSecondsAgo(1000);
    BossForm* form = OpenMode(BossForm::ModeWon);
    EXPECT_FALSE(Shown(form, "StartImage"));
    EXPECT_FALSE(Shown(form, "WaitImage"));
    const engine::DateTime claimedAt = engine::Clock::Now();
    Press(form, "ClaimButton");
    Press(form, "ClaimButton");
    // Saved to the second.
    EXPECT_LT(std::abs((SaveData.GetPrevBossTime() - claimedAt).TotalSeconds()), 1.0);
    EXPECT_EQ(Fired(CommonEventType::ChallengeClaimed), 0);
    Step(15);
    EXPECT_FALSE(IsOpen(form));
    EXPECT_EQ(Fired(CommonEventType::ChallengeClaimed), 1);

    // So the next opening in the normal mode is in the cooldown.
    form = OpenMode(BossForm::ModeNormal);
    EXPECT_TRUE(Shown(form, "WaitImage"));
    EXPECT_FALSE(Shown(form, "StartImage"));
}

TEST_F(BossFormTest, AfterAWinTheCloseButtonAndTheBackKeyClaimAndOtherwiseTheyCloseWithoutAnEvent) {
    const struct {
        int Mode;
        bool BackKey;
        int Claimed;
    } cases[] = {{BossForm::ModeWon, false, 1},
                 {BossForm::ModeWon, true, 1},
                 {BossForm::ModeNormal, false, 0},
                 {BossForm::ModeLost, true, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.Mode) + (c.BackKey ? " back key" : " close button"));
        Events.clear();
        SaveData.SetPrevBossId(1, 1);
        BossForm* form = OpenMode(c.Mode);
        if (c.BackKey)
            form->AndroidBackButtonClicked();
        else
            Press(form, "CloseButton");
        Step(15);
        EXPECT_FALSE(IsOpen(form));
        EXPECT_EQ(Fired(CommonEventType::ChallengeClaimed), c.Claimed);
        EXPECT_EQ(Fired(CommonEventType::StartChallenge), 0);
    }
}

TEST_F(BossFormTest, ALostChallengeShowsTheDefeatMarkAndTheCooldown) {
    SaveData.SetPrevBossId(1, 1);
    BossTimeSecondsAgo(0);
    BossForm* form = Open<BossForm>(BossDialog, BossForm::ModeLost);
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(Playing(Field(form, "ImageLose"), "Lose_Zoom"));
    Step(12);
    EXPECT_TRUE(Shown(form, "ImageLose"));
    EXPECT_FALSE(Shown(form, "PanelWin"));
    EXPECT_TRUE(Shown(form, "WaitImage"));
    EXPECT_FALSE(Shown(form, "StartImage"));
    EXPECT_FALSE(Shown(form, "ClaimImage"));
}

TEST_F(BossFormTest, AClearedSceneShowsTheNextScenesBossWithoutAStartEvenAfterTheCooldown) {
    SaveData.SetPrevBossId(4, 1);
    BossTimeSecondsAgo(299);
    BossForm* form = OpenMode(BossForm::ModeNormal);
    EXPECT_TRUE(Shown(form, "ChallengesClearPanel"));
    EXPECT_EQ(TextOf(form, "SceneNameText"), "Seaside Grill - ");
    EXPECT_EQ(TextOf(form, "NextSceneNameText"), "Seaside Grill");
    EXPECT_EQ(Markers(form), "o----o");
    Services.Harness.StepSeconds(3);
    for (const char* state : {"StartImage", "WaitImage", "ClaimImage"}) EXPECT_FALSE(Shown(form, state)) << state;
    form->Close();
    Step(2);

    // Back in a scene with a boss left, the reused dialog hides the panel again.
    SaveData.SetCurrentLevel(2);
    form = OpenMode(BossForm::ModeNormal);
    EXPECT_FALSE(Shown(form, "ChallengesClearPanel"));
    EXPECT_TRUE(Shown(form, "StartImage"));
}

TEST_F(BossFormTest, WithNoBossLeftAnywhereTheDialogClosesAtOnce) {
    SaveData.SetPrevBossId(4, 1);
    SaveData.SetPrevBossId(6, 2);
    BossForm* form = Open<BossForm>(BossDialog, BossForm::ModeNormal);
    ASSERT_NE(form, nullptr);
    Step(15);
    EXPECT_FALSE(IsOpen(form));
    EXPECT_TRUE(Events.empty());
}

}  // namespace
}  // namespace Quillory::testing
