// The restaurant scene's binding and lifecycle: the components it gives the scene objects, the events and
// routines of a show, what a hide leaves behind, the earning boost across shows, and the registration of the
// restaurant types.
#include "game/restaurant/game_background.h"

#include <stdexcept>
#include <string>
#include <typeindex>

#include <gtest/gtest.h>

#include "engine/type_registry.h"
#include "game/restaurant/animation_play.h"
#include "game/restaurant/click_detector.h"
#include "game/restaurant/restaurant_registration.h"
#include "game/restaurant/scene_paths.h"
#include "game/restaurant/way_path.h"
#include "tests/game/restaurant/game_background_fixture.h"

namespace Quillory::testing {
namespace {

// Checks what a scene sets up when it is shown and what it takes down when it is hidden. All but
// the last test show the scene through the fixture, move time on with its step helpers, then read
// the bound components, the fired events and the calls recorded by the host. The scene object
// outlives a hide, so several tests hide and show it again to tell state kept per run from state
// reset per show. Static values such as the coin multiplier and the dialog flag are set to a wrong
// value first, so that a pass proves the show wrote them. The last test needs no scene and only
// looks types up by name.
TEST_F(GameBackgroundTest, ShowBindsTheConveyorsAndStationsOfTheScene) {
    GameBackground& scene = ShowScene();

    EXPECT_EQ(Vertical()->Direction(), ConveyorDirection::DownToUp);
    EXPECT_EQ(TopLeft()->Direction(), ConveyorDirection::RightToLeft);
    EXPECT_EQ(TopRight()->Direction(), ConveyorDirection::LeftToRight);
    // Left lines run towards the middle, right lines away from it; station by station.
    const struct {
        ConveyorDirection Direction;
        float Speed;
    } lines[] = {{ConveyorDirection::LeftToRight, 0.6f},  {ConveyorDirection::RightToLeft, 0.5f},
                 {ConveyorDirection::LeftToRight, 0.55f}, {ConveyorDirection::RightToLeft, 0.56f},
                 {ConveyorDirection::LeftToRight, 0.57f}, {ConveyorDirection::RightToLeft, 0.48f}};
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(ScenePaths::StationParents[i]);
        LineConveyor* line = Line(i);
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(line->Direction(), lines[i].Direction);
        EXPECT_FLOAT_EQ(line->Speed(), lines[i].Speed);
        // Every line's tap area uses the size of the first work table.
        EXPECT_FLOAT_EQ(line->WorkStationWidth(), 1.2f);
        EXPECT_FLOAT_EQ(line->WorkStationHeight(), 0.8f);
    }
    // Station i makes the i-th station burger by ascending id, whatever the table order.
    for (int i = 0; i < 6; ++i) {
        ASSERT_EQ(scene.GetWorkStation(i), Station(i));
        ASSERT_NE(Station(i)->Burger, nullptr);
        EXPECT_EQ(Station(i)->Burger->Id(), 101 + i);
    }
    // Both ends of the index range are checked: with six stations, 0 to 5 are valid, and 6 and -1
    // must throw rather than return null.
    EXPECT_THROW(scene.GetWorkStation(6), std::out_of_range);
    EXPECT_THROW(scene.GetWorkStation(-1), std::out_of_range);
    // The three main conveyors and the six station lines are counted together: 3 + 6 = 9.
    EXPECT_EQ(scene.ConveyorCount(), 9);
    EXPECT_EQ(FiredCount("BackgroundReady"), 1);
}

// StartGame is called twice in one show and once more after a hide and a new show. One event for
// three calls means the guard must survive a hide; resetting it on every show would give 2.
TEST_F(GameBackgroundTest, TheEnterGameEventIsSentOncePerRun) {
    GameBackground& scene = ShowScene();
    scene.StartGame();
    scene.StartGame();
    HideScene();
    ShowScene().StartGame();
    EXPECT_EQ(AnalyticsCount(MobileSDKComponent::kEvent_EnterGame), 1);
}

TEST_F(GameBackgroundTest, ThePlayTimeEventComesEverySixtySecondsAfterTheShow) {
    SaveData.SetCoinCount(BigInteger(1234));
    ShowScene();
    // The checks sit on either side of the period: none at 59 seconds, one at 61, two at 121.
    StepSeconds(59);
    EXPECT_EQ(AnalyticsCount(MobileSDKComponent::kEvent_PlayTime), 0);
    StepSeconds(2);
    ASSERT_EQ(AnalyticsCount(MobileSDKComponent::kEvent_PlayTime), 1);
    StepSeconds(60);
    EXPECT_EQ(AnalyticsCount(MobileSDKComponent::kEvent_PlayTime), 2);
    // This reads the most recent host call, so the play-time event has to be the last one made.
    // Its second argument carries the coin count set at the start.
    EXPECT_NE(Host.Calls().back().Arguments.at(1).find("1234"), std::string::npos);
}

TEST_F(GameBackgroundTest, EveryShowResetsTheBurgerDialogFlagAndTheInterstitialClock) {
    Global::SetBurgerFormOpened(true);
    // The clock is read before and after the show, because the exact moment of the reset is
    // unknown. The stored time has to fall between the two readings.
    const engine::DateTime before = engine::Clock::Now();
    ShowScene();
    EXPECT_FALSE(Global::BurgerFormOpened());
    EXPECT_GE(Global::IntAdShowTime(), before);
    EXPECT_LE(Global::IntAdShowTime(), engine::Clock::Now());
}

TEST_F(GameBackgroundTest, AfterAHideNoHandlerOrRoutineOfTheSceneRuns) {
    GameBackground& scene = ShowScene();
    // Waiting for a seated customer makes sure that the routines and handlers have really been
    // running before the hide; otherwise the zero counts below would prove little.
    StepUntilSeated(scene, 1);
    HideScene();

    for (const std::string& path :
         {std::string(ScenePaths::VerticalConveyor), ScenePaths::StationPath(0, ScenePaths::LineBelt)}) {
        EXPECT_EQ(Object(path)->GetComponent<MainConveyor>(), nullptr) << path;
        EXPECT_EQ(Object(path)->GetComponent<LineConveyor>(), nullptr) << path;
    }
    for (int i = 0; i < 6; ++i) EXPECT_EQ(Station(i), nullptr) << i;
    EXPECT_EQ(ShownCount<Customer>(), 0);

    // Calls and events from the show itself are dropped here, so that the counts below cover only
    // the time after the hide.
    Host.ClearCalls();
    Fired.clear();
    // Customers would come every 12 seconds and the play-time event every 60.
    StepSeconds(130);
    EXPECT_EQ(ShownCount<Customer>(), 0);
    EXPECT_EQ(AnalyticsCount(MobileSDKComponent::kEvent_PlayTime), 0);
    EXPECT_TRUE(scene.Persons().empty());
    // Looks up the very handler pair of object and method. A subscription left behind would let an
    // event call into a scene that is hidden.
    EXPECT_EQ(Services.Event.Check(CustomerReadyEvent::EventId(), {&scene, &GameBackground::OnCustomerReady}), false);
    EXPECT_EQ(Services.Event.Check(PlateGotTargetEvent::EventId(), {&scene, &GameBackground::OnPlateGotTarget}), false);
}

TEST_F(GameBackgroundTest, ShowingTheSceneAgainLeavesNoPartOrFlagOfTheLastShow) {
    ShowScene();
    HideScene();
    // The flag and the part are shown while the scene is hidden, standing in for leftovers of the
    // last show. Material 10301 is an ordinary filling part.
    auto flag = std::make_shared<FlagData>(EntityExtension::GenerateSerialId(&Entities), 13, 0);
    EntityExtension::ShowFlag(Entities, flag);
    auto part = std::make_shared<HamburgResourceDataBase>(EntityExtension::GenerateSerialId(&Entities), 10301, 0);
    EntityExtension::ShowHamburgResource(Entities, part);
    Step(2);
    // Guards the test: the zero counts after the next show mean something only if both entities
    // were really there before it.
    ASSERT_EQ(ShownCount<Flag>(), 1);
    ASSERT_EQ(ShownCount<HamBurgResourceBase>(), 1);

    ShowScene();
    EXPECT_EQ(ShownCount<Flag>(), 0);
    EXPECT_EQ(ShownCount<HamBurgResourceBase>(), 0);
}

// Every show starts the coins at the plain multiplier, a running bought boost or not: the main screen sets
// the boost's multiple again when it hears that the scene is ready.
TEST_F(GameBackgroundTest, EveryShowSetsThePlainCoinMultiplier) {
    SaveData.SetEarningData(1);
    for (int show = 0; show < 2; ++show) {
        // The multiplier is set to 3 again in each round, so the second show cannot pass on the 1
        // left by the first.
        BurgerUtility::SetCoinTimes(3);
        ShowScene();
        EXPECT_EQ(BurgerUtility::CoinTimes(), 1) << "show " << show;
        HideScene();
    }
}

// Checks that a name leads to exactly the type T, not merely to some entry. A failed ASSERT
// returns from this helper only, so the caller goes on to check the remaining names.
template <class T>
void ExpectRegistered(const char* name) {
    const auto* entry = engine::ComponentRegistry::Instance().Find(name);
    ASSERT_NE(entry, nullptr) << name;
    EXPECT_EQ(entry->type, std::type_index(typeid(T))) << name;
}

TEST(RestaurantRegistrationTest, EveryRestaurantTypeIsCreatedByItsName) {
    RegisterRestaurantTypes();
    ExpectRegistered<GameBackground>("Quillory.GameBackground");
    ExpectRegistered<Plate>("Quillory.Plate");
    ExpectRegistered<Flag>("Quillory.Flag");
    ExpectRegistered<HamBurgResourceBase>("Quillory.HamBurgResourceBase");
    ExpectRegistered<HamburgTop>("Quillory.HamburgTop");
    ExpectRegistered<HamburgBottom>("Quillory.HamburgBottom");
    ExpectRegistered<Customer>("Quillory.Customer");
    ExpectRegistered<LineConveyor>("Quillory.LineConveyor");
    ExpectRegistered<MainConveyor>("Quillory.MainConveyor");
    ExpectRegistered<WorkStation>("Quillory.WorkStation");
    ExpectRegistered<WayPath>("Quillory.WayPath");
    // The names are plain strings matched as a whole: this one has no namespace prefix, and the
    // next one uses a different prefix from the rest.
    ExpectRegistered<ClickDetector>("ClickDetector");
    ExpectRegistered<Hamburg::AnimationPlay>("Hamburg.AnimationPlay");
}

}  // namespace
}  // namespace Quillory::testing
