// The restaurant scene's production: the parts a station's burger sends to its line, the order in which
// finished plates go onto the vertical conveyor, the routes of plates at the top and at the seats, the
// super-burger run (also in a scene without a super burger) and the chef following its line.
#include "game/restaurant/game_background.h"

#include <vector>

#include <gtest/gtest.h>

#include "game/restaurant/scene_paths.h"
#include "tests/game/restaurant/game_background_fixture.h"

namespace Quillory::testing {
namespace {

// Materials of the station burgers unlock at levels 0, 1, 5 and 0.
TEST_F(GameBackgroundTest, AStationBurgerSendsThePartsOfItsLevel) {
    const struct {
        int Level;
        int Parts;
    } cases[] = {{1, 3}, {5, 4}};
    for (const auto& c : cases) {
        SaveData.SetBurgerLevel(101, c.Level);
        GameBackground& scene = ShowScene();
        StepUntilSeated(scene, 1);
        ASSERT_NE(StepUntilNewPlate(0, 0), nullptr);
        Step(5);
        EXPECT_EQ(Station(0)->GetCurPlate()->Burger()->Id(), 101);
        EXPECT_EQ(ShownCount<HamBurgResourceBase>(), c.Parts) << "level " << c.Level;
        HideScene();
    }
}

TEST_F(GameBackgroundTest, FinishedPlatesGoUpInTheOrderTheirStationsReported) {
    Unlock(1, 1);
    GameBackground& scene = ShowScene();
    StepUntilSeated(scene, 1);
    Plate* first = StepUntilNewPlate(1, 0);
    Plate* second = StepUntilNewPlate(0, 0);
    ASSERT_TRUE(first && second);

    // Both stations sit on one line: the conveyor takes the first plate and keeps its spacing to the second.
    const WantQueueEvent done;
    scene.OnWantQueue(Station(1), done);
    scene.OnWantQueue(Station(0), done);
    Step();
    ASSERT_EQ(Vertical()->Plates().size(), 1u);
    EXPECT_EQ(Vertical()->Plates()[0].Get(), first);
    EXPECT_FALSE(Station(1)->BurgerMaking());
    EXPECT_TRUE(Station(0)->BurgerMaking());

    for (int i = 0; i < 150 && Station(0)->BurgerMaking(); ++i) Step();
    EXPECT_FALSE(Station(0)->BurgerMaking());
    ASSERT_EQ(Vertical()->Plates().size(), 2u);
    EXPECT_EQ(Vertical()->Plates()[1].Get(), second);
}

TEST_F(GameBackgroundTest, APlateAtTheTopTurnsTowardsItsSeat) {
    ShowScene();
    Plate* left = ShowPlate(2, 101);
    Plate* right = ShowPlate(4, 101);
    Plate* vip = ShowPlate(ScenePaths::VipSeat, 101);
    Deliver(left, PlateTarget::VerticalTop);
    Deliver(right, PlateTarget::VerticalTop);
    // Seat 3 is empty: the plate is dropped without a checkout.
    Deliver(vip, PlateTarget::VerticalTop);
    ASSERT_EQ(TopLeft()->Plates().size(), 1u);
    EXPECT_EQ(TopLeft()->Plates()[0].Get(), left);
    ASSERT_EQ(TopRight()->Plates().size(), 1u);
    EXPECT_EQ(TopRight()->Plates()[0].Get(), right);
    EXPECT_FALSE(vip->Available());
    EXPECT_EQ(FiredCount("CheckOut 101"), 0);
}

TEST_F(GameBackgroundTest, AServedCustomerLeavesAndFreesItsSeatAtOnce) {
    GameBackground& scene = ShowScene();
    StepUntilSeated(scene, 1);
    const int seat = scene.Persons().begin()->first;
    Plate* plate = ShowPlate(seat, 101);
    Deliver(plate, PlateTarget::Seat);
    EXPECT_EQ(FiredCount("CheckOut 101"), 1);
    EXPECT_EQ(FiredCount("CustomerLeave"), 1);
    EXPECT_TRUE(scene.Persons().empty());
    EXPECT_FALSE(plate->Available());
    // Nobody sits there now: the next plate for the seat pays nothing.
    Deliver(ShowPlate(seat, 101), PlateTarget::Seat);
    EXPECT_EQ(FiredCount("CheckOut 101"), 1);
}

TEST_F(GameBackgroundTest, ASuperBurgerRunEndsWithItsLastDelivery) {
    Unlock(1, 1);
    Unlock(2, 1);
    GameBackground& scene = ShowScene();
    scene.ShowAdvanceBurger();
    EXPECT_FLOAT_EQ(Vertical()->VipSpeed, 5.0f);
    // Three customers, each wanting one burger of each of the three stations.
    StepSeconds(25);
    StepUntilSeated(scene, 3);

    std::vector<int> plateIds(6, 0);
    int delivered = 0;
    for (int round = 0; round < 3; ++round) {
        for (int station : {0, 1, 2}) {
            Plate* plate = StepUntilNewPlate(station, plateIds[station]);
            ASSERT_NE(plate, nullptr);
            // Each station makes three super burgers in a row.
            EXPECT_EQ(plate->Burger()->Id(), SuperBurgerId) << "station " << station << " round " << round;
            plateIds[station] = plate->Id();
            EXPECT_FLOAT_EQ(TopLeft()->VipSpeed, 5.0f) << delivered << " delivered";
            Deliver(plate, PlateTarget::Seat);
            ++delivered;
            Station(station)->BurgerOut();
        }
    }
    EXPECT_EQ(FiredCount("CheckOut 190"), 9);
    for (MainConveyor* conveyor : {Vertical(), TopLeft(), TopRight()}) EXPECT_FLOAT_EQ(conveyor->VipSpeed, 1.0f);
    EXPECT_TRUE(SaveData.AdvBurgerShown(SuperBurgerId));

    // After the run a station makes its own burger again.
    StepSeconds(13);
    StepUntilSeated(scene, 1);
    Plate* plate = StepUntilNewPlate(0, plateIds[0]);
    ASSERT_NE(plate, nullptr);
    EXPECT_EQ(plate->Burger()->Id(), 101);
}

// A scene without a super burger: the run's burgers are the stations' own, and the run still ends.
TEST_F(GameBackgroundTest, ASuperBurgerRunWithoutASuperBurgerStillEnds) {
    SaveData.SetCurrentLevel(2);
    GameBackground& scene = ShowScene();
    scene.ShowAdvanceBurger();
    EXPECT_TRUE(Log().Contains("Scene '2' has no super burger"));
    StepSeconds(25);
    StepUntilSeated(scene, 3);

    int plateId = 0;
    for (int delivered = 0; delivered < 3; ++delivered) {
        EXPECT_FLOAT_EQ(Vertical()->VipSpeed, 5.0f) << delivered << " delivered";
        Plate* plate = StepUntilNewPlate(0, plateId);
        ASSERT_NE(plate, nullptr);
        EXPECT_EQ(plate->Burger()->Id(), 201);
        plateId = plate->Id();
        Deliver(plate, PlateTarget::Seat);
        Station(0)->BurgerOut();
    }
    EXPECT_EQ(FiredCount("CheckOut 201"), 3);
    for (MainConveyor* conveyor : {Vertical(), TopLeft(), TopRight()}) EXPECT_FLOAT_EQ(conveyor->VipSpeed, 1.0f);
}

TEST_F(GameBackgroundTest, TheChefHurriesWhileItsLineHurriesWithParts) {
    GameBackground& scene = ShowScene();
    StepUntilSeated(scene, 1);
    ASSERT_NE(StepUntilNewPlate(0, 0), nullptr);
    StepSeconds(2);
    LineConveyor* line = Line(0);
    ASSERT_EQ(line->MakingFlag(), LineState::Working);
    EXPECT_FALSE(Station(0)->PlayingHurry());

    line->SpeedUp(false);
    Step(2);
    ASSERT_EQ(line->MakingFlag(), LineState::Hurrying);
    EXPECT_TRUE(Station(0)->PlayingHurry());
}

}  // namespace
}  // namespace Quillory::testing
