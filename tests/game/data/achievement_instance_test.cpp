// The achievement system: records kept across runs and rebuilt when lost, levels reached by counts and by
// the one-time rules, claims, the pass-all achievement, the old-player back-fill, the event handlers and the
// type tables the other parts index.
#include "game/data/achievement_instance.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "framework/event_pool.h"
#include "framework/log.h"
#include "framework/reference_pool.h"
#include "game/core/game_events.h"
#include "game/core/pair.h"
#include "game/data/dr_acheive.h"
#include "game/data/dr_burger.h"
#include "game/data/dr_customer.h"
#include "game/data/dr_scene.h"
#include "game/data/dr_upgrades.h"
#include "game/data/guide_events.h"
#include "game/data/scene_item_event.h"
#include "game/data/table_lookup.h"
#include "tests/game/data/save_data_fixture.h"

namespace Quillory {
namespace {

using Type = AchievementType;

// A row of the table "Acheive" for the row id (tab digit and two-digit index).
std::string AcheiveRow(int id, const std::string& targets, int targetType = 1, int enabled = 1) {
    // Tab and index come out of the id: 206 gives tab 2 and index 6, 323 gives tab 3 and index 23.
    // The targets fill a single cell, so a list such as "10,100,1000" stays together, while
    // targetType and enabled have cells of their own.
    return fmt::format("{0}\t{1}\t{2}\t1\ttrophy\tdesc\ticon\tdone\t{3}\t{4}\t2\t5\t{5}", id, id / 100, id % 100,
                       targets, targetType, enabled);
}
std::string SceneRow(int id) { return fmt::format("{}\t0\t0\tp\tf\t1\tn\t0\t1\t0\t0\t0\tb\t#fff\t#fff", id); }
std::string BurgerRow(int id, int scene, int isAdv) {
    return fmt::format("{}\t0\t{}\tB\t1\t10\t1\t1.5\t10\t10\t{}", id, scene, isAdv);
}
std::string UpgradeRow(int id, int scene, int level) {
    return fmt::format("{}\t{}\t{}\t100\t1\t1\t0.1", id, scene, level);
}

class AchievementTest : public testing::SaveDataTest {
protected:
    void SetUp() override {
        SaveDataTest::SetUp();
        GameEntry::Event()->Subscribe(AchievementSystemEvent::EventId(), {this, &AchievementTest::OnAchievement});
    }

    static AchievementInstance& Achievements() { return AchievementInstance::Instance(); }
    static std::string Key(Type type) { return std::string(*AchievementTypeName(type)); }
    // GetAchievement gives a null pointer for Type::None, and Count and Claimed follow it
    // unchecked, so they take real types only.
    static std::string Count(Type type) { return Achievements().GetAchievement(type)->val; }
    static int Claimed(Type type) { return Achievements().GetAchievement(type)->level; }
    std::optional<std::string> Saved(Type type) { return Store().GetString(Key(type)); }
    void Add(Type type, int count) { Achievements()._AddAchievementCount(type, count); }
    // One call of UpdateAchievement claims one level, so a type that has reached level 2 needs
    // two. ASSERT_TRUE leaves only this helper at the first refused claim; the calling test runs
    // on, with the type and the number of the claim in the failure text.
    void Claim(Type type, int times) {
        for (int i = 0; i < times; ++i) ASSERT_TRUE(Achievements().UpdateAchievement(type)) << Key(type) << " " << i;
    }
    template <class Record>
    void Fire(Record* record) {
        // The tests look at the counters straight after firing, so the pool has to dispatch before
        // this helper returns.
        GameEntry::Event()->Fire(this, record);
        Dispatch();
    }
    void Dispatch() { GameEntry::Event()->Update(0, 0); }

