// The work station: the 5-frame wait before a plate, golden draws, the queue order of VIPs, the boss and
// challenge customers, the release of the head (also when a VIP's limit falls while it is served), the board
// colour, challenge task counts, the golden tool, the chef's clips per scene and the clean-up on destroy.
#include "game/restaurant/work_station.h"

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "engine/animation.h"
#include "engine/game_object.h"
#include "engine/random.h"
#include "engine/sprite_renderer.h"
#include "engine/transform.h"
#include "game/core/game_events.h"
#include "game/data/dr_assets.h"
#include "game/data/dr_burger.h"
#include "game/data/dr_challenge.h"
#include "game/data/dr_customer.h"
#include "game/data/dr_materail.h"
#include "game/data/dr_param.h"
#include "game/data/dr_scene.h"
#include "game/data/entity_extension.h"
#include "game/restaurant/person.h"
#include "game/restaurant/plate.h"
#include "game/restaurant/plate_names.h"
#include "game/restaurant/scene_paths.h"
#include "tests/game/restaurant/restaurant_fixture.h"
#include "tests/game/restaurant/template_tree.h"

namespace Quillory {
namespace {

using testing::TemplateTree;

// A person whose boss flag and challenge task the test sets.
class FakePerson : public Person {
public:
    bool IsBoss() const override { return Boss; }
    const DRChallengeTask* GetChallengeTask() const override { return Task; }

    bool Boss = false;
    const DRChallengeTask* Task = nullptr;
};

class WorkStationTest : public testing::RestaurantTest {
protected:
    // Loads the tables before a test makes a station. The rows refer to each other by id: both
    // burgers list the materials 100, 10301 and 101, and 102 is the entity type the last test
    // passes to PlateData. The golden ratio is left out, so a test that makes burgers calls
    // LoadGoldenRatio itself.
    void SetUp() override {
        RegisterLogic<Plate>(EntityExtension::PlateLogic);
        LoadTable<DREntity>("Entity", {"102\tplate\tPlate"});
        LoadTable<DRMaterail>(
            "Materail", {"100\t0\tBottom\tB_Bottom\t1\t0", "101\t0\tTop\tB_Top\t1\t0", "10301\t1\tBeef\tB_Beef\t1\t0"});
        LoadTable<DRScene>("Scene", {"1\t1\t0\tPlate_1\tFlag_1\t12\tScene1\t0\t0\t0\t0\t0\tBg\t#FFFFFF\t#000000"});
        LoadTable<DRBurger>("Burger", {"1\t1\t1\tClassic\t100,10301,101\t10\t1\t3\t10\t5\t0",
                                       "2\t1\t1\tDouble\t100,10301,101\t10\t1\t3\t10\t5\t0"});
        // Burger 1 twice: a common task and a golden-burger task.
        LoadTable<DRChallengeTask>("ChallengeTask", {"1\t1\t1\t1\t2\t10", "3\t1\t3\t1\t2\t10"});
        LoadTable<DRChallengeItem>("ChallengeItem", {"2\t2\t3\t20\t30\tTool_Name_2\tTool_Desc_2\tU_Tool_GoldenBurger"});
        AddAtlas("Burger", {{"Plate_1", 200, 40}});
        AddEntityTemplate("Item/Plate", R"({"name": "Plate", "components": [{"type": "engine.SpriteRenderer"}]})");
        AddEntityTemplate("Effect/" + std::string(PlateNames::ReleaseEffect),
                          TemplateTree(PlateNames::ReleaseEffect).Json());
        Services.Event.Subscribe(WorkStationIdleEvent::EventId(),
                                 framework::EventHandler(this, &WorkStationTest::OnIdle));
        Services.Event.Subscribe(WantQueueEvent::EventId(),
                                 framework::EventHandler(this, &WorkStationTest::OnWantQueue));
        // These counters are static and outlive a test. The product counts are keyed by person
        // pointer, so an entry left behind could match a later person created at the same address;
        // hence the reset here and again in TearDown.
        Global::TaskProductCnt().clear();
        Global::SetTaskCommonUserRealCnt(0);
    }

    void TearDown() override {
        Global::TaskProductCnt().clear();
        Global::SetTaskCommonUserRealCnt(0);
    }

