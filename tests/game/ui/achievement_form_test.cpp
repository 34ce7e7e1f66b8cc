// The achievements dialog on the real services, from its shipped templates (the dialog and its row) with a
// small achievement table: the tabs and their rows, the progress each row shows, claims paid once into the
// balances, the tab markers, and what the dialog tells the guide and the analytics.
#include "game/ui/achievement_form.h"

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "backends/headless/stand_in_host.h"
#include "engine/game_object.h"
#include "engine/math.h"
#include "engine/sprite.h"
#include "engine/sprite_atlas_manager.h"
#include "engine/transform.h"
#include "engine/ui_button.h"
#include "engine/ui_image.h"
#include "engine/ui_slider.h"
#include "engine/ui_text.h"
#include "game/core/constant.h"
#include "game/data/achievement_instance.h"
#include "game/data/dr_acheive.h"
#include "game/data/guide_events.h"
#include "game/host/mobile_sdk_component.h"
#include "game/ui/achievement_item.h"
#include "game/ui/game_form.h"
#include "game/ui/ui_extension.h"
#include "tests/game/phases/main_phase_fixture.h"
#include "tests/game/ui/form_fixture.h"
#include "tests/support/source_assets.h"

namespace Quillory::testing {
namespace {

using Type = AchievementType;

constexpr int kAchievementDialog = 14;  // "AchievementForm"

// A row of the table "Acheive" (columns in the table's order); its tab and index come from the id.
std::string Row(int id, const std::string& targets, const std::string& rewards, int rewardType = 2, int targetType = 1,
                int enabled = 1) {
    // Starts with one trophy name and adds one for each comma in the targets, so the list always
    // has as many names as there are levels: "10,100" has one comma and gives
    // "A_Trophy_1,A_Trophy_2". The tests read these names back to see which level a row shows.
    std::string trophies = "A_Trophy_1";
    for (int level = 2; level <= 1 + std::count(targets.begin(), targets.end(), ','); ++level)
        trophies += ",A_Trophy_" + std::to_string(level);
    // The division splits the id: 208 gives tab 2 and index 8. Fields are joined by tabs in column
    // order, so a new column must go in at its own place here. Only row 101 gets the description
    // key that has a text of its own.
    return std::to_string(id) + "\t" + std::to_string(id / 100) + "\t" + std::to_string(id % 100) + "\t1\t" + trophies +
           "\t" + (id == 101 ? "Desc_Burgers" : "Desc_Other") + "\tA_Icon_" + std::to_string(id) + "\tA_Icon_" +
           std::to_string(id) + "_Done\t" + targets + "\t" + std::to_string(targetType) + "\t" +
           std::to_string(rewardType) + "\t" + rewards + "\t" + std::to_string(enabled);
}

// Base of the dialog tests. It fills the services before a dialog opens and gives each test
// helpers that find a row by its id and a part by the name of the component field that refers to
// it, so the tests do not repeat object paths.
class AchievementFormTest : public FormTest {
protected:
    // The component member below is registered by its initializer, which runs before this body, so
    // the registry already holds it when the components are initialised here.
    AchievementFormTest() {
        GameEntry::InitCustomComponents(CustomRegistry);
        Sdk.InitAndroidSDK();
        AddSourceAtlas("UI");
        for (const char* asset :
             {"Game/UI/UIForms/AchievementForm.prefab", "Game/UI/UIItems/Item_Achieve.prefab",
              "Game/Entities/Effect/P_GetReward_Coin.prefab", "Game/Entities/Effect/P_GetReward_Diamond.prefab"})
            AddSourceAsset(asset);
        // The maps from field name to object path are read from the same templates that the dialog
        // is built from, so a part moved inside a template is still found.
        m_FormFields = testsupport::TemplateFields("Game/UI/UIForms/AchievementForm.prefab", AchievementForm::TypeName);
        m_RowFields = testsupport::TemplateFields("Game/UI/UIItems/Item_Achieve.prefab", AchievementItem::TypeName);
        for (const auto& [key, value] : {std::pair{"Level_Level", "Level {[Int]}"},
                                         {"Achieve_Complete", "Completed!"},
                                         {"Desc_Burgers", "Serve burgers"}})
            Services.Localization.AddRawString(key, value);

        // Tab 1: burgers served (10, 100 for 5 and 10 diamonds), golden burgers (coins), a disabled row. Tab 2:
        // coins earned and the one-time new-player gift (30 diamonds). Tab 3: belt taps (a second level without
        // its reward) and the tutorial (14 steps). Listed out of order: the dialog shows them by Id.
        LoadTable("Acheive", {Row(102, "10", "2000", 1), Row(101, "10,100", "5,10"), Row(103, "1", "5", 2, 1, 0),
                              Row(201, "1000000", "5"), Row(208, "1", "30", 2, 2), Row(302, "14", "50", 2, 2),
                              Row(301, "1,2", "5")});
        SaveData.SetPlayerLevel(6);
        // These balances are the base of the later sums: a first claim of 5 diamonds gives 105,
        // and the coin reward of 2000 gives 3000.
        SaveData.SetCoinCount(BigInteger(1000));
        SaveData.SetDiamondCount(100);
        Achievements().Start();
        // Subscribed before a dialog can open, so the count of guide events starts with the first
        // opening.
        Services.Event.Subscribe(SendToGuideSystemEvent::EventId(), {this, &AchievementFormTest::OnGuide});
    }

