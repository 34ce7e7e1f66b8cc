// The line conveyor on the headless harness: where a row starts and ends, the pre-move, the 15-tick pause,
// speeds from the making time (normal, VIP, tapped), the chef's making state, taps and speed-ups, missing
// data, pause and destruction.
#include "game/restaurant/line_conveyor.h"

#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "engine/canvas.h"
#include "engine/object.h"
#include "engine/rect_transform.h"
#include "engine/ui_event_system.h"
#include "engine/ui_image.h"
#include "engine/ui_raycaster.h"
#include "framework/event_pool.h"
#include "game/core/common_event.h"
#include "game/data/dr_challenge.h"
#include "game/data/dr_customer.h"
#include "game/data/dr_param.h"
#include "game/data/entity_extension.h"
#include "game/data/table_lookup.h"
#include "game/restaurant/hamburg_resource_base.h"
#include "tests/game/restaurant/conveyor_fixture.h"

namespace Quillory {
namespace {

// A part whose picture arrives at once, or when the test releases it.
class ProbePart : public HamBurgResourceBase {
public:
    // Both members are static because the entity system creates the parts and the tests have no
    // hand in it. They outlive a single test, so the fixture resets them.
    static inline bool HoldPictures = false;
    // One entry for each held picture, in the order the parts asked for it. The same line appears
    // once per waiting part.
    static inline std::vector<engine::Ref<LineConveyor>> Held;

    // Reports the oldest held picture to its line. Held must not be empty. The reference is copied
    // before the erase, which destroys the element, and then checked in case it no longer leads to
    // a line.
    static void ReleaseOne() {
        engine::Ref<LineConveyor> line = Held.front();
        Held.erase(Held.begin());
        if (line) line->ChildResLoaded();
    }

protected:
    // Takes the place of the real picture loading, so no atlas is needed. The line only counts the
    // ChildResLoaded calls, which makes this the one signal that decides when a row may start.
    void LoadTexture(int) override {
        if (HoldPictures) {
            Held.push_back(m_Data->Conveyor);
        } else if (m_Data->Conveyor) {
            m_Data->Conveyor->ChildResLoaded();
        }
    }
};

// One part taken off a line, with the fixed tick at which it happened, so that tests can measure
// the spacing between parts.
struct Arrival {
    std::int64_t Tick;
    int ResTypeId;
    void* Sender;
};

class LineConveyorTest : public testing::ConveyorTest {
protected:
    LineConveyorTest() {
        // All three kinds of part, buns included, become probe parts. With one left out, that part
        // would go through the real loading and the row would wait for it.
        RegisterLogic<ProbePart>(EntityExtension::HamBurgResourceBaseLogic);
        RegisterLogic<ProbePart>(EntityExtension::HamburgTopLogic);
        RegisterLogic<ProbePart>(EntityExtension::HamburgBottomLogic);
        ProbePart::HoldPictures = false;
        ProbePart::Held.clear();
        AddItemEntities({{100, "HamburgBottom"}, {101, "HamburgTop"}, {10301, "Beef"}, {20201, "Lettuce"}});
        // The making tool's row has an Effect of 5 and stands second, after a row with 20, so
        // taking the first row instead of the right one would show up as a wrong duration.
        LoadTable<DRChallengeItem>("ChallengeItem", {"4\t4\t20\t10\t60\tFast\td\ti", "1\t1\t5\t10\t60\tMake\td\ti"});
        Services.Event.Subscribe(HRGotEndPoint::EventId(), {this, &LineConveyorTest::OnGotEnd});
        Services.Event.Subscribe(CommonEvent::EventId(), {this, &LineConveyorTest::OnCommon});
    }
    ~LineConveyorTest() override {
        // The handlers point at this object, so they have to be removed before it is destroyed.
        Services.Event.Unsubscribe(HRGotEndPoint::EventId(), {this, &LineConveyorTest::OnGotEnd});
        Services.Event.Unsubscribe(CommonEvent::EventId(), {this, &LineConveyorTest::OnCommon});
    }

    void OnGotEnd(void* sender, const framework::GameEventArgs& e) {
        Arrivals.push_back(
            {engine::Time::State().fixedTickCount, static_cast<const HRGotEndPoint&>(e).ResTypeId, sender});
    }
    void OnCommon(void* sender, const framework::GameEventArgs& e) {
        // Other common events pass through the same id and are ignored, so the list holds manual
        // speed-ups alone.
        if (static_cast<const CommonEvent&>(e).EventType == CommonEventType::ManualSpeedUp)
            SpeedUpSenders.push_back(sender);
    }

