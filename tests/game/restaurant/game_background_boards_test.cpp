// The station boards of the restaurant scene on a small restaurant template: panels and texts by station
// state, the level-up mark, the tap (burger dialog or unlock), the unlock steps and what they save, the
// upgrade tip, stars and models, the pooled effects and the interstitial gate.
#include "game/restaurant/game_background.h"

#include <algorithm>
#include <any>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "backends/headless/stand_in_host.h"
#include "engine/application.h"
#include "engine/camera.h"
#include "engine/game_object.h"
#include "engine/particle_system.h"
#include "engine/prefab.h"
#include "engine/sprite_renderer.h"
#include "engine/text_mesh.h"
#include "engine/transform.h"
#include "engine/type_registry.h"
#include "engine/ui_button.h"
#include "engine/ui_registration.h"
#include "engine/world.h"
#include "framework/event_pool.h"
#include "framework/reference_pool.h"
#include "framework/ui_component.h"
#include "framework/ui_form_logic.h"
#include "game/core/common_event.h"
#include "game/core/game_events.h"
#include "game/core/pair.h"
#include "game/data/achievement_events.h"
#include "game/data/dr_assets.h"
#include "game/data/dr_burger.h"
#include "game/data/dr_materail.h"
#include "game/data/dr_param.h"
#include "game/data/dr_scene.h"
#include "game/data/entity_extension.h"
#include "game/data/global.h"
#include "game/data/guide_events.h"
#include "game/host/mobile_sdk_component.h"
#include "game/restaurant/plate.h"
#include "game/restaurant/scene_paths.h"
#include "tests/game/restaurant/game_background_fixture.h"
#include "tests/game/restaurant/template_tree.h"

namespace Quillory::testing {
namespace {

// Player level each station burger needs (stations 0 to 5).
const int kNeedLevel[] = {1, 2, 3, 5, 7, 9};
// One id serves for showing, finding and hiding the scene, so a test that shows the scene again
// must hide it and step a frame first.
constexpr int kBackgroundId = -100;

// A dialog the scene asked for, rebuilt from the event that reports its failure to open. The
// fixture registers no dialog prefab, so the failure event is what proves the request and carries
// its data.
struct FormRequest {
    std::string AssetName;
    std::any UserData;
};

// Each test prepares the save first, then calls ShowScene, then acts through Tap or the scene's
// own methods and steps frames. Results are read back from the board objects, the save, the host's
// recorded calls, and the Forms and Fired logs that the event handlers fill.
class GameBackgroundBoardsTest : public RestaurantSceneTest {
protected:
    GameBackgroundBoardsTest() {
        // The flag is global and outlives a fixture. A value left at true would make the taps of
        // the next test do nothing, so it is reset here and again in the destructor.
        Global::SetBurgerFormOpened(false);

        Services.Event.Subscribe(framework::OpenUIFormFailureEventArgs::EventId(),
                                 {this, &GameBackgroundBoardsTest::OnFormFailed});
        Services.Event.Subscribe(CommonEvent::EventId(), {this, &GameBackgroundBoardsTest::OnFired});
        Services.Event.Subscribe(SendToGuideSystemEvent::EventId(), {this, &GameBackgroundBoardsTest::OnFired});
        Services.Event.Subscribe(AchievementSystemEvent::EventId(), {this, &GameBackgroundBoardsTest::OnFired});

        LoadTables();
        AddEntityTemplate("Restaurant", SceneEntityTemplate());
        // The models differ in nothing but their names; the tests tell them apart by the name of
        // the clone, such as "Burger_A(Clone)".
        for (const std::string model : {"Burger_A", "Burger_B"})
            AddEntityTemplate("UIBurger/" + model, R"({"name": ")" + model + R"("})");
        // With playOnAwake off, an effect seen playing must have been started by the scene. One
        // second of emission plus half a second of particle life has ended within the two seconds
        // the pool test waits.
        for (std::string_view effect :
             {ScenePaths::BurgerOutEffect, ScenePaths::TouchEffect, ScenePaths::TouchSceneEffect})
            AddEntityTemplate(
                "Effect/" + std::string(effect),
                TemplateTree(effect)
                    .Add("", TemplateTree::Component(
                                 "engine.ParticleSystem",
                                 {{"duration", 1}, {"looping", false}, {"startLifetime", 0.5}, {"playOnAwake", false}}))
                    .Json());
        AddAtlas("Scene", {{"S_image_one_star"},
                           {"S_image_two_star"},
                           {"S_image_three_star"},
                           {"S_image_four_star"},
                           {"S_image_five_star"}});
        // Throws because GoogleTest's ASSERT macros return from the function and so cannot be used
        // in a constructor.
        if (MakeRestaurant() == nullptr) throw std::runtime_error("the restaurant objects do not load");

        // At player level 1 no station after station 0 meets its need (the lowest is 2), so tests
        // raise the level for the station they want to open.
        SaveData.SetCurrentLevel(1);
        SaveData.SetPlayerLevel(1);
    }

