// The main phase: what entering shows, the checkout payment, task checks, treasure and unlock checks, the
// daily login, the achievement counts, who spent coins, the scene switch, the event types it leaves alone, and
// the challenge cycle (each end handled once, the claim paid once, the tools passed to the scene).
#include "game/phases/procedure_main.h"

#include <gtest/gtest.h>

#include "engine/date_time.h"
#include "framework/ui_form_logic.h"
#include "game/core/game_events.h"
#include "game/data/achievement_instance.h"
#include "game/data/burger_utility.h"
#include "game/data/dr_burger.h"
#include "game/data/dr_challenge.h"
#include "game/data/save_keys.h"
#include "game/data/table_lookup.h"
#include "game/ui/game_form.h"
#include "tests/game/phases/main_phase_fixture.h"

namespace Quillory {
namespace {

class ProcedureMainTest : public testing::MainPhaseTest {
protected:
    ProcedureMainTest() {
        // Inner materials from level 1 to 5: a station burger at level L (L <= 5) has L stars.
        LoadTable("Materail", {"100\t0\tBottom\tM\t0\t0", "1\t1\tA\tM\t1\t0", "2\t2\tB\tM\t2\t0", "3\t3\tC\tM\t3\t0",
                               "4\t1\tD\tM\t4\t0", "5\t2\tE\tM\t5\t0"});
        std::vector<std::string> burgers;
        for (int i = 1; i <= 6; ++i)
            burgers.push_back(std::to_string(100 + i) +
                              "\t0\t1\tBurger\t100,1,2,3,4,5\t10\t1\t1\t10\t10,20,30,40,50\t0");
        burgers.push_back("190\t0\t1\tSuper\t100,1\t10\t1\t1\t10\t10\t1");
        LoadTable("Burger", burgers);
        LoadTable("PlayerLevel", {"1\t100\t0\t0\t50"});
        BurgerUtility::SetCoinTimes(1);
    }
    ~ProcedureMainTest() override { BurgerUtility::SetCoinTimes(0); }

    // Records every BurgerOutEvent from now on in Out.
    void RecordBurgerOut() {
        Services.Event.Subscribe(BurgerOutEvent::EventId(), {this, &ProcedureMainTest::OnBurgerOut});
    }

    const DRBurger* Burger(int id) const { return Table<DRBurger>()->GetDataRow(id); }
    static std::string Achieved(AchievementType type) {
        return AchievementInstance::Instance().GetAchievement(type)->val;
    }