    // A started line on a 3 x 1 belt at the origin, next to a 1 x 2 work table.
    LineConveyor* MakeLine(ConveyorDirection direction) {
        // The belt's size of 3 by 1 and the speed of 0.6 are what the numbers in the tests are
        // worked out from.
        auto* line = Belt("Convoyer", {0, 0, 0}, {3, 1})->AddComponent<LineConveyor>();
        line->SetDirection(direction);
        line->SetSpeed(0.6f);
        line->SetWorkStationWidth(1);
        line->SetWorkStationHeight(2);
        // The tick lets the component start with the direction and sizes set above, before a row
        // is put on it.
        Tick();
        return line;
    }

    // Entity ids -1, -2, ... of the parts, with the materials given, front first.
    std::vector<Pair<int, int>> Row(std::initializer_list<int> materials) {
        std::vector<Pair<int, int>> row;
        // Each part draws a fresh id, so rows made later in the same test never share ids with
        // earlier ones.
        for (int material : materials) row.emplace_back(EntityExtension::GenerateSerialId(&Entities), material);
        return row;
    }

    // Puts the row on the line and ticks until every part is shown: the next tick is the first pre-move tick.
    std::vector<Pair<int, int>> PutRow(LineConveyor& line, std::initializer_list<int> materials, float makingTime) {
        std::vector<Pair<int, int>> row = Row(materials);
        line.PrePutResource(row, makingTime);
        // Stops at the first tick on which the whole row exists, because the tests count pre-move
        // ticks from there. The limit of 10 turns a part that never appears into a failure instead
        // of an endless loop.
        for (int i = 0; i < 10 && !AllShown(row); ++i) Tick();
        EXPECT_TRUE(AllShown(row));
        return row;
    }
    bool AllShown(const std::vector<Pair<int, int>>& row) const {
        for (const auto& part : row)
            if (EntityObject(part.First()) == nullptr) return false;
        return true;
    }
    engine::Vector3 PartPosition(const Pair<int, int>& part) const {
        // Needs the part to be shown: the entity object is used without a null check, so don't
        // call this after the part has been taken off.
        return EntityObject(part.First())->GetTransform()->Position();
    }

