// The save data: new-player balances, the diamond balance's bounds, write-through across runs, cached
// defaults, unreadable saved texts, day counters, the ad-earning boost arithmetic, and the scene and station
// unlock rules.
#include "game/data/persistent_data_component.h"

#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "framework/event_pool.h"
#include "framework/log.h"
#include "game/data/achievement_events.h"
#include "game/data/dr_burger.h"
#include "game/data/dr_param.h"
#include "game/data/dr_scene.h"
#include "tests/game/data/save_data_fixture.h"

namespace Quillory {
namespace {

using testing::SaveDataTest;

// Fills the other columns with fixed values, as the scene tests depend on the id alone.
std::string SceneRow(int id) { return fmt::format("{}\t0\t0\tp\tf\t1\tn\t0\t1\t0\t0\t0\tb\t#fff\t#fff", id); }
// Leaves open just the columns the station rules read: the needed player level, the scene, and the
// mark that sets a super burger apart with 1.
std::string BurgerRow(int id, int needLevel, int scene, int isAdv) {
    return fmt::format("{}\t{}\t{}\tB\t1\t10\t1\t1.5\t10\t10\t{}", id, needLevel, scene, isAdv);
}

// Adds the starting balances and an event listener to the save fixture, so tests can check the
// stored values as well as the gains reported for them.
class PersistentDataTest : public SaveDataTest {
protected:
    void SetUp() override {
        SaveDataTest::SetUp();
        // The value pairs coins with diamonds: a new player has 500 coins and 20 diamonds.
        LoadTable<DRParam>("Param", {"1\tDefalut_Resource\t500,20"});
        GameEntry::Event()->Subscribe(AchievementSystemEvent::EventId(), {this, &PersistentDataTest::OnAchievement});
    }
    // The rises reported since the last call, once the queued events are dispatched.
    std::vector<std::string> DispatchedGains() {
        GameEntry::Event()->Update(0, 0);
        return std::exchange(Gains, {});
    }

private:
    // The cast to `AchievementSystemEvent` rests on the subscription, which is made for that event
    // id alone.
    void OnAchievement(void* sender, const framework::GameEventArgs& e) {
        const auto& event = static_cast<const AchievementSystemEvent&>(e);
        const char* kind = event.Type == AchievementEventType::GetCoin      ? "coin "
                           : event.Type == AchievementEventType::GetDiamond ? "diamond "
                                                                            : "other ";
        // An event from another sender gets the prefix "foreign " and so fails the comparison of
        // texts. Diamond gains carry a `BigInteger` too; with any other type the `any_cast` would
        // throw.
        Gains.push_back(std::string(sender == Data ? "" : "foreign ") + kind +
                        std::any_cast<BigInteger>(event.Data).ToString());
    }
    std::vector<std::string> Gains;
};

// Reading a default must not write it: after the three reads the store still lacks the keys.
TEST_F(PersistentDataTest, NewPlayerReadsDefaultResourceWithoutSavingIt) {
    EXPECT_EQ(Data->GetCoinCount(), BigInteger(500));
    EXPECT_EQ(Data->GetDiamondCount(), 20);
    EXPECT_EQ(Data->GetIntValue("Guide_Step", 1), 1);
    EXPECT_FALSE(Data->HasKey("CoinCount"));
    EXPECT_FALSE(Data->HasKey("DiamondCount"));
    EXPECT_FALSE(Data->HasKey("Guide_Step"));
    // The cached default wins over a value written behind the component's back.
    Store().SetInt("Guide_Step", 9);
    EXPECT_EQ(Data->GetIntValue("Guide_Step", 1), 1);
}

// Starts from 20 diamonds and 500 coins. Diamonds 20 to 25 report 5, coins 500 to 400 report
// nothing, 400 to 1000 report 600, and diamonds 25 to 3 nothing. The coins are stored as text and
// the diamonds as an integer.
TEST_F(PersistentDataTest, OnlyRisesOfTheBalancesAreReported) {
    Data->SetDiamondCount(25);
    Data->SetCoinCount(BigInteger(400));
    Data->SetCoinCount(BigInteger(1000));
    Data->SetDiamondCount(3);
    EXPECT_EQ(DispatchedGains(), (std::vector<std::string>{"diamond 5", "coin 600"}));
    EXPECT_EQ(Store().GetString("CoinCount"), "1000");
    EXPECT_EQ(Store().GetInt("DiamondCount", -1), 3);
}

// The amounts are chosen so that plain int arithmetic would overflow: kMax - 5 plus 10 must stop
// at kMax. The reported gain is what was really added, 5 in that case, and a balance cut to 0
// reports none.
TEST_F(PersistentDataTest, TheDiamondBalanceStaysBetweenZeroAndTheIntMaximum) {
    constexpr int kMax = std::numeric_limits<int>::max();
    const struct {
        const char* Name;
        std::optional<int> Saved;  // none: a new player (20 from the parameter)
        std::function<void(PersistentDataComponent&)> Change;
        int Expected;
        std::vector<std::string> Gains;
    } cases[] = {
        {"a new player adds to the parameter's diamonds",
         std::nullopt,
         [](auto& d) { d.AddDiamondCount(kMax); },
         kMax,
         {fmt::format("diamond {}", kMax - 20)}},
        {"a gain stops at the maximum", kMax - 5, [](auto& d) { d.AddDiamondCount(10); }, kMax, {"diamond 5"}},
        {"a huge reward stops at the maximum",
         7,
         [](auto& d) { d.AddDiamondCount(BigInteger("1" + std::string(30, '0'))); },
         kMax,
         {fmt::format("diamond {}", kMax - 7)}},
        {"spending more than held leaves 0", 5, [](auto& d) { d.AddDiamondCount(-10); }, 0, {}},
        {"a negative balance is saved as 0",
         kMax,
         [](auto& d) { d.SetDiamondCount(std::numeric_limits<int>::min()); },
         0,
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // The store is emptied before reopening, so the component starts each case without values
        // cached by the one before.
        Store().DeleteAll();
        Reopen();
        // Written straight to the store after the reopen but before the first read, so the
        // component meets it as an earlier run's balance.
        if (c.Saved) Store().SetInt("DiamondCount", *c.Saved);
        c.Change(*Data);
        EXPECT_EQ(Store().GetInt("DiamondCount", -1), c.Expected);
        // Also empties the list of gains, so none is carried into the next case.
        EXPECT_EQ(DispatchedGains(), c.Gains);
    }
}

// Uses the base fixture, which loads no Param table here, so there is no diamond default to fall
// back on.
TEST_F(SaveDataTest, ANewPlayerWithoutDefaultDiamondsHasNone) {
    EXPECT_EQ(Data->GetDiamondCount(), 0);
    // The marker stays the stored default; nothing is written.
    EXPECT_EQ(Data->GetIntValue("DiamondCount", 0), -1);
    EXPECT_FALSE(Data->HasKey("DiamondCount"));
    // The -1 marker must not enter the sum: the balance has to become 7 and not 6.
    Data->AddDiamondCount(7);
    EXPECT_EQ(Data->GetDiamondCount(), 7);
}

// The 30-digit amount exceeds 64-bit integers, so both balances have to survive as text through
// the save and the next run.
TEST_F(PersistentDataTest, EveryWriteIsReadBackByTheNextRun) {
    const BigInteger coins("123456789012345678901234567890");
    Data->SetCoinCount(coins);
    Data->SetScore(coins * 2);
    Data->SetDiamondCount(77);
    Data->SetPlayerLevel(12);
    Data->SetLobbyFlag(true);
    Data->SetShouldShowTargetTip(true);
    // The level is also passed on to the host, once and as text.
    EXPECT_EQ(Host.ArgumentsOf("GotPlayerLevel"), std::vector<std::vector<std::string>>{{"12"}});

    Reopen();
    EXPECT_EQ(Data->GetCoinCount(), coins);
    EXPECT_EQ(Data->GetScore(), coins * 2);
    EXPECT_EQ(Data->GetDiamondCount(), 77);
    EXPECT_EQ(Data->GetPlayerLevel(), 12);
    EXPECT_TRUE(Data->GetLobbyFlag());
    // Booleans are stored as integers, 1 for true.
    EXPECT_EQ(Store().GetInt("LobbyBoughtFlag", -1), 1);
    // A memory-only key is never stored.
    EXPECT_FALSE(Data->ShouldShowTargetTip());
    EXPECT_FALSE(Data->HasKey("ShouldShowTargetTip"));
}

// Scene 0 in the setters stands for the current scene, so with level 3 set the price and boss
// values land under keys with a 3. The expected keys are literals because a changed spelling would
// lose values already saved.
TEST_F(PersistentDataTest, KeysOfScenesTasksAndTools) {
    Data->SetCurrentLevel(3);
    Data->SetBurgerPriceLevel(4, 0);
    Data->SetPrevBossId(12, 0);
    Data->SetCurrentTaskId(TaskType::FunctionLevelTask, 205);
    Data->SetPropertyCount(PropertyType::GolderBuger, 6);
    Data->SetBoxReward(TreasureType::Silver, 2);
    EXPECT_EQ(Store().GetInt("UpgradePriceLevel_3", 0), 4);
    EXPECT_EQ(Data->GetBurgerPriceLevel(3), 4);
    EXPECT_EQ(Store().GetInt("Scene_3_Boss", 0), 12);
    EXPECT_EQ(Store().GetInt("CurrentTaskId_Type_FunctionLevelTask", 0), 205);
    EXPECT_EQ(Store().GetInt("Property_2", 0), 6);
    // The box reward is a flag: the 2 passed in ends up in the key, and the stored value is 1.
    EXPECT_EQ(Store().GetInt("BoxReward_Flag2_Sid2", 0), 1);
}

// A numbered key is formatted once and kept: every format and number has a key of its own, and scene 0 is
// the current scene as it is at the call.
TEST_F(PersistentDataTest, NumberedKeysKeepToTheirFormatAndNumber) {
    // Three setters share the number 5, so a key remembered by number alone would mix them up.
    // Scene 0 is used twice with the current scene changed in between: if it were remembered as 0,
    // the 6 would overwrite the 2 meant for scene 3.
    Data->SetCurrentLevel(3);
    Data->SetBurgerLevel(5, 7);
    Data->SetPrevBossId(8, 5);
    Data->SetBurgerPriceLevel(9, 5);
    Data->SetSpeedLevel(2, 0);
    Data->SetCurrentLevel(4);
    Data->SetSpeedLevel(6, 0);
    const std::pair<const char*, int> saved[] = {{"Burger5_Level", 7},       {"Scene_5_Boss", 8},
                                                 {"UpgradePriceLevel_5", 9}, {"UpgradeSpeedLevel_3", 2},
                                                 {"UpgradeSpeedLevel_4", 6}, {"Burger7_Level", -1}};
    // Reads the store before the getters run. Burger 7 was never set, so the store gives the -1
    // passed as fallback, while `GetBurgerLevel` answers 1 further down.
    for (const auto& [key, value] : saved) EXPECT_EQ(Store().GetInt(key, -1), value) << key;
    EXPECT_EQ(Data->GetBurgerLevel(5), 7);
    EXPECT_EQ(Data->GetBurgerLevel(7), 1);
    EXPECT_EQ(Data->GetPrevBossId(5), 8);
    EXPECT_EQ(Data->GetSpeedLevel(3), 2);
    EXPECT_EQ(Data->GetSpeedLevel(0), 6);
}

// The player level and the current scene are read from their cache entries, which follow every write and are
// found again after a removal.
TEST_F(PersistentDataTest, ThePlayerLevelAndTheCurrentSceneFollowEveryWriteAndRemoval) {
    // Member pointers let one sequence of steps run against both keys, which differ only in name,
    // default, getter and setter.
    const struct {
        const char* Key;
        int Default;
        int (PersistentDataComponent::*Get)();
        void (PersistentDataComponent::*Set)(int);
    } cases[] = {
        {"Player_Level", 0, &PersistentDataComponent::GetPlayerLevel, &PersistentDataComponent::SetPlayerLevel},
        {"CurrentLevel", 1, &PersistentDataComponent::GetCurrentLevel, &PersistentDataComponent::SetCurrentLevel},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Key);
        PersistentDataComponent& data = *Data;
        data.Clear();
        // Written after `Clear`, so that the getter finds no cached entry and has to fetch the 4
        // from the store.
        Store().SetInt(c.Key, 4);
        EXPECT_EQ((data.*c.Get)(), 4);
        (data.*c.Set)(6);
        EXPECT_EQ((data.*c.Get)(), 6);
        // The general setter writes the same key, and the dedicated getter must see it: a copy
        // kept apart from the cache entry would still say 6.
        data.SetIntValue(c.Key, 7, true);
        EXPECT_EQ((data.*c.Get)(), 7);
        // After a removal the getter has to look its entry up again and give the default, instead
        // of following one that is gone.
        data.Remove(c.Key);
        EXPECT_EQ((data.*c.Get)(), c.Default);
        (data.*c.Set)(9);
        // Removing some other key must leave this entry and its value of 9 reachable.
        data.Remove("Unrelated");
        EXPECT_EQ((data.*c.Get)(), 9);
        // Clearing drops all entries at once, so the getter must again take the new value from the
        // store.
        data.Clear();
        Store().SetInt(c.Key, 3);
        EXPECT_EQ((data.*c.Get)(), 3);
    }
}

// The boss time read every frame is parsed from its text once; a new or unreadable text is read anew.
TEST_F(PersistentDataTest, TheBossTimeFollowsItsSavedText) {
    // The clock of the fixture stands still, so the saved time can be compared for equality. The
    // second read checks that the remembered result matches the parsed one.
    const engine::DateTime first = Today();
    Data->SetPrevBossTime();
    EXPECT_EQ(Data->GetPrevBossTime(), first);
    EXPECT_EQ(Data->GetPrevBossTime(), first);

    // With 75 seconds on the clock the time moves on by 1 min 15 s, which also shows that the
    // saved format keeps seconds.
    engine::Clock::Advance(engine::TimeSpan::FromSeconds(75));
    Data->SetPrevBossTime();
    EXPECT_EQ(Data->GetPrevBossTime(), first.AddSeconds(75));

    framework::LogCapture log;
    // The previous time must not survive a text that can not be parsed: the answer is the minimum
    // date, and the log names the key.
    Data->SetStringValue("BossTime", "soon");
    EXPECT_EQ(Data->GetPrevBossTime(), engine::DateTime::MinValue());
    EXPECT_TRUE(log.Contains("BossTime"));
    // The text of the first time comes back after a failed parse, so a remembered failure must not
    // be given out for it.
    Data->SetStringValue("BossTime", first.Format(PersistentDataComponent::kDateFormat));
    EXPECT_EQ(Data->GetPrevBossTime(), first);
    Data->Remove("BossTime");
    EXPECT_FALSE(Data->HasBossTime());
    EXPECT_EQ(Data->GetPrevBossTime(), engine::DateTime::MinValue());
}

// The balances shown every few frames are parsed once per text; every new text, written by a setter or
// behind the cache after a removal, is read anew.
TEST_F(PersistentDataTest, TheBalancesFollowTheirSavedTexts) {
    Data->SetCoinCount(BigInteger(40));
    Data->SetScore(BigInteger(9));
    EXPECT_EQ(Data->GetCoinCount(), BigInteger(40));
    EXPECT_EQ(Data->GetScore(), BigInteger(9));
    // Adds to the remembered 40, and the 42 read next proves that the sum replaced it.
    EXPECT_TRUE(Data->AddCoinCount(BigInteger(2)));
    EXPECT_EQ(Data->GetCoinCount(), BigInteger(42));
    // Writes the text without the coin setter. The remembered number must follow it, while the
    // score, kept separately, stays 9.
    Data->SetStringValue("CoinCount", "77");
    EXPECT_EQ(Data->GetCoinCount(), BigInteger(77));
    EXPECT_EQ(Data->GetScore(), BigInteger(9));
    Data->Remove("CoinCount");
    // Goes past the component, which works here because the removal has already dropped the cached
    // text.
    Store().SetString("CoinCount", "5");
    EXPECT_EQ(Data->GetCoinCount(), BigInteger(5));
    Data->Remove("CoinCount");
    EXPECT_EQ(Data->GetCoinCount(), BigInteger(500)) << "absent: the parameter's coins";
}

TEST_F(PersistentDataTest, UnreadableSavedTextIsLoggedReadAsAbsentAndKept) {
    // Holds for several keys a text that does not fit, the read that meets it and the answer an
    // absent value would give. The misfits vary: stray characters, an exponent, another date
    // format, a word for a count and a missing date part.
    const struct {
        const char* Key;
        const char* Text;
        std::function<std::string(PersistentDataComponent&)> Read;
        std::string Expected;
    } cases[] = {
        {"CoinCount", "12x", [](auto& d) { return d.GetCoinCount().ToString(); }, "500"},
        {"TotalScore", "1e5", [](auto& d) { return d.GetScore().ToString(); }, "0"},
        {"BossTime", "10/03/2024 12:00", [](auto& d) { return d.GetPrevBossTime().Format("yyyy-MM-dd"); },
         "0001-01-01"},
        {"EarningSetTime", "yesterday", [](auto& d) { return std::to_string(d.GetEarningData() == nullptr); }, "1"},
        {"GotFreeDiamondTimes", "2024-03-10,three", [](auto& d) { return std::to_string(d.GotFreeDiamondTimes()); },
         "0"},
        {"BuyCoinsTimes_Low", "2", [](auto& d) { return std::to_string(d.GetBuyCoinsTimes(false)); }, "0"},
    };
    // With an earning id present, the null result for EarningSetTime comes from the unreadable
    // time and not from a missing id.
    Store().SetInt("EarningId", 3);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Key);
        // The text goes in before the component first reads the key, as a cached value would hide
        // it.
        Store().SetString(c.Key, c.Text);
        framework::LogCapture log;
        EXPECT_EQ(c.Read(*Data), c.Expected);
        EXPECT_TRUE(log.Contains(c.Key));
        // Reading must not repair or delete the text, so the original stays in the store.
        EXPECT_EQ(Store().GetString(c.Key), c.Text);
    }
    // The next regular write replaces the unreadable text, and the balance works normally again.
    Data->SetCoinCount(BigInteger(7));
    EXPECT_EQ(Data->GetCoinCount(), BigInteger(7));
}