    void OnBurgerOut(void* sender, const framework::GameEventArgs& e) {
        Out.push_back((sender == Procedure.CurrentProcedure() ? "" : "foreign ") +
                      static_cast<const BurgerOutEvent&>(e).AddedCoin.ToString());
    }
    std::vector<std::string> Out;
};

TEST_F(ProcedureMainTest, EnteringShowsTheCurrentSceneOpensTheScreenAndTheSplashLeavesOnceItOpens) {
    const std::string splash = "Assets/Game/Scenes/Splash.scene";
    Services.Assets->Add(splash, R"({"name": "Splash", "roots": []})");
    Scenes.LoadScene(splash);
    Step(2);
    ASSERT_TRUE(Scenes.SceneIsLoaded(splash));

    ProcedureMain& phase = EnterMainPhase(splash);
    ASSERT_NE(phase.GetGameForm(), nullptr);
    const std::vector<testing::SceneStandIn*> scenes = ShownScenes();
    ASSERT_EQ(scenes.size(), 1u);
    EXPECT_EQ(phase.GetGameBackground(), scenes[0]);
    EXPECT_FALSE(scenes[0]->StartChallenge);
    EXPECT_EQ(scenes[0]->GetTransform()->LocalPosition(), engine::Vector3(0, 0, 3));
    EXPECT_FALSE(Scenes.SceneIsLoaded(splash));
    EXPECT_EQ(ProcedureBase::GetCurrentSceneName(Procedure), "Assets/Game/Scenes/Main.scene");
    EXPECT_TRUE(Global::PlayDaySent());
    for (const std::string& line : Log().Lines()) EXPECT_NE(line.rfind("ERROR", 0), 0u) << line;
}

TEST_F(ProcedureMainTest, CheckoutPaysTheBurgerSavesCoinsAndScoreAndReportsTheCoins) {
    ProcedureMain& phase = EnterMainPhase();
    RecordBurgerOut();
    SaveData.SetCoinCount(100);
    SaveData.SetPlayerLevel(1);
    SaveData.SetBurgerLevel(102, 2);
    const struct {
        int BurgerId;
        bool Golden;
        int Coins;
    } cases[] = {{101, false, 10}, {102, false, 20}, {102, true, 40}, {190, false, 50}, {190, true, 50}};
    BigInteger coins = 100;
    for (const auto& c : cases) {
        auto* checkOut = framework::ReferencePool::Acquire<BurgerCheckOutEvent>();
        checkOut->Burger = Burger(c.BurgerId);
        checkOut->IsGolden = c.Golden;
        Services.Event.Fire(nullptr, checkOut);
        Step();
        coins += c.Coins;
        EXPECT_EQ(SaveData.GetCoinCount(), coins) << c.BurgerId << " golden " << c.Golden;
        EXPECT_EQ(Services.Store.GetString(SaveKeys::CoinCount), coins.ToString());
        EXPECT_EQ(Services.Store.GetString(SaveKeys::TotalScore), (coins - 100).ToString());
    }
    EXPECT_EQ(Out, (std::vector<std::string>{"10", "20", "40", "50", "50"}));
    EXPECT_EQ(phase.BurgersServed(), 5);
}

TEST_F(ProcedureMainTest, CheckTaskMeasuresEachChainAgainstItsTarget) {
    LoadTable("Task", {"1001\t1\t0\t0\t0\t5\tD\tI\t1\t10\t", "2001\t2\t0\t0\t22\t3\tD\tI\t1\t10\t",
                       "3001\t3\t0\t0\t102\t4\tD\tI\t1\t10\t", "4001\t4\t0\t0\t1\t2\tD\tI\t1\t10\t",
                       "4002\t4\t0\t0\t2\t2\tD\tI\t1\t10\t"});
    ProcedureMain& phase = EnterMainPhase();
    EXPECT_FALSE(phase.CheckTask(TaskType::PlayerLevelTask));
    SaveData.SetPlayerLevel(5);
    EXPECT_TRUE(phase.CheckTask(TaskType::PlayerLevelTask));

    SaveData.SetSpeedLevel(2, 2);
    SaveData.SetBurgerPriceLevel(3, 2);  // another line of the scene
    EXPECT_FALSE(phase.CheckTask(TaskType::FunctionLevelTask));
    SaveData.SetSpeedLevel(3, 2);
    EXPECT_TRUE(phase.CheckTask(TaskType::FunctionLevelTask));

    SaveData.SetBurgerLevel(102, 4);
    EXPECT_TRUE(phase.CheckTask(TaskType::BurgerLevelTask));

    SaveData.SetSuperBurgerShownCnt(2);
    EXPECT_FALSE(phase.CheckTask(TaskType::SpecialTask));  // task 4001 counts VIP customers
    SaveData.SetVipShownCount(2);
    EXPECT_TRUE(phase.CheckTask(TaskType::SpecialTask));
    SaveData.SetCurrentTaskId(TaskType::SpecialTask, 4002);
    SaveData.SetSuperBurgerShownCnt(1);
    EXPECT_FALSE(phase.CheckTask(TaskType::SpecialTask));

    SaveData.SetCurrentTaskId(TaskType::PlayerLevelTask, -1);
    EXPECT_FALSE(phase.CheckTask(TaskType::PlayerLevelTask));
}

TEST_F(ProcedureMainTest, TreasureRewardWaitsForTheBoxesTheStarsHaveEarned) {
    ProcedureMain& phase = EnterMainPhase();
    // Stars per station in station order; stations after the first locked one do not count.
    const auto setStars = [&](std::vector<int> levels) {
        for (int station = 0; station < 6; ++station) {
            SaveData.SetBurgerLevel(101 + station, station < static_cast<int>(levels.size()) ? levels[station] : 0);
            if (station > 0)
                SaveData.SetBoolValue("WorkStationStatus" + std::to_string(station) + "_SceneId1",
                                      station < static_cast<int>(levels.size()));
        }
    };
    const auto take = [&](TreasureType box) { SaveData.SetBoxReward(box, 1); };

    setStars({5, 1});
    EXPECT_EQ(Global::StarCount(1), 6);
    EXPECT_FALSE(phase.HasAnyTreasureReward());
    setStars({5, 2});
    EXPECT_TRUE(phase.HasAnyTreasureReward());
    take(TreasureType::Copper);
    EXPECT_FALSE(phase.HasAnyTreasureReward());
    setStars({5, 5, 5});
    EXPECT_TRUE(phase.HasAnyTreasureReward());
    take(TreasureType::Silver);
    EXPECT_FALSE(phase.HasAnyTreasureReward());
    setStars({5, 5, 5, 5, 3});
    EXPECT_EQ(Global::StarCount(1), 23);
    EXPECT_TRUE(phase.HasAnyTreasureReward());
    take(TreasureType::Golden);
    EXPECT_FALSE(phase.HasAnyTreasureReward());
}

TEST_F(ProcedureMainTest, UnlockListsHoldReachableLockedScenesNotYetKnown) {
    ProcedureMain& phase = EnterMainPhase();
    SaveData.SetPlayerLevel(10);
    // Scene 2 is offered from level 5 (diamonds) and 6 (videos), scene 3 from 5 and 20.
    EXPECT_EQ(phase.CanUnlockSceneByDiamond(), (std::vector<int>{2, 3}));
    EXPECT_EQ(phase.CanUnlockSceneByAd(), (std::vector<int>{2}));
    SaveData.SetCanUnlockByDiamondFlag(2);
    EXPECT_EQ(phase.CanUnlockSceneByDiamond(), (std::vector<int>{3}));

    Fire(CommonEventType::SwitchFormShown, nullptr);
    EXPECT_TRUE(SaveData.CanUnlockByDiamondFlag(3));
    EXPECT_TRUE(SaveData.CanUnlcokByAdFlag(2));
    EXPECT_TRUE(phase.CanUnlockSceneByDiamond().empty());

    // Exactly one scene still locked: both lists are empty, known or not.
    SaveData.SetLevelLockState(2, false);
    SaveData.SetLevelLockState(3, true);
    SaveData.Remove("KnowCanUnlockByDiamond_3");
    EXPECT_TRUE(phase.CanUnlockSceneByDiamond().empty());
    EXPECT_TRUE(phase.CanUnlockSceneByAd().empty());
}

TEST(ProcedureMainLoginKey, KeysOfEveryDayAndEveryOldKeyCompareInDayOrder) {
    const struct {
        engine::DateTime Day;
        int Key;
    } days[] = {{engine::DateTime(2025, 1, 5, 0, 0, 0), 2025005},
                {engine::DateTime(2024, 12, 31, 23, 0, 0), 2024366},
                {engine::DateTime(2025, 4, 10, 8, 0, 0), 2025100}};
    for (const auto& d : days) EXPECT_EQ(ProcedureMain::LoginDayKey(d.Day), d.Key);
    // Keys saved as the year's digits followed by the unpadded day.
    const std::pair<int, int> saved[] = {
        {20255, 2025005}, {202550, 2025050}, {2024366, 2024366}, {2025100, 2025100}, {-1, -1}};
    for (const auto& [old, normalized] : saved) EXPECT_EQ(ProcedureMain::NormalizedLoginDayKey(old), normalized) << old;
}

TEST_F(ProcedureMainTest, DailyLoginCountsADayOnceAndAfterAnOldKey) {
    SaveData.SetIntValue(SaveKeys::AchievementLoginSaveKey, 2024366);
    ProcedureMain& phase = EnterMainPhase();  // the screen opening is a login on 5 January 2025
    EXPECT_EQ(Services.Store.GetInt(SaveKeys::AchievementLoginSaveKey, 0), 2025005);
    EXPECT_EQ(Achieved(AchievementType::TotalLoginDayCount), "1");

    // A key saved in the old form on the same day keeps that day counted.
    SaveData.SetIntValue(SaveKeys::AchievementLoginSaveKey, 20255);
    Fire(CommonEventType::GameFormShown, phase.GetGameForm());
    EXPECT_EQ(Services.Store.GetInt(SaveKeys::AchievementLoginSaveKey, 0), 20255);

    Services.Harness.SetNow(engine::DateTime(2025, 1, 6, 9, 0, 0));
    Fire(CommonEventType::GameFormShown, phase.GetGameForm());
    Fire(CommonEventType::GameFormShown, phase.GetGameForm());
    EXPECT_EQ(Services.Store.GetInt(SaveKeys::AchievementLoginSaveKey, 0), 2025006);
    EXPECT_EQ(Achieved(AchievementType::TotalLoginDayCount), "2");
}

TEST_F(ProcedureMainTest, TheAchievementsStartWithThePhaseAndCountItsEventsAndRestoredGifts) {
    ProcedureMain& phase = EnterMainPhase();
    EXPECT_EQ(Services.Store.GetString("TotalPassLevelCount"), R"({"id":22,"level":0,"val":"1"})");

    Fire(CommonEventType::ManualSpeedUp, phase.GetGameForm());
    EXPECT_EQ(Achieved(AchievementType::TotalUseSpeedUpCount), "1");
    SaveData.SetBurgerLevel(101, 50);
    SaveData.SetBurgerLevel(190, 50);  // the super burger does not count
    Fire(CommonEventType::BurgerReachMaxLevel, phase.GetGameForm());
    EXPECT_EQ(Achieved(AchievementType::Total50LevelBurgerCount), "1");

    ConnectHostHooks(Sdk);
    Host.Send("OnRestoreProduct", "plenko.vask.freshgift.1");
    Step(2);
    EXPECT_EQ(Achieved(AchievementType::TotalGetFreshCount), "1");
}

TEST_F(ProcedureMainTest, TheGuideStartsBeforeTheAchievementsAndASpeedUpPassesItsFirstStepOnce) {
    // A first start at level 6: the guide completes twelve steps, each counted by the achievements.
    SaveData.SetPlayerLevel(6);
    ProcedureMain& phase = EnterMainPhase();
    EXPECT_EQ(Achieved(AchievementType::TotalPassGuideCount), "12");
    EXPECT_EQ(Services.Store.GetInt("Guide_1", -1), 0);

    Fire(CommonEventType::ManualSpeedUp, phase.GetGameForm());
    Fire(CommonEventType::ManualSpeedUp, phase.GetGameForm());
    EXPECT_EQ(Services.Store.GetInt("Guide_1", -1), 1);
    EXPECT_EQ(Achieved(AchievementType::TotalPassGuideCount), "13");
    EXPECT_EQ(Achieved(AchievementType::TotalUseSpeedUpCount), "2");
}

TEST_F(ProcedureMainTest, CoinsSpentOnTheScreenAsksTheInterstitialGateAndElsewhereRefreshesTheTaskTip) {
    LoadTable("Task", {"2001\t2\t0\t0\t12\t1\tD\tI\t1\t10\t", "3001\t3\t0\t0\t101\t1\tD\tI\t1\t10\t"});
    ProcedureMain& phase = EnterMainPhase();
    GameForm* screen = phase.GetGameForm();
    ASSERT_NE(screen, nullptr);
    SaveData.SetPlayerLevel(5);    // above the interstitial level 3
    SaveData.SetSpeedLevel(1, 1);  // the line task is done; the burger task (level 1 of burger 101) too
    int burgerForm = 0;
    screen->SwitchTaskTip(false);
    Fire(CommonEventType::CoinsSpent, &burgerForm);
    EXPECT_EQ(HostCallCount("ShowInterstitialAD"), 0);
    EXPECT_TRUE(screen->TaskTipShown());

    screen->SwitchTaskTip(false);
    SaveData.SetCurrentTaskId(TaskType::FunctionLevelTask, -1);
    Fire(CommonEventType::CoinsSpent, screen);
    EXPECT_EQ(HostCallCount("ShowInterstitialAD"), 1);
    EXPECT_FALSE(screen->TaskTipShown());  // the screen's spending checks the line task, now done
}

TEST_F(ProcedureMainTest, SwitchSceneSavesTheLevelAndReplacesTheScene) {
    ProcedureMain& phase = EnterMainPhase();
    testing::SceneStandIn* first = ShownScenes().at(0);

    Fire(CommonEventType::SwitchScene, nullptr);  // no scene id: nothing changes
    EXPECT_TRUE(Log().Contains("SwitchScene without a scene id is ignored."));
    EXPECT_EQ(SaveData.GetCurrentLevel(), 1);

    Fire(CommonEventType::SwitchScene, nullptr, 2);
    Step(3);
    EXPECT_EQ(Services.Store.GetInt(SaveKeys::CurrentLevel, 0), 2);
    const std::vector<testing::SceneStandIn*> scenes = ShownScenes();
    ASSERT_EQ(scenes.size(), 1u);
    EXPECT_NE(scenes[0], first);
    EXPECT_EQ(Entities.GetAllLoadedEntities().at(0)->EntityAssetName(), "Assets/Game/Entities/Restaurant2.prefab");
    EXPECT_EQ(phase.GetGameBackground(), scenes[0]);
}

TEST_F(ProcedureMainTest, TypesWithoutAnActionAndValuesOutsideTheTypesChangeNothing) {
    ProcedureMain& phase = EnterMainPhase();
    GameForm* screen = phase.GetGameForm();
    ASSERT_NE(screen, nullptr);
    GameBackground* scene = phase.GetGameBackground();
    ASSERT_NE(scene, nullptr);
    const std::vector<std::string> log = Log().Lines();
    const std::size_t forms = UI.GetAllLoadedUIForms().size();
    const int saves = Services.Store.Saves;
    Host.ClearCalls();
    for (const int type : {2, 10, 11, 26, 0, 34, -1}) {
        Fire(static_cast<CommonEventType>(type), screen, 2);  // a payload, which none of them reads
        Step(2);
        EXPECT_EQ(Log().Lines(), log) << type;
        EXPECT_EQ(UI.GetAllLoadedUIForms().size(), forms) << type;
        EXPECT_EQ(ShownScenes().size(), 1u) << type;
        EXPECT_TRUE(Entities.GetAllLoadingEntityIds().empty()) << type;
        EXPECT_EQ(phase.GetGameBackground(), scene) << type;
        EXPECT_EQ(SaveData.GetCurrentLevel(), 1) << type;
        EXPECT_EQ(Services.Store.Saves, saves) << type;
        EXPECT_TRUE(Host.Calls().empty()) << type;
    }
}

// ---- the challenge cycle --------------------------------------------------------------------------------

// The boss dialog without its screen: records the mode it is opened with.
class BossFormStandIn : public framework::UIFormLogic {
public:
    void OnOpen(const std::any& userData) override {
        framework::UIFormLogic::OnOpen(userData);
        if (const int* mode = std::any_cast<int>(&userData)) Modes.push_back(*mode);
    }
    static inline std::vector<int> Modes;
};

class ChallengeCycleTest : public ProcedureMainTest {
protected:
    ChallengeCycleTest() {
        engine::RegisterComponent<BossFormStandIn>("Quillory.Testing.BossFormStandIn");
        Services.Assets->Add("Assets/Game/UI/UIForms/BossForm.prefab",
                             R"({"name": "BossForm", "components": [{"type": "Quillory.Testing.BossFormStandIn"}]})");
        BossFormStandIn::Modes.clear();
        // Two bosses in scene 1; the first pays 500 coins and 7 diamonds.
        LoadTable("Challenge", {"1\t1001\tUI1\t1\tFalse\t100\t0\t\t1,500;2,7\t60\t\t\t\t\t",
                                "2\t1002\tUI2\t1\tFalse\t900\t0\t\t1,900\t60\t\t\t\t\t"});
    }
    ~ChallengeCycleTest() override {
        engine::ComponentRegistry::Instance().Unregister("Quillory.Testing.BossFormStandIn");
    }