    ~AchievementFormTest() override {
        // The subscription holds a pointer to this fixture, so it has to go before the object
        // does. The pair of id and handler must match the one given to Subscribe.
        Services.Event.Unsubscribe(SendToGuideSystemEvent::EventId(), {this, &AchievementFormTest::OnGuide});
        // The atlas manager is reached through static calls and so outlives the fixture; clearing
        // it keeps one test's sprites out of the next.
        engine::SpriteAtlasManager::Clear();
    }

    static AchievementInstance& Achievements() { return AchievementInstance::Instance(); }
    // Raises the counter directly, without playing the action that would earn it, then runs one
    // frame so that listeners can react.
    void Add(Type type, int count) {
        Achievements()._AddAchievementCount(type, count);
        Step();
    }

    // Opens the dialog and runs the frames in which its rows arrive and start.
    AchievementForm* OpenDialog() {
        auto* form = Open<AchievementForm>(kAchievementDialog);
        Step(3);
        return form;
    }

    // Keeps the order of the dialog's item list, so comparing the result checks sorting as well as
    // content.
    std::vector<int> RowIds(const AchievementForm* form) const {
        std::vector<int> ids;
        for (const auto& item : form->Items()) ids.push_back(item->GetComponent<AchievementItem>()->Row()->Id());
        return ids;
    }
    AchievementItem* RowOf(const AchievementForm* form, int id) const {
        for (const auto& item : form->Items())
            if (auto* row = item->GetComponent<AchievementItem>(); row->Row()->Id() == id) return row;
        // A missing row is reported with its id, which the null result alone would not tell.
        ADD_FAILURE() << "no row " << id;
        return nullptr;
    }