// Covers two limits. A saved text too large to parse reads as absent, and a sum too large to hold
// is refused while the old balance stays.
TEST_F(PersistentDataTest, AmountsBeyondTheCapacityAreUnreadableAndSumsBeyondItAreRefused) {
    const std::string nines(7000, '9');
    Store().SetString("CoinCount", nines);
    Store().SetString("TotalScore", nines);
    framework::LogCapture log;
    // The two balances fall back differently: the coins to the parameter's 500, the score to zero.
    EXPECT_EQ(Data->GetCoinCount(), BigInteger(500));
    EXPECT_EQ(Data->GetScore(), BigInteger::Zero);
    EXPECT_TRUE(log.Contains("of key 'CoinCount' can not be read (BigInteger exceeds its capacity")) << log.Lines()[0];
    EXPECT_TRUE(log.Contains("of key 'TotalScore'"));
    // The log gives the start of the text and its length, so a 7000-digit value does not flood it.
    EXPECT_TRUE(log.Contains("...' (7000 characters)")) << "the text is quoted by its start";
    EXPECT_EQ(Store().GetString("CoinCount"), nines) << "kept until a setter writes";

    // The largest amount the big integer holds (1280 limbs of 65535) is saved and read back.
    BigInteger half = BigInteger::One;  // 2^20479, by doubling
    for (int i = 0; i < 20479; ++i) half += half;
    // 1280 limbs of 16 bits make 20480 bits, so the largest value is 2^20480 - 1. Subtracting one
    // before adding the second half keeps the intermediate sums within that limit; doubling first
    // would go beyond it.
    const BigInteger largest = half - BigInteger::One + half;
    Data->SetCoinCount(largest);
    Data->SetScore(largest);
    Reopen();
    EXPECT_EQ(Data->GetCoinCount(), largest);
    EXPECT_EQ(Data->GetScore(), largest);
    // Throws away the gains reported so far, so the check after the refused sums sees only what
    // those would add.
    DispatchedGains();

    // One coin more is refused with an error; the balance keeps its last good value and reports no gain.
    log.Clear();
    // The refusal is told by the return value as well as the log. The 6166 digits there are the
    // length of 2^20480 - 1 in decimal.
    EXPECT_FALSE(Data->AddCoinCount(BigInteger::One));
    EXPECT_FALSE(Data->AddScore(BigInteger(12)));
    EXPECT_TRUE(log.Contains("ERROR 'CoinCount' of 6166 digits plus 1 is refused")) << log.Lines()[0];
    EXPECT_TRUE(log.Contains("ERROR 'TotalScore' of 6166 digits plus 12 is refused"));
    EXPECT_TRUE(DispatchedGains().empty());
    Reopen();
    EXPECT_EQ(Data->GetCoinCount(), largest);
    EXPECT_EQ(Data->GetScore(), largest);
    // A balance at its limit can still be spent, since the sum is what counts against the
    // capacity.
    EXPECT_TRUE(Data->AddCoinCount(BigInteger(-5)));
    EXPECT_EQ(Data->GetCoinCount(), largest - BigInteger(5));
}