    // Starts a challenge from the boss dialog; the scene is shown again for it once the screen's doors have
    // closed.
    void StartChallenge(ProcedureMain& phase) {
        Fire(CommonEventType::StartChallenge, phase.GetGameForm());
        StepUntilSceneShown(true);
        ASSERT_TRUE(Global::InChallenge());
        Host.ClearCalls();
    }
    // Steps (at most 5 seconds) until one scene is shown, for a challenge or not.
    void StepUntilSceneShown(bool forChallenge) {
        const auto shown = [&] {
            return ShownScenes().size() == 1 && ShownScenes()[0]->StartChallenge == forChallenge;
        };
        for (int i = 0; i < 150 && !shown(); ++i) Step();
        ASSERT_TRUE(shown()) << (forChallenge ? "no challenge scene" : "no restaurant");
    }
    // Ends of the challenge queued in one frame, in order.
    void FireInOneFrame(std::initializer_list<CommonEventType> types) {
        for (CommonEventType type : types) {
            auto* event = framework::ReferencePool::Acquire<CommonEvent>();
            event->EventType = type;
            event->ExtraData.reset();
            Services.Event.Fire(nullptr, event);
        }
        Step();
    }
    int ChallengeEvents(std::string_view status) const {
        int count = 0;
        for (const auto& call : Host.Calls())
            if (call.Method == "SendCustomEvent" && call.Arguments.at(0) == "challenge" &&
                call.Arguments.at(1).find(status) != std::string::npos)
                ++count;
        return count;
    }
};

TEST_F(ChallengeCycleTest, AWonChallengeEndsOnceUnlocksTheNextBossAndPaysOnce) {
    ProcedureMain& phase = EnterMainPhase();
    SaveData.SetCoinCount(100);
    StartChallenge(phase);
    testing::SceneStandIn* challengeScene = ShownScenes()[0];

    // The boss reports its win, a second burger reports it again, and the clock runs out in the same frame.
    FireInOneFrame(
        {CommonEventType::ChallengeFinished, CommonEventType::ChallengeFinished, CommonEventType::ChallengeOver});
    EXPECT_TRUE(Global::ChallengeSuc());
    Services.Harness.StepSeconds(1.9);
    EXPECT_TRUE(BossFormStandIn::Modes.empty());  // the win is presented first
    Services.Harness.StepSeconds(0.3);
    EXPECT_EQ(BossFormStandIn::Modes, std::vector<int>{2});
    EXPECT_EQ(SaveData.GetPrevBossId(1), 1);
    EXPECT_EQ(DRChallenge::CurrentChallenge()->Id(), 2);
    EXPECT_EQ(ChallengeEvents("\"status\":1"), 1);
    EXPECT_EQ(ChallengeEvents("\"status\":0"), 0);
    EXPECT_EQ(ShownScenes().at(0), challengeScene);  // the restaurant comes back with the claim

    const int diamonds = SaveData.GetDiamondCount();
    FireInOneFrame({CommonEventType::ChallengeClaimed, CommonEventType::ChallengeClaimed});
    EXPECT_EQ(SaveData.GetCoinCount(), 600);
    EXPECT_EQ(SaveData.GetDiamondCount(), diamonds + 7);
    StepUntilSceneShown(false);
    EXPECT_FALSE(Global::InChallenge());
    Fire(CommonEventType::ChallengeClaimed, nullptr);
    EXPECT_EQ(SaveData.GetCoinCount(), 600);
}

TEST_F(ChallengeCycleTest, ALostChallengeEndsOnceAndReturnsToTheRestaurant) {
    ProcedureMain& phase = EnterMainPhase();
    const engine::DateTime opened = SaveData.GetPrevBossTime();  // the screen's first opening saved it
    StartChallenge(phase);
    // The clock runs out, the player gives up in the pause dialog, and a late burger reaches the target.
    FireInOneFrame(
        {CommonEventType::ChallengeOver, CommonEventType::ChallengeOver, CommonEventType::ChallengeFinished});
    EXPECT_EQ(ChallengeEvents("\"status\":0"), 1);
    EXPECT_TRUE(Global::InChallenge());
    Services.Harness.StepSeconds(2);
    StepUntilSceneShown(false);
    Step(3);
    EXPECT_FALSE(Global::InChallenge());
    EXPECT_FALSE(Global::ChallengeSuc());
    EXPECT_EQ(BossFormStandIn::Modes, std::vector<int>{3});
    EXPECT_EQ(SaveData.GetPrevBossId(1), 0);
    EXPECT_GT(SaveData.GetPrevBossTime(), opened);  // the cooldown starts again
    EXPECT_EQ(ChallengeEvents("\"status\":1"), 0);

    // Ends outside a challenge and a claim without a win change nothing.
    const int saves = Services.Store.Saves;
    FireInOneFrame(
        {CommonEventType::ChallengeOver, CommonEventType::ChallengeFinished, CommonEventType::ChallengeClaimed});
    Services.Harness.StepSeconds(2.2);
    EXPECT_EQ(BossFormStandIn::Modes, std::vector<int>{3});
    EXPECT_EQ(Services.Store.Saves, saves);
}

TEST_F(ChallengeCycleTest, AUsedToolReachesTheSceneAndAPayloadThatIsNoToolIsRefused) {
    ProcedureMain& phase = EnterMainPhase();
    StartChallenge(phase);
    Fire(CommonEventType::PropertyUsed, phase.GetGameForm(), 3);
    EXPECT_TRUE(Log().Contains("PropertyUsed without a tool (PropertyType) is ignored."));
    // Without a ChallengeItem table the scene names the tool it can not apply.
    Fire(CommonEventType::PropertyUsed, phase.GetGameForm(), PropertyType::VIPBurger);
    EXPECT_TRUE(Log().Contains("The table 'ChallengeItem' has no row of tool type 3; the tool does nothing."));
}

}  // namespace
}  // namespace Quillory