    ~GameBackgroundBoardsTest() override { Global::SetBurgerFormOpened(false); }

    // The rows are tab-separated in column order. The expected texts, sprites, prices and ids in
    // the tests are derived from them, so changing a row means recalculating those expectations.
    void LoadTables() {
        // Scenes 1 to 3; station burgers s01 to s06 of scene s, and one super burger s07.
        std::vector<std::string> scenes, burgers, pictures;
        for (int scene = 1; scene <= 3; ++scene) {
            scenes.push_back(std::to_string(scene) +
                             "\t1\t0\tPlate\tFlag\t1\tScene\t0\t\t0\t0\t0\tBg\t#FFFFFF\t#FFFFFF");
            for (int i = 0; i <= 6; ++i) {
                // Scene 1, station 3 gives 1 * 100 + 3 + 1 = 104, the id the unlock test expects
                // in its analytics payload. The index 6 gives the super burger, 107 in scene 1.
                const int id = scene * 100 + i + 1;
                // Nine upgrade prices go with ten levels, since the last level has nothing left to
                // buy. The super burger takes need level 1 because kNeedLevel has entries for the
                // six stations only.
                burgers.push_back(std::to_string(id) + "\t" + std::to_string(i < 6 ? kNeedLevel[i] : 1) + "\t" +
                                  std::to_string(scene) + "\tBurger\t1,2,3,9\t10\t1\t3\t" +
                                  "10,20,30,40,50,60,70,80,90\t1,2,3,4,5,6,7,8,9,10\t" + (i < 6 ? "0" : "1"));
                // Picture ids are the burger id times ten, which leaves room for further rows of
                // the same burger: 1010 is the first picture of 101, and 1015 fits in before 1020.
                pictures.push_back(std::to_string(id * 10) + "\t" + std::to_string(id) + "\t1\tBurger_A");
            }
        }
        // Burger 101 changes its picture at level 5.
        pictures.push_back("1015\t101\t5\tBurger_B");
        LoadTable<DRScene>("Scene", scenes);
        LoadTable<DRBurger>("Burger", burgers);
        LoadTable<DRBurgerPrefab>("BurgerPrefab", pictures);
        // Inner materials unlock at levels 1, 3 and 6; 9 is the top bun.
        LoadTable<DRMaterail>(
            "Materail", {"1\t1\tBottom\tB\t1\t0", "2\t1\tMeat\tM\t3\t0", "3\t2\tSalad\tS\t6\t0", "9\t0\tTop\tT\t1\t0"});
        // The gate must be passed, not just reached: the interstitial test expects nothing at
        // player level 3 and an advertisement at level 4.
        LoadTable<DRParam>("Param", {"1\tAdvertisement_level\t3"});
        LoadTable<DRUIForm>("UIForm", {"2\tBurger\tBurgerForm\tDialog\tFalse", "9\tReview\tReviewForm\tDialog\tFalse"});
    }

    // Writes the save key directly, so the station counts as unlocked whatever the player level
    // is, and without the unlock steps or their events. Call it before ShowScene, so the boards
    // are built from it.
    void UnlockInSave(int station, int scene = 1) {
        SaveData.SetBoolValue("WorkStationStatus" + std::to_string(station) + "_SceneId" + std::to_string(scene), true);
    }

    // Shows the scene from the current save and returns its logic, which a test must not use after
    // hiding the entity. Level, unlocks and current scene have to be set before the call if the
    // first display is to reflect them.
    GameBackground& ShowScene() {
        Entities.ShowEntity(kBackgroundId, std::string(EntityExtension::GameBackgroundLogic),
                            "Assets/Game/Entities/Restaurant.prefab", std::string(EntityExtension::Group_Background), 0,
                            std::shared_ptr<EntityData>(std::make_shared<GameBackgroundData>(kBackgroundId, 1)));
        // Showing is not complete on return from ShowEntity; the frames let the entity and its
        // boards come up before the logic is looked for.
        Step(3);
        GameBackground* scene = LogicOf<GameBackground>(kBackgroundId);
        if (scene == nullptr) throw std::runtime_error("the restaurant scene was not shown");
        // Whatever the scene fires, opens or reports while starting is dropped, so the tests count
        // only what their own actions cause.
        Fired.clear();
        Forms.clear();
        Host.ClearCalls();
        return *scene;
    }

