// The restaurant scene's boss challenge: the boss's entrance and the clock, what the boss counts and that it
// reports a win once, the end with its delayed hand-back, the VIP plate stock and the four tools, a final
// boss waiting for its introduction, and challenge tasks only from unlocked stations. The boss's task panel
// is tested on its own at the end.
#include "game/restaurant/game_background.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/animation.h"
#include "engine/sprite_renderer.h"
#include "engine/tween.h"
#include "engine/ui_slider.h"
#include "engine/ui_text.h"
#include "game/core/pair.h"
#include "game/data/dr_shop.h"
#include "game/restaurant/boss.h"
#include "game/restaurant/boss_demand.h"
#include "game/restaurant/boss_names.h"
#include "tests/game/restaurant/game_background_fixture.h"

namespace Quillory::testing {
namespace {

class ChallengeTest : public GameBackgroundTest {
protected:
    static constexpr int BossEntity = 1001;
    static constexpr float EntranceSeconds = 0.5f;

    ChallengeTest() {
        RegisterLogic<Boss>(EntityExtension::BossLogic);
        RegisterLogic<BossDemand>("Quillory.BossDemand");
        for (int id : {BossChallengeEvent::EventId(), CommonEvent::EventId()})
            Services.Event.Subscribe(id, {this, &ChallengeTest::OnChallengeEvent});

        // The back image carries the challenge's tweens (rewound in this order by the hide).
        AddEntityTemplate("Restaurant",
                          TemplateTree("GameBackground")
                              .Add(ScenePaths::BackImage, Sprite(10.8, 19.2))
                              .Add(ScenePaths::BackImage, ColourTween(BossNames::BossThunderTween))
                              .Add(ScenePaths::BackImage, ColourTween(BossNames::BossWinTween, "#FFFFFF"))
                              .Add(ScenePaths::BackImage, ColourTween(BossNames::BossInTween, "#808080", "#FFFFFF"))
                              .Json());
        AddEntityTemplate("Boss/Boss1", R"({"name": "Boss1", "transform": {"position": [0, 11, 0]}, "components": [
            {"type": "engine.Tween", "fields": {"id": "VIP_In", "property": "Position", "from": [0, 11, 0],
                                                "to": [0, 4.5, 0], "duration": 0.5}},
            {"type": "engine.Tween", "fields": {"id": "Lose", "property": "Scale", "to": [1.1, 0.9, 1],
                                                "duration": 0.2}}]})");
        AddEntityTemplate("Boss/Boss1_Big", R"({"name": "Boss1_Big", "transform": {"position": [0, 11, 0]},
            "components": [{"type": "engine.Tween", "fields": {"id": "VIP_In", "property": "Position",
                                                                "to": [0, 4.5, 0], "duration": 0.5}}]})");
        AddEntityTemplate("Item/Boss_SuperBurger_1", R"({"name": "Boss_SuperBurger_1"})");
        AddEntityTemplate("Effect/" + std::string(CustomerNames::BossDemandEffect),
                          TemplateTree(CustomerNames::BossDemandEffect).Json());
        for (std::string_view effect : {BossNames::GameEndEffect, BossNames::GameEndLineEffect})
            AddEntityTemplate("Effect/" + std::string(effect), TemplateTree(effect).Json());

