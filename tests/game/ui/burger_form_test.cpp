// The burger dialog on the real services, opened from its shipped template with a small burger table: what
// it shows for a level (star, bar, next star, prices, times, materials), the level-up (coins, saved level,
// events, the delayed picture, zoom and star change, two quick clicks, too few coins, the top level), a
// locked station, coin income, the steps to the neighbouring burgers, the tutorial's hidden arrow and the
// closing.
#include "game/ui/burger_form.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "backends/headless/stand_in_host.h"
#include "engine/game_object.h"
#include "engine/sprite_atlas.h"
#include "engine/sprite_atlas_manager.h"
#include "engine/transform.h"
#include "engine/tween.h"
#include "engine/ui_button.h"
#include "engine/ui_image.h"
#include "engine/ui_slider.h"
#include "engine/ui_text.h"
#include "framework/event_pool.h"
#include "framework/reference_pool.h"
#include "game/core/common_event.h"
#include "game/core/game_events.h"
#include "game/core/pair.h"
#include "game/data/dr_burger.h"
#include "game/data/global.h"
#include "game/data/guide_events.h"
#include "game/data/table_lookup.h"
#include "game/host/mobile_sdk_component.h"
#include "game/ui/burger_form_paths.h"
#include "game/ui/guide_instance.h"
#include "tests/game/ui/form_fixture.h"
#include "tests/support/source_assets.h"

