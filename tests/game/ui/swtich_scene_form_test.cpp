// The scene-switching dialog on the real services, from its shipped templates (the dialog and its card) with
// small scene, marker, treasure and burger tables: what each card offers by player level, the unlocks by
// coins, diamonds and videos (each paid once, never below zero), the treasure boxes (each paid once), the
// switch, and what the opening tells the game.
#include "game/ui/swtich_scene_form.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "backends/headless/stand_in_host.h"
#include "engine/game_object.h"
#include "engine/sprite_atlas.h"
#include "engine/sprite_atlas_manager.h"
#include "engine/transform.h"
#include "engine/ui_button.h"
#include "engine/ui_image.h"
#include "engine/ui_text.h"
#include "framework/event_pool.h"
#include "framework/reference_pool.h"
#include "game/core/common_event.h"
#include "game/core/constant.h"
#include "game/core/pair.h"
#include "game/data/dr_scene.h"
#include "game/data/guide_events.h"
#include "game/data/scene_item_event.h"
#include "game/data/table_lookup.h"
#include "game/host/mobile_sdk_component.h"
#include "game/ui/scene_item.h"
#include "game/ui/ui_extension.h"
#include "tests/game/ui/form_fixture.h"
#include "tests/support/host_calls.h"
#include "tests/support/source_assets.h"

namespace Quillory::testing {
namespace {

using backends::StandInHost;
using Type = SceneItemEvent::SceneItemEventType;

constexpr int kSceneDialog = 6;  // "SwitchScene"
constexpr int kToast = 4;        // "TipMessageForm"

// Googletest builds a new fixture for each test, so the recorders below start empty in every test
// but keep adding up over the cases that one test loops through. A test that needs figures for a
// single case clears them or takes a difference.
class SceneFormTest : public FormTest {
protected:
    SceneFormTest() {
        // Member initialisers run before this body, so the SDK component is already in
        // CustomRegistry when the registry is initialised here.
        GameEntry::InitCustomComponents(CustomRegistry);
        Sdk.InitAndroidSDK();
        AddSourceAtlas("UI");
        for (const char* asset :
             {"Game/UI/UIForms/SwitchScene.prefab", "Game/UI/UIItems/Item_Button_Scene.prefab",
              "Game/UI/UIForms/TipMessageForm.prefab", "Game/Entities/Effect/P_GetReward_Coin.prefab",
              "Game/Entities/Effect/P_GetReward_Diamond.prefab"})
            AddSourceAsset(asset);
        // The tests name a card's parts by the fields of its template rather than by paths in the
        // hierarchy, so moving a node inside the template does not break them.
        m_CardFields =
            testsupport::TemplateFields("Game/UI/UIItems/Item_Button_Scene.prefab", SwitchSceneItem::TypeName);
        m_ToastFields = testsupport::TemplateFields("Game/UI/UIForms/TipMessageForm.prefab", "Quillory.TipMessageForm");
        // The expected texts in the tests come from these entries. The placeholder in "Level
        // {[Int]}" is filled with a number, so scene 2, which needs level 10, reads "Level 10".
        for (const auto& [key, value] : {std::pair{"Level_Level", "Level {[Int]}"},
                                         {"Status", "Progress"},
                                         {"Tips_NotEnoughCoins", "Not enough coins"},
                                         {"Tips_NotEnoughDiamonds", "Not enough diamonds"},
                                         {"Name_1", "Diner"},
                                         {"Name_2", "Grill"},
                                         {"Name_3", "Farm"}})
            Services.Localization.AddRawString(key, value);

        // Scene 2: coins (5000) from level 10; diamonds from level 7 (300, 200, 100 at levels 7, 8, 9), three
        // videos from level 8. Scene 3 needs level 30.
        LoadTable("Scene",
                  {"1\t0\t0\tP1\tF1\t12\tName_1\t0\t0\t0\t0\t0\tS_Card_1\t#F6B042\t#A0521D",
                   "2\t10\t5000\tP2\tF2\t22\tName_2\t7\t300,200,100\t8\t3\t0\tS_Card_2\t#4FB3E8\t#1F5F8B",
                   "3\t30\t90000\tP3\tF3\t23\tName_3\t25\t50,40,30,20,10\t28\t4\t0\tS_Card_3\t#8CC152\tnot a colour"});
        LoadTable("Map", {"1\t1\t1\tMap_SuperBurger_1\t1", "2\t1\t2\tMap_Vip_1\t2", "3\t1\t2\tMap_Vip_2\t3",
                          "4\t1\t3\tMap_Boss_1\t4", "5\t2\t1\tMap_SuperBurger_2\t2"});
        // Scene 1: a copper box of 20 diamonds, a silver box of coins (paid nothing), a golden box of 150.
        LoadTable("Treasure", {"11\t1\t1\t2\t20", "12\t1\t2\t1\t500", "13\t1\t3\t2\t150"});
        // Every inner material is there from burger level 0: burger 101 (station 0) gives 7 stars, 102
        // (station 1) 8 more.
        LoadTable("Materail", {"1\t1\tM\tM\t0\t0", "2\t1\tM\tM\t0\t0", "3\t1\tM\tM\t0\t0", "4\t1\tM\tM\t0\t0",
                               "5\t1\tM\tM\t0\t0", "6\t1\tM\tM\t0\t0", "7\t1\tM\tM\t0\t0", "8\t1\tM\tM\t0\t0"});
        LoadTable("Burger", {"101\t0\t1\tB\t1,2,3,4,5,6,7\t10\t1\t3\t10\t100\t0",
                             "102\t0\t1\tB\t1,2,3,4,5,6,7,8\t10\t1\t3\t10\t100\t0"});

        // Scene 1 is the current scene for the whole fixture, which is why its card carries the
        // current mark and a tap on it closes the dialog without a switch.
        SaveData.SetCurrentLevel(1);
        SaveData.SetPlayerLevel(1);
        SaveData.SetCoinCount(BigInteger(0));
        SaveData.SetDiamondCount(0);
        // Subscribed before a dialog opens, so that the events raised by the opening itself are
        // recorded too.
        Services.Event.Subscribe(CommonEvent::EventId(), {this, &SceneFormTest::OnCommon});
        Services.Event.Subscribe(SendToGuideSystemEvent::EventId(), {this, &SceneFormTest::OnGuide});
        Services.Event.Subscribe(SceneItemEvent::EventId(), {this, &SceneFormTest::OnSceneItem});
    }