    // The object at a path below station i's parent (its board, its work table).
    static engine::GameObject* Board(int station, std::string_view path) {
        // The station must be 0 to 5 and its parent must exist in the scene. A path not found
        // below it gives null, which Shown, Text and Tap do not check, so they need paths the
        // template has.
        engine::GameObject* parent = engine::GameObject::Find(ScenePaths::StationParents[station]);
        engine::Transform* found = parent->GetTransform()->Find(path);
        return found ? found->GetGameObject() : nullptr;
    }
    static bool Shown(int station, std::string_view path) { return Board(station, path)->ActiveSelf(); }
    static std::string Text(int station, std::string_view path) {
        return Board(station, path)->GetComponent<engine::TextMesh>()->Text();
    }
    // Null unless there is exactly one model. A replaced model left beside the new one therefore
    // fails a test just as a model that did not load.
    static engine::GameObject* Model(int station) {
        engine::Transform* parent = Board(station, ScenePaths::BurgerModelParent)->GetTransform();
        return parent->ChildCount() == 1 ? parent->GetChild(0)->GetGameObject() : nullptr;
    }
    // Invokes the click handler directly, so neither pointer position nor the button's visibility
    // plays a part. What follows may need frames, hence the Step after most taps.
    static void Tap(int station) {
        Board(station, ScenePaths::BoardButton)->GetComponent<engine::Button>()->onClick.Invoke();
    }
    static engine::GameObject* Cover(int station) {
        return Board(station, ScenePaths::Join(ScenePaths::WorkTable, ScenePaths::ClosedCover));
    }

    // Panels shown, as "L" (locked), "O" (may be opened) or "U" (working); "?" for another mix.
    static std::string Status(int station) {
        // All three panels are read so that two panels shown together, or none, come out as "?"
        // and fail the comparison instead of passing as one of the states.
        const bool locked = Shown(station, ScenePaths::LockedPanel);
        const bool open = Shown(station, ScenePaths::OpenPanel);
        const bool unlock = Shown(station, ScenePaths::UnlockPanel);
        if (locked && !open && !unlock) return "L";
        if (!locked && open && !unlock) return "O";
        if (!locked && !open && unlock) return "U";
        return "?";
    }

    // Looks at root objects only, so an effect placed inside a dialog is not found. The order of
    // the world's roots is kept, which lets the pool test address the older effect as the first
    // entry.
    static std::vector<engine::GameObject*> RootsNamed(const std::string& name) {
        std::vector<engine::GameObject*> roots = engine::Application::Current()->GetWorld().Roots();
        std::erase_if(roots, [&](engine::GameObject* root) { return root->Name() != name; });
        return roots;
    }

    // Counts since the last ClearCalls, which ShowScene performs, so in a loop that shows the
    // scene again the count starts from zero in each round.
    int HostCallCount(const std::string& method) const {
        return static_cast<int>(std::count_if(Host.Calls().begin(), Host.Calls().end(),
                                              [&](const auto& call) { return call.Method == method; }));
    }
    // The payloads of the analytics events of that name sent to the host.
    std::vector<std::string> Analytics(const std::string& eventName) const {
        std::vector<std::string> payloads;
        // A custom event is taken only with exactly two arguments, the event name and then its
        // JSON payload; the payloads keep the order in which they were sent.
        for (const auto& call : Host.Calls())
            if (call.Method == "SendCustomEvent" && call.Arguments.size() == 2 && call.Arguments[0] == eventName)
                payloads.push_back(call.Arguments[1]);
        return payloads;
    }

    void OnFormFailed(void*, const framework::GameEventArgs& e) {
        // The static cast is sound because this handler is subscribed under that single event id;
        // OnFired serves three ids and has to test the type.
        const auto& failure = static_cast<const framework::OpenUIFormFailureEventArgs&>(e);
        Forms.push_back({failure.UIFormAssetName(), failure.UserData()});
    }
    void OnFired(void*, const framework::GameEventArgs& e) {
        if (const auto* common = dynamic_cast<const CommonEvent*>(&e)) {
            // Other common events are left out on purpose of the log, so a test can compare Fired
            // as a whole list, order included.
            if (common->EventType == CommonEventType::GotNewStar) Fired.push_back("GotNewStar");
        } else if (const auto* guide = dynamic_cast<const SendToGuideSystemEvent*>(&e)) {
            // The enum goes in as its number, so renumbering the guide or achievement types
            // changes expected strings such as "Guide 7".
            Fired.push_back("Guide " + std::to_string(static_cast<int>(guide->Type)));
        } else if (const auto* achievement = dynamic_cast<const AchievementSystemEvent*>(&e)) {
            Fired.push_back("Achievement " + std::to_string(static_cast<int>(achievement->Type)));
        }
    }