namespace Quillory::testing {
namespace {

namespace Paths = BurgerFormPaths;
using engine::GameObject;

// The same table id as FormTest::DialogForm. The base fixture registers a CountingForm template
// under this asset name, so Open<BurgerForm> gives null unless the shipped template has taken its
// place.
constexpr int kBurgerForm = 2;

// What the dialog fired: the event's name and whether the dialog was its sender.
struct Fired {
    std::string Name;
    bool FromForm;
    // The defaulted comparison lets a test match the whole event list at once, so a missing,
    // additional, reordered or foreign-sender event fails it.
    bool operator==(const Fired&) const = default;
};

class BurgerFormTest : public FormTest {
protected:
    // FormTest has already set up the services and the save data when this body runs, and Host, a
    // member, exists too. The tables, strings and assets must all be in place before a test opens
    // the dialog, since the form reads them while opening.
    BurgerFormTest() {
        Global::SetBurgerFormOpened(false);
        CustomRegistry.Add<MobileSDKComponent>();
        // The base constructor made this call before the SDK component was added. It is repeated
        // so that GameEntry::MobileSDK() on the next line finds the component.
        GameEntry::InitCustomComponents(CustomRegistry);
        GameEntry::MobileSDK()->InitAndroidSDK();
        for (const char* atlas : {"UI", "Burger"}) AddSourceAtlas(atlas);
        AddSourceAsset("Game/UI/UIForms/BurgerForm.prefab");
        AddSourceAsset("Game/UI/UIItems/Item_Materail.prefab");
        for (const char* picture : {"UIBurger_101_1", "UIBurger_101_2", "UIBurger_102_1"})
            AddSourceAsset(std::string("Game/Entities/UIBurger/") + picture + ".prefab");
        // Burger_B has no string on purpose of the later check: a name without a translation shows
        // as its key. The std::pair in the first entry fixes the element type for the plain braces
        // after it.
        for (const auto& [key, text] : {std::pair{"Level_Level", "Level {[Int]}"},
                                        {"Star_Rank", "Next star at Lv.{[Int]}"},
                                        {"Burger_Max", "Top level reached!"},
                                        {"Burger_Unlock_Level", "Opens at Lv.{[Int]}"},
                                        {"Burger_A", "Classic"},
                                        {"Mat_Cheese", "Cheese"}})
            Services.Localization.AddRawString(key, text);

        // Scene 1: burgers 101 (station 0), 102 and 103, and a super burger. Burger 101's inner materials
        // unlock at levels 0, 3, 6 and 10 (between two buns), 10 its top level; it is priced 100 + 10 per
        // level above 1 and a level costs 10 x the level.
        LoadTable("Burger", {"101\t0\t1\tBurger_A\t90,1,2,3,4,99\t10\t1,5,12\t3,2.5,2\t"
                             "10,20,30,40,50,60,70,80,90,100,110\t100,110,120,130,140,150,160,170,180,190,200,210\t0",
                             "102\t5\t1\tBurger_B\t90,2,99\t12\t1\t3\t10,20,30,40,50,60,70,80,90,100,110\t"
                             "100,110,120,130,140,150,160,170,180,190,200,210\t0",
                             "103\t7\t1\tBurger_C\t90,2,99\t12\t1\t3\t10,20,30,40,50,60,70,80,90,100,110\t"
                             "100,110,120,130,140,150,160,170,180,190,200,210\t0",
                             "1\t0\t1\tSuper\t90,99\t1\t1\t3\t1\t500\t1"});
        // The last two columns are the unlock level and the price the material adds. Cheese, for
        // example, unlocks at 3 and adds 5, onion unlocks at 6 and adds 20.
        LoadTable("Materail", {"90\t0\tMat_Bottom\tM_Bottom\t0\t0", "1\t1\tMat_Beef\tM_Beef\t0\t1",
                               "2\t2\tMat_Cheese\tM_Cheese\t3\t5", "3\t3\tMat_Onion\tM_Onion\t6\t20",
                               "4\t2\tMat_Tomato\tM_Tomato\t10\t50", "99\t0\tMat_Top\tM_Top_Sesame\t0\t0"});
        // Burger 101 changes its picture at level 6.
        LoadTable("BurgerPrefab",
                  {"1\t101\t1\tUIBurger_101_1", "2\t101\t6\tUIBurger_101_2", "3\t102\t1\tUIBurger_102_1"});

        // Maps each serialized field of the form to its node in the template, so Field() can reach
        // the form's objects by field name without access to its members.
        m_Fields = testsupport::TemplateFields("Game/UI/UIForms/BurgerForm.prefab", BurgerForm::TypeName);

        // One handler takes all three event types, which keeps them in a single list in the order
        // of their delivery.
        Services.Event.Subscribe(CommonEvent::EventId(), {this, &BurgerFormTest::OnEvent});
        Services.Event.Subscribe(BurgerUpgradeEvent::EventId(), {this, &BurgerFormTest::OnEvent});
        Services.Event.Subscribe(SendToGuideSystemEvent::EventId(), {this, &BurgerFormTest::OnEvent});
        SaveData.SetCurrentLevel(1);
        SaveData.SetPlayerLevel(1);
        // The guide is a singleton, so the state is set for every test. With the step marked true
        // the next arrow is free to show; the tutorial test sets it back to false before opening.
        GuideInstance::Instance().SetGuideState(GuideStepEnum::BurgerLevelUp, true);
    }

    // The opened flag and the registered atlases are global and would carry over into the next
    // test. This runs before the base destructor shuts the services down.
    ~BurgerFormTest() override {
        Global::SetBurgerFormOpened(false);
        engine::SpriteAtlasManager::Clear();
    }

    // Opens the dialog for a station's burger at a level with coins, and runs its opening.
    BurgerForm& OpenAt(int station, int level, const BigInteger& coins) {
        // The station number doubles as the index into scene 1's burgers: 0 is burger 101, 1 is
        // 102 and 2 is 103. A station beyond the list makes at() throw.
        const DRBurger* burger = DRBurger::StationBurgers(1).at(static_cast<std::size_t>(station));
        // Level and coins are saved before the form opens because its first display is built from
        // them.
        SaveData.SetBurgerLevel(burger->Id(), level);
        SaveData.SetCoinCount(coins);
        m_Form = Open<BurgerForm>(kBurgerForm, Pair<const DRBurger*, int>(burger, station));
        EXPECT_NE(m_Form, nullptr);
        StepSeconds(0.5);
        // Drops what the opening itself fired and sent to the host, so a test sees only the
        // results of its own actions. A test of the opening events cannot use this helper.
        Events.clear();
        Host.ClearCalls();
        return *m_Form;
    }