    // The achievement events seen since the last call, as "refresh <type>" or "new <type>".
    std::vector<std::string> Notices() {
        Dispatch();
        // Hands over the list and leaves an empty one behind. A call whose result is ignored thus
        // drops what earlier steps caused, and the exact comparisons after it depend on that.
        return std::exchange(m_Notices, {});
    }

private:
    void OnAchievement(void*, const framework::GameEventArgs& e) {
        const auto& event = static_cast<const AchievementSystemEvent&>(e);
        // The payload is cast only once the kind is known: other kinds carry a LeavingCustomer, a
        // Pair or nothing, and std::any_cast would throw std::bad_any_cast on them.
        if (event.Type == AchievementEventType::RefreshAchievement)
            m_Notices.push_back("refresh " + Key(std::any_cast<Type>(event.Data)));
        if (event.Type == AchievementEventType::NewAchievementLevel)
            m_Notices.push_back("new " + Key(std::any_cast<Type>(event.Data)));
    }
    std::vector<std::string> m_Notices;
};

TEST_F(AchievementTest, AFirstStartAtLevelZeroSavesEveryRecord) {
    Achievements().Start();
    // The enum numbers run from 1 to kAchievementTypeCount and are also the ids in the saved text,
    // so the loop variable serves as both. Even a new player starts with 1 for the passed levels
    // and the unlocked work stations; the other counters start at 0.
    for (int value = 1; value <= kAchievementTypeCount; ++value) {
        const auto type = static_cast<Type>(value);
        const bool counted = type == Type::TotalPassLevelCount || type == Type::TotalUnlockWorkStationCount;
        EXPECT_EQ(Saved(type), fmt::format(R"({{"id":{0},"level":0,"val":"{1}"}})", value, counted ? 1 : 0))
            << Key(type);
    }
}

TEST_F(AchievementTest, RecordsSurviveARestartWithoutASecondBackFill) {
    LoadTable<DRAcheive>("Acheive", {AcheiveRow(301, "10,100,1000")});
    Achievements().Start();
    // 150 reaches both 10 and 100. Claiming just one of the two levels gives a record with a level
    // still open, and both its count and its claimed level must come back after Reopen.
    Add(Type::TotalUseSpeedUpCount, 150);
    Claim(Type::TotalUseSpeedUpCount, 1);

    Reopen();
    framework::LogCapture log;
    Achievements().Start();
    EXPECT_EQ(Count(Type::TotalUseSpeedUpCount), "150");
    EXPECT_EQ(Claimed(Type::TotalUseSpeedUpCount), 1);
    EXPECT_EQ(Count(Type::TotalPassLevelCount), "1");
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(AchievementTest, ALostOrUnreadableRecordIsRebuiltAndLogged) {
    // Cause is a fragment of the expected warning. The cases go from a key that is gone, over text
    // that cannot be parsed, to an object with a single wrong field; 12 is the id of
    // TotalGetCoinCount. Each must end in the same zeroed record.
    const struct {
        const char* Name;
        std::optional<std::string> Text;  // none: deleted
        const char* Cause;
    } cases[] = {
        {"deleted", std::nullopt, "missing"},
        {"not JSON", "{\"id\":12,", "not JSON"},
        {"not an object", "[12,1,\"5\"]", "not a JSON object"},
        {"no counter", R"({"id":12,"level":1})", "no 'val'"},
        {"negative level", R"({"id":12,"level":-1,"val":"5"})", "'level' is out of range"},
        {"counter not a number", R"({"id":12,"level":0,"val":"5x"})", "'val' is not a decimal number"},
        {"record of another type", R"({"id":13,"level":0,"val":"5"})", "its id is 13, not 12"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // Every case begins with an empty store and a complete set of fresh records, so the damage
        // of the case before is gone. The login count of 3 is a healthy neighbour that must
        // survive the loss of the coin record.
        Store().DeleteAll();
        Reopen();
        Achievements().Start();
        Add(Type::TotalLoginDayCount, 3);
        if (c.Text)
            Store().SetString("TotalGetCoinCount", *c.Text);
        else
            Store().DeleteKey("TotalGetCoinCount");

        // The damage was done in the store, past the instance, so it takes a restart to make the
        // instance read it. The log is captured after the reopening and must hold exactly one line
        // for the one damaged record.
        Reopen();
        framework::LogCapture log;
        Achievements().Start();
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_NE(log.Lines()[0].find("WARNING"), std::string::npos);
        EXPECT_TRUE(log.Contains("'TotalGetCoinCount'"));
        EXPECT_TRUE(log.Contains(c.Cause));
        EXPECT_EQ(Saved(Type::TotalGetCoinCount), R"({"id":12,"level":0,"val":"0"})");
        EXPECT_EQ(Count(Type::TotalLoginDayCount), "3");
        EXPECT_EQ(Count(Type::TotalPassLevelCount), "1");  // no back-fill
    }
}

TEST_F(AchievementTest, LevelsFollowTheThresholdsOneClaimAtATime) {
    LoadTable<DRAcheive>("Acheive",
                         {AcheiveRow(206, "10,100,1000"), AcheiveRow(301, "10,100,1000"), AcheiveRow(201, "5", 1, 0)});
    Achievements().Start();
    Notices();
    // 150 passes 10 and 100 but not 1000. Two levels are reached at once, yet a single "new"
    // notice is sent; the two claims then send one "refresh" each, and the refused third claim
    // sends nothing.
    Add(Type::TotalLoginDayCount, 150);
    EXPECT_EQ(Notices(), std::vector<std::string>{"new TotalLoginDayCount"});
    EXPECT_TRUE(Achievements().HasNewAchievementReward());
    // The argument is a tab: row 206 lies in tab 2 and has levels to claim, while row 301 in tab 3
    // has counted nothing.
    EXPECT_TRUE(Achievements().CheckAchievementTypeHasLevelUp(2));
    EXPECT_FALSE(Achievements().CheckAchievementTypeHasLevelUp(3));
    Claim(Type::TotalLoginDayCount, 2);
    EXPECT_FALSE(Achievements().UpdateAchievement(Type::TotalLoginDayCount));
    EXPECT_EQ(Claimed(Type::TotalLoginDayCount), 2);
    EXPECT_EQ(Saved(Type::TotalLoginDayCount), R"({"id":17,"level":2,"val":"150"})");
    EXPECT_EQ(Notices(), (std::vector<std::string>{"refresh TotalLoginDayCount", "refresh TotalLoginDayCount"}));
    EXPECT_FALSE(Achievements().HasNewAchievementReward());

    // The coin counter tells the screens at every raise; its row is disabled, so no marker shows.
    Add(Type::TotalGetCoinCount, 9);
    // 9 is above the disabled row's target of 5, so the "new" notice still comes; the reward
    // marker, in contrast, takes the enabled cell into account.
    EXPECT_EQ(Notices(), (std::vector<std::string>{"refresh TotalGetCoinCount", "new TotalGetCoinCount"}));
    EXPECT_FALSE(Achievements().HasNewAchievementReward());

    // A type without a row has no reached level however high it counts.
    Add(Type::TotalRechargeCount, 1000000);
    EXPECT_FALSE(Achievements().GetAchievementHasNewLevel(Type::TotalRechargeCount));
    EXPECT_TRUE(Notices().empty());
}

TEST_F(AchievementTest, OneTimeRulesOfTheRowsWithoutThresholds) {
    LoadTable<DRAcheive>("Acheive", {AcheiveRow(322, "5", 2), AcheiveRow(302, "14", 2), AcheiveRow(208, "1", 2),
                                     AcheiveRow(307, "1", 2), AcheiveRow(101, "1", 2)});
    Achievements().Start();
    const struct {
        Type Counted;
        int Short;  // one less reaches nothing
        int Reached;
    } cases[] = {
        {Type::TotalGermanFlagClickCount, 4, 5},
        {Type::TotalPassGuideCount, 13, 14},
        {Type::TotalGetFreshCount, 0, 1},
        {Type::TotalPassScene3Count, 0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Key(c.Counted));
        // The guide counter goes to 13 and then by 14 - 13 = 1 to 14, so the edge itself is
        // tested. Where Short is 0, the first call adds 0 and the type must stay without a level.
        Add(c.Counted, c.Short);
        EXPECT_FALSE(Achievements().GetAchievementHasNewLevel(c.Counted));
        Add(c.Counted, c.Reached - c.Short);
        EXPECT_TRUE(Achievements().GetAchievementHasNewLevel(c.Counted));
    }
    // The burger count has no one-time rule.
    Add(Type::TotalBurgerCount, 100);
    EXPECT_FALSE(Achievements().GetAchievementHasNewLevel(Type::TotalBurgerCount));
}

TEST_F(AchievementTest, PassingAllAchievementsIsReachedOnceEveryOtherEnabledRowIsClaimed) {
    // Row 101 has two levels and needs both claimed. Row 207 is disabled and must not hold the
    // result back, and neither must row 323, the pass-all row itself.
    LoadTable<DRAcheive>("Acheive", {AcheiveRow(101, "1,2"), AcheiveRow(322, "5", 2), AcheiveRow(207, "1", 1, 0),
                                     AcheiveRow(323, "1", 2)});
    Achievements().Start();
    Add(Type::TotalBurgerCount, 2);
    Add(Type::TotalGermanFlagClickCount, 5);
    Claim(Type::TotalBurgerCount, 2);
    // The flag's level is reached but not yet claimed, so the pass-all count stays 0 until that
    // last claim. Claiming the pass-all level afterwards must not count a second time.
    EXPECT_EQ(Count(Type::TotalPassAllAchievementCount), "0");
    Claim(Type::TotalGermanFlagClickCount, 1);
    EXPECT_EQ(Count(Type::TotalPassAllAchievementCount), "1");
    Claim(Type::TotalPassAllAchievementCount, 1);
    EXPECT_EQ(Count(Type::TotalPassAllAchievementCount), "1");
    EXPECT_FALSE(Achievements().HasNewAchievementReward());
}

TEST_F(AchievementTest, AnOlderSaveIsBackFilledAtItsFirstStart) {
    LoadTable<DRScene>("Scene", {SceneRow(1), SceneRow(2), SceneRow(3)});
    LoadTable<DRBurger>("Burger",
                        {BurgerRow(1, 1, 1), BurgerRow(101, 1, 0), BurgerRow(102, 1, 0), BurgerRow(201, 2, 0)});
    // Scene 1 has no row after its saved levels; scene 2's speed line has one more.
    LoadTable<DRSpeedUpgrade>("SpeedUpgrade", {UpgradeRow(1, 1, 1), UpgradeRow(2, 2, 1)});
    LoadTable<DRPriceUpgrade>("PriceUpgrade", {UpgradeRow(1, 1, 1)});
    LoadTable<DRCustomerUpgrade>("CustomerUpgrade", {UpgradeRow(1, 1, 1)});
    Data->SetPlayerLevel(3);
    Data->SetLevelLockState(2, false);
    Data->SetBoolValue("WorkStationStatus1_SceneId1", true);
    Data->SetBoolValue("WorkStationStatus2_SceneId1", true);
    Data->SetBoolValue("WorkStationStatus1_SceneId3", true);  // scene 3 is locked
    Data->SetSpeedLevel(1, 1);
    Data->SetBurgerPriceLevel(1, 1);
    Data->SetCustomerUpgradeLevel(1, 1);
    Data->SetBurgerLevel(1, 50);  // a super burger
    Data->SetBurgerLevel(101, 50);
    Data->SetBurgerLevel(201, 77);
    Data->SetNewPlayerGiftFlag(true);

    Achievements().Start();
    EXPECT_EQ(Count(Type::TotalPassLevelCount), "2");
    // The two open scenes and the two stations of scene 1 make 4; the station saved for the locked
    // scene 3 is left out.
    EXPECT_EQ(Count(Type::TotalUnlockWorkStationCount), "4");
    EXPECT_EQ(Count(Type::TotalPassScene1Count), "1");
    EXPECT_EQ(Count(Type::TotalPassScene2Count), "0");
    // Burger 101 at level 50 and burger 201 at level 77 count. Burger 1 is also at 50 but is a
    // super burger, and 102 has not been raised yet.
    EXPECT_EQ(Count(Type::Total50LevelBurgerCount), "2");
    EXPECT_EQ(Count(Type::TotalGetFreshCount), "1");
    EXPECT_EQ(Saved(Type::TotalPassScene1Count), R"({"id":24,"level":0,"val":"1"})");

    // The burger recount only raises the counter.
    Data->SetBurgerLevel(102, 50);
    Achievements().HandleBurgerMaxLevelAchieve();
    EXPECT_EQ(Count(Type::Total50LevelBurgerCount), "3");
    Data->SetBurgerLevel(101, 1);
    // Only 102 and 201 are now at 50 or more, so the recount finds 2, which is less than the
    // stored 3, and the counter keeps its 3.
    Achievements().HandleBurgerMaxLevelAchieve();
    EXPECT_EQ(Count(Type::Total50LevelBurgerCount), "3");
}

TEST_F(AchievementTest, EventsRaiseTheirCounters) {
    LoadTable<DRCustomer>("Customer", {"1\tFalse\t\t1\t1\t1\t30\t\t\t1\t0", "2\tTrue\tVip\t1\t1\t6\t31\t\t\t1\t3"});
    Achievements().Start();
    const DRCustomer* common = Table<DRCustomer>()->GetDataRow(1);
    const DRCustomer* vip = Table<DRCustomer>()->GetDataRow(2);
    const auto achievement = [](AchievementEventType type, std::any data) {
        auto* record = framework::ReferencePool::Acquire<AchievementSystemEvent>();
        record->Type = type;
        record->Data = std::move(data);
        return record;
    };
    const auto sceneItem = [](SceneItemEvent::SceneItemEventType type) {
        auto* record = framework::ReferencePool::Acquire<SceneItemEvent>();
        record->EventType = type;
        return record;
    };
    Fire(achievement(AchievementEventType::OpenWorkStation, {}));
    Fire(achievement(AchievementEventType::CustomerLeave, LeavingCustomer{true, vip}));
    Fire(achievement(AchievementEventType::CustomerLeave, LeavingCustomer{false, common}));
    Fire(achievement(AchievementEventType::ClickFlag, {}));
    // The first number picks the counter and the second is what it grows by: 2 with 30 goes to the
    // X2 counter, 5 with 10 to the X5 counter. There is no counter for 3, so its 99 must change
    // nothing.
    Fire(achievement(AchievementEventType::EarningAdded, Pair<int, int>(2, 30)));
    Fire(achievement(AchievementEventType::EarningAdded, Pair<int, int>(5, 10)));
    Fire(achievement(AchievementEventType::EarningAdded, Pair<int, int>(3, 99)));
    Fire(sceneItem(SceneItemEvent::SceneItemEventType::UnlockByAd));
    Fire(sceneItem(SceneItemEvent::SceneItemEventType::SwitchScene));
    Fire(framework::ReferencePool::Acquire<GuideSystemToGameEvent>());
    // A gift bought twice counts once; a restored purchase counts again.
    Fire(framework::ReferencePool::Acquire<GiftBoughtEvent>());
    Fire(framework::ReferencePool::Acquire<GiftBoughtEvent>());
    Add(Type::TotalGetFreshCount, 1);
    // The save data reports the rises of the balances.
    Data->SetCoinCount(BigInteger(600));
    Data->SetDiamondCount(5);
    // The setters do not go through Fire, so the rises they report reach the counters only with
    // this update.
    Dispatch();

    const struct {
        Type Counted;
        const char* Expected;
    } counts[] = {
        {Type::TotalUnlockWorkStationCount, "3"},  // 1 of the new player, the station, the unlocked scene
        {Type::TotalPassVIP3Count, "1"},          {Type::TotalGermanFlagClickCount, "1"},
        {Type::TotalX2AdSpeedUpCount, "30"},      {Type::TotalX5AdSpeedUpCount, "10"},
        {Type::TotalPassLevelCount, "2"},         {Type::TotalPassGuideCount, "1"},
        {Type::TotalGetFreshCount, "2"},          {Type::TotalGetCoinCount, "600"},
        {Type::TotalGetDiamondCount, "5"},
    };
    for (const auto& c : counts) EXPECT_EQ(Count(c.Counted), c.Expected) << Key(c.Counted);

    // Data of the wrong kind is logged and counts nothing.
    framework::LogCapture log;
    // std::any_cast asks for the exact type, so a plain int is not converted, although 600 would
    // do as an amount. The count must stay at 600 and not become 1200.
    Fire(achievement(AchievementEventType::GetCoin, 600));
    EXPECT_TRUE(log.Contains("Achievement event 4"));
    EXPECT_EQ(Count(Type::TotalGetCoinCount), "600");
}

TEST_F(AchievementTest, TypeTablesByTabSceneSuperBurgerAndVip) {
    const AchievementInstance& achievements = Achievements();
    for (int n = 1; n <= 9; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(Key(AchievementInstance::_VipCustomerTypes[n]), fmt::format("TotalPassVIP{}Count", n));
        // The vip types are checked up to 9, scenes and super burgers only up to 8, so the loop
        // leaves before it would index those two tables with 9.
        if (n == 9) break;
        EXPECT_EQ(Key(AchievementInstance::_SceneFunctionLevelTypes[n]), fmt::format("TotalPassScene{}Count", n));
        EXPECT_EQ(Key(AchievementInstance::_SuperBurgerTypes[n]), fmt::format("MakeSuperBurger{}Count", n));
        // The scene rows start at index 5 of tab 3: scene 1 is row 305 and scene 8 is row 312.
        EXPECT_EQ(achievements.GetAchievementByTableId(3, n + 4), AchievementInstance::_SceneFunctionLevelTypes[n]);
    }
    EXPECT_EQ(achievements.GetAchievementByTableId(1, 3), Type::Total50LevelBurgerCount);
    EXPECT_EQ(achievements.GetAchievementByTableId(2, 8), Type::TotalGetFreshCount);
    EXPECT_EQ(achievements.GetAchievementByTableId(3, 23), Type::TotalPassAllAchievementCount);
    // Index 0, an index past the last of tab 2 and a tab that does not exist give None instead of
    // an error, and GetAchievement answers None with a null pointer.
    EXPECT_EQ(achievements.GetAchievementByTableId(1, 0), Type::None);
    EXPECT_EQ(achievements.GetAchievementByTableId(2, 9), Type::None);
    EXPECT_EQ(achievements.GetAchievementByTableId(4, 1), Type::None);
    EXPECT_EQ(achievements.GetAchievement(Type::None), nullptr);
}

}  // namespace
}  // namespace Quillory