    // Dialog requests since the last clear, oldest first; tests that tap repeatedly clear it
    // between taps.
    std::vector<FormRequest> Forms;
    std::vector<std::string> Fired;

private:
    // The restaurant objects, with a chef and a cover that take half a second to come in and to open.
    static engine::GameObject* MakeRestaurant() {
        // Cover and chef run one after the other, 0.5 + 0.5 = 1 second in all. The waits of 1.5
        // seconds in the unlock tests rest on this, so a longer duration here means longer waits
        // there.
        auto tween = [](std::string_view id) {
            return TemplateTree::Component(
                "engine.Tween",
                {{"id", std::string(id)}, {"property", "LocalPosition"}, {"to", {0, 1, 0}}, {"duration", 0.5}});
        };
        TemplateTree tree = RestaurantObjects();
        for (int i = 0; i < ScenePaths::WorkStationCount; ++i) {
            const std::string table = ScenePaths::StationPath(i, ScenePaths::WorkTable);
            tree.Add(ScenePaths::Join(table, ScenePaths::Chef), tween(ScenePaths::ChefInTween));
            tree.Add(ScenePaths::Join(table, ScenePaths::ClosedCover), tween(ScenePaths::ClosedCoverOpenTween));
        }
        // These objects belong to the fixture and not to the scene entity, so hiding and showing
        // the scene keeps their state, for example a cover that was already put away.
        return tree.Instantiate();
    }
};

TEST_F(GameBackgroundBoardsTest, BoardsShowTheStateOfEveryStation) {
    UnlockInSave(1);
    UnlockInSave(2);
    // Level 5 meets the need of station 3 exactly, and falls short of 7 and 9 for stations 4 and
    // 5. With 1 and 2 unlocked in the save this gives "UUOLL".
    SaveData.SetPlayerLevel(kNeedLevel[3]);
    // The strings must be there before the scene is shown, because the boards are filled then. The
    // placeholder takes the needed player level, 7 for station 4.
    Services.Localization.AddRawString("WorkTable_Locked", "Opens at level {[Int]}");
    Services.Localization.AddRawString("WorkTable_Open", "Tap to open");
    ShowScene();

    EXPECT_EQ(Status(1) + Status(2) + Status(3) + Status(4) + Status(5), "UUOLL");
    EXPECT_EQ(Text(4, ScenePaths::LockedText), "Opens at level 7");
    EXPECT_EQ(Text(5, ScenePaths::LockedText), "Opens at level 9");
    EXPECT_EQ(Text(3, ScenePaths::OpenText), "Tap to open");
    // Working stations lose their cover; station 0 keeps its authored panels.
    for (int station : {1, 2}) EXPECT_FALSE(Cover(station)->ActiveSelf()) << station;
    for (int station : {3, 4, 5}) EXPECT_TRUE(Cover(station)->ActiveSelf()) << station;
    EXPECT_TRUE(Cover(0)->ActiveSelf());
}

TEST_F(GameBackgroundBoardsTest, ALevelUpOpensOnlyTheFirstOpenableStation) {
    UnlockInSave(1);
    UnlockInSave(2);
    GameBackground& scene = ShowScene();
    ASSERT_EQ(Status(3) + Status(4), "LL");

    // Level 7 is enough for station 3 (5) and for station 4 (7). Only station 3 becomes openable,
    // as station 4 has to wait until the station before it is unlocked.
    SaveData.SetPlayerLevel(kNeedLevel[4]);
    scene.UpgradePlayerLevel();
    EXPECT_EQ(Status(3) + Status(4) + Status(5), "OLL");
}

TEST_F(GameBackgroundBoardsTest, ChangeLanguageRewritesTheTextsOfEveryBoard) {
    GameBackground& scene = ShowScene();
    // Added only after the boards were filled, so the new texts can appear on them only through
    // ChangeLanguage. Hidden panels are checked too, since a panel may be shown later without
    // another change of language.
    Services.Localization.AddRawString("WorkTable_Locked", "Level {[Int]}");
    Services.Localization.AddRawString("WorkTable_Open", "Open");
    scene.ChangeLanguage();
    for (int station = 0; station < 6; ++station) {
        EXPECT_EQ(Text(station, ScenePaths::LockedText), "Level " + std::to_string(kNeedLevel[station]));
        EXPECT_EQ(Text(station, ScenePaths::OpenText), "Open");
    }
}

TEST_F(GameBackgroundBoardsTest, TapsOpenTheBurgerDialogOfTheirStation) {
    UnlockInSave(1);
    ShowScene();
    // Station 0, a working station and a station not yet openable.
    for (int station : {0, 1, 4}) {
        Forms.clear();
        Tap(station);
        Step();
        // Stops the test here when nothing was requested, because the next lines index Forms[0].
        ASSERT_EQ(Forms.size(), 1u) << station;
        EXPECT_EQ(Forms[0].AssetName, "Assets/Game/UI/UIForms/BurgerForm.prefab");
        // The cast demands exactly this pair type and throws otherwise, so a change of the type
        // the scene passes to the dialog shows up here.
        const auto& data = std::any_cast<const Pair<const DRBurger*, int>&>(Forms[0].UserData);
        EXPECT_EQ(data.Second(), station);
        EXPECT_EQ(data.First()->Id(), 101 + station);
    }
}

TEST_F(GameBackgroundBoardsTest, TapsDuringAChallengeOrWithTheBurgerDialogOpenDoNothing) {
    SaveData.SetPlayerLevel(kNeedLevel[1]);
    ShowScene();
    // One flag is set in each round and the other cleared, so each must block the taps by itself.
    // Station 0 would open the dialog, station 1 would start an unlock. The last round leaves the
    // challenge flag false for later tests.
    for (bool inChallenge : {true, false}) {
        Global::SetInChallenge(inChallenge);
        Global::SetBurgerFormOpened(!inChallenge);
        Tap(0);
        Tap(1);
        // Longer than the one second both animations take, so an unlock wrongly started would have
        // reached the save by now.
        StepSeconds(2);
        EXPECT_TRUE(Forms.empty());
        EXPECT_EQ(Status(1), "O");
        EXPECT_FALSE(SaveData.WorkStationIsUnlock(1, 1));
    }
}

TEST_F(GameBackgroundBoardsTest, UnlockingRunsAfterTheAnimationsAndSavesTheStation) {
    UnlockInSave(1);
    UnlockInSave(2);
    SaveData.SetPlayerLevel(kNeedLevel[3]);
    ShowScene();

    Tap(3);
    Step();
    // One frame after the tap the cover is still opening. Saving before the animations end would
    // already show here as an existing key.
    EXPECT_FALSE(Services.Store.HasKey("WorkStationStatus3_SceneId1"));
    EXPECT_EQ(Status(3), "O");

    StepSeconds(1.5);
    // Read from the store itself, not through SaveData, to fix the stored form: the key exists and
    // holds the integer 1.
    EXPECT_EQ(Services.Store.GetInt("WorkStationStatus3_SceneId1", 0), 1);
    EXPECT_EQ(Status(3), "U");
    EXPECT_EQ(Text(3, ScenePaths::LevelText), "LV1");
    ASSERT_NE(Model(3), nullptr);
    EXPECT_EQ(Model(3)->Name(), "Burger_A(Clone)");
    // The order is part of the expectation: the star first, then the guide, then the achievement.
    EXPECT_EQ(Fired, (std::vector<std::string>{"GotNewStar", "Guide 7", "Achievement 0"}));
    EXPECT_EQ(Analytics("burger_unlock"), (std::vector<std::string>{R"({"type":104})"}));
    EXPECT_TRUE(Forms.empty());
}

TEST_F(GameBackgroundBoardsTest, TapsOnAnOpeningStationAndAnUnlockTheSaveRefusesUnlockNothingMore) {
    UnlockInSave(1);
    UnlockInSave(2);
    SaveData.SetPlayerLevel(kNeedLevel[4]);
    ShowScene();
    // The cover opens for half a second, then the chef comes in for half a second; a tap during either
    // neither restarts them nor unlocks the station twice.
    Tap(3);
    // The second tap falls at 0.2 seconds, while the cover opens, and the third at 0.2 + 0.6 = 0.8
    // seconds, while the chef comes in between 0.5 and 1.0.
    StepSeconds(0.2);
    Tap(3);
    StepSeconds(0.6);
    Tap(3);
    StepSeconds(1.5);
    EXPECT_TRUE(SaveData.WorkStationIsUnlock(3, 1));
    EXPECT_EQ(Fired, (std::vector<std::string>{"GotNewStar", "Guide 7", "Achievement 0"}));
    EXPECT_EQ(Analytics("burger_unlock").size(), 1u);

    // The player falls below station 4's level while it opens: the save refuses, and nothing follows.
    Fired.clear();
    Host.ClearCalls();
    Tap(4);
    // The tap was accepted at level 7 and the level drops to 6 before the animations end, so the
    // refusal must come from the check made when saving, not from the one at the tap.
    SaveData.SetPlayerLevel(kNeedLevel[4] - 1);
    StepSeconds(1.5);
    EXPECT_FALSE(SaveData.WorkStationIsUnlock(4, 1));
    EXPECT_NE(Status(4), "U");
    EXPECT_TRUE(Fired.empty());
    EXPECT_TRUE(Analytics("burger_unlock").empty());
    EXPECT_TRUE(Forms.empty());
}

TEST_F(GameBackgroundBoardsTest, AnUnlockNeverWaitsForACoverThatCannotAnimateAndDiesWithTheScene) {
    SaveData.SetPlayerLevel(kNeedLevel[1]);
    ShowScene();
    // A cover already put away (as a station of another scene left it) has no animation to wait for.
    Cover(1)->SetActive(false);
    Tap(1);
    StepSeconds(1);
    EXPECT_TRUE(SaveData.WorkStationIsUnlock(1, 1));
    EXPECT_EQ(Status(1), "U");

    Entities.HideEntity(kBackgroundId);
    Step();
    // Level 3 opens station 2 because station 1 was really unlocked and saved in the first half of
    // the test.
    SaveData.SetPlayerLevel(kNeedLevel[2]);
    ShowScene();
    ASSERT_EQ(Status(2), "O");
    Tap(2);
    // Hidden with the unlock still under way. The two seconds that follow would cover both
    // animations, so an unlock that survived the scene would be seen in the save or in Fired.
    Entities.HideEntity(kBackgroundId);
    StepSeconds(2);
    EXPECT_FALSE(SaveData.WorkStationIsUnlock(2, 1));
    EXPECT_TRUE(Fired.empty());
}

TEST_F(GameBackgroundBoardsTest, OpeningStationTwoAsksForAReviewInScenesOneThreeAndFive) {
    struct Case {
        int Scene;
        bool Reviewed;
        bool Asks;
    };
    // Scene 3 without an earlier review asks, scene 2 does not, and in scene 1 the review flag
    // holds the question back.
    for (const Case c : {Case{3, false, true}, Case{2, false, false}, Case{1, true, false}}) {
        SCOPED_TRACE(c.Scene);
        SaveData.SetCurrentLevel(c.Scene);
        SaveData.SetReviewFlag(c.Reviewed);
        SaveData.SetPlayerLevel(kNeedLevel[2]);
        // Stations open in order, so station 1 of the same scene has to be unlocked before station
        // 2 can be tapped open.
        UnlockInSave(1, c.Scene);
        ShowScene();
        Tap(2);
        StepSeconds(1.5);
        ASSERT_TRUE(SaveData.WorkStationIsUnlock(2, c.Scene));
        EXPECT_EQ(Forms.size(), c.Asks ? 1u : 0u);
        if (c.Asks) {
            EXPECT_EQ(Forms[0].AssetName, "Assets/Game/UI/UIForms/ReviewForm.prefab");
        }
        // The next round shows the scene under the same id, so this one must be gone first.
        Entities.HideEntity(kBackgroundId);
        Step();
    }
}

TEST_F(GameBackgroundBoardsTest, TheUpgradeTipShowsWhenTheNextLevelIsAffordable) {
    struct Case {
        int Level;
        int Coins;
        bool InChallenge;
        bool Tip;
    };
    // Level L costs entry L-1 of 10, 20, ..., 90; MaxLevel 10.
    const Case cases[] = {{1, 10, false, true},
                          {1, 9, false, false},
                          {3, 30, false, true},
                          {3, 30, true, false},
                          {10, 1000000, false, false}};
    GameBackground& scene = ShowScene();
    for (const Case& c : cases) {
        SaveData.SetBurgerLevel(101, c.Level);
        SaveData.ResetCoinCount(BigInteger(c.Coins));
        Global::SetInChallenge(c.InChallenge);
        // The save was changed behind the scene's back, so the board is asked to work out its tip
        // again.
        scene.UpdateWorkstationBoard();
        EXPECT_EQ(Shown(0, ScenePaths::LevelUpTip), c.Tip) << "level " << c.Level << " coins " << c.Coins;
    }
}

TEST_F(GameBackgroundBoardsTest, StarsFollowTheInnerMaterialsTheLevelReaches) {
    struct Case {
        int Level;
        const char* Sprite;
    };
    // Inner materials at levels 1, 3 and 6; the top bun is no star.
    const Case cases[] = {{1, "S_image_one_star"},
                          {2, "S_image_one_star"},
                          {3, "S_image_two_star"},
                          {5, "S_image_two_star"},
                          {6, "S_image_three_star"}};
    GameBackground& scene = ShowScene();
    for (const Case& c : cases) {
        SaveData.SetBurgerLevel(101, c.Level);
        scene.UpdateBoardBurgerAtIndex(0);
        // The sprite is read only after a few frames, leaving time for it to be set.
        Step(3);
        const auto& sprite = Board(0, ScenePaths::StarLabel)->GetComponent<engine::SpriteRenderer>()->GetSprite();
        ASSERT_NE(sprite, nullptr);
        EXPECT_EQ(sprite->Name(), c.Sprite) << "level " << c.Level;
        EXPECT_EQ(Text(0, ScenePaths::LevelText), "LV" + std::to_string(c.Level));
    }
}

TEST_F(GameBackgroundBoardsTest, TheBoardModelChangesOnlyWithANewPictureRow) {
    ShowScene();
    engine::GameObject* first = Model(0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Name(), "Burger_A(Clone)");
    EXPECT_EQ(first->GetTransform()->LocalScale(), engine::Vector3(0.01f, 0.01f, 1.0f));

    auto upgrade = [&](int level) {
        SaveData.SetBurgerLevel(101, level);
        auto* e = framework::ReferencePool::Acquire<BurgerUpgradeEvent>();
        e->BurgerId = 101;
        Services.Event.Fire(this, e);
        Step(3);
    };
    // Level 4 still falls under the picture row for level 1. The same object is expected, not just
    // the same name, so rebuilding an unchanged model would fail.
    upgrade(4);
    EXPECT_EQ(Model(0), first);
    upgrade(5);
    // Level 5 reaches row 1015. Model returns null for two children, so this also proves that the
    // old model is gone.
    ASSERT_NE(Model(0), nullptr);
    EXPECT_EQ(Model(0)->Name(), "Burger_B(Clone)");
}

TEST_F(GameBackgroundBoardsTest, TheInterstitialGateWaitsForTheLevelAndTheInterval) {
    struct Case {
        const char* Name;
        int PlayerLevel;
        bool NoAds;
        double SecondsAfterShow;
        bool IsLevelup;
        int Flag;
        const char* Source;  // null: no interstitial
    };
    // The first three cases pin both limits from either side: level 3 against 4, and 59 seconds
    // against 61. A level-up passes after one second, but bought no-ads stops even a level-up at
    // level 9.
    const Case cases[] = {
        {"at the advertisement level", 3, false, 61, false, 2, nullptr},
        {"within the interval", 4, false, 59, false, 2, nullptr},
        {"after the interval", 4, false, 61, false, 2, "sceneUpgrade"},
        {"burger dialog closed", 4, false, 61, false, 1, "burgerLevelup"},
        {"level-up ignores the interval", 4, false, 1, true, 0, "levelup"},
        {"no-ads bought", 9, true, 61, true, 0, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        SaveData.SetPlayerLevel(c.PlayerLevel);
        SaveData.SetNoAdFlag(c.NoAds);
        // Showing the scene restarts the interval: the second case expects a refusal although
        // about 61 + 59 = 120 seconds have gone by without an advertisement.
        GameBackground& scene = ShowScene();
        StepSeconds(c.SecondsAfterShow);
        const engine::DateTime before = Global::IntAdShowTime();
        scene.ShowInterstitialAd(c.IsLevelup, c.Flag);
        EXPECT_EQ(HostCallCount("ShowInterstitialAD"), c.Source ? 1 : 0);
        if (c.Source) {
            EXPECT_EQ(Analytics("active_interstitial"),
                      (std::vector<std::string>{std::string(R"({"source":")") + c.Source + "\"}"}));
            // An exact comparison works because no frame is stepped between the call and this
            // line. A refused request must leave the old time alone, or it would put off the next
            // advertisement.
            EXPECT_EQ(Global::IntAdShowTime(), engine::Clock::Now());
        } else {
            EXPECT_EQ(Global::IntAdShowTime(), before);
        }
        Entities.HideEntity(kBackgroundId);
        Step();
    }
}

TEST_F(GameBackgroundBoardsTest, SceneTouchEffectsArePooledAndGrowOnlyWhileAllPlay) {
    GameBackground& scene = ShowScene();
    auto touch = [&](engine::Vector2 pos) {
        // No touched object is passed, which makes this a touch on the scene itself and puts the
        // effect among the world's roots.
        scene.ShowTouchEffect(pos, nullptr);
        Step();
        return RootsNamed(CloneName(ScenePaths::TouchSceneEffect));
    };
    const auto first = touch({540, 960});
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0]->GetTransform()->Position(), engine::Vector3(0, 0, 0));
    EXPECT_TRUE(first[0]->GetComponent<engine::ParticleSystem>()->IsPlaying());
    // The first effect is one frame old and still playing, so the second touch needs another
    // object.
    EXPECT_EQ(touch({640, 1060}).size(), 2u);