    // Counts 30 frames to a second and rounds to the nearest frame: 0.85 s gives 25.5 + 0.5, so 26
    // frames.
    void StepSeconds(double seconds) { Step(static_cast<int>(seconds * 30 + 0.5)); }

    // Follows the field's "ref" path from the form's root. An unknown field name throws from at();
    // a path that leads nowhere records a failure and gives null, which the helpers below do not
    // check for.
    GameObject* Field(const std::string& name) const {
        engine::Transform* t = m_Form->GetTransform()->Find(m_Fields.at(name).at("ref").get<std::string>());
        EXPECT_NE(t, nullptr) << name;
        return t ? t->GetGameObject() : nullptr;
    }
    std::string Text(const std::string& field) const { return Field(field)->GetComponent<engine::Text>()->GetText(); }
    engine::Color TextColor(const std::string& field) const {
        return Field(field)->GetComponent<engine::Text>()->GetColor();
    }
    bool Shown(const std::string& field) const { return Field(field)->ActiveSelf(); }
    float SliderValue() const { return Field("LevelSlider")->GetComponent<engine::Slider>()->Value(); }
    // Invokes the handler directly, without going through input. A hidden or covered button
    // therefore still reacts, which several tests use to show that the form's own checks refuse
    // the action.
    void Click(const std::string& field) const { Field(field)->GetComponent<engine::Button>()->onClick.Invoke(); }
    std::string ButtonText(const std::string& field) const {
        engine::Transform* label = Field(field)->GetTransform()->Find(Paths::ButtonLabel);
        return label->GetGameObject()->GetComponent<engine::Text>()->GetText();
    }

    // The material items, in list order.
    std::vector<GameObject*> Items() const {
        // Items that were destroyed but still hang in the list are skipped, so the count stays
        // right just after a burger change or a close.
        std::vector<GameObject*> items;
        engine::Transform* list = Field("ResourceListPanel")->GetTransform();
        for (int i = 0; i < list->ChildCount(); ++i)
            if (list->GetChild(i)->GetGameObject()->IsAlive()) items.push_back(list->GetChild(i)->GetGameObject());
        return items;
    }
    static GameObject* Part(GameObject* item, std::string_view path) {
        return item->GetTransform()->Find(path)->GetGameObject();
    }
    // Also checks that the two stars agree with the lock: the normal star shows only on an
    // unlocked item, the locked star only on a locked one.
    static bool Locked(GameObject* item) {
        const bool lock = Part(item, Paths::MatLocked)->ActiveSelf();
        EXPECT_EQ(Part(item, Paths::MatStar)->ActiveSelf(), !lock);
        EXPECT_EQ(Part(item, Paths::MatStarLock)->ActiveSelf(), lock);
        return lock;
    }
    static engine::Color ValueColor(GameObject* item) {
        return Part(item, Paths::MatValue)->GetComponent<engine::Text>()->GetColor();
    }

    // The picture shown in the burger's container (its clone name), "" when none.
    std::string Picture() const {
        // The names of all live pictures are joined, so an old picture left beside the new one
        // gives a longer string and fails the comparison. The flash effect shares the container
        // and is left out.
        std::string shown;
        engine::Transform* container = Field("BurgerCont")->GetTransform();
        for (int i = 0; i < container->ChildCount(); ++i) {
            GameObject* child = container->GetChild(i)->GetGameObject();
            if (child->IsAlive() && child->Name() != Paths::Flash) shown += child->Name();
        }
        return shown;
    }