    ~SceneFormTest() override {
        // The subscriptions hold a pointer to this fixture, so each one made in the constructor is
        // taken back here with the same id and handler. One left behind would call into a
        // destroyed object.
        Services.Event.Unsubscribe(CommonEvent::EventId(), {this, &SceneFormTest::OnCommon});
        Services.Event.Unsubscribe(SendToGuideSystemEvent::EventId(), {this, &SceneFormTest::OnGuide});
        Services.Event.Unsubscribe(SceneItemEvent::EventId(), {this, &SceneFormTest::OnSceneItem});
        // The atlas manager is reached through static calls and belongs to no fixture, so the
        // atlas added by this test is dropped here and does not carry over to the next.
        engine::SpriteAtlasManager::Clear();
    }

    // Opens the dialog and runs the frames in which its cards arrive and start.
    SwtichSceneForm* OpenDialog() {
        auto* form = Open<SwtichSceneForm>(kSceneDialog);
        Step(3);
        return form;
    }

    // The object that the card's template field refers to.
    engine::GameObject* Part(const SwitchSceneItem* card, const std::string& field) const {
        if (card == nullptr || !m_CardFields.contains(field)) {
            // ADD_FAILURE records the failure and lets the function go on to its return. The fatal
            // googletest macros can be used only in functions that return void.
            ADD_FAILURE() << "no card or no card field " << field;
            return nullptr;
        }
        const std::string path = m_CardFields[field]["ref"].get<std::string>();
        // An empty path means that the field refers to the card's root object itself. Other paths
        // are looked up relative to that root.
        engine::Transform* found = path.empty() ? card->GetTransform() : card->GetTransform()->Find(path);
        if (found == nullptr) ADD_FAILURE() << "the card has no " << field;
        return found ? found->GetGameObject() : nullptr;
    }
    bool Shown(const SwitchSceneItem* card, const std::string& field) const {
        return Part(card, field)->ActiveInHierarchy();
    }
    std::string TextOf(const SwitchSceneItem* card, const std::string& field) const {
        // A field may refer to a panel whose text sits on a child, as with the unlock panels, so
        // the search goes down the hierarchy. Passing true includes inactive objects, which lets a
        // test read a text while its panel is hidden.
        return Part(card, field)->GetComponentInChildren<engine::Text>(true)->GetText();
    }
    engine::Button* ButtonOf(const SwitchSceneItem* card, const std::string& field) const {
        return Part(card, field)->GetComponentInChildren<engine::Button>(true);
    }
    // A tap as the event system gives it (nothing when the button is not usable).
    void Tap(const SwitchSceneItem* card, const std::string& field) {
        ButtonOf(card, field)->OnPointerClick();
        Step();
    }