    void OnIdle(void* sender, const framework::GameEventArgs&) { m_IdleSenders.push_back(sender); }
    void OnWantQueue(void* sender, const framework::GameEventArgs&) { m_WantQueueSenders.push_back(sender); }

    // A burger is golden when the ratio is at least the random value drawn. "0.5" gives both
    // outcomes, while "0" practically rules out a lucky draw, so a golden plate then has to come
    // from a VIP or from the golden tool.
    void LoadGoldenRatio(const std::string& ratio) {
        LoadTable<DRParam>("Param", {"1\tDefalut_Price_GoldenRatio\t" + ratio});
    }

    // The station on its work table at (1, 2) of height 1, under a station parent that holds the board, with
    // the chef's body and face and their clips named with the scene suffix.
    WorkStation* MakeStation(const std::string& suffix = "") {
        using namespace ScenePaths;
        TemplateTree tree("Station");
        tree.Add(BoardBackground, TemplateTree::Component("engine.SpriteRenderer"));
        tree.AddAt(WorkTable, {1, 2, 0}, TemplateTree::Component("engine.SpriteRenderer", {{"size", {2, 1}}}));
        tree.Add(Join(WorkTable, Chef));
        engine::Transform* station = tree.Instantiate()->GetTransform();
        m_Board = station->Find(BoardBackground)->GetGameObject()->GetComponent<engine::SpriteRenderer>();
        engine::GameObject* table = station->Find(WorkTable)->GetGameObject();
        engine::GameObject* chef = table->GetTransform()->Find(Chef)->GetGameObject();
        // The order of the clips matters: AddChef names the object after the first one, so the
        // making clip has to lead each list.
        m_Body = AddChef(chef, {ChefMakeBodyClip, ChefHurryBodyClip, ChefFreeBodyClip}, suffix);
        m_Face = AddChef(chef, {ChefMakeFaceClip, ChefHurryFaceClip, ChefFreeFaceClip}, suffix);
        // Added last, when the board, the chef and the clips are in place, so the station can find
        // them from its first moment on.
        return table->AddComponent<WorkStation>();
    }

    // The chef's body or face: an object named after its making clip (the first), with every clip.
    static engine::Animation* AddChef(engine::GameObject* chef, const std::vector<std::string_view>& clips,
                                      const std::string& suffix) {
        engine::GameObject* part =
            engine::GameObject::Create(std::string(clips.front()) + suffix, chef->GetTransform());
        auto* animation = part->AddComponent<engine::Animation>();
        for (std::string_view clip : clips) {
            auto data = std::make_shared<engine::AnimationClip>();
            data->name = std::string(clip) + suffix;
            animation->AddClip(data);
        }
        return animation;
    }

    // Destroys the parent, so the board and the chef go together with the table. Destroying the
    // station alone would leave them in the world for the next round of a looping test.
    static void DestroyStation(WorkStation* station) {
        engine::Destroy(station->GetTransform()->Parent()->GetGameObject());
    }

    // A task id of 0 means no task. Otherwise the person points at the row inside the loaded table
    // and does not own it, so the table has to outlive the person.
    FakePerson* MakePerson(bool boss = false, int taskId = 0) {
        auto* person = engine::GameObject::Create("Person")->AddComponent<FakePerson>();
        person->Boss = boss;
        if (taskId != 0) person->Task = Services.DataTable.GetDataTable<DRChallengeTask>()->GetDataRow(taskId);
        return person;
    }

    // Steps until the station has a shown plate other than `previous` (at most 12 frames).
    Plate* StepUntilPlate(WorkStation& station, const Plate* previous = nullptr) {
        // Twelve frames cover the five-frame wait and the loading of the plate, and the cap ends
        // the loop when no plate comes. The result is null both when there is no plate and when
        // the current one is still `previous`, so callers can assert on it directly.
        for (int i = 0; i < 12 && (station.GetCurPlate() == nullptr || station.GetCurPlate() == previous); ++i) Step();
        return station.GetCurPlate() != previous ? station.GetCurPlate() : nullptr;
    }

    // The persons from the head of the queue to its end, as plain pointers that compare with the
    // ones MakePerson returned.
    std::vector<Person*> Queue(const WorkStation& station) const {
        std::vector<Person*> persons;
        for (const auto& entry : station.PersonList()) persons.push_back(entry.Second().Get());
        return persons;
    }