    // Turns each event into a short text plus its sender check. m_Form is assigned only after Open
    // returns, so during a first opening no event counts as coming from the form.
    void OnEvent(void* sender, const framework::GameEventArgs& e) {
        const bool fromForm = m_Form != nullptr && sender == static_cast<void*>(m_Form);
        if (const auto* common = dynamic_cast<const CommonEvent*>(&e)) {
            Events.push_back({"Common " + std::to_string(static_cast<int>(common->EventType)), fromForm});
        } else if (const auto* upgrade = dynamic_cast<const BurgerUpgradeEvent*>(&e)) {
            Events.push_back({"Upgrade " + std::to_string(upgrade->BurgerId), fromForm});
        } else if (const auto* guide = dynamic_cast<const SendToGuideSystemEvent*>(&e)) {
            // The pointer form of any_cast gives null instead of throwing when Data is empty or
            // holds another type. The match is exact: Data must hold a UGuiForm*, and a
            // BurgerForm* would not be recognised.
            const auto* form = std::any_cast<UGuiForm*>(&guide->Data);
            Events.push_back({"Guide " + std::to_string(static_cast<int>(guide->Type)) +
                                  (form && *form == m_Form ? " with the form" : ""),
                              fromForm});
        }
    }

    // Picks the payloads of one custom event from the recorded host calls, in call order. The
    // event name is the first argument and the JSON text the second.
    std::vector<std::string> Analytics(const std::string& eventName) const {
        std::vector<std::string> payloads;
        for (const auto& call : Host.Calls())
            if (call.Method == "SendCustomEvent" && call.Arguments.size() == 2 && call.Arguments[0] == eventName)
                payloads.push_back(call.Arguments[1]);
        return payloads;
    }

    // An expected common event with the dialog as its sender, so comparing with it checks the
    // sender as well.
    static Fired Common(CommonEventType type) { return {"Common " + std::to_string(static_cast<int>(type)), true}; }