    // Sends an unlock straight to the event system, past the card's button and its checks, so that
    // a test sees what the dialog itself accepts. The amount is passed on with the type the caller
    // gives it: BigInteger for coins, int for diamonds, or something else to have it refused.
    void FireUnlock(SwitchSceneItem* card, Type type, std::any amount) {
        auto* e = framework::ReferencePool::Acquire<SceneItemEvent>();
        e->EventType = type;
        e->EventData = std::make_shared<ObjectPair>(card->Scene()->Id(), std::move(amount));
        // The event comes from the reference pool and is handed over here, so it must not be
        // touched or released afterwards. The step that follows runs the frame in which it is
        // handled.
        Services.Event.Fire(card, e);
        Step();
    }

    // Returns an empty string when no toast is open, the text when the toast shows one, and
    // "<amount>" when the toast is open but its text label is hidden, as it is for a paid reward.
    std::string ToastText() const {
        UGuiForm* toast = UIExtension::GetUIForm(UI, kToast);
        if (toast == nullptr) return {};
        const auto* label = toast->GetTransform()->Find(m_ToastFields["TextTip"]["ref"].get<std::string>());
        return label->GetGameObject()->ActiveInHierarchy()
                   ? label->GetGameObject()->GetComponent<engine::Text>()->GetText()
                   : std::string("<amount>");
    }
    std::vector<std::string> Analytics(std::string_view eventName) const {
        return testsupport::SentAnalytics(Host, eventName);
    }
    int VideoRequests() const { return testsupport::VideoRequests(Host); }
    // Counts from the start of the test or from the last time the test cleared Fired.
    int FiredCount(CommonEventType type) const {
        int count = 0;
        for (const auto& [fired, data] : Fired) count += fired == type ? 1 : 0;
        return count;
    }
    bool Locked(int sceneId) { return SaveData.GetLevelLockState(sceneId, true); }

    // Stands in for the device: it plays the requested videos for a set time and keeps the calls
    // made to it, from which Analytics and VideoRequests take their answers.
    backends::StandInHost Host{Services.Harness.App(), {}};
    MobileSDKComponent& Sdk = CustomRegistry.Add<MobileSDKComponent>();
    // The type and data of each CommonEvent in the order of arrival. They are copied out because
    // the event object is pooled and may be reused once it has been handled.
    std::vector<std::pair<CommonEventType, std::any>> Fired;
    int MapFormOpened = 0;
    // The unlocks the cards reported (what the achievement system counts).
    int UnlocksReported = 0;

private:
    void OnCommon(void*, const framework::GameEventArgs& e) {
        const auto& common = static_cast<const CommonEvent&>(e);
        Fired.emplace_back(common.EventType, common.ExtraData);
    }
    void OnSceneItem(void*, const framework::GameEventArgs& e) {
        const Type type = static_cast<const SceneItemEvent&>(e).EventType;
        // The comparison adds 1 for the three unlock types and 0 for the others, so a treasure
        // report does not count. Events sent by FireUnlock are counted like those from a card.
        UnlocksReported += type == Type::UnlockByCoins || type == Type::UnlockByDiamond || type == Type::UnlockByAd;
    }
    void OnGuide(void*, const framework::GameEventArgs& e) {
        MapFormOpened += static_cast<const SendToGuideSystemEvent&>(e).Type == GuideEventType::MapFormOpen ? 1 : 0;
    }