        LoadTables(6);
        // Boss 1 (3 seconds, target 100) has no challenge customers; 2 sends one; 3 is the scene's final boss.
        LoadTable<DRChallenge>("Challenge", {"1\t1001\tUI1\t1\tFalse\t100\t0\t\t1,500\t3\t\t\t\t\t",
                                             "2\t1001\tUI2\t1\tFalse\t100\t1\t1,2\t1,500\t30\t\t\t\t\t",
                                             "3\t1004\tUI3\t1\tTrue\t100\t0\t\t1,500\t30\tBig\tEat\tWin\tLose\tReset"});
        LoadTable<DRChallengeItem>("ChallengeItem", {"1\t1\t10\t0\t20\tN\tD\tI", "2\t2\t10\t0\t30\tN\tD\tI",
                                                     "3\t3\t3\t0\t30\tN\tD\tI", "4\t4\t2\t0\t20\tN\tD\tI"});
        LoadTable<DRPlayerLevel>("PlayerLevel", {"1\t100\t0\t0\t50"});
        SaveData.SetPlayerLevel(1);
        Global::StartChallenge();
        Global::SetInChallenge(true);
    }
    ~ChallengeTest() override {
        for (int id : {BossChallengeEvent::EventId(), CommonEvent::EventId()})
            Services.Event.Unsubscribe(id, {this, &ChallengeTest::OnChallengeEvent});
        Global::SetChallengeSuc(false);
    }

    static nlohmann::json ColourTween(std::string_view id, const char* to = "#404040", const char* from = "#808080") {
        return TemplateTree::Component(
            "engine.Tween", {{"id", id}, {"property", "Color"}, {"from", from}, {"to", to}, {"duration", 0.2}});
    }

    // Shows the scene for a challenge and steps until its boss has walked in to seat 3.
    Boss* ShowChallengeScene() {
        GameBackground& scene = ShowScene(6, true);
        StepSeconds(EntranceSeconds + 0.2);
        Boss* boss = SeatedBoss(scene);
        EXPECT_NE(boss, nullptr);
        return boss;
    }
    static Boss* SeatedBoss(const GameBackground& scene) {
        const auto seated = scene.Persons().find(ScenePaths::VipSeat);
        return seated != scene.Persons().end() ? dynamic_cast<Boss*>(seated->second.Get()) : nullptr;
    }
    GameBackground& Scene() const { return *LogicOf<GameBackground>(SceneEntityId); }
    const DRBurger* BurgerRow(int id) const { return Services.DataTable.GetDataTable<DRBurger>()->GetDataRow(id); }

    // A plate for seat 3 reaching the top of the vertical conveyor.
    void FeedBoss(int burgerId, bool golden = false) {
        Plate* plate = ShowPlate(ScenePaths::VipSeat, burgerId);
        ASSERT_NE(plate, nullptr);
        plate->SetIsGolden(golden);
        Deliver(plate, PlateTarget::VerticalTop);
    }

    void OnChallengeEvent(void*, const framework::GameEventArgs& e) {
        if (const auto* challenge = dynamic_cast<const BossChallengeEvent*>(&e)) {
            if (challenge->EventType == ChallengeEventType::TimeInit)
                TimeInit.push_back(std::any_cast<int>(challenge->ExtraData));
            if (challenge->EventType == ChallengeEventType::TimeTick)
                Ticks.push_back(std::any_cast<Pair<float, int>>(challenge->ExtraData));
            if (challenge->EventType == ChallengeEventType::BossValueUpdate)
                Values.push_back(std::any_cast<BigInteger>(challenge->ExtraData));
        } else if (const auto* common = dynamic_cast<const CommonEvent*>(&e)) {
            if (common->EventType == CommonEventType::ChallengeOver) ++Over;
            if (common->EventType == CommonEventType::ChallengeFinished) ++Finished;
        }
    }

    std::vector<int> TimeInit;
    std::vector<Pair<float, int>> Ticks;
    std::vector<BigInteger> Values;
    int Over = 0;
    int Finished = 0;
};

TEST_F(ChallengeTest, TheBossWalksInToSeatThreeAndTheClockRunsFromThenToTheChallengeTime) {
    GameBackground& scene = ShowScene(6, true);
    EXPECT_EQ(TimeInit, std::vector<int>{3});
    Boss* boss = SeatedBoss(scene);
    ASSERT_NE(boss, nullptr);
    EXPECT_TRUE(Ticks.empty());  // still walking in
    EXPECT_TRUE(Station(0)->PersonList().empty());

    StepSeconds(EntranceSeconds + 0.1);
    EXPECT_FLOAT_EQ(boss->GetTransform()->Position().y, 4.5f);
    ASSERT_EQ(Station(0)->PersonList().size(), 1u);
    EXPECT_EQ(Station(0)->PersonList()[0].Second().Get(), boss);
    EXPECT_TRUE(Station(1)->PersonList().empty());  // locked
    engine::Transform* backImage = engine::GameObject::Find(ScenePaths::BackImage)->GetTransform();
    const engine::Color dimmed = backImage->GetGameObject()->GetComponent<engine::SpriteRenderer>()->GetColor();
    EXPECT_LT(dimmed.r, 1.0f);  // the boss's entrance dims the room
    ASSERT_FALSE(Ticks.empty());

    StepSeconds(3.5);
    ASSERT_GT(Ticks.size(), 80u);  // one a frame at 30 frames a second
    EXPECT_LT(Ticks.size(), 100u);
    // Each frame's tick counts on from the last; the closing tick is exactly the challenge time.
    for (std::size_t i = 1; i + 1 < Ticks.size(); ++i) EXPECT_GT(Ticks[i].First(), Ticks[i - 1].First());
    EXPECT_GE(Ticks[Ticks.size() - 2].First(), 3.0f);
    EXPECT_EQ(Ticks.back().First(), 3.0f);
    EXPECT_EQ(Ticks.back().Second(), 3);
    EXPECT_EQ(Over, 1);
    const std::size_t ticks = Ticks.size();
    StepSeconds(1);
    EXPECT_EQ(Ticks.size(), ticks);
    EXPECT_EQ(Over, 1);
}