    backends::StandInHost Host{Services.Harness.App(), {}};
    // Not owned here. It is still used after a close, because the closed instance is kept for
    // reuse and its texts and containers can be read.
    BurgerForm* m_Form = nullptr;
    nlohmann::json m_Fields;
    std::vector<Fired> Events;
};

// Compares the three colour channels with a tolerance of 0.01, about 2.5 steps of 255; alpha is
// not compared.
bool Near(const engine::Color& a, const engine::Color& b) {
    return std::abs(a.r - b.r) < 0.01f && std::abs(a.g - b.g) < 0.01f && std::abs(a.b - b.b) < 0.01f;
}
const engine::Color kGreen{0.5137255f, 0.8392158f, 0.1960784f};
const engine::Color kLockedGrey{0.89f, 0.89f, 0.89f};

TEST_F(BurgerFormTest, OpeningShowsTheLevelTheNextStarThePricesAndTheMaterialsAndTellsTheGuide) {
    const DRBurger* burger = DRBurger::StationBurgers(1).at(0);
    SaveData.SetBurgerLevel(101, 4);
    SaveData.SetCoinCount(1000);
    // Opened by hand instead of through OpenAt, which would clear the guide event this test
    // expects.
    m_Form = Open<BurgerForm>(kBurgerForm, Pair<const DRBurger*, int>(burger, 0));
    ASSERT_NE(m_Form, nullptr);
    EXPECT_TRUE(Global::BurgerFormOpened());
    StepSeconds(0.5);
    // The guide hears of the dialog once its frame has come in, with the dialog itself.
    EXPECT_EQ(Events, (std::vector<Fired>{{"Guide 0 with the form", true}}));

    EXPECT_EQ(Text("BurgerNameText"), "Classic");
    EXPECT_EQ(Text("LevelText"), "Level 4");
    // Materials reached at 0 and 3: star index 1, the next star at 6, the bar (4 - 3) / (6 - 3).
    EXPECT_EQ(Text("LevelNextInfoText"), "Next star at Lv.6");
    EXPECT_NEAR(SliderValue(), 1.0f / 3.0f, 1e-4);
    EXPECT_TRUE(Shown("LevelCurrStarImage"));
    EXPECT_TRUE(Shown("LevelNextStarImage"));
    // Price[3] = 130 plus the level-3 material's 5 (the level-0 one has no item and adds nothing); the
    // next level's base price is 10 more.
    EXPECT_EQ(Text("PriceText"), "135");
    // Level 5 has the base price 140, and the cheese's 5 stays on top of it; no further material
    // unlocks before level 6.
    EXPECT_EQ(Text("LevelNextPriceText"), "145");
    // The making time falls at level 5.
    EXPECT_EQ(Text("TimeText"), "3.0s");
    // The burger's time steps are levels 1, 5 and 12 with 3, 2.5 and 2 seconds, so level 4 still
    // takes 3 and the next level 2.5.
    EXPECT_EQ(Text("LevelNextCDText"), "2.5s");
    EXPECT_TRUE(Shown("LevelNextCDArrowImage"));
    // The cost is that of the current level: the fourth entry of the list, 40, takes the burger
    // from 4 to 5.
    EXPECT_EQ(ButtonText("ButtonLevelUp"), "40");
    EXPECT_FALSE(Shown("DisableButtonCont"));
    EXPECT_FALSE(Shown("MaxPanel"));
    EXPECT_FALSE(Shown("BurgerLockedImage"));
    EXPECT_TRUE(Shown("NextBurgerButton"));
    EXPECT_FALSE(Shown("PrevBurgerButton"));

    // The items of levels 3, 6 and 10; the first is unlocked.
    const std::vector<GameObject*> items = Items();
    ASSERT_EQ(items.size(), 3u);
    EXPECT_FALSE(Locked(items[0]));
    EXPECT_TRUE(Locked(items[1]));
    EXPECT_TRUE(Locked(items[2]));
    EXPECT_EQ(Part(items[0], Paths::MatName)->GetComponent<engine::Text>()->GetText(), "Cheese");
    EXPECT_EQ(Part(items[2], Paths::MatValue)->GetComponent<engine::Text>()->GetText(), "+50");
    EXPECT_TRUE(Near(ValueColor(items[0]), kGreen));
    EXPECT_TRUE(Near(ValueColor(items[1]), kLockedGrey));
    EXPECT_NE(Part(items[0], Paths::MatImage)->GetComponent<engine::Image>()->GetSprite(), nullptr);

    // The picture of level 4 (no upgrade is announced for it), each of its sprites drawn as a UI image.
    EXPECT_EQ(Picture(), "UIBurger_101_1(Clone)");
    // Counts only images with an "M_" sprite, inactive ones included, so other images in the
    // container do not matter. The null check comes first because an image may have no sprite.
    int parts = 0;
    for (const engine::Image* image : Field("BurgerCont")->GetComponentsInChildren<engine::Image>(true))
        parts += image->GetSprite() != nullptr && image->GetSprite()->Name().starts_with("M_") ? 1 : 0;
    EXPECT_EQ(parts, 3);
}

TEST_F(BurgerFormTest, ALevelUpSavesTheLevelSpendsTheCostAndAnnouncesItAndANewStarFollowsLater) {
    OpenAt(0, 5, 1000);
    // Sound requests are counted from the log since the fixture was built, so the click is
    // measured against the count before it.
    const int tapSounds = SoundRequests(5);
    Click("ButtonLevelUp");
    // Level and coins are read before any frame has run: the click saves both at once. The cost of
    // level 5 is 50, which leaves 950.
    EXPECT_EQ(SaveData.GetBurgerLevel(101), 6);
    EXPECT_EQ(SaveData.GetCoinCount(), BigInteger(950));
    EXPECT_EQ(SoundRequests(5), tapSounds + 1);
    // Fired events are queued and reach the subscribers in a later frame, so the list is compared
    // only after a step.
    Step();
    EXPECT_EQ(Events,
              (std::vector<Fired>{
                  Common(CommonEventType::GotNewStar), Common(CommonEventType::CoinsSpent), {"Upgrade 101", true}}));
    EXPECT_EQ(Analytics("burger_levelup"), (std::vector<std::string>{R"({"type":101,"level":6,"playerlevel":1})"}));
    EXPECT_EQ(Text("LevelText"), "Level 6");
    // The price does not wait for the star: base 150 plus cheese 5 plus onion 20 gives 175 while
    // the onion's item still looks locked.
    EXPECT_EQ(Text("PriceText"), "175");

    // The level-6 material is still locked; 0.8 s later it unlocks with its sound, and the new picture shows
    // (announced once more).
    std::vector<GameObject*> items = Items();
    ASSERT_EQ(items.size(), 3u);
    EXPECT_TRUE(Locked(items[1]));
    EXPECT_EQ(Picture(), "UIBurger_101_1(Clone)");
    // Cleared so that the second upgrade event, the one that comes with the picture, is seen by
    // itself.
    Events.clear();
    StepSeconds(0.85);
    // Reads through the pointer taken before the wait, so the same item must change its state and
    // not be replaced by a new one.
    EXPECT_FALSE(Locked(items[1]));
    EXPECT_EQ(SoundRequests(4), 1);
    EXPECT_EQ(Picture(), "UIBurger_101_2(Clone)");
    EXPECT_EQ(Events, (std::vector<Fired>{{"Upgrade 101", true}}));
    EXPECT_EQ(Text("LevelNextInfoText"), "Next star at Lv.10");
}

TEST_F(BurgerFormTest, TwoQuickLevelUpsEachPayTheCostOfTheLevelTheyStartFrom) {
    OpenAt(0, 2, 1000);
    // No frame runs between the clicks. The first pays 20 for level 2 and the second 30 for level
    // 3, so the cost must come from the level just saved.
    Click("ButtonLevelUp");
    Click("ButtonLevelUp");
    EXPECT_EQ(SaveData.GetBurgerLevel(101), 4);
    EXPECT_EQ(SaveData.GetCoinCount(), BigInteger(1000 - 20 - 30));
    EXPECT_EQ(ButtonText("ButtonLevelUp"), "40");
}

TEST_F(BurgerFormTest, TooFewCoinsShowTheNoCoinButtonAndChangeNothingUntilCoinsArrive) {
    // One coin short of the 40 that level 4 costs.
    OpenAt(0, 4, 39);
    EXPECT_TRUE(Shown("DisableButtonCont"));
    EXPECT_TRUE(Shown("NoCoinButton"));
    EXPECT_FALSE(Shown("DisabledButton"));
    EXPECT_EQ(ButtonText("NoCoinButton"), "40");
    Click("ButtonLevelUp");
    Step();
    EXPECT_EQ(SaveData.GetBurgerLevel(101), 4);
    EXPECT_EQ(SaveData.GetCoinCount(), BigInteger(39));
    EXPECT_TRUE(Events.empty());

    // A served burger brings the coins: the button is there again.
    SaveData.SetCoinCount(40);
    // The saved count is raised to 40 before the event goes out, and AddedCoin matches the
    // difference of 1. Exactly the cost is enough to bring the button back.
    auto* income = framework::ReferencePool::Acquire<BurgerOutEvent>();
    income->AddedCoin = 1;
    Services.Event.Fire(this, income);
    Step();
    EXPECT_FALSE(Shown("DisableButtonCont"));
}

TEST_F(BurgerFormTest, TheTopLevelShowsItsLineAndPlateAndAClickThereTakesNothing) {
    OpenAt(0, 9, 1000);
    Click("ButtonLevelUp");
    EXPECT_EQ(SaveData.GetBurgerLevel(101), 10);
    // The step from level 9 costs 90, which leaves 910.
    EXPECT_EQ(SaveData.GetCoinCount(), BigInteger(910));
    EXPECT_EQ(SoundRequests(3), 1);
    Step();
    // Level 10 unlocks the last material and is also the top level, so the star event comes first,
    // then the top-level event, then the spending and the upgrade.
    EXPECT_EQ(Events, (std::vector<Fired>{Common(CommonEventType::GotNewStar),
                                          Common(CommonEventType::BurgerReachMaxLevel),
                                          Common(CommonEventType::CoinsSpent),
                                          {"Upgrade 101", true}}));
    EXPECT_EQ(Text("LevelNextInfoText"), "Top level reached!");
    EXPECT_TRUE(Near(TextColor("LevelNextInfoText"), engine::Color{172 / 255.0f, 83 / 255.0f, 32 / 255.0f}));
    EXPECT_TRUE(Shown("MaxPanel"));
    EXPECT_FALSE(Shown("DisableButtonCont"));
    EXPECT_FALSE(Shown("LevelNextPriceText"));
    EXPECT_FALSE(Shown("LevelNextCDText"));
    // No star lies ahead to measure against, so the bar is simply full.
    EXPECT_FLOAT_EQ(SliderValue(), 1.0f);
    // The next star goes only with the delayed star change: still there one frame after the click,
    // gone a second later.
    EXPECT_TRUE(Shown("LevelNextStarImage"));
    StepSeconds(1);
    EXPECT_FALSE(Shown("LevelNextStarImage"));

    // The button under the plate, clicked anyway, takes no coins and raises nothing.
    Events.clear();
    Click("ButtonLevelUp");
    Step();
    EXPECT_EQ(SaveData.GetBurgerLevel(101), 10);
    EXPECT_EQ(SaveData.GetCoinCount(), BigInteger(910));
    EXPECT_TRUE(Events.empty());
    // Still the one report from the step to level 10.
    EXPECT_EQ(Analytics("burger_levelup").size(), 1u);
}

TEST_F(BurgerFormTest, ALockedStationShowsLevelZeroAndTheLevelItNeedsAndTakesNothing) {
    // The saved level is 1 and 1000 coins would cover the cost, so both the shown level 0 and the
    // refused click come from the locked station alone.
    OpenAt(1, 1, 1000);
    EXPECT_EQ(Text("LevelText"), "Level 0");
    EXPECT_FLOAT_EQ(SliderValue(), 0.0f);
    EXPECT_TRUE(Shown("BurgerLockedImage"));
    EXPECT_TRUE(Shown("DisabledButton"));
    EXPECT_FALSE(Shown("NoCoinButton"));
    // The 5 is the unlock level in burger 102's table row.
    EXPECT_EQ(ButtonText("DisabledButton"), "Opens at Lv.5");
    EXPECT_FALSE(Shown("LevelCurrStarImage"));
    EXPECT_EQ(Picture(), "");
    Click("ButtonLevelUp");
    EXPECT_EQ(SaveData.GetBurgerLevel(102), 1);
    EXPECT_EQ(SaveData.GetCoinCount(), BigInteger(1000));
}

TEST_F(BurgerFormTest, TheArrowsStepThroughTheScenesBurgersAndTheirStations) {
    // Opens station 1 only. Station 2 stays locked, which gives the walk one open and one locked
    // neighbour.
    SaveData.SetBoolValue("WorkStationStatus1_SceneId1", true);
    OpenAt(0, 4, 1000);
    Click("NextBurgerButton");
    // Leaves six frames for the new burger's picture to load.
    StepSeconds(0.2);
    EXPECT_EQ(Text("BurgerNameText"), "Burger_B");
    EXPECT_EQ(Picture(), "UIBurger_102_1(Clone)");
    EXPECT_EQ(Text("LevelText"), "Level 1");
    // Burger 102 has a single material between its buns, so the three items of burger 101 must be
    // gone.
    EXPECT_EQ(Items().size(), 1u);
    EXPECT_TRUE(Shown("PrevBurgerButton"));
    // Station 2 is locked: its burger shows no picture.
    Click("NextBurgerButton");
    StepSeconds(0.2);
    EXPECT_EQ(Text("LevelText"), "Level 0");
    EXPECT_EQ(Picture(), "");
    EXPECT_FALSE(Shown("NextBurgerButton"));
    // No burger after the last: nothing moves, so the way back reaches stations 1 and 0 again.
    Click("NextBurgerButton");
    Click("PrevBurgerButton");
    StepSeconds(0.2);
    EXPECT_EQ(Picture(), "UIBurger_102_1(Clone)");
    Click("PrevBurgerButton");
    StepSeconds(0.2);
    EXPECT_EQ(Text("BurgerNameText"), "Classic");
    EXPECT_EQ(Picture(), "UIBurger_101_1(Clone)");
    EXPECT_EQ(Items().size(), 3u);
}

TEST_F(BurgerFormTest, DuringTheTutorialsLevelUpStepTheNextArrowWaitsForTheFirstLevelUpClick) {
    GuideInstance::Instance().SetGuideState(GuideStepEnum::BurgerLevelUp, false);
    // With no coins the level-up is refused, which shows that the click itself brings the arrow
    // back and not a gained level.
    OpenAt(0, 4, 0);
    EXPECT_FALSE(Shown("NextBurgerButton"));
    // Also a click the coins do not cover shows it.
    Click("ButtonLevelUp");
    EXPECT_TRUE(Shown("NextBurgerButton"));
    EXPECT_EQ(SaveData.GetBurgerLevel(101), 4);
}

TEST_F(BurgerFormTest, ABurgerChangeDropsThePreviousBurgersDelayedAndLoadingPictures) {
    SaveData.SetBoolValue("WorkStationStatus1_SceneId1", true);
    OpenAt(0, 5, 1000);
    // Burger 101's new picture waits 0.8 s; burger 102's is still loading when the locked station 2 shows.
    Click("ButtonLevelUp");
    Click("NextBurgerButton");
    Click("NextBurgerButton");
    Step();
    // The level-up's immediate events are dropped here, so an upgrade event seen later could only
    // come from the delayed picture.
    Events.clear();
    // Longer than the 0.8 s delay, so a picture change still pending for burger 101 would have
    // shown by now.
    StepSeconds(1.2);
    EXPECT_EQ(Picture(), "");
    EXPECT_TRUE(Events.empty());
    // Dropping the unfinished load must not stop burger 102's picture from being loaded again.
    Click("PrevBurgerButton");
    StepSeconds(0.2);
    EXPECT_EQ(Picture(), "UIBurger_102_1(Clone)");
}

TEST_F(BurgerFormTest, ClosingTellsTheGuideAnimatesAwayAndLeavesTheDialogReadyToOpenAgain) {
    BurgerForm& form = OpenAt(0, 4, 1000);
    Click("CloseButton");
    Step();
    EXPECT_EQ(Events, (std::vector<Fired>{{"Guide 1", true}}));
    // The close animation is still running after one frame, so the form counts as open although
    // the guide has already been told.
    EXPECT_TRUE(IsOpen(&form));
    StepSeconds(0.5);
    EXPECT_FALSE(IsOpen(&form));
    EXPECT_FALSE(Global::BurgerFormOpened());
    EXPECT_EQ(Events.back(), Common(CommonEventType::BurgerFormClosed));
    // The texts are back to their raw strings with the placeholder, not left at "Level 4", and the
    // opening below fills them with the new numbers.
    EXPECT_EQ(Text("LevelText"), "Level {[Int]}");
    EXPECT_EQ(ButtonText("DisabledButton"), "Opens at Lv.{[Int]}");
    EXPECT_TRUE(Items().empty());
    EXPECT_EQ(Picture(), "");

    // The reused instance opens as new.
    BurgerForm& again = OpenAt(0, 6, 1000);
    // The same instance comes back, so the checks that follow would show anything left from its
    // first use, such as six items in place of three.
    EXPECT_EQ(&again, &form);
    EXPECT_EQ(Text("LevelText"), "Level 6");
    EXPECT_EQ(Items().size(), 3u);
    // Opening at level 6 shows the second picture within the half second of OpenAt; the 0.8 s wait
    // belongs to a level-up only.
    EXPECT_EQ(Picture(), "UIBurger_101_2(Clone)");
}

}  // namespace
}  // namespace Quillory::testing