    std::vector<Arrival> Arrivals;
    std::vector<void*> SpeedUpSenders;
};

// With the parameters and the VIP row the line reads.
class LineConveyorRulesTest : public LineConveyorTest {
protected:
    LineConveyorRulesTest() {
        // The first value is how many seconds a tap lasts, the second the factor it applies to the
        // speed.
        LoadTable<DRParam>("Param", {"1\tTouch_SpeedUp\t3", "2\tOperation_SpeedUp\t2"});
        // The first VIP row makes a 4-part row in 3 seconds.
        LoadTable<DRCustomer>("Customer",
                              {"1\tFalse\tc\t9\t0\t9\t30\te\tg\t0\t0", "31\tTrue\tv\t3\t2\t6\t31\te\tg\t1\t1"});
    }
};

TEST_F(LineConveyorRulesTest, RowStartsBehindTheBeltAndPreMovesToNearTheStationEnd) {
    // A slot is 0.75 wide and the tag lies half a slot inside the station end: 1.5 - 0.375 =
    // 1.125. From left to right the front starts at -1.5 - 0.75 = -2.25, so it is 3.375 from the
    // tag. Moving stops within 0.15 of it, which leaves 3.225, or 12.9 steps of 0.25, rounded up
    // to 13. The other way the distance is 1.875, leaving 1.725 and 7 steps.
    const struct {
        ConveyorDirection Direction;
        float TagX;
        float FrontStartX;
        float NextStartX;
        int PreMoveTicks;
    } cases[] = {
        // Start one slot beyond the belt's start; the pre-move covers 3.225 at 0.25 per tick.
        {ConveyorDirection::LeftToRight, 1.125f, -2.25f, -3.0f, 13},
        // Start one slot inside the belt's far end: 2 slots shorter.
        {ConveyorDirection::RightToLeft, -1.125f, 0.75f, 1.5f, 7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.Direction));
        LineConveyor* line = MakeLine(c.Direction);
        EXPECT_FLOAT_EQ(line->TagPos().x, c.TagX);
        EXPECT_FLOAT_EQ(line->TagPos().y, -0.2f);

        const auto row = PutRow(*line, {100, 10301, 101}, 2);
        EXPECT_FLOAT_EQ(PartPosition(row[0]).x, c.FrontStartX);
        EXPECT_FLOAT_EQ(PartPosition(row[1]).x, c.NextStartX);
        EXPECT_FLOAT_EQ(PartPosition(row[0]).y, -0.2f);

        // Stops one tick short, so that the last pre-move step can be measured by itself and shown
        // to be a full 0.25 rather than a shortened one.
        Tick(c.PreMoveTicks - 1);
        const float beforeLast = PartPosition(row[0]).x;
        Tick();
        const float stopped = PartPosition(row[0]).x;
        EXPECT_NEAR(std::fabs(stopped - beforeLast), 0.25f, 1e-4);
        // After 13 steps the front is at -2.25 + 3.25 = 1.0, which is 0.125 from the tag and
        // inside the 0.15 limit. One step earlier it was 0.375 away.
        EXPECT_LE(std::fabs(c.TagX - stopped), 0.15f + 1e-4);
        Tick();
        EXPECT_FLOAT_EQ(PartPosition(row[0]).x, stopped) << "the pause follows the pre-move";
        EXPECT_TRUE(Arrivals.empty());
        // Each case uses the same place for its belt, so the line has to go before the next one is
        // made.
        engine::Object::Destroy(line->GetGameObject());
    }
}

TEST_F(LineConveyorRulesTest, PauseOf15TicksThenTheRowArrivesWithinTheMakingTime) {
    LineConveyor* line = MakeLine(ConveyorDirection::LeftToRight);
    // 4 parts in 2 seconds: 3 units at 0.025 per tick, one part every 30 ticks.
    const auto row = PutRow(*line, {100, 10301, 20201, 101}, 2);
    // The row is 4 x 0.75 = 3 units long and 2 seconds are 120 ticks: 3 / 120 = 0.025. Putting the
    // row on replaces the 0.6 set by the fixture.
    EXPECT_FLOAT_EQ(line->Speed(), 0.025f);

    Tick(13);  // pre-move; its last tick starts the pause count
    EXPECT_EQ(line->MakingFlag(), LineState::Standing);
    const float paused = PartPosition(row[0]).x;
    // The last pre-move tick already counts as the first of the pause, so 14 more complete the 15.
    // The row has not moved yet at that point, although the state has changed.
    Tick(14);
    EXPECT_FLOAT_EQ(PartPosition(row[0]).x, paused);
    EXPECT_EQ(line->MakingFlag(), LineState::Working) << "working from the tick that completes the count";
    Tick();
    EXPECT_NEAR(PartPosition(row[0]).x - paused, 0.025f, 1e-5);

    const std::int64_t workingFrom = engine::Time::State().fixedTickCount;
    // The limit of 200 ticks is well above the 120 the row may take, so a late row still arrives
    // and fails the time check below with a useful number.
    for (int i = 0; i < 200 && Arrivals.size() < 4; ++i) Tick();
    ASSERT_EQ(Arrivals.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(Arrivals[i].ResTypeId, row[i].Second());
        EXPECT_EQ(Arrivals[i].Sender, line);
        EXPECT_FALSE(Entities.HasEntity(row[i].First())) << "a part is hidden when taken off";
        if (i > 0) {
            // One slot at the working step takes 0.75 / 0.025 = 30 ticks. Rounding in the float
            // positions may shift an arrival by one tick.
            EXPECT_NEAR(Arrivals[i].Tick - Arrivals[i - 1].Tick, 30, 1);
        }
    }
    EXPECT_LE(Arrivals.back().Tick - workingFrom, 120);
    EXPECT_EQ(line->MakingFlag(), LineState::Standing) << "idle once the last part is off";
}

// Every case reaches the working phase in the same way and measures a single step there, so only
// the mode and the making time differ. Normal is 3 units in 120 ticks, VIP 3 units in 180. The
// capped case has one slot in 0.1 seconds, or 6 ticks: 0.75 / 6 = 0.125, which a tap would double
// to 0.25 without the cap of 0.025.
TEST_F(LineConveyorRulesTest, WorkingStepFollowsModeAndMakingTime) {
    enum class Mode { Normal, Vip, Tapped, VipAndTapped };
    const struct {
        const char* Name;
        int Parts;
        float MakingTime;
        Mode Kind;
        float Step;
        LineState MakingFlag;
    } cases[] = {
        {"normal", 4, 2, Mode::Normal, 0.025f, LineState::Working},
        // 3 units in the VIP row's 3 seconds.
        {"vip", 4, 2, Mode::Vip, 3.0f / 180, LineState::Hurrying},
        // Operation_SpeedUp x Speed.
        {"tapped", 4, 2, Mode::Tapped, 0.05f, LineState::Hurrying},
        // Capped at 2 x 0.75 / 60 instead of 2 x 0.125.
        {"tapped, capped", 1, 0.1f, Mode::Tapped, 0.025f, LineState::Hurrying},
        {"a tap does nothing in vip mode", 4, 2, Mode::VipAndTapped, 3.0f / 180, LineState::Hurrying},
    };
    // Row 31 is the VIP customer of the fixture's table; the ordinary customer in row 1 has other
    // making values.
    const DRCustomer* vip = Table<DRCustomer>()->GetDataRow(31);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        LineConveyor* line = MakeLine(ConveyorDirection::LeftToRight);
        const std::initializer_list<int> four = {100, 10301, 20201, 101};
        const std::initializer_list<int> one = {101};
        const auto row = PutRow(*line, c.Parts == 4 ? four : one, c.MakingTime);
        // The mode is switched after the row has been put on, so the working step has to follow it
        // for a row that is already on the line. In the combined case VIP comes first and the tap
        // second.
        if (c.Kind == Mode::Vip || c.Kind == Mode::VipAndTapped) line->VipShown(vip);
        if (c.Kind == Mode::Tapped || c.Kind == Mode::VipAndTapped) line->SpeedUp(false);
        // 13 pre-move ticks and the 14 that complete the pause bring the row to its first working
        // step. A tap lasts 3 seconds, so it is still in force here.
        Tick(13 + 14);
        // Measures the last part, which shows that the whole row moves at this step and not just
        // the front. In the one-part case it is the front as well.
        const float before = PartPosition(row.back()).x;
        Tick();
        EXPECT_NEAR(PartPosition(row.back()).x - before, c.Step, 1e-5);
        EXPECT_EQ(line->MakingFlag(), c.MakingFlag);
        engine::Object::Destroy(line->GetGameObject());
    }
}