    // The object that a field of the row (or of the dialog) refers to.
    static engine::GameObject* PartOf(engine::GameObject* root, const nlohmann::json& fields,
                                      const std::string& field) {
        // The path is relative to the root. An empty one means that the field refers to the root
        // object itself, so it is answered without a search.
        const std::string path = fields.at(field)["ref"].get<std::string>();
        engine::Transform* found = path.empty() ? root->GetTransform() : root->GetTransform()->Find(path);
        if (found == nullptr) ADD_FAILURE() << "no " << field;
        return found ? found->GetGameObject() : nullptr;
    }
    engine::GameObject* Part(const AchievementItem* row, const std::string& field) const {
        return PartOf(row->GetGameObject(), m_RowFields, field);
    }
    engine::GameObject* Tab(AchievementForm* form, const std::string& field) const {
        return PartOf(form->GetGameObject(), m_FormFields, field);
    }
    bool Shown(const AchievementItem* row, const std::string& field) const {
        // Looks at the whole parent chain: a part whose own flag is on still counts as hidden when
        // the state object around it is off.
        return Part(row, field)->ActiveInHierarchy();
    }
    std::string TextOf(const AchievementItem* row, const std::string& field) const {
        return Part(row, field)->GetComponent<engine::Text>()->GetText();
    }
    float Bar(const AchievementItem* row) const {
        return Part(row, "AchievementSlider")->GetComponent<engine::Slider>()->Value();
    }
    std::string SpriteOf(const AchievementItem* row, const std::string& field) const {
        const auto* image = Part(row, field)->GetComponent<engine::Image>();
        // An image without a sprite gives an empty name, so a comparison fails with a readable
        // message instead of reading through null.
        return image->GetSprite() ? image->GetSprite()->Name() : std::string();
    }
    bool Marked(AchievementForm* form, const std::string& tab) const {
        // Reads the marker's own flag, unlike the row check above, so the answer does not depend
        // on whether its parents are active.
        return Tab(form, tab)->GetTransform()->Find(AchievementForm::TabTipsImage)->GetGameObject()->ActiveSelf();
    }
    // A tap as the event system gives it (nothing when the button is hidden or not usable).
    void Claim(const AchievementItem* row) {
        // No frame runs here. The caller chooses how much of the claim's tween plays before the
        // next tap, which the repeated-tap test depends on.
        Part(row, "AchievementUnLockButton")->GetComponent<engine::Button>()->OnPointerClick();
    }
    void TapTab(AchievementForm* form, const std::string& tab) {
        Tab(form, tab)->GetComponent<engine::Button>()->OnPointerClick();
        Step();
    }
    int ClaimsSent() const {
        int count = 0;
        for (const auto& call : Host.Calls())
            count += call.Method == "SendCustomEvent" && call.Arguments.at(0) == MobileSDKComponent::kEvent_Achivement;
        return count;
    }

    // Records the calls made to the host, from which the claim events are counted. It is declared
    // before the component and so is built first.
    backends::StandInHost Host{Services.Harness.App(), {}};
    MobileSDKComponent& Sdk = CustomRegistry.Add<MobileSDKComponent>();
    // Runs on through the whole test, across tab changes and reopened dialogs, so the expected
    // values are totals.
    int GuideOpenings = 0;

private:
    void OnGuide(void*, const framework::GameEventArgs& e) {
        // The cast relies on the handler being subscribed under this event's id alone. Guide
        // events of another type add zero.
        GuideOpenings += static_cast<const SendToGuideSystemEvent&>(e).Type == GuideEventType::AchievementFormOpen;
    }

    nlohmann::json m_FormFields;
    nlohmann::json m_RowFields;
};

TEST_F(AchievementFormTest, EachTabListsItsEnabledRowsByIdAndTheShownTabIsNotRebuilt) {
    AchievementForm* form = OpenDialog();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->MenuIndex(), 1);
    // The table lists 102 before 101 and has 103 disabled, so this one comparison covers both the
    // sorting and the filter.
    EXPECT_EQ(RowIds(form), (std::vector<int>{101, 102}));
    EXPECT_EQ(GuideOpenings, 1);
    AchievementItem* first = RowOf(form, 101);
    EXPECT_EQ(TextOf(first, "AchievemenText"), "Serve burgers");
    EXPECT_EQ(SpriteOf(first, "AchievementImage"), "A_Icon_101");
    // The two colours tell the selected tab from the others; after the switch below, the second
    // tab must have taken the first one's colour.
    EXPECT_EQ(Tab(form, "BurgerButton")->GetComponent<engine::Image>()->GetColor(),
              engine::Color(engine::Color32{241, 106, 28, 255}));
    EXPECT_EQ(Tab(form, "IncomeButton")->GetComponent<engine::Image>()->GetColor(),
              engine::Color(engine::Color32{0xa9, 0x64, 0x21, 255}));

