// The restaurant scene's customers: the spawn rhythm, the room rule, the seats, the VIP customer at seat 3
// (one at a time, a second one waits for the seat), and the lookups that find nobody.
#include "game/restaurant/game_background.h"

#include <set>
#include <vector>

#include <gtest/gtest.h>

#include "game/restaurant/scene_paths.h"
#include "tests/game/restaurant/game_background_fixture.h"

namespace Quillory::testing {
namespace {

Customer* SeatedCustomer(const GameBackground& scene, int seat) {
    const auto it = scene.Persons().find(seat);
    return it == scene.Persons().end() ? nullptr : dynamic_cast<Customer*>(it->second.Get());
}

TEST_F(GameBackgroundTest, TheFirstCustomerComesAtOnceTheNextEverySixtyOverTheRatioSeconds) {
    Unlock(1, 1);
    GameBackground& scene = ShowScene();
    EXPECT_EQ(ShownCount<Customer>(), 1);
    // A customer wants one burger from every unlocked station.
    StepUntilSeated(scene, 1);
    EXPECT_EQ(scene.Persons().begin()->second->WantBurgerCount(), 2);

    // Customer ratio 5: every 12 seconds, also after the routine has renewed itself.
    StepSeconds(11.5);
    EXPECT_EQ(ShownCount<Customer>(), 1);
    for (int expected = 2; expected <= 6; ++expected) {
        StepSeconds(1);
        EXPECT_EQ(ShownCount<Customer>(), expected);
        StepSeconds(11);
        EXPECT_EQ(ShownCount<Customer>(), expected);
    }
    // All six common seats are taken: later spawn ticks bring nobody.
    StepSeconds(40);
    EXPECT_EQ(ShownCount<Customer>(), 6);
    EXPECT_EQ(scene.Persons().count(ScenePaths::VipSeat), 0u);
}

TEST_F(GameBackgroundTest, AVipAtSeatThreeDoesNotTakeOneOfTheCommonPlaces) {
    SaveData.SetCurrentLevel(2);
    GameBackground& vipScene = ShowScene(3);
    vipScene.ShowVipCustomer();
    StepSeconds(60);
    EXPECT_EQ(vipScene.Persons().size(), 4u);
    ASSERT_NE(SeatedCustomer(vipScene, ScenePaths::VipSeat), nullptr);
    EXPECT_TRUE(SeatedCustomer(vipScene, ScenePaths::VipSeat)->IsVip());
    EXPECT_TRUE(vipScene.NoRoomForCommonCustomer());
    HideScene();

    SaveData.SetCurrentLevel(1);
    GameBackground& scene = ShowScene();
    StepSeconds(60);
    EXPECT_EQ(scene.Persons().size(), 3u);
    EXPECT_TRUE(scene.NoRoomForCommonCustomer());
}

TEST_F(GameBackgroundTest, CommonCustomersTakeTheFreeCommonSeatsAndNoMore) {
    GameBackground& scene = ShowScene();
    StepUntilSeated(scene, 1);
    for (std::size_t count = 2; count <= 6; ++count) {
        scene.ShowCustomer(nullptr);
        StepUntilSeated(scene, count);
    }
    std::set<int> seats;
    for (const auto& [seat, person] : scene.Persons()) seats.insert(seat);
    EXPECT_EQ(seats, (std::set<int>{0, 1, 2, 4, 5, 6}));

    scene.ShowCustomer(nullptr);
    Step(3);
    EXPECT_TRUE(Log().Contains("No free seat for a customer."));
    EXPECT_EQ(ShownCount<Customer>(), 6);
}

TEST_F(GameBackgroundTest, AVipCustomerWantsItsBurgersFromEveryStationAndASecondWaitsForTheSeat) {
    SaveData.SetCurrentLevel(2);
    Unlock(1, 2);
    GameBackground& scene = ShowScene();
    scene.ShowVipCustomer();
    StepUntilSeated(scene, 2);
    Customer* first = SeatedCustomer(scene, ScenePaths::VipSeat);
    ASSERT_NE(first, nullptr);
    const int firstId = first->Id();
    EXPECT_TRUE(first->IsVip());
    EXPECT_EQ(Entities.GetEntity(first->Id())->EntityAssetName(), "Assets/Game/Entities/VipCustomer1.prefab");
    // Two unlocked stations, two burgers each (the row's count at VIP level 1).
    EXPECT_EQ(first->WantBurgerCount(), 4);
    EXPECT_TRUE(SaveData.VipShown(2));
    EXPECT_FLOAT_EQ(Vertical()->VipSpeed, 6.0f);

    // A second VIP while seat 3 is taken: nobody else comes to seat 3 now.
    scene.ShowVipCustomer();
    Step(5);
    EXPECT_EQ(ShownCount<Customer>(), 2);
    SaveData.SetVipLevel(2);
    scene.UpdateVipBurgerCnt();
    EXPECT_EQ(Station(0)->VipLevelupBurgerCnt, 3);

    for (int i = 0; i < 4; ++i) Deliver(ShowPlate(ScenePaths::VipSeat, 201), PlateTarget::VerticalTop);
    EXPECT_EQ(FiredCount("CheckOut 201"), 4);
    EXPECT_EQ(FiredCount("CustomerLeave"), 1);
    // The first VIP walks out; then the waiting one comes, wanting the bought level's count.
    StepUntilSeated(scene, 2);
    Customer* second = SeatedCustomer(scene, ScenePaths::VipSeat);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second->Id(), firstId);
    EXPECT_EQ(second->WantBurgerCount(), 6);
    EXPECT_FLOAT_EQ(Vertical()->VipSpeed, 6.0f);
    EXPECT_EQ(ShownCount<Customer>(), 2);
}

TEST_F(GameBackgroundTest, AVipCustomerWithoutACandidateRowIsNotShown) {
    GameBackground& scene = ShowScene();
    scene.ShowVipCustomer();
    Step(3);
    EXPECT_TRUE(Log().Contains("No VIP customer can come in scene '1'."));
    EXPECT_EQ(scene.Persons().count(ScenePaths::VipSeat), 0u);
}

// Challenge customers come one to two seconds apart, each with a demand of the current boss, and no more
// than the boss's SubRoleCount.
TEST_F(GameBackgroundTest, AChallengeSendsAtMostItsCountOfChallengeCustomers) {
    LoadTable<DRChallenge>("Challenge", {"1\t1001\tUI\t1\tFalse\t431\t2\t1,3\t1,7180\t60\t\t\t\t\t"});
    LoadTable<DRChallengeTask>("ChallengeTask", {"1\t1\t1\t101\t3\t10"});
    Global::SetInChallenge(true);
    GameBackground& scene = ShowScene();
    EXPECT_EQ(ShownCount<Customer>(), 0);
    StepSeconds(30);
    const std::vector<Customer*> customers = ShownLogics<Customer>();
    ASSERT_EQ(customers.size(), 2u);
    for (Customer* customer : customers) {
        ASSERT_NE(customer->GetChallengeTask(), nullptr);
        EXPECT_EQ(customer->GetChallengeTask()->Id(), 1);
        EXPECT_EQ(Global::TaskProductCnt().count(customer), 1u);
    }
    EXPECT_EQ(Global::ChallengeCommonUserCnt(), 2);
    EXPECT_EQ(scene.Persons().size(), 2u);
}

}  // namespace
}  // namespace Quillory::testing