    const DRBurger* BurgerRow(int id) { return Services.DataTable.GetDataTable<DRBurger>()->GetDataRow(id); }

    std::vector<void*> m_IdleSenders;
    std::vector<void*> m_WantQueueSenders;
    engine::SpriteRenderer* m_Board = nullptr;
    engine::Animation* m_Body = nullptr;
    engine::Animation* m_Face = nullptr;
};

TEST_F(WorkStationTest, FreeStationWaitsFiveFramesThenShowsAPlateAndReportsIdleOnceItIsShown) {
    LoadGoldenRatio("0.5");
    std::vector<bool> outcomes;
    for (const std::uint64_t seed : {3u, 8u, 21u, 34u}) {
        SCOPED_TRACE(seed);
        engine::Random::Seed(seed);
        // Predicts the station's draw by making the same comparison with the same seed. This uses
        // up one random value, so the seed is set again below before the station draws.
        const bool expectGolden = 0.5f >= engine::Random::Value();
        outcomes.push_back(expectGolden);
        Services.Harness.Seed(seed);
        m_IdleSenders.clear();

        WorkStation* station = MakeStation();
        station->SetBurger(BurgerRow(1));
        station->StartNext(1, MakePerson());
        Step();
        ASSERT_TRUE(station->BurgerMaking());
        // Counted against a baseline so that the wait ends on a new plate and not on one that is
        // already shown.
        const std::size_t platesBefore = ShownLogics<Plate>().size();
        int waited = 0;
        // The wait is over as soon as a plate is either loading or shown, so the time its template
        // takes to load is not counted. The limit of 10 frames stops the loop if no plate is
        // requested.
        while (Entities.GetAllLoadingEntityIds().empty() && ShownLogics<Plate>().size() == platesBefore &&
               waited < 10) {
            Step();
            ++waited;
        }
        EXPECT_EQ(waited, WorkStation::NextBurgerDelayFrames);
        // The plate has only been requested so far; the idle event has to wait until it is shown.
        EXPECT_TRUE(m_IdleSenders.empty());

        Plate* plate = StepUntilPlate(*station);
        ASSERT_NE(plate, nullptr);
        EXPECT_EQ(m_IdleSenders, std::vector<void*>{station});
        EXPECT_EQ(plate->IsGolden(), expectGolden);
        EXPECT_EQ(plate->GetCustomerIndex(), 1);
        EXPECT_FLOAT_EQ(plate->GetTransform()->Position().x, 1.0f);
        // The plate keeps the table's x of 1 and stands 0.21 above the table's y of 2.
        EXPECT_FLOAT_EQ(plate->GetTransform()->Position().y, 2.21f);
        Step(10);
        EXPECT_EQ(m_IdleSenders.size(), 1u) << "one idle event per plate";
        DestroyStation(station);
    }
    // Guards the test itself: if the seeds gave just one outcome, the golden check above would
    // cover half of the cases.
    EXPECT_NE(std::count(outcomes.begin(), outcomes.end(), true), 0) << "the seeds draw no golden burger";
    EXPECT_NE(std::count(outcomes.begin(), outcomes.end(), false), 0) << "the seeds draw only golden burgers";
}

TEST_F(WorkStationTest, OnlyThisStationsPlateAnswersForIt) {
    LoadGoldenRatio("0");
    WorkStation* first = MakeStation();
    WorkStation* second = MakeStation();
    first->StartNext(1, MakePerson());
    Plate* plate = StepUntilPlate(*first);
    ASSERT_NE(plate, nullptr);
    EXPECT_EQ(second->GetCurPlate(), nullptr);
    EXPECT_EQ(m_IdleSenders, std::vector<void*>{first});

    // The event comes from the pool and is handed to the event service, so it is not released
    // here. Both stations are alive when it is fired with the first one's plate as sender, and
    // just the first may answer.
    auto* done = framework::ReferencePool::Acquire<BurgerDoneEvent>();
    Services.Event.Fire(plate, done);
    Step();
    EXPECT_EQ(m_WantQueueSenders, std::vector<void*>{first});
}

TEST_F(WorkStationTest, VipArrivingDuringABurgerGoesBehindTheHeadAndGetsItsLimitOfGoldenBurgers) {
    // The count set for the VIP level wins over the one in the customer row unless it is 0: {3, 2}
    // gives 3 burgers, {0, 2} falls back to the row and gives 2.
    struct Case {
        int levelCount;
        int rowCount;
        int expectedBurgers;
    };
    LoadGoldenRatio("0");
    for (const Case c : {Case{3, 2, 3}, Case{0, 2, 2}}) {
        SCOPED_TRACE(c.levelCount);
        WorkStation* station = MakeStation();
        station->UpdateVipLevelupBurgerCnt(c.levelCount);
        DRCustomer vipRow;
        // The leading tab leaves the first column empty, the same form that LoadTable gives its
        // rows.
        const std::string row = "\t2\tTrue\tVip\t1.2\t" + std::to_string(c.rowCount) + "\t6\t31\tEat\tLeave\t1\t1";
        ASSERT_TRUE(vipRow.ParseDataRow(row, 0, row.size(), {}));
        FakePerson* customerA = MakePerson();
        FakePerson* vip = MakePerson();
        FakePerson* customerB = MakePerson();
        station->StartNext(0, customerA);
        // Customer A must already have a plate when the VIP arrives, because the test is about
        // joining behind a head that is being served.
        Plate* plate = StepUntilPlate(*station);
        ASSERT_NE(plate, nullptr);
        station->VipShown(vipRow);
        station->StartNext(3, vip);
        station->StartNext(5, customerB);
        EXPECT_EQ(Queue(*station), (std::vector<Person*>{customerA, vip, customerB}));

        station->BurgerOut();
        EXPECT_EQ(Queue(*station), (std::vector<Person*>{vip, customerB}));
        for (int i = 0; i < c.expectedBurgers; ++i) {
            SCOPED_TRACE(i);
            // Passing the last plate makes each round wait for a new one. With a limit of 3 the
            // VIP is still at the head for plates 1 to 3 and leaves with the third BurgerOut. The
            // customer index 3 shows that the plate is meant for the VIP and not for customer B.
            plate = StepUntilPlate(*station, plate);
            ASSERT_NE(plate, nullptr);
            EXPECT_TRUE(plate->IsGolden());
            EXPECT_EQ(plate->GetCustomerIndex(), 3);
            EXPECT_EQ(Queue(*station).front(), vip);
            station->BurgerOut();
        }
        EXPECT_EQ(Queue(*station), std::vector<Person*>{customerB});
        // The count starts again from 0, so that the next VIP gets its full number of burgers.
        EXPECT_EQ(station->VipBurgerCntFlag(), 0);
        DestroyStation(station);
    }
}

TEST_F(WorkStationTest, VipLeavesTheQueueWhenItsLimitFallsBelowTheBurgersAlreadyMade) {
    LoadGoldenRatio("0");
    WorkStation* station = MakeStation();
    station->UpdateVipLevelupBurgerCnt(5);
    FakePerson* vip = MakePerson();
    FakePerson* next = MakePerson();
    station->StartNext(3, vip);
    station->StartNext(2, next);
    Plate* plate = nullptr;
    for (int i = 0; i < 3; ++i) {
        plate = StepUntilPlate(*station, plate);
        ASSERT_NE(plate, nullptr);
        station->BurgerOut();
    }
    ASSERT_EQ(station->VipBurgerCntFlag(), 3);
    // A cheaper VIP level while the VIP is served: it leaves after the next burger instead of never.
    station->UpdateVipLevelupBurgerCnt(2);
    // This is the fourth burger, so the count passes from 3 to 4 and never equals the new limit of
    // 2. The release therefore has to accept a count beyond the limit, not just an exact match.
    ASSERT_NE(StepUntilPlate(*station, plate), nullptr);
    station->BurgerOut();
    EXPECT_EQ(Queue(*station), std::vector<Person*>{next});
    EXPECT_EQ(station->VipBurgerCntFlag(), 0);
}

TEST_F(WorkStationTest, BossStaysAtTheHeadAndChallengeCustomersQueueBeforeItWithTheBoardMarked) {
    LoadGoldenRatio("0");
    Global::SetInChallenge(true);
    WorkStation* station = MakeStation();
    station->SetBurger(BurgerRow(1));
    FakePerson* boss = MakePerson(true);
    FakePerson* first = MakePerson(false, 1);
    FakePerson* second = MakePerson(false, 1);

    // The boss is served one burger first, to show that BurgerOut does not take it off the queue
    // as it would an ordinary customer.
    station->StartNext(3, boss);
    ASSERT_NE(StepUntilPlate(*station), nullptr);
    station->BurgerOut();
    EXPECT_EQ(Queue(*station), std::vector<Person*>{boss});

    // The boss is already queued, yet the challenge customer goes in front of it. The second one
    // below goes behind the first but still before the boss, so challenge customers keep their
    // order of arrival among themselves.
    station->StartNext(1, first);
    EXPECT_EQ(Queue(*station), (std::vector<Person*>{first, boss}));
    EXPECT_EQ(m_Board->GetColor(), *engine::Color::FromHtml("#E64545"));
    station->StartNext(4, second);
    EXPECT_EQ(Queue(*station), (std::vector<Person*>{first, second, boss}));

    // Both customers are served (their task target 2 reached), then the board is white again.
    Global::SetTaskCommonUserRealCnt(2);
    // Sets the counts straight to the target instead of serving four burgers. The 20 frames leave
    // the station time to drop both customers one after the other.
    Global::TaskProductCnt()[first] = 2;
    Global::TaskProductCnt()[second] = 2;
    Step(20);
    EXPECT_EQ(Queue(*station), std::vector<Person*>{boss});
    EXPECT_EQ(m_Board->GetColor(), engine::Color::White());
    // The boss alone waits while challenge customers are present.
    EXPECT_FALSE(station->BurgerMaking());
    // With no challenge customer counted as present, the boss gets its next burger within one
    // frame.
    Global::SetTaskCommonUserRealCnt(0);
    Step();
    EXPECT_TRUE(station->BurgerMaking());
}

TEST_F(WorkStationTest, DuringAChallengeOnlyPersonsWhoseTaskFitsTheStationBurgerAreQueued) {
    Global::SetInChallenge(true);
    WorkStation* station = MakeStation();
    station->SetBurger(BurgerRow(1));
    const int star = BurgerRow(1)->BurgerStar();
    struct Case {
        int type;
        int specialValue;
        bool served;
    };
    // Types 1 and 3 are compared with the station's burger, which is 1, so a value of 2 is
    // refused. Type 2 is compared with the burger's star, and the next star up is refused. A type
    // the station does not handle, here 7, is refused as well.
    const Case cases[] = {{1, 1, true},    {1, 2, false},        {3, 1, true}, {3, 2, false},
                          {2, star, true}, {2, star + 1, false}, {7, 1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + "/" + std::to_string(c.specialValue));
        DRChallengeTask task;
        const std::string row = "\t9\t1\t" + std::to_string(c.type) + "\t" + std::to_string(c.specialValue) + "\t2\t10";
        ASSERT_TRUE(task.ParseDataRow(row, 0, row.size(), {}));
        FakePerson* person = MakePerson();
        person->Task = &task;
        EXPECT_EQ(station->WouldWork(person), c.served);
    }
    FakePerson* withoutTask = MakePerson();
    // A person without a task is accepted even during a challenge.
    EXPECT_TRUE(station->WouldWork(withoutTask));
}

TEST_F(WorkStationTest, GoldenTaskCountsOnlyGoldenStartsAndDropsTheCustomerWithoutAPlateAtItsTarget) {
    LoadGoldenRatio("0");
    Global::SetInChallenge(true);
    WorkStation* station = MakeStation();
    station->SetBurger(BurgerRow(1));
    FakePerson* customer = MakePerson(false, 3);
    Global::TaskProductCnt()[customer] = 0;
    station->StartNext(1, customer);

    Plate* plate = StepUntilPlate(*station);
    ASSERT_NE(plate, nullptr);
    EXPECT_FALSE(plate->IsGolden());
    // An ordinary burger leaves the golden task at 0, although the customer was given a plate.
    EXPECT_EQ(Global::TaskProductCnt()[customer], 0);
    station->BurgerOut();

    // Sets the flag directly and not through UseGoldenProperty, so no effect time can run out
    // while the plates are awaited.
    station->UsingGoldenProperty = true;
    for (int expected = 1; expected <= 2; ++expected) {
        plate = StepUntilPlate(*station, plate);
        ASSERT_NE(plate, nullptr);
        EXPECT_TRUE(plate->IsGolden());
        // The count has already risen when the plate is shown, before BurgerOut: 1 with the first
        // golden plate, 2 with the second.
        EXPECT_EQ(Global::TaskProductCnt()[customer], expected);
        station->BurgerOut();
    }
    const std::size_t plates = ShownLogics<Plate>().size();
    // Eight frames are longer than the five-frame wait, so a third burger would have been
    // requested by now. The checks below look at shown and at loading plates, as a requested plate
    // may not be shown yet.
    Step(8);
    EXPECT_TRUE(Queue(*station).empty());
    EXPECT_FALSE(station->BurgerMaking());
    EXPECT_EQ(ShownLogics<Plate>().size(), plates);
    EXPECT_TRUE(Entities.GetAllLoadingEntityIds().empty());
}

TEST_F(WorkStationTest, GoldenToolMakesEveryBurgerGoldenForItsEffectSeconds) {
    LoadGoldenRatio("0");
    WorkStation* station = MakeStation();
    station->UseGoldenProperty();
    EXPECT_TRUE(station->UsingGoldenProperty);
    // The effect lasts 3 seconds: it still holds at 2.9 and is over at 3.1.
    StepSeconds(2.9);
    EXPECT_TRUE(station->UsingGoldenProperty);
    StepSeconds(0.2);
    EXPECT_FALSE(station->UsingGoldenProperty);
}

TEST_F(WorkStationTest, ChefClipsAreLookedUpWithTheSceneSuffixFromSceneTwoOn) {
    struct Case {
        int scene;
        std::string suffix;
    };
    for (const Case& c : {Case{1, ""}, Case{2, "_2"}}) {
        SCOPED_TRACE(c.scene);
        // Set before the station is made, so that the station knows its scene when it looks for
        // the clips. MakeStation creates them with the suffix alone: in scene 2 a lookup by the
        // plain name would find nothing.
        SaveData.SetCurrentLevel(c.scene);
        WorkStation* station = MakeStation(c.suffix);
        station->StartMakingAnimation(false);
        const auto clip = [&](std::string_view name) { return std::string(name) + c.suffix; };
        EXPECT_TRUE(m_Body->IsPlaying(clip(ScenePaths::ChefMakeBodyClip)));
        EXPECT_TRUE(m_Face->IsPlaying(clip(ScenePaths::ChefMakeFaceClip)));

        station->StartMakingAnimation(true);
        EXPECT_TRUE(station->PlayingHurry());
        EXPECT_FLOAT_EQ(m_Body->GetState(clip(ScenePaths::ChefHurryBodyClip))->Speed(), 2.5f);
        EXPECT_TRUE(m_Face->IsPlaying(clip(ScenePaths::ChefHurryFaceClip)));

        station->StopMakingAnimation();
        Step();
        EXPECT_FALSE(station->PlayingHurry());
        EXPECT_TRUE(m_Face->IsPlaying(clip(ScenePaths::ChefFreeFaceClip)));
        EXPECT_TRUE(m_Body->IsPlaying(clip(ScenePaths::ChefFreeBodyClip)));
        DestroyStation(station);
    }
}

TEST_F(WorkStationTest, DestroyedStationHidesItsPlateAndNoLongerListens) {
    LoadGoldenRatio("0");
    WorkStation* station = MakeStation();
    station->StartNext(1, MakePerson());
    Plate* plate = StepUntilPlate(*station);
    ASSERT_NE(plate, nullptr);
    // Read while the plate is still shown, because the check after the station is gone needs the
    // id and not the plate.
    const int plateId = plate->Id();

    // Destroyed without OnHide: later plate events must not reach the freed station.
    engine::Destroy(station);
    Step();
    EXPECT_FALSE(Entities.HasEntity(plateId));
    // A plate that belongs to no station, shown under a fresh id. The one idle event counted below
    // is from the first plate, so this one must add none.
    auto data = std::make_shared<PlateData>(EntityExtension::GenerateSerialId(&Entities), 102, 0, false);
    EntityExtension::ShowPlate(Entities, data);
    Step(4);
    EXPECT_EQ(m_IdleSenders.size(), 1u);
}

}  // namespace
}  // namespace Quillory