// A front part moved by anyone else between two ticks, itself or through its parent, moves on from its new
// place.
TEST_F(LineConveyorRulesTest, AFrontPartMovedBetweenTicksMovesOnFromItsNewPlace) {
    for (const bool moveParent : {false, true}) {
        SCOPED_TRACE(moveParent ? "parent moved" : "part moved");
        LineConveyor* line = MakeLine(ConveyorDirection::LeftToRight);
        const auto row = PutRow(*line, {100, 10301, 20201, 101}, 2);
        // One tick beyond the pause, so the row has already made its first working step when the
        // part is moved.
        Tick(13 + 14 + 1);
        ASSERT_EQ(line->MakingFlag(), LineState::Working);
        engine::Transform* part = EntityObject(row[0].First())->GetTransform();
        engine::Transform* moved = moveParent ? part->Parent() : part;
        ASSERT_NE(moved, nullptr);
        const engine::Vector3 origin = moved->Position();
        // Moves it back by 0.5, against the direction of travel. A line that continued from a
        // remembered position would jump forward by about 0.525 on the next tick instead of 0.025.
        moved->SetPosition(origin - engine::Vector3(0.5f, 0, 0));
        const float before = PartPosition(row[0]).x;
        Tick();
        EXPECT_NEAR(PartPosition(row[0]).x - before, 0.025f, 1e-5);
        // The parent does not belong to this test, so it is put back in its old place at the end
        // of the round.
        if (moveParent) moved->SetPosition(origin);
        engine::Object::Destroy(line->GetGameObject());
    }
}