TEST_F(ChallengeTest, TheBossCountsEachBurgersValueAndReportsTheWinOnce) {
    Boss* boss = ShowChallengeScene();
    ASSERT_NE(boss, nullptr);
    const BigInteger price = BurgerRow(101)->BurgerPrice();
    ASSERT_GT(price, 0);
    FeedBoss(101);
    FeedBoss(101, true);      // golden: twice the price without the "GoldenBurger" row
    FeedBoss(SuperBurgerId);  // the level's super-burger value, 50
    const std::vector<BigInteger> expected = {price, price * 3, price * 3 + 50};
    EXPECT_EQ(Values, expected);
    EXPECT_EQ(Finished, price * 3 + 50 >= 100 ? 1 : 0);

    while (boss->GotValue() < 100) FeedBoss(101);
    EXPECT_EQ(Finished, 1);
    FeedBoss(101);
    FeedBoss(101);
    EXPECT_EQ(Finished, 1);                // once, however much more it eats
    EXPECT_EQ(SeatedBoss(Scene()), boss);  // the boss never leaves through a plate

    const BigInteger eaten = boss->GotValue();
    Scene().EndChallenge(true, {});
    FeedBoss(101);
    EXPECT_EQ(boss->GotValue(), eaten);  // stopped
    // Every plate is paid, the one after the end too (the super burger's checkout aside).
    EXPECT_EQ(FiredCount("CheckOut 101"), static_cast<int>(Values.size()));
}

TEST_F(ChallengeTest, TheEndStopsTheClockPresentsTheResultAndHandsBackTwoSecondsLater) {
    const struct { bool Won; } cases[] = {{false}, {true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Won ? "won" : "lost");
        Ticks.clear();
        Boss* boss = ShowChallengeScene();
        ASSERT_NE(boss, nullptr);
        int handedBack = 0;
        Scene().EndChallenge(c.Won, [&] { ++handedBack; });
        EXPECT_TRUE(boss->Stopped());
        Step();  // the last tick fired before the end is handled
        const std::size_t ticks = Ticks.size();
        StepSeconds(1.9);
        EXPECT_EQ(handedBack, 0);
        EXPECT_EQ(Ticks.size(), ticks);  // the clock stopped
        StepSeconds(0.2);
        EXPECT_EQ(handedBack, 1);
        EXPECT_EQ(Over, 0);
        const auto lose = engine::Tween::Get(*boss->GetGameObject(), BossNames::LoseTween);
        EXPECT_EQ(lose->IsPlaying() || lose->IsComplete(), !c.Won);
        EXPECT_EQ(engine::GameObject::Find("P_GameEnd(Clone)") != nullptr, c.Won);
        EXPECT_EQ(engine::GameObject::Find("P_GameEnd_Line(Clone)"), nullptr);  // only after a final boss
        engine::Tween* win =
            engine::Tween::GetInChildren(*engine::GameObject::Find(ScenePaths::BackImage), BossNames::BossWinTween);
        EXPECT_EQ(win->IsComplete(), c.Won);
        HideScene();
        EXPECT_EQ(engine::GameObject::Find("P_GameEnd(Clone)"), nullptr);
    }

    // Hidden before the two seconds have passed: nobody is called back.
    ASSERT_NE(ShowChallengeScene(), nullptr);
    int handedBack = 0;
    Scene().EndChallenge(false, [&] { ++handedBack; });
    StepSeconds(1);
    HideScene();
    StepSeconds(2);
    EXPECT_EQ(handedBack, 0);
}