// The clock stands at noon on 2024-03-10. A counter is saved together with its day, and a value
// from another day reads as 0.
TEST_F(PersistentDataTest, DayCountersCountOnlyOnTheirDay) {
    Store().SetString("GotFreeDiamondTimes", "2024-03-09,4");
    EXPECT_EQ(Data->GotFreeDiamondTimes(), 0);
    Data->SetGotFreeDiamondTimes(3);
    EXPECT_EQ(Store().GetString("GotFreeDiamondTimes"), "2024-03-10,3");
    EXPECT_EQ(Data->GotFreeDiamondTimes(), 3);

    // Coin purchases put the count before the date, the other way round from the free diamonds.
    // The 5 of the day before is dropped, so two purchases give 2 and not 7, and the purchase with
    // `true` counts under its own key.
    Store().SetString("BuyCoinsTimes_Low", "5,2024/03/09");
    Data->BuyCoins(false);
    Data->BuyCoins(false);
    Data->BuyCoins(true);
    EXPECT_EQ(Store().GetString("BuyCoinsTimes_Low"), "2,2024/03/10");
    EXPECT_EQ(Data->GetBuyCoinsTimes(true), 1);

    Data->SetBuyDiamondTimes(2, 4);
    // Diamond purchases use a third layout, with the date written without separators and placed
    // first.
    EXPECT_EQ(Store().GetString("BuyDiamondCount_2"), "20240310,4");
    EXPECT_EQ(Data->GetBuyDiamondTimes(2), 4);

    // Twelve hours after noon is exactly midnight, the first moment of 2024-03-11, and the
    // counters must already read 0 there.
    engine::Clock::Advance(engine::TimeSpan::FromSeconds(12 * 3600));
    EXPECT_EQ(Data->GotFreeDiamondTimes(), 0);
    EXPECT_EQ(Data->GetBuyCoinsTimes(false), 0);
    EXPECT_EQ(Data->GetBuyDiamondTimes(2), 0);
    // The first purchase of the new day starts again at 1 and writes the new date.
    Data->BuyCoins(false);
    EXPECT_EQ(Store().GetString("BuyCoinsTimes_Low"), "1,2024/03/11");
}