TEST_F(LineConveyorRulesTest, RowWaitsForEveryPictureAndAnEmptyRowNeverStarts) {
    // PutRow waits for the entities only, so it returns with all three pictures still held and the
    // row unable to start.
    ProbePart::HoldPictures = true;
    LineConveyor* line = MakeLine(ConveyorDirection::LeftToRight);
    const auto row = PutRow(*line, {100, 10301, 101}, 2);
    const float start = PartPosition(row[0]).x;
    ProbePart::ReleaseOne();
    ProbePart::ReleaseOne();
    // With two of three pictures reported, five ticks must not move the row. The third report then
    // starts it on the very next tick, with a full pre-move step of 0.25.
    Tick(5);
    EXPECT_FLOAT_EQ(PartPosition(row[0]).x, start);
    ProbePart::ReleaseOne();
    Tick();
    EXPECT_NEAR(PartPosition(row[0]).x - start, 0.25f, 1e-5);
    engine::Object::Destroy(line->GetGameObject());

    LineConveyor* empty = MakeLine(ConveyorDirection::RightToLeft);
    // An empty row has no last picture to wait for, so it must not be taken as complete and begin
    // to move.
    empty->PrePutResource({}, 2);
    Tick(30);
    EXPECT_EQ(empty->MakingFlag(), LineState::Standing);
    empty->SpeedUp(false);
    // A tap is shown by the chef even when there is nothing on the line, which is why this state
    // differs from Hurrying.
    EXPECT_EQ(empty->MakingFlag(), LineState::SpeedUpIdle);
    const DRCustomer* vip = Table<DRCustomer>()->GetDataRow(31);
    empty->VipShown(vip);
    EXPECT_EQ(empty->MakingFlag(), LineState::Standing) << "VIP mode without parts stands";
}

TEST_F(LineConveyorRulesTest, TapOnBeltOrWorkTableSpeedsUpTheLineUnlessOverTheInterface) {
    // Belt x -1.5 to 1.5, y -0.5 to 0.5; the tap area reaches 1 unit (the work table) beyond the station
    // end and spans y -1.5 to 0.5.
    const struct {
        ConveyorDirection Direction;
        engine::Vector2 World;
        bool SpeedsUp;
    } cases[] = {
        {ConveyorDirection::LeftToRight, {2.0f, -1.0f}, true},  {ConveyorDirection::LeftToRight, {-2.0f, 0.0f}, false},
        {ConveyorDirection::LeftToRight, {0.0f, 0.8f}, false},  {ConveyorDirection::RightToLeft, {-2.0f, 0.0f}, true},
        {ConveyorDirection::RightToLeft, {2.0f, -1.0f}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.World.x) + ", " + ::testing::PrintToString(c.World.y));
        SpeedUpSenders.clear();
        LineConveyor* line = MakeLine(c.Direction);
        // Turns world units into screen pixels: 100 pixels per unit around the centre at 540, 960.
        // World 2, -1 becomes 740, 860.
        Services.Harness.Tap({540 + c.World.x * 100, 960 + c.World.y * 100});
        Tick();
        // The state changes in the tick of the tap itself, while the event takes one more tick, so
        // the two are checked separately.
        EXPECT_EQ(line->MakingFlag(), c.SpeedsUp ? LineState::SpeedUpIdle : LineState::Standing);
        Tick();  // the event is dispatched in the next framework update
        EXPECT_EQ(SpeedUpSenders, c.SpeedsUp ? std::vector<void*>{line} : std::vector<void*>{});
        engine::Object::Destroy(line->GetGameObject());
    }

    // A tap inside the area but over the interface does nothing.
    engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    engine::GameObject* canvas = engine::GameObject::Create("Canvas");
    canvas->AddComponent<engine::Canvas>();
    canvas->AddComponent<engine::GraphicRaycaster>();
    engine::GameObject* panel = engine::GameObject::Create("Panel", canvas->GetTransform());
    engine::RectTransform::Of(panel)->SetSizeDelta({200, 200});
    // The panel is placed on the point of the first case above, world 2, -1, where the same tap
    // speeds up the line when nothing covers it.
    panel->GetTransform()->SetPosition({740, 860, 0});
    panel->AddComponent<engine::Image>();
    SpeedUpSenders.clear();
    LineConveyor* line = MakeLine(ConveyorDirection::LeftToRight);
    Services.Harness.Tap({740, 860});
    Tick(2);
    EXPECT_EQ(line->MakingFlag(), LineState::Standing);
    EXPECT_TRUE(SpeedUpSenders.empty());
}