TEST_F(ChallengeTest, VipPlatesAreStockedUpToFifteenAndTheVipToolSendsItsCountToTheBoss) {
    Boss* boss = ShowChallengeScene();
    ASSERT_NE(boss, nullptr);
    StepSeconds(9);
    const std::vector<engine::Ref<Plate>>& stock = Scene().VipPlateStock();
    EXPECT_EQ(stock.size(), 15u);
    for (const engine::Ref<Plate>& plate : stock) {
        ASSERT_TRUE(plate);
        EXPECT_EQ(plate->Burger()->Id(), SuperBurgerId);
        EXPECT_NE(plate->VipBurgerObject(), nullptr);
        EXPECT_LT(plate->GetTransform()->Position().y, -9.6f);  // below the visible scene
    }
    EXPECT_EQ(ShownCount<Plate>(), 15 + 1);  // and the plate of station 0

    // Three plates (the tool row's Effect) ride up to the boss, each worth the level's super-burger value.
    Scene().UseProperty(PropertyType::VIPBurger);
    StepSeconds(2);
    EXPECT_EQ(Vertical()->Plates().size(), 3u);
    StepSeconds(20);
    EXPECT_EQ(boss->GotValue(), 150);
    EXPECT_EQ(stock.size(), 15u);  // topped up again
}

TEST_F(ChallengeTest, ToolsSpeedUpLinesAndConveyorsAndGildOnlyUnlockedStations) {
    Unlock(1, 1);
    ASSERT_NE(ShowChallengeScene(), nullptr);
    GameBackground& scene = Scene();

    scene.UseProperty(PropertyType::GolderBuger);
    EXPECT_TRUE(Station(0)->UsingGoldenProperty);
    EXPECT_TRUE(Station(1)->UsingGoldenProperty);
    EXPECT_FALSE(Station(2)->UsingGoldenProperty);

    scene.UseProperty(PropertyType::SpeedUpMaking);
    Step();
    for (int i = 0; i < ScenePaths::WorkStationCount; ++i) {
        const LineState state = Line(i)->MakingFlag();
        EXPECT_TRUE(state == LineState::Hurrying || state == LineState::SpeedUpIdle) << i;
    }

    scene.UseProperty(PropertyType::SpeedUpConveyor);  // for the row's 2 seconds
    for (MainConveyor* conveyor : {TopLeft(), TopRight(), Vertical()}) EXPECT_FLOAT_EQ(conveyor->VipSpeed, 8.0f);
    StepSeconds(2.1);
    for (MainConveyor* conveyor : {TopLeft(), TopRight(), Vertical()}) EXPECT_FLOAT_EQ(conveyor->VipSpeed, 1.0f);

    scene.UseProperty(static_cast<PropertyType>(9));  // not a tool
    Step();
    EXPECT_TRUE(Log().Lines().empty() || !Log().Contains("ERROR"));
}

TEST_F(ChallengeTest, AFinalBossComesOnlyAfterItsIntroductionHasFinished) {
    SaveData.SetPrevBossId(2, 0);  // boss 3, the final one, is next
    GameBackground& scene = ShowScene(6, true);
    StepSeconds(2);
    EXPECT_EQ(SeatedBoss(scene), nullptr);
    EXPECT_EQ(ShownCount<Boss>(), 0);

    auto* done = framework::ReferencePool::Acquire<BossShowEvent>();
    done->EventType = BossShowType::BossAnimationCompleted;
    Services.Event.Fire(nullptr, done);
    Step(3);
    Boss* boss = SeatedBoss(scene);
    ASSERT_NE(boss, nullptr);
    EXPECT_TRUE(boss->GetChallenge()->FinalBoss());
    StepSeconds(EntranceSeconds + 0.1);
    EXPECT_FALSE(Ticks.empty());
}

// Both of the boss's demands name station 2, which is locked: its burger, and the stars only it has.
TEST_F(ChallengeTest, AChallengeCustomersTaskComesOnlyFromUnlockedStations) {
    LoadTable<DRChallengeTask>("ChallengeTask", {"1\t2\t2\t2\t1\t10", "2\t2\t1\t103\t1\t10"});
    SaveData.SetBurgerLevel(103, 5);  // two stars; station 0's burger 101 has one
    SaveData.SetPrevBossId(1, 0);
    ASSERT_NE(ShowChallengeScene(), nullptr);
    StepSeconds(10);
    EXPECT_EQ(Global::ChallengeCommonUserCnt(), 1);  // sent, but no task fitted
    EXPECT_EQ(ShownCount<Customer>(), 0);

    // Once station 2 is unlocked, its task can be served.
    HideScene();
    Unlock(1, 1);
    Unlock(2, 1);
    Global::StartChallenge();
    ASSERT_NE(ShowChallengeScene(), nullptr);
    StepSeconds(10);
    ASSERT_EQ(ShownCount<Customer>(), 1);
    EXPECT_NE(ShownLogics<Customer>()[0]->GetChallengeTask(), nullptr);
}