// What is left of a running boost is added to the new 1800 s. After 600 of 1800 s, 1200 remain,
// giving 3000; after 600 of 7000 s, 6400 remain and the sum of 8200 is cut to 7200. A boost over
// since 200 s adds nothing, rather than taking 200 off.
TEST_F(PersistentDataTest, AdEarningExtendsARunningBoostUpToTheCap) {
    const struct {
        const char* Name;
        int PriorDuration;  // -1: no boost stored
        int SecondsAgo;
        int Expected;
    } cases[] = {
        {"none stored", -1, 0, 1800},
        {"600 s into 1800 s", 1800, 600, 3000},
        {"600 s into 7000 s, capped", 7000, 600, 7200},
        {"ended 200 s ago", 1800, 2000, 1800},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Data->Clear();
        // A stored earning is set up first so that the last check of the loop shows it gone once
        // an ad earning is set.
        Data->SetEarningData(4);
        if (c.PriorDuration >= 0) {
            // The earlier boost is saved with the clock turned back, which puts its start in the
            // past; the clock then returns to the present for the extension.
            engine::Clock::SetFixed(Today().AddSeconds(-c.SecondsAgo));
            // The cap of 100000 is far above the durations used, so the earlier boost is stored
            // uncut.
            Data->SetAdEarning(c.PriorDuration, 100000);
            engine::Clock::SetFixed(Today());
        }
        Data->SetAdEarning(1800, 7200);
        const auto boost = Data->GetAdEarning();
        ASSERT_NE(boost, nullptr);
        EXPECT_EQ(std::any_cast<int>(boost->First()), c.Expected);
        // Extending restarts the boost from now. The time already used up is therefore gone from
        // the duration and must not be subtracted a second time.
        EXPECT_EQ(std::any_cast<engine::DateTime>(boost->Second()), Today());
        EXPECT_EQ(Store().GetString("AdEarningSetTime"), "2024-03-10 12:00:00");
        EXPECT_EQ(Data->GetEarningData(), nullptr);
    }
}