    // Maps a field name to an object whose "ref" entry is the path of the node the field refers
    // to.
    nlohmann::json m_CardFields;
    nlohmann::json m_ToastFields;
};

TEST_F(SceneFormTest, EachCardShowsItsSceneAndTheUnlocksThePlayerLevelOffers) {
    // The cases sit on the edges of scene 2's row. Level 6 is below every offer, so only the level
    // text shows. Level 7 takes the first diamond price, 300. Level 9 is two levels further and
    // takes the third, 100, with videos also on offer since level 8. At level 10 the coin offer
    // replaces both.
    const struct {
        int Level;
        bool Coins, Diamonds, Video, LevelOnly;
        const char* DiamondPrice;
    } cases[] = {
        {6, false, false, false, true, ""},
        {7, false, true, false, false, "300"},
        {9, false, true, true, false, "100"},
        {10, true, false, false, false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Level);
        SaveData.SetPlayerLevel(c.Level);
        SwtichSceneForm* form = OpenDialog();
        ASSERT_NE(form, nullptr);
        ASSERT_EQ(form->Items().size(), 3u);
        SwitchSceneItem* first = form->Card(1);
        SwitchSceneItem* second = form->Card(2);
        EXPECT_EQ(form->Items()[1].Get(), second->GetGameObject());

        EXPECT_FALSE(Shown(first, "ImgRightLocked"));
        // Scene 1 shows its progress in a plate list of its own. Scene 2 uses PlateList once it is
        // unlocked.
        EXPECT_TRUE(Shown(first, "Scene1PlateList"));
        EXPECT_FALSE(Shown(first, "PlateList"));
        EXPECT_TRUE(Shown(first, "ImgCurMark"));
        EXPECT_EQ(TextOf(first, "SceneNameText"), "Diner");
        EXPECT_EQ(TextOf(first, "StatusText"), "Progress");
        // Only the 7 stars of burger 101 count here. The 8 of burger 102 wait for station 1, and
        // unlocking that station gives 15.
        EXPECT_EQ(TextOf(first, "StarCountText"), "7/23");
        EXPECT_EQ(TextOf(first, "UnlockWSCountText"), "1/6");

        EXPECT_TRUE(Shown(second, "ImgRightLocked"));
        EXPECT_FALSE(Shown(second, "ImgCurMark"));
        EXPECT_FALSE(Shown(second, "PlateList"));
        EXPECT_EQ(Shown(second, "CoinUnlockCont"), c.Coins);
        EXPECT_EQ(Shown(second, "DiamondUnlockCont"), c.Diamonds);
        EXPECT_EQ(Shown(second, "AdUnlockCont"), c.Video);
        EXPECT_EQ(Shown(second, "LevelText"), c.LevelOnly);
        // The two level texts exclude each other: LevelText stands alone when nothing is on offer,
        // and TitleLevelText goes with an unlock panel.
        EXPECT_EQ(Shown(second, "TitleLevelText"), !c.LevelOnly);
        // Checked in all four cases, although the text is visible only at level 6.
        EXPECT_EQ(TextOf(second, "LevelText"), "Level 10");
        if (c.Coins) {
            EXPECT_EQ(TextOf(second, "CoinUnlockCont"), "5.00k");
        }
        if (c.Diamonds) {
            EXPECT_EQ(TextOf(second, "DiamondUnlockCont"), c.DiamondPrice);
        }
        if (c.Video) {
            EXPECT_EQ(TextOf(second, "AdUnlockCont"), "0/3");
        }
        // The card's own colour and picture; a locked card does not take the tap.
        EXPECT_EQ(Part(second, "ImgShading")->GetComponent<engine::Image>()->GetColor(),
                  *engine::Color::FromHtml("#4FB3E8"));
        EXPECT_EQ(Part(second, "ImgScene")->GetComponent<engine::Image>()->GetSprite()->Name(), "S_Card_2");
        EXPECT_FALSE(ButtonOf(second, "ItemButton")->IsInteractable());
        // The dialog is closed so that the next case opens it afresh at its own player level.
        form->Close();
        Step();
    }
    // A bad colour in a table row is logged and does not cost the card: the dialog still had three
    // items above.
    EXPECT_TRUE(Log().Contains("Scene 3: LabelColor 'not a colour' is not an HTML colour"));
}

TEST_F(SceneFormTest, AnUnlockIsPaidOnceWhenTheBalanceCoversItAndNeverGoesBelowZero) {
    // An empty Method marks a refused unlock, otherwise it is the word expected in the analytics.
    // 6000 coins less 5000 leave 1000, and 4999 is one short. At level 9 the price is 100, so 150
    // diamonds leave 50. At level 7 it is 300, so 299 is one short.
    const struct {
        const char* Name;
        int Level;
        int Coins, Diamonds;
        const char* Button;
        int CoinsAfter, DiamondsAfter;
        const char* Toast;
        const char* Method;
    } cases[] = {
        {"coins", 10, 6000, 0, "CoinUnlockCont", 1000, 0, "", "coins"},
        {"too few coins", 10, 4999, 0, "CoinUnlockCont", 4999, 0, "Not enough coins", ""},
        {"diamonds", 9, 0, 150, "DiamondUnlockCont", 0, 50, "", "diamonds"},
        {"too few diamonds", 7, 0, 299, "DiamondUnlockCont", 0, 299, "Not enough diamonds", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // An accepted case leaves scene 2 unlocked in the save data, so it is locked again before
        // the next one.
        SaveData.SetLevelLockState(2, true);
        SaveData.SetPlayerLevel(c.Level);
        SaveData.SetCoinCount(BigInteger(c.Coins));
        SaveData.SetDiamondCount(c.Diamonds);
        // Drops the calls of earlier cases, so that the analytics checked below belong to this
        // case alone.
        Host.ClearCalls();
        SwtichSceneForm* form = OpenDialog();
        SwitchSceneItem* card = form->Card(2);
        // Three quick taps: the first accepted one stops the buttons.
        const int unlocksBefore = UnlocksReported;
        for (int tap = 0; tap < 3; ++tap) ButtonOf(card, c.Button)->OnPointerClick();
        Step(2);
        // The counter runs on over the cases, hence the difference. It must be read before the
        // events below are fired, because those are counted as well.
        EXPECT_EQ(UnlocksReported - unlocksBefore, c.Method[0] == '\0' ? 0 : 1);
        // A second unlock reaching the dialog afterwards is not paid.
        if (c.Method[0] != '\0') {
            FireUnlock(card, Type::UnlockByCoins, BigInteger(5000));
            FireUnlock(card, Type::UnlockByDiamond, 100);
        }
        Step(20);
        EXPECT_EQ(SaveData.GetCoinCount(), BigInteger(c.CoinsAfter));
        EXPECT_EQ(SaveData.GetDiamondCount(), c.DiamondsAfter);
        EXPECT_EQ(Locked(2), c.Method[0] == '\0');
        EXPECT_EQ(ToastText(), c.Toast);
        const std::vector<std::string> unlocks = Analytics(MobileSDKComponent::kEvent_SceneUnlock);
        ASSERT_EQ(unlocks.size(), c.Method[0] == '\0' ? 0u : 1u);
        if (!unlocks.empty()) {
            EXPECT_NE(unlocks[0].find(c.Method), std::string::npos) << unlocks[0];
            // Unlocked in the dialog: its progress shows, its lock panels have gone and the card takes taps.
            EXPECT_TRUE(Shown(card, "PlateList"));
            EXPECT_FALSE(Shown(card, "ImgRightLocked"));
            EXPECT_TRUE(ButtonOf(card, "ItemButton")->IsInteractable());
            EXPECT_EQ(TextOf(card, "StarCountText"), "1/23");
        }
        form->Close();
        // Without this wait the toast of a refused case could still be open in the next case, and
        // the diamond case that follows "too few coins" expects none.
        Services.Harness.StepSeconds(2.0);  // the toast has gone
    }
    // Two of the four cases are accepted and each asks for the sound once. The refused taps and
    // the repeated unlock events ask for none.
    EXPECT_EQ(SoundRequests(Constant::Sound::SceneUnlcok), 2);
}

TEST_F(SceneFormTest, TheDialogChecksTheBalanceAgainWhenItPaysAndRefusesAnUnknownAmount) {
    SaveData.SetPlayerLevel(10);
    SaveData.SetCoinCount(BigInteger(6000));
    SwtichSceneForm* form = OpenDialog();
    SwitchSceneItem* card = form->Card(2);
    // The tap is accepted, but the coins are spent elsewhere before the dialog handles the unlock.
    ButtonOf(card, "CoinUnlockCont")->OnPointerClick();
    // The tap was judged against 6000 coins, but its event is handled only in the steps below,
    // when the balance is 100 and the price still 5000.
    SaveData.SetCoinCount(BigInteger(100));
    Step(3);
    EXPECT_EQ(SaveData.GetCoinCount(), BigInteger(100));
    EXPECT_TRUE(Locked(2));
    EXPECT_TRUE(Log().Contains("Unlock of scene 2 refused: not enough coins"));
    // The card shows its lock again and takes the next tap.
    EXPECT_TRUE(Shown(card, "ImgRightLocked"));
    EXPECT_TRUE(ButtonOf(card, "CoinUnlockCont")->IsInteractable());

    // A negative price or one of the wrong type would pay the player: refused.
    FireUnlock(card, Type::UnlockByCoins, BigInteger(-500));
    // The diamond amount is expected as a number, so a string is refused even though the rest of
    // the event is well formed.
    FireUnlock(card, Type::UnlockByDiamond, std::string("lots"));
    EXPECT_EQ(SaveData.GetCoinCount(), BigInteger(100));
    EXPECT_TRUE(Locked(2));

    // Exactly the price is enough: 5000 less 5000 leaves zero.
    SaveData.SetCoinCount(BigInteger(5000));
    Tap(card, "CoinUnlockCont");
    Step(2);
    EXPECT_EQ(SaveData.GetCoinCount(), BigInteger(0));
    EXPECT_FALSE(Locked(2));
    // Counted over the whole test, so it also shows that none of the refused unlocks reported
    // coins as spent.
    EXPECT_EQ(FiredCount(CommonEventType::CoinsSpent), 1);
}

TEST_F(SceneFormTest, TheLastVideoNeededUnlocksOnceAndTheCountStaysBetweenOpenings) {
    // Level 9 lies in the range where videos are offered: they start at level 8 and give way to
    // the coin offer at level 10.
    SaveData.SetPlayerLevel(9);
    SwtichSceneForm* form = OpenDialog();
    SwitchSceneItem* card = form->Card(2);
    for (int video = 0; video < 2; ++video) {
        Tap(card, "AdUnlockCont");
        // Runs slightly past the length of the video, so that the host's answer has reached the
        // card before its count is read.
        Services.Harness.StepSeconds(StandInHost::DefaultVideoSeconds + 0.1);
    }
    EXPECT_EQ(TextOf(card, "AdUnlockCont"), "2/3");
    // A video for another place or one not watched to the end counts nothing.
    card->AdEvent(true, AdType::LevelUp);
    // The call above reports a finished video but for another purpose, while this one has the
    // right purpose but was not finished. Both conditions must hold for a video to count.
    card->AdEvent(false, AdType::UnlockScene);
    form->Close();
    Step();

    form = OpenDialog();
    card = form->Card(2);
    // This is a new card in a new dialog, so the 2 comes from the save data and not from the card
    // that counted the videos.
    EXPECT_EQ(TextOf(card, "AdUnlockCont"), "2/3");
    Tap(card, "AdUnlockCont");
    Services.Harness.StepSeconds(StandInHost::DefaultVideoSeconds + 0.1);
    // The host answering again, and a tap after the unlock, change nothing.
    card->AdEvent(true, AdType::UnlockScene);
    Tap(card, "AdUnlockCont");
    Step(20);
    EXPECT_FALSE(Locked(2));
    // The repeated answer after the unlock did not raise the saved count to 4, and the late tap
    // asked for no fourth video.
    EXPECT_EQ(SaveData.GetWatchUnlockAdCount(2), 3);
    EXPECT_EQ(UnlocksReported, 1);
    EXPECT_EQ(VideoRequests(), 3);
    EXPECT_EQ(Analytics(MobileSDKComponent::kEvent_RewardAd).size(), 3u);
    const std::vector<std::string> unlocks = Analytics(MobileSDKComponent::kEvent_SceneUnlock);
    ASSERT_EQ(unlocks.size(), 1u);
    EXPECT_NE(unlocks[0].find("AD"), std::string::npos);
}

TEST_F(SceneFormTest, AVideoAnsweredAfterTheDialogClosedReachesNoCard) {
    SaveData.SetPlayerLevel(9);
    SwtichSceneForm* form = OpenDialog();
    Tap(form->Card(2), "AdUnlockCont");
    form->Close();
    // The video ends while no dialog is open. Its answer finds no card to count it, so the saved
    // count stays at 0 and the scene stays locked.
    Services.Harness.StepSeconds(StandInHost::DefaultVideoSeconds + 0.5);
    EXPECT_EQ(SaveData.GetWatchUnlockAdCount(2), 0);
    EXPECT_TRUE(Locked(2));
}

TEST_F(SceneFormTest, ATreasureBoxPaysOnceAndShowsOpenFromThen) {
    SaveData.SetDiamondCount(5);
    // The 7 stars of burger 101 and the 8 of burger 102, whose station this opens, make 15.
    SaveData.UnlockWorkStation(1, 1);  // 15 stars: copper and silver, not golden
    SwtichSceneForm* form = OpenDialog();
    SwitchSceneItem* card = form->Card(1);
    EXPECT_EQ(TextOf(card, "StarCountText"), "15/23");
    EXPECT_TRUE(ButtonOf(card, "CopperBoxButton")->IsInteractable());
    EXPECT_TRUE(ButtonOf(card, "SilverBoxButton")->IsInteractable());
    EXPECT_FALSE(ButtonOf(card, "GoldenBoxButton")->IsInteractable());

    Tap(card, "CopperBoxButton");
    EXPECT_FALSE(Shown(card, "CopperBoxButton"));
    EXPECT_TRUE(Shown(card, "CopperBoxOpen"));
    // The same box again (a second report of it) pays nothing.
    auto* again = framework::ReferencePool::Acquire<SceneItemEvent>();
    again->EventType = Type::GetReward;
    // A reward event carries the scene id and the treasure's table row; row 11 is the copper box
    // of scene 1. Firing it directly gets past the button, which the first claim has already
    // hidden.
    again->EventData = std::make_shared<ObjectPair>(1, Table<DRTreasure>()->GetDataRow(11));
    Services.Event.Fire(ButtonOf(card, "CopperBoxButton")->GetGameObject(), again);
    Step(20);
    // The 5 diamonds at the start plus one payment of 20. A second payment would give 45.
    EXPECT_EQ(SaveData.GetDiamondCount(), 25);
    EXPECT_TRUE(SaveData.GotBoxReward(TreasureType::Copper, 1));
    EXPECT_EQ(ToastText(), "<amount>");
    EXPECT_TRUE(Log().Contains("Treasure 1 of scene 1 was claimed already; it is not paid again."));

    // A box of coins is marked and counted, and pays nothing.
    Tap(card, "SilverBoxButton");
    Step(20);
    EXPECT_EQ(SaveData.GetCoinCount(), BigInteger(0));
    EXPECT_EQ(SaveData.GetDiamondCount(), 25);
    EXPECT_TRUE(SaveData.GotBoxReward(TreasureType::Silver, 1));
    // One for the copper box and one for the silver. The repeated report of the copper box raised
    // none, while the silver box counts although it paid nothing.
    EXPECT_EQ(FiredCount(CommonEventType::GotTreasureReward), 2);
    EXPECT_EQ(Analytics(MobileSDKComponent::kEvent_TreasureReward).size(), 2u);
    form->Close();
    Step();

    // The new dialog has to show the claimed boxes as open from the save data alone.
    form = OpenDialog();
    card = form->Card(1);
    for (const char* open : {"CopperBoxOpen", "SilverBoxOpen"}) EXPECT_TRUE(Shown(card, open)) << open;
    EXPECT_FALSE(ButtonOf(card, "CopperBoxButton")->IsInteractable());
    EXPECT_FALSE(Shown(card, "GoldenBoxOpen"));
}

TEST_F(SceneFormTest, AnUnlockedCardSwitchesTheSceneAndTheCurrentOneOnlyClosesTheDialog) {
    SaveData.SetLevelLockState(2, false);
    // Scene 1 is the current scene, so its tap sends no SwitchScene. Scene 2 is another, unlocked
    // scene, so its tap sends one. The dialog closes in both cases.
    const struct {
        int Scene;
        int Switches;
    } cases[] = {{1, 0}, {2, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Scene);
        // Drops the events of the previous case, because the counts below are per opening.
        Fired.clear();
        SwtichSceneForm* form = OpenDialog();
        EXPECT_EQ(FiredCount(CommonEventType::SwitchFormShown), 1);
        Tap(form->Card(c.Scene), "ItemButton");
        Step();
        EXPECT_FALSE(IsOpen(form));
        ASSERT_EQ(FiredCount(CommonEventType::SwitchScene), c.Switches);
        for (const auto& [type, data] : Fired)
            if (type == CommonEventType::SwitchScene) {
                // The event carries the chosen scene's id as an int. With any other type the cast
                // throws, which fails the test.
                EXPECT_EQ(std::any_cast<int>(data), 2);
            }
    }
    // Unlike Fired this counter is not cleared between the cases, so it holds one MapFormOpen for
    // each of the two openings.
    EXPECT_EQ(MapFormOpened, 2);
}

}  // namespace
}  // namespace Quillory::testing