// ---- the task panel ------------------------------------------------------------------------------------

class BossDemandTest : public RestaurantTest {
protected:
    BossDemandTest() { RegisterLogic<BossDemand>("Quillory.BossDemand"); }

    // A panel with the eight objects the component refers to.
    BossDemand* MakePanel() {
        const auto ref = [](std::string_view path) { return nlohmann::json{{"ref", path}}; };
        TemplateTree tree("Boss_Demand");
        nlohmann::json fields = {{"PanelBurger", ref(BossNames::DemandBurgerPanel)},
                                 {"PanelGolden", ref(BossNames::DemandGoldenPanel)},
                                 {"CountSlider", ref(BossNames::DemandSlider)},
                                 {"ProgressText", ref(BossNames::DemandText)}};
        const char* starFields[] = {"PanelStar2", "PanelStar3", "PanelStar4", "PanelStar5"};
        for (int i = 0; i < 4; ++i) {
            fields[starFields[i]] = ref(BossNames::DemandStarPanels[i]);
            tree.Add(BossNames::DemandStarPanels[i]);
        }
        tree.Add(BossNames::DemandBurgerPanel).Add(BossNames::DemandGoldenPanel);
        tree.Add(BossNames::DemandSlider, TemplateTree::Component("engine.Slider"));
        tree.Add(BossNames::DemandText, TemplateTree::Component("engine.Text"));
        tree.Add("", TemplateTree::Component("Quillory.BossDemand", fields));
        engine::GameObject* panel = tree.Instantiate();
        return panel != nullptr ? panel->GetComponent<BossDemand>() : nullptr;
    }
    static bool Active(const BossDemand& demand, std::string_view path) {
        return demand.GetTransform()->Find(path)->GetGameObject()->ActiveSelf();
    }
};

TEST_F(BossDemandTest, ThePanelShowsTheTasksKindAndItsProgress) {
    LoadTable<DRChallengeTask>(
        "ChallengeTask", {"1\t1\t1\t101\t3\t10", "2\t1\t3\t101\t3\t10", "3\t1\t2\t4\t3\t10", "4\t1\t2\t7\t3\t10"});
    const auto* tasks = Services.DataTable.GetDataTable<DRChallengeTask>();
    // Task id -> the one panel shown (empty: none).
    const std::pair<int, std::string_view> cases[] = {{1, BossNames::DemandBurgerPanel},
                                                      {2, BossNames::DemandGoldenPanel},
                                                      {3, BossNames::DemandStarPanels[2]},
                                                      {4, ""}};
    for (const auto& [taskId, shown] : cases) {
        BossDemand* demand = MakePanel();
        ASSERT_NE(demand, nullptr);
        demand->InitChallengeData(tasks->GetDataRow(taskId));
        std::vector<std::string_view> panels = {BossNames::DemandBurgerPanel, BossNames::DemandGoldenPanel};
        panels.insert(panels.end(), BossNames::DemandStarPanels.begin(), BossNames::DemandStarPanels.end());
        for (std::string_view panel : panels)
            EXPECT_EQ(Active(*demand, panel), panel == shown) << taskId << " " << panel;
        auto* text = demand->GetTransform()->Find(BossNames::DemandText)->GetGameObject()->GetComponent<engine::Text>();
        auto* slider =
            demand->GetTransform()->Find(BossNames::DemandSlider)->GetGameObject()->GetComponent<engine::Slider>();
        EXPECT_EQ(text->GetText(), "0/3");
        EXPECT_FLOAT_EQ(slider->Value(), 0.0f);
        demand->UpdateValue(2);
        EXPECT_EQ(text->GetText(), "2/3");
        EXPECT_FLOAT_EQ(slider->Value(), 2.0f / 3.0f);
    }
}

}  // namespace
}  // namespace Quillory::testing