// Scene 1 counts as open whatever is saved: the store marks it locked and the default says locked
// too, yet the answer is false and its flag is not even read into the cache.
TEST_F(PersistentDataTest, SceneUnlockRules) {
    LoadTable<DRScene>("Scene", {SceneRow(1), SceneRow(2), SceneRow(3), SceneRow(4), SceneRow(5), SceneRow(6),
                                 SceneRow(7), SceneRow(8)});
    Store().SetInt("Level_1", 1);
    EXPECT_FALSE(Data->GetLevelLockState(1, true));
    EXPECT_FALSE(Data->CachedBoolData().contains("Level_1"));
    EXPECT_EQ(Data->GetMaxUnlockLevelId(), 1);

    Data->SetLevelLockState(3, false);
    EXPECT_EQ(Data->GetUnlockLevels(), (std::vector<int>{1, 3}));
    // Given a list, the method filters it and keeps its order, so 3 comes before 1.
    EXPECT_EQ(Data->GetUnlockLevels(std::vector<int>{3, 2, 1}), (std::vector<int>{3, 1}));

    // Scene 5 is opened while 4 stays locked, and the maximum is the highest open id, not the end
    // of an unbroken run.
    Data->SetLevelLockState(5, false);
    EXPECT_EQ(Data->GetMaxUnlockLevelId(), 5);
}