TEST_F(LineConveyorRulesTest, NewSpeedUpRestartsTheDuration) {
    LineConveyor* line = MakeLine(ConveyorDirection::LeftToRight);
    line->SpeedUp(false);
    Services.Harness.StepSeconds(1);
    line->SpeedUp(false);
    // This is 3.9 seconds after the first call but 2.9 after the second, so the state would
    // already be gone if the first call's end still counted. It ends between 2.9 and 3.1 seconds
    // after the second.
    Services.Harness.StepSeconds(2.9);
    EXPECT_EQ(line->MakingFlag(), LineState::SpeedUpIdle) << "3 seconds from the second tap";
    Services.Harness.StepSeconds(0.2);
    EXPECT_EQ(line->MakingFlag(), LineState::Standing);

    // The making tool lasts its "ChallengeItem" Effect.
    line->SpeedUp(true);
    Services.Harness.StepSeconds(4.9);
    EXPECT_EQ(line->MakingFlag(), LineState::SpeedUpIdle);
    Services.Harness.StepSeconds(0.2);
    EXPECT_EQ(line->MakingFlag(), LineState::Standing);
    // The events are queued, so one more step delivers the last of them. The two taps and the tool
    // each send one.
    Step();
    EXPECT_EQ(SpeedUpSenders.size(), 3u);
}

// Built on the plain fixture, without the rules tables, so that the test can load tables with the
// gaps it needs.
TEST_F(LineConveyorTest, MissingOrBadDataIsReportedAndTheLineKeepsWorking) {
    // No "Touch_SpeedUp" row and no VIP customer.
    LoadTable<DRParam>("Param", {"2\tOperation_SpeedUp\t2"});
    LoadTable<DRCustomer>("Customer", {"1\tFalse\tc\t9\t0\t9\t30\te\tg\t0\t0"});
    LineConveyor* line = MakeLine(ConveyorDirection::LeftToRight);

    // Without a duration the speed-up is refused as a whole: the state stays as it was and no
    // event goes out.
    line->SpeedUp(false);
    Step();
    EXPECT_TRUE(Services.Harness.Log().Contains("'Touch_SpeedUp' is missing"));
    EXPECT_EQ(line->MakingFlag(), LineState::Standing);
    EXPECT_TRUE(SpeedUpSenders.empty());

    // A making time that is not positive, and no VIP row: both logged; the row is still delivered, also
    // when its front part was hidden by someone else on the way.
    const auto row = PutRow(*line, {100, 101}, 0);
    EXPECT_TRUE(Services.Harness.Log().Contains("making time 0 is not positive"));
    EXPECT_TRUE(Services.Harness.Log().Contains("has no VIP row"));
    // Three ticks in, the row is still in its pre-move, so the front part disappears while the
    // line is carrying it.
    Tick(3);
    Entities.HideEntity(row[0].First());
    for (int i = 0; i < 100 && Arrivals.size() < 2; ++i) Tick();
    // The hidden part still counts as an arrival, in its place and with its material. If it were
    // skipped, whoever waits for the full row would never get it.
    ASSERT_EQ(Arrivals.size(), 2u);
    EXPECT_EQ(Arrivals[0].ResTypeId, 100);
    EXPECT_EQ(Arrivals[1].ResTypeId, 101);
}

TEST_F(LineConveyorRulesTest, PausedLineStandsStillAndADestroyedLineHidesItsParts) {
    LineConveyor* line = MakeLine(ConveyorDirection::LeftToRight);
    const auto row = PutRow(*line, {100, 10301, 101}, 2);
    // Paused right after the parts appear, before the first pre-move tick, so the single tick
    // after the resume has to show exactly one step of 0.25.
    Services.Base.Pause();
    const float start = PartPosition(row[0]).x;
    Tick(10);
    EXPECT_FLOAT_EQ(PartPosition(row[0]).x, start);
    Services.Base.Resume();
    Tick();
    EXPECT_NEAR(PartPosition(row[0]).x - start, 0.25f, 1e-5);

    engine::Object::Destroy(line->GetGameObject());
    // Checked with no tick in between: the line gives up its parts while it is being destroyed,
    // since nothing would move or hide them afterwards.
    for (const auto& part : row) EXPECT_FALSE(Entities.HasEntity(part.First()));
}

}  // namespace
}  // namespace Quillory