    // The object's address serves as its identity: the same ids would also appear after a rebuild,
    // but the same object shows that the row was kept.
    const engine::GameObject* shownRow = form->Items()[0].Get();
    TapTab(form, "BurgerButton");
    EXPECT_EQ(form->Items()[0].Get(), shownRow);
    EXPECT_EQ(GuideOpenings, 1);

    TapTab(form, "IncomeButton");
    EXPECT_EQ(form->MenuIndex(), 2);
    EXPECT_EQ(RowIds(form), (std::vector<int>{201, 208}));
    // Showing another tab sends the guide event again, while the tap on the tab already shown left
    // the count at 1.
    EXPECT_EQ(GuideOpenings, 2);
    EXPECT_EQ(Tab(form, "IncomeButton")->GetComponent<engine::Image>()->GetColor(),
              engine::Color(engine::Color32{241, 106, 28, 255}));
    TapTab(form, "ChallengeButton");
    EXPECT_EQ(RowIds(form), (std::vector<int>{301, 302}));
    // Three tab taps were made, so the tap on the tab already shown makes its sound too, although
    // it rebuilds nothing.
    EXPECT_EQ(SoundRequests(Constant::Sound::ButtonTap), 3);

    // Closing destroys the rows; the next opening shows tab 1 again.
    form->Close();
    Step();
    EXPECT_EQ(form->Items().size(), 0u);
    form = OpenDialog();
    EXPECT_EQ(form->MenuIndex(), 1);
    EXPECT_EQ(RowIds(form), (std::vector<int>{101, 102}));
}

TEST_F(AchievementFormTest, AThresholdRowShowsItsNextLevelAndIsClaimedLevelByLevelOncePerClaim) {
    // 150 passes both targets, 10 and 100, yet no level is claimed. The row therefore has two
    // claims waiting and must offer them one at a time.
    Add(Type::TotalBurgerCount, 150);
    AchievementForm* form = OpenDialog();
    AchievementItem* row = RowOf(form, 101);
    // The shown count stops at the target of the level on offer: 150 is cut to 10 here, and to 100
    // once the first level is claimed.
    EXPECT_EQ(TextOf(row, "AchievementSliderText"), "10 / 10");
    EXPECT_EQ(Bar(row), 1.0f);
    EXPECT_TRUE(Shown(row, "AchievementUnLockButton"));
    EXPECT_FALSE(Shown(row, "AchievementLockTransform"));
    EXPECT_FALSE(Shown(row, "AchievementMaxTransform"));
    EXPECT_EQ(TextOf(row, "AchievementRewardUnLockText"), "5");
    EXPECT_EQ(SpriteOf(row, "AchievementUnLockImage"), "A_Trophy_1");
    EXPECT_TRUE(Marked(form, "BurgerButton"));
    EXPECT_FALSE(Marked(form, "IncomeButton"));

    // Three quick taps while the claim's tween plays: one level claimed and paid, one analytics event.
    for (int tap = 0; tap < 3; ++tap) {
        Claim(row);
        Step();
    }
    // The row already offers the second level while the tween plays, so this checks that the
    // second and third taps did not claim it: level 1, and 100 + 5 = 105 diamonds.
    EXPECT_EQ(Achievements().GetAchievement(Type::TotalBurgerCount)->level, 1);
    EXPECT_EQ(SaveData.GetDiamondCount(), 105);
    EXPECT_EQ(ClaimsSent(), 1);
    EXPECT_EQ(TextOf(row, "AchievementSliderText"), "100 / 100");
    EXPECT_TRUE(Shown(row, "AchievementUnLockButton"));
    EXPECT_EQ(TextOf(row, "AchievementRewardUnLockText"), "10");
    EXPECT_EQ(SpriteOf(row, "AchievementUnLockImage"), "A_Trophy_2");
    EXPECT_TRUE(Marked(form, "BurgerButton"));

    // Once the tween has ended, the next tap claims the last level: the completed state.
    Services.Harness.StepSeconds(1.0);
    // The wait before this tap is what makes it count. This claim adds the second reward, 105 + 10
    // = 115.
    Claim(row);
    Services.Harness.StepSeconds(1.0);
    EXPECT_EQ(Achievements().GetAchievement(Type::TotalBurgerCount)->level, 2);
    EXPECT_EQ(SaveData.GetDiamondCount(), 115);
    EXPECT_EQ(ClaimsSent(), 2);
    EXPECT_TRUE(Shown(row, "AchievementMaxTransform"));
    EXPECT_FALSE(Shown(row, "AchievementUnLockAnimation"));
    EXPECT_FALSE(Shown(row, "AchievementLockTransform"));
    EXPECT_EQ(TextOf(row, "AchievementSliderText"), "Completed!");
    EXPECT_EQ(Bar(row), 1.0f);
    EXPECT_EQ(SpriteOf(row, "AchievementMaxImage"), "A_Icon_101_Done");
    // After the full second the scale must be exactly back at one, so the tween leaves the
    // completed state at its normal size.
    EXPECT_EQ(Part(row, "AchievementMaxTransform")->GetTransform()->LocalScale(), engine::Vector3::One());
    // The tab's last claimable level is gone: so is its marker.
    EXPECT_FALSE(Marked(form, "BurgerButton"));

    // A tap from an older look of the row (nothing claimable) pays nothing and is still reported.
    row->OnClaimClicked();
    Step();
    EXPECT_EQ(SaveData.GetDiamondCount(), 115);
    EXPECT_EQ(ClaimsSent(), 3);
}

// The dialog stays open throughout, so the same row object must pick up each change of its counter
// without being rebuilt.
TEST_F(AchievementFormTest, ARowFollowsItsCounterWhileShownAndTheMarkerFollowsTheClaimableLevels) {
    AchievementForm* form = OpenDialog();
    AchievementItem* row = RowOf(form, 101);
    EXPECT_EQ(TextOf(row, "AchievementSliderText"), "0 / 10");
    EXPECT_EQ(Bar(row), 0.0f);
    EXPECT_TRUE(Shown(row, "AchievementLockTransform"));
    EXPECT_FALSE(Shown(row, "AchievementUnLockAnimation"));
    EXPECT_EQ(TextOf(row, "AchievementRewardLockText"), "5");
    EXPECT_EQ(SpriteOf(row, "AchievementLockImage"), "A_Trophy_1");
    EXPECT_FALSE(Marked(form, "BurgerButton"));

    Add(Type::TotalBurgerCount, 4);
    Step();
    EXPECT_EQ(TextOf(row, "AchievementSliderText"), "4 / 10");
    // 4 of 10 fills 0.4 of the bar. That fraction has no exact float value, hence the tolerance,
    // while the empty and full bars are compared exactly.
    EXPECT_NEAR(Bar(row), 0.4f, 1e-4f);
    // Counts add up: 4 + 6 reaches the target of 10 exactly, which shows that the target itself is
    // enough.
    Add(Type::TotalBurgerCount, 6);
    Step();
    EXPECT_EQ(TextOf(row, "AchievementSliderText"), "10 / 10");
    EXPECT_TRUE(Shown(row, "AchievementUnLockButton"));
    EXPECT_EQ(TextOf(row, "AchievementRewardUnLockText"), "5");
    EXPECT_EQ(SpriteOf(row, "AchievementUnLockImage"), "A_Trophy_1");
    EXPECT_TRUE(Marked(form, "BurgerButton"));
}

// The first two cases are one-time rows, where the count shown is 0 or 1 whatever the target: 14
// tutorial steps read "1 / 14" with a full bar. The third is a threshold row, which shows its real
// count, and its reward goes to the coins.
TEST_F(AchievementFormTest, AOneTimeRowShowsZeroOrOneOfItsTargetAndEachRewardGoesToItsBalance) {
    const struct {
        const char* Name;
        Type Counted;
        int Count;
        const char* Tab;
        int RowId;
        const char* Before;
        const char* After;
        int Diamonds;
        const char* Coins;
    } cases[] = {
        {"new-player gift", Type::TotalGetFreshCount, 1, "IncomeButton", 208, "0 / 1", "1 / 1", 130, "1000"},
        {"tutorial", Type::TotalPassGuideCount, 14, "ChallengeButton", 302, "0 / 14", "1 / 14", 150, "1000"},
        {"coins", Type::TotalGoldBurgerCount, 10, "BurgerButton", 102, "0 / 10", "10 / 10", 100, "3000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // The cases share one fixture, so the balances are set back each time. The achievement
        // counters are not, which is why each case uses its own achievement and its own tab.
        SaveData.SetCoinCount(BigInteger(1000));
        SaveData.SetDiamondCount(100);
        AchievementForm* form = OpenDialog();
        TapTab(form, c.Tab);
        EXPECT_EQ(TextOf(RowOf(form, c.RowId), "AchievementSliderText"), c.Before);
        EXPECT_EQ(Bar(RowOf(form, c.RowId)), 0.0f);
        form->Close();
        Step();

        // Counted while the dialog is closed, so the state comes from rows built afterwards and
        // not from an update of a visible row.
        Add(c.Counted, c.Count);
        form = OpenDialog();
        TapTab(form, c.Tab);
        AchievementItem* row = RowOf(form, c.RowId);
        EXPECT_EQ(TextOf(row, "AchievementSliderText"), c.After);
        EXPECT_EQ(Bar(row), 1.0f);
        EXPECT_TRUE(Marked(form, c.Tab));
        Claim(row);
        Services.Harness.StepSeconds(1.0);
        // Both balances are checked in every case, so a reward paid into the wrong one shows up:
        // the gift gives 100 + 30 = 130 diamonds and leaves the coins at 1000.
        EXPECT_EQ(SaveData.GetDiamondCount(), c.Diamonds);
        EXPECT_EQ(SaveData.GetCoinCount(), BigInteger(std::string(c.Coins)));
        EXPECT_TRUE(Shown(row, "AchievementMaxTransform"));
        EXPECT_FALSE(Marked(form, c.Tab));
        form->Close();
        Step();
    }
}

TEST_F(AchievementFormTest, ALevelWithoutItsRewardIsClaimedAndPaysNothing) {
    // Row 301 has targets 1 and 2 but the single reward 5, so a count of 2 makes both levels
    // claimable with nothing listed for the second.
    Add(Type::TotalUseSpeedUpCount, 2);
    AchievementForm* form = OpenDialog();
    TapTab(form, "ChallengeButton");
    AchievementItem* row = RowOf(form, 301);
    Claim(row);
    Services.Harness.StepSeconds(1.0);
    // The second level is on offer now, and its missing reward shows as an empty text.
    EXPECT_EQ(TextOf(row, "AchievementRewardUnLockText"), "");
    Claim(row);
    Services.Harness.StepSeconds(1.0);
    // The level still advances to 2, so the row does not stay claimable for ever; the diamonds
    // stop at 100 + 5 = 105.
    EXPECT_EQ(Achievements().GetAchievement(Type::TotalUseSpeedUpCount)->level, 2);
    EXPECT_EQ(SaveData.GetDiamondCount(), 105);
    EXPECT_TRUE(Log().Contains("Achievement row 301 has no reward for level 2; the claim pays nothing."));
}

// The dialog as the player reaches it: from the real main screen, opened by the main phase.
class AchievementFromMainScreenTest : public MainPhaseTest {
protected:
    // This fixture takes the main phase's setup as its base, so it adds only what the dialog
    // needs: its assets, its field maps and the two tables.
    AchievementFromMainScreenTest() {
        AddSourceAtlas("UI");
        for (const char* asset :
             {"Game/UI/UIForms/AchievementForm.prefab", "Game/UI/UIItems/Item_Achieve.prefab",
              "Game/Entities/Effect/P_GetReward_Coin.prefab", "Game/Entities/Effect/P_GetReward_Diamond.prefab"})
            AddSourceAsset(asset);
        m_ScreenFields = testsupport::TemplateFields("Game/UI/UIForms/GameForm.prefab", GameForm::TypeName);
        m_RowFields = testsupport::TemplateFields("Game/UI/UIItems/Item_Achieve.prefab", AchievementItem::TypeName);
        LoadTable("PlayerLevel", {"1\t100\t0\t0\t10", "5\t1200\t0\t0\t10", "6\t1500\t0\t0\t10"});
        // With a single enabled row, the dialog's first item is sure to be row 101, which the
        // claim button helper below counts on.
        LoadTable("Acheive", {Row(101, "10,100", "5,10")});
    }

    ~AchievementFromMainScreenTest() override { engine::SpriteAtlasManager::Clear(); }

    engine::Button* ClaimButton(const AchievementForm* dialog) const {
        // The bounds-checked access throws when the dialog has no rows. The button is looked up
        // again for each tap, so no pointer is kept between frames.
        const engine::GameObject* row = dialog->Items().at(0).Get();
        const std::string path = m_RowFields.at("AchievementUnLockButton").at("ref").get<std::string>();
        return row->GetTransform()->Find(path)->GetGameObject()->GetComponent<engine::Button>();
    }
    void PressBack() {
        // The key is held for one whole frame so that the input is seen as a press, then released;
        // the further frames let the dialog close.
        Services.Harness.Input().SetBackKeyHeld(true);
        Step();
        Services.Harness.Input().SetBackKeyHeld(false);
        Step(3);
    }

    nlohmann::json m_ScreenFields;
    nlohmann::json m_RowFields;
};

TEST_F(AchievementFromMainScreenTest, AnAchievementReachedInPlayIsClaimedOnceAndTheMainScreensBadgeClears) {
    // The level and balance are set before the main phase is entered, so the main screen starts
    // with them.
    SaveData.SetPlayerLevel(5);
    SaveData.SetDiamondCount(100);
    GameForm* screen = EnterMainPhase().GetGameForm();
    ASSERT_NE(screen, nullptr);
    Step(10);
    engine::GameObject* badge = FieldObject(*screen, m_ScreenFields, "AchievementTipsImage");
    // Checked before anything is counted, so the badge seen later must come from the ten burgers.
    EXPECT_FALSE(badge->ActiveSelf());

    // Ten burgers served reach the first level: the badge shows.
    AchievementInstance::Instance()._AddAchievementCount(AchievementType::TotalBurgerCount, 10);
    Step(2);
    EXPECT_TRUE(badge->ActiveSelf());

    FieldObject(*screen, m_ScreenFields, "AchievementButton")->GetComponent<engine::Button>()->OnPointerClick();
    Step(5);
    // The cast gives null for a form of another class as well as for none at all, so the assertion
    // below covers both.
    auto* dialog = dynamic_cast<AchievementForm*>(UIExtension::GetUIForm(UI, kAchievementDialog));
    ASSERT_NE(dialog, nullptr);
    ASSERT_EQ(dialog->Items().size(), 1u);
    ClaimButton(dialog)->OnPointerClick();
    Step();
    // The second tap comes one frame after the first and must not pay again: the diamonds end at
    // 100 + 5 = 105 and the level at 1.
    ClaimButton(dialog)->OnPointerClick();
    Step(20);
    EXPECT_EQ(SaveData.GetDiamondCount(), 105);
    EXPECT_EQ(AchievementInstance::Instance().GetAchievement(AchievementType::TotalBurgerCount)->level, 1);

    PressBack();
    EXPECT_FALSE(dialog->Available());
    // Ten burgers are short of the second target of 100, so nothing is left to claim and the badge
    // must be off.
    EXPECT_FALSE(badge->ActiveSelf());
}

}  // namespace
}  // namespace Quillory::testing