TEST_F(PersistentDataTest, StationUnlockRules) {
    // Scene 2 has three station burgers (ids 203, 201, 202 -> stations 0, 1, 2 by id) and a super burger.
    LoadTable<DRBurger>("Burger", {BurgerRow(203, 8, 2, 0), BurgerRow(201, 0, 2, 0), BurgerRow(209, 0, 2, 1),
                                   BurgerRow(202, 5, 2, 0), BurgerRow(101, 0, 1, 0)});
    // Station 0 is open from the start. Unlocking it again succeeds, but asking whether it can be
    // unlocked is a wrong call and throws.
    EXPECT_TRUE(Data->WorkStationIsUnlock(0, 2));
    EXPECT_TRUE(Data->UnlockWorkStation(0, 2));
    EXPECT_THROW(Data->WorkStationCanUnlock(0, 2), std::invalid_argument);

    // By ascending id, station 1 has burger 202, which needs level 5, and station 2 has burger
    // 203, which needs level 8. So level 4 opens neither and level 5 just the first. Station 3 has
    // no burger, as super burger 209 takes no station.
    Data->SetPlayerLevel(4);
    EXPECT_FALSE(Data->WorkStationCanUnlock(1, 2));
    Data->SetPlayerLevel(5);
    EXPECT_TRUE(Data->WorkStationCanUnlock(1, 2));
    EXPECT_FALSE(Data->WorkStationCanUnlock(2, 2));
    EXPECT_FALSE(Data->WorkStationCanUnlock(3, 2));

    // Unlocking saves the flag at once, and an open station can no longer be unlocked.
    EXPECT_TRUE(Data->UnlockWorkStation(1, 2));
    EXPECT_EQ(Store().GetInt("WorkStationStatus1_SceneId2", 0), 1);
    EXPECT_FALSE(Data->WorkStationCanUnlock(1, 2));
    // A refused unlock returns false and leaves no key behind.
    EXPECT_FALSE(Data->UnlockWorkStation(2, 2));
    EXPECT_FALSE(Data->HasKey("WorkStationStatus2_SceneId2"));
}