    StepSeconds(2);  // both have played out
    const auto reused = touch({740, 760});
    ASSERT_EQ(reused.size(), 2u);
    // Screen point (540, 960) maps to the world origin. From there (740, 760) is 200 pixels right
    // and 200 down, and at 100 pixels a unit that gives (2, -2).
    EXPECT_EQ(reused[0]->GetTransform()->Position(), engine::Vector3(2, -2, 0));
    EXPECT_TRUE(reused[0]->GetComponent<engine::ParticleSystem>()->IsPlaying());
    EXPECT_FALSE(reused[1]->GetComponent<engine::ParticleSystem>()->IsPlaying());
}

TEST_F(GameBackgroundBoardsTest, TouchesOnADialogPlayTheirEffectInsideIt) {
    GameBackground& scene = ShowScene();
    engine::GameObject* dialog = engine::GameObject::Create("Dialog");
    dialog->AddComponent<framework::UIFormLogic>();
    engine::GameObject* frame = engine::GameObject::Create("Frame", dialog->GetTransform());
    engine::GameObject* button = engine::GameObject::Create("Button", frame->GetTransform());
    // The search climbs from the button through the frame to the object with the form logic.
    // Started at the dialog itself it gives null, so the starting object does not count.
    EXPECT_EQ(scene.GetRootUIForm(button), dialog);
    EXPECT_EQ(scene.GetRootUIForm(dialog), nullptr);

    scene.ShowTouchEffect({300, 400}, button);
    Step();
    engine::Transform* effect = dialog->GetTransform()->Find(CloneName(ScenePaths::TouchEffect));
    ASSERT_NE(effect, nullptr);
    // Inside a dialog the touch position is used as it is, without the conversion to world units
    // that scene touches get.
    EXPECT_EQ(effect->Position(), engine::Vector3(300, 400, 0));
    EXPECT_TRUE(RootsNamed(CloneName(ScenePaths::TouchSceneEffect)).empty());
}

TEST_F(GameBackgroundBoardsTest, BurgerOutEffectsPlayAtTheServedPlate) {
    GameBackground& scene = ShowScene();
    engine::GameObject* plateObject = engine::GameObject::Create("Plate");
    plateObject->GetTransform()->SetPosition({1, 2, 0});
    auto* plate = plateObject->AddComponent<Plate>();
    scene.ShowBurgerOutEffect(plate);
    Step();
    auto effects = RootsNamed(CloneName(ScenePaths::BurgerOutEffect));
    ASSERT_EQ(effects.size(), 1u);
    EXPECT_EQ(effects[0]->GetTransform()->Position(), engine::Vector3(1, 2, 0));

    // Only one frame after the first effect began, a second call still leaves one object, moved to
    // the plate's new place. Unlike scene touches, this effect is restarted and not multiplied.
    plateObject->GetTransform()->SetPosition({3, 4, 0});
    scene.ShowBurgerOutEffect(plate);
    Step();
    effects = RootsNamed(CloneName(ScenePaths::BurgerOutEffect));
    ASSERT_EQ(effects.size(), 1u);
    EXPECT_EQ(effects[0]->GetTransform()->Position(), engine::Vector3(3, 4, 0));
}

TEST_F(GameBackgroundBoardsTest, AStatusBeyondTheStationsIsRefused) {
    GameBackground& scene = ShowScene();
    // 6 is the first index past the stations 0 to 5, and -1 lies just below them, so both ends of
    // the range check are covered.
    for (int index : {6, -1}) {
        try {
            scene.UpdateWorkstationStatus(index, WorkstationStatus::Unlocked);
            // Reached only when the call did not throw. The explicit try is used because the
            // message is compared as well as the exception type.
            ADD_FAILURE() << index;
        } catch (const std::out_of_range& e) {
            EXPECT_STREQ(e.what(), "Invalid workstation index");
        }
    }
}

}  // namespace
}  // namespace Quillory::testing