// The remembered unlock answer of a station follows every change of its saved flag.
TEST_F(PersistentDataTest, StationUnlockAnswerFollowsTheSavedFlag) {
    LoadTable<DRBurger>("Burger", {BurgerRow(201, 0, 2, 0), BurgerRow(202, 0, 2, 0)});
    const std::string key = "WorkStationStatus1_SceneId2";

    // Station 0 is always open; the mask of stations 0 to 2 follows station 1's answer.
    const auto expectOpen = [&](bool open) {
        EXPECT_EQ(Data->WorkStationIsUnlock(1, 2), open);
        EXPECT_EQ(Data->UnlockedStations(2, 3), open ? 0b011u : 0b001u);
    };
    expectOpen(false);
    EXPECT_TRUE(Data->UnlockWorkStation(1, 2));
    expectOpen(true);

    // The flag is changed through the general setter rather than `UnlockWorkStation`, and the
    // remembered answer must still be dropped.
    Data->SetBoolValue(key, false);
    expectOpen(false);
    Data->SetBoolValue(key, true, true);
    expectOpen(true);

    // Removed, the flag is read from the store again: gone there too, so locked.
    Data->Remove(key);
    expectOpen(false);

    // Written behind the cache's back and then the cache dropped: the store's value counts.
    Store().SetInt(key, 1);
    // Still locked, because the cached answer hides the value written to the store.
    expectOpen(false);
    Data->Clear();
    // Written once more after the clear, so that the flag is certain to be in the store for the
    // next read.
    Store().SetInt(key, 1);
    expectOpen(true);
    EXPECT_EQ(Data->UnlockedStations(2, 1), 0b001u) << "only the stations asked for";
    EXPECT_EQ(Data->UnlockedStations(3, 3), 0b001u) << "by scene";
    // The open flag belongs to scene 2, so station 1 of scene 3 stays locked, and a negative
    // station number is answered with false.
    EXPECT_FALSE(Data->WorkStationIsUnlock(1, 3));
    EXPECT_FALSE(Data->WorkStationIsUnlock(2, 1));
    EXPECT_FALSE(Data->WorkStationIsUnlock(-1, 2));
}

}  // namespace
}  // namespace Quillory
