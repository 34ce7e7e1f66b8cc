// The main conveyors on the headless harness with real plates: speed per frame and fast mode, plate spacing
// on the vertical belt, the slide-in, arrivals at the top and at the seats, pause, start and destruction.
#include "game/restaurant/main_conveyor.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/object.h"
#include "framework/event_pool.h"
#include "game/data/dr_customer.h"
#include "game/data/dr_param.h"
#include "game/data/entity_extension.h"
#include "game/data/table_lookup.h"
#include "game/restaurant/plate.h"
#include "game/restaurant/plate_names.h"
#include "tests/game/restaurant/conveyor_fixture.h"
#include "tests/game/restaurant/template_tree.h"

namespace Quillory {
namespace {

// One arrival as the handler saw it. Frame is the frame count at the moment the event was handled,
// which lets a test tell two arrivals in one frame from two in successive frames.
struct Report {
    std::int64_t Frame;
    PlateTarget EventType;
    Quillory::Plate* Plate;
    void* Sender;
};

class MainConveyorTest : public testing::ConveyorTest {
protected:
    // Order matters only towards the conveyors: the parameter rows must be loaded before
    // MakeConveyor runs a conveyor's first frame, since the tests expect Speed() 2 and
    // PlateMinGap() 1 from them. Item 102 is the one entity that ShowPlate asks for.
    MainConveyorTest() {
        RegisterLogic<Plate>(EntityExtension::PlateLogic);
        AddItemEntities({{102, "Plate"}});
        AddEntityTemplate("Effect/" + std::string(PlateNames::ReleaseEffect),
                          testing::TemplateTree(PlateNames::ReleaseEffect).Json());
        // Speed 2 x 1 per second; gap 10 x 10 / 100 = 1.
        LoadTable<DRParam>("Param", {"1\tConveyer_Speed\t2", "2\tDefalut_Speed_Conveyer\t1", "3\tConveyer_Spacing\t10",
                                     "4\tDefalut_Speed_Spacing\t10"});
        // Row 1 is the common customer and row 31 the VIP. The speed test passes both to VipShown
        // to show that a customer alone doesn't switch on the fast mode.
        LoadTable<DRCustomer>("Customer",
                              {"1\tFalse\tc\t9\t0\t9\t30\te\tg\t0\t0", "31\tTrue\tv\t3\t2\t6\t31\te\tg\t1\t1"});
        Services.Event.Subscribe(PlateGotTargetEvent::EventId(), {this, &MainConveyorTest::OnGotTarget});
    }
    // Removes the same pair of object and method that the constructor subscribed, so that the
    // event component holds no handler pointing to a destroyed fixture.
    ~MainConveyorTest() override {
        Services.Event.Unsubscribe(PlateGotTargetEvent::EventId(), {this, &MainConveyorTest::OnGotTarget});
    }

    void OnGotTarget(void* sender, const framework::GameEventArgs& e) {
        // The cast is unchecked and holds because this handler is subscribed to the
        // PlateGotTargetEvent id alone.
        const auto& got = static_cast<const PlateGotTargetEvent&>(e);
        Reports.push_back({engine::Time::FrameCount(), got.EventType, got.Plate.Get(), sender});
    }

    // A started conveyor on a belt at the origin; the vertical one rises to y = top, at the plates' depth -1
    // so that they move straight up.
    MainConveyor* MakeConveyor(ConveyorDirection direction, float top = 100) {
        auto* conveyor = Belt("Convoyer_Main", {0, 0, 0}, {1.64f, 10})->AddComponent<MainConveyor>();
        conveyor->SetDirection(direction);
        if (direction == ConveyorDirection::DownToUp) conveyor->SetTargetPosition({0, top, -1});
        // Runs the first frame, which starts the conveyor. Without it QueuePlate refuses plates,
        // as the last test shows. Direction and target are set before it, so the conveyor starts
        // with both in place.
        Step();
        return conveyor;
    }

    // A plate for the seat, shown at the world position.
    Plate* ShowPlate(engine::Vector2 position, int seat = 0) {
        const int id = EntityExtension::GenerateSerialId(&Entities);
        auto data = std::make_shared<PlateData>(id, 102, 0, false);
        data->CustomerIndex = seat;
        data->SetPosition(position);
        EntityExtension::ShowPlate(Entities, data);
        // The entity isn't expected at once, so frames are run until it exists, ten at most. If it
        // never comes, or its logic is no Plate, the result is null.
        for (int i = 0; i < 10 && !Entities.HasEntity(id); ++i) Step();
        const framework::Entity* entity = Entities.GetEntity(id);
        return entity ? dynamic_cast<Plate*>(entity->Logic()) : nullptr;
    }

    static engine::Vector3 At(const Plate* plate) { return plate->GetTransform()->Position(); }

    std::vector<Report> Reports;
};

// One fixed tick is 0.02 s, so speed 2 lifts a plate by 2 x 0.02 = 0.04. The fast modes stand in
// place of that speed and aren't added to it: 0.1, 0.16 and 0.12 per tick are speeds 5, 8 and 6.
TEST_F(MainConveyorTest, PlateRisesBySpeedTimesFixedTickAndFastModeReplacesTheSpeed) {
    const DRCustomer* vip = Table<DRCustomer>()->GetDataRow(31);
    const DRCustomer* common = Table<DRCustomer>()->GetDataRow(1);
    const struct {
        const char* Name;
        void (*Apply)(MainConveyor&, const DRCustomer* vip, const DRCustomer* common);
        float Rise;
    } cases[] = {
        {"normal", [](MainConveyor&, const DRCustomer*, const DRCustomer*) {}, 0.04f},
        {"super-burger run", [](MainConveyor& c, const DRCustomer*, const DRCustomer*) { c.StartAdvBurger(); }, 0.1f},
        {"run ended",
         [](MainConveyor& c, const DRCustomer*, const DRCustomer*) {
             // Start and end follow each other with no frame between them, so the expected rise of
             // 0.04 shows that ending the run brings the normal speed back at once.
             c.StartAdvBurger();
             c.AdvBurgerEnd();
         },
         0.04f},
        {"conveyor tool", [](MainConveyor& c, const DRCustomer*, const DRCustomer*) { c.VipShown(nullptr); }, 0.16f},
        {"vip customer", [](MainConveyor& c, const DRCustomer* v, const DRCustomer*) { c.VipShown(v); }, 0.12f},
        {"common customer", [](MainConveyor& c, const DRCustomer*, const DRCustomer* n) { c.VipShown(n); }, 0.04f},
        {"vip left",
         [](MainConveyor& c, const DRCustomer* v, const DRCustomer*) {
             c.VipShown(v);
             c.VipLeave();
         },
         0.04f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Plate* plate = ShowPlate({0, 0});
        ASSERT_NE(plate, nullptr);
        MainConveyor* conveyor = MakeConveyor(ConveyorDirection::DownToUp);
        EXPECT_FLOAT_EQ(conveyor->Speed(), 2);
        EXPECT_FLOAT_EQ(conveyor->PlateMinGap(), 1);
        // The mode is applied after the two checks of the normal values and before the plate is
        // queued, so the single frame below runs wholly in that mode.
        c.Apply(*conveyor, vip, common);
        ASSERT_TRUE(conveyor->QueuePlate(plate, true));
        // A copy taken just before the frame, so that the difference below is the scroll of that
        // one frame.
        const engine::Vector2 offset =
            conveyor->GetComponent<engine::SpriteRenderer>()->GetMaterial()->MainTextureOffset();
        Step();
        EXPECT_NEAR(At(plate).y, c.Rise, 1e-5);
        const engine::Vector2 scrolled =
            conveyor->GetComponent<engine::SpriteRenderer>()->GetMaterial()->MainTextureOffset();
        // The belt picture scrolls with the plate: a rise of 0.04 moves the offset by -0.04 / 0.6
        // = -0.0667, and a faster mode scales both alike.
        EXPECT_NEAR(scrolled.y - offset.y, -c.Rise / 0.6f, 1e-5);
        // Destroying the conveyor also hides the plate it carries, so each case begins with an
        // empty belt and in normal mode.
        engine::Object::Destroy(conveyor->GetGameObject());
    }
}

TEST_F(MainConveyorTest, PlateTooCloseToACarriedOneIsRefused) {
    // Speed 2, tick 0.02, gap 1: d = 0.0148, so a plate is refused within 0.9852 of a carried one.
    const struct {
        // Height of the carried plate relative to the offered one. Negative values put it below,
        // since the distance counts in both directions. 0.98 and 0.99 lie on either side of the
        // limit of 0.9852.
        float Above;
        bool Taken;
    } cases[] = {{0.5f, false}, {-0.5f, false}, {0.98f, false}, {0.99f, true}, {-0.99f, true}, {3, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Above);
        Plate* carried = ShowPlate({0, 2 + c.Above});
        // Starts beside the belt at x = 2, so that a slide begun in spite of the refusal would
        // show in its x.
        Plate* offered = ShowPlate({2, 2});
        MainConveyor* conveyor = MakeConveyor(ConveyorDirection::DownToUp);
        ASSERT_TRUE(conveyor->QueuePlate(carried, true));
        // No frame runs between the two calls, so the carried plate is still exactly Above away
        // from the offered one when the distance is checked.
        EXPECT_EQ(conveyor->QueuePlate(offered, false), c.Taken);
        EXPECT_EQ(conveyor->Plates().size(), c.Taken ? 2u : 1u);
        if (!c.Taken) {
            EXPECT_FLOAT_EQ(At(offered).x, 2) << "a refused plate stays where it is";
        }
        engine::Object::Destroy(conveyor->GetGameObject());
    }
}

TEST_F(MainConveyorTest, PlateSlidesInOverSixFramesAndBlocksWhileNotYetLifted) {
    Plate* left = ShowPlate({-2, 1});
    Plate* right = ShowPlate({2, 1});
    MainConveyor* conveyor = MakeConveyor(ConveyorDirection::DownToUp);
    // With false the plate slides to the middle of the belt instead of being carried from where it
    // is. The first of the six steps belongs to this call: x goes from -2 to -2 + 2 / 6 = -1.667
    // before any frame has run.
    ASSERT_TRUE(conveyor->QueuePlate(left, false));
    EXPECT_FALSE(left->MainConveyorFlag());
    EXPECT_NEAR(At(left).x, -2 + 2.0f / 6, 1e-4) << "the first slide step runs at once";

    // The plate of the other station of the line, at the same height, waits until the first has risen by
    // more than the gap minus d.
    int frames = 0;
    float previousX = At(left).x;
    // The flag turns true when the slide is over. The limit of ten frames ends the loop if that
    // never happens, and the check on the frame count then fails.
    while (!left->MainConveyorFlag() && frames < 10) {
        // The sliding plate already holds its height on the belt, although it hasn't reached the
        // middle and comes from the other side.
        EXPECT_FALSE(conveyor->QueuePlate(right, false));
        Step();
        ++frames;
        EXPECT_FLOAT_EQ(At(left).y, 1) << "not lifted while sliding";
        EXPECT_GE(At(left).x, previousX);
        previousX = At(left).x;
    }
    EXPECT_NEAR(frames, 6, 1);
    EXPECT_FLOAT_EQ(At(left).x, 0);

    float rise = 0;
    // Tries before each frame, so the loop stops at the first rise that leaves enough room. With
    // 0.04 per frame, 24 frames give 0.96, still under 0.9852, and 25 give 1.0, which is accepted.
    // Should the plate never be accepted, the loop ends at 2 and the upper bound below fails.
    while (!conveyor->QueuePlate(right, false) && rise < 2) {
        Step();
        rise = At(left).y - 1;
    }
    EXPECT_GT(rise, 1 - 0.0148f);
    EXPECT_LT(rise, 1 - 0.0148f + 0.04f + 1e-4f);
}

// At 0.04 per frame the lower plate comes to 1.0 exactly and the upper one would come to 1.02, but
// is held at the top, 1. So both arrive in the same frame and compete to be reported.
TEST_F(MainConveyorTest, ArrivalsAreReportedOnePlatePerFrame) {
    Plate* lower = ShowPlate({0, 0.96f});
    Plate* upper = ShowPlate({0, 0.98f});
    MainConveyor* vertical = MakeConveyor(ConveyorDirection::DownToUp, 1);
    ASSERT_TRUE(vertical->QueuePlate(lower, true));
    // The plates are only 0.02 apart and both are taken: with true the gap of 1 isn't demanded.
    ASSERT_TRUE(vertical->QueuePlate(upper, true));
    Step();
    EXPECT_FLOAT_EQ(At(lower).y, 1);
    EXPECT_FLOAT_EQ(At(upper).y, 1);
    Step(2);
    ASSERT_EQ(Reports.size(), 2u);
    // Both reached the top in one frame: the later one in the list is reported first, the other a frame later.
    EXPECT_EQ(Reports[0].Plate, upper);
    EXPECT_EQ(Reports[1].Plate, lower);
    EXPECT_EQ(Reports[1].Frame, Reports[0].Frame + 1);
    for (const Report& r : Reports) {
        EXPECT_EQ(r.EventType, PlateTarget::VerticalTop);
        EXPECT_EQ(r.Sender, vertical);
    }
    // A reported plate is no longer carried, so the list is empty after both reports.
    EXPECT_TRUE(vertical->Plates().empty());
}

// From x = 0.2 at 0.04 per frame, seat 0 at -3.75 is 3.95 away and takes about 99 frames, so the
// limit of 200 leaves ample room. The last case ends at 0, left of its start, while the belt still
// scrolls as its direction says.
TEST_F(MainConveyorTest, TopConveyorsCarryPlatesToTheirSeats) {
    const struct {
        ConveyorDirection Direction;
        int Seat;
        float SeatX;
        float Scroll;  // belt offset per frame in x
    } cases[] = {
        {ConveyorDirection::RightToLeft, 2, -1.35f, 0.04f / 0.6f},
        {ConveyorDirection::RightToLeft, 0, -3.75f, 0.04f / 0.6f},
        {ConveyorDirection::LeftToRight, 4, 1.35f, -0.04f / 0.6f},
        {ConveyorDirection::LeftToRight, 9, 0, -0.04f / 0.6f},  // no such seat: the middle
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Seat);
        // The list belongs to the fixture and would still hold the report of the case before,
        // which would end the wait below at once.
        Reports.clear();
        Plate* plate = ShowPlate({0.2f, 9}, c.Seat);
        MainConveyor* top = MakeConveyor(c.Direction);
        top->PutPlateToHorConveyor(plate);
        // Held by reference, so reading it again after the frame gives the new offset, while the
        // float below keeps the old one.
        const auto& material = *top->GetComponent<engine::SpriteRenderer>()->GetMaterial();
        const float offset = material.MainTextureOffset().x;
        Step();
        EXPECT_NEAR(material.MainTextureOffset().x - offset, c.Scroll, 1e-5);
        for (int i = 0; i < 200 && Reports.empty(); ++i) Step();
        ASSERT_EQ(Reports.size(), 1u);
        EXPECT_EQ(Reports[0].EventType, PlateTarget::Seat);
        EXPECT_EQ(Reports[0].Plate, plate);
        EXPECT_EQ(Reports[0].Sender, top);
        EXPECT_NEAR(At(plate).x, c.SeatX, 0.001f);
        EXPECT_FLOAT_EQ(At(plate).y, 9);
        engine::Object::Destroy(top->GetGameObject());
    }
}

// A plate moved by anyone else between two frames, itself or through its parent, moves on from its new place.
TEST_F(MainConveyorTest, APlateMovedBetweenFramesMovesOnFromItsNewPlace) {
    const struct {
        const char* Name;
        ConveyorDirection Direction;
        bool MoveParent;
    } cases[] = {
        {"vertical, plate moved", ConveyorDirection::DownToUp, false},
        {"vertical, parent moved", ConveyorDirection::DownToUp, true},
        {"top, plate moved", ConveyorDirection::RightToLeft, false},
        {"top, parent moved", ConveyorDirection::RightToLeft, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const bool vertical = c.Direction == ConveyorDirection::DownToUp;
        Plate* plate = ShowPlate({0.2f, 1}, 2);
        ASSERT_NE(plate, nullptr);
        MainConveyor* conveyor = MakeConveyor(c.Direction);
        if (vertical)
            ASSERT_TRUE(conveyor->QueuePlate(plate, true));
        else
            conveyor->PutPlateToHorConveyor(plate);
        // Lets the conveyor move the plate once before the outside move, so that a position
        // remembered from that frame would show up as a jump back.
        Step();
        engine::Transform* moved = c.MoveParent ? plate->GetTransform()->Parent() : plate->GetTransform();
        ASSERT_NE(moved, nullptr);
        const engine::Vector3 origin = moved->Position();
        // The vertical plate is put 2 higher, still far below the top at 100. The other goes 0.5
        // to the right, against its way to seat 2 at -1.35.
        moved->SetPosition(origin + (vertical ? engine::Vector3(0, 2, 0) : engine::Vector3(0.5f, 0, 0)));
        // World position read after the outside move, so it includes a shift that came through the
        // parent.
        const engine::Vector3 before = At(plate);
        Step();
        if (vertical)
            EXPECT_NEAR(At(plate).y - before.y, 0.04f, 1e-4);
        else
            EXPECT_NEAR(before.x - At(plate).x, 0.04f, 1e-4);
        // Takes the parent's shift back, so that it can't displace the plates of the next case.
        if (c.MoveParent) moved->SetPosition(origin);
        engine::Object::Destroy(conveyor->GetGameObject());
    }
}

TEST_F(MainConveyorTest, NothingMovesWhilePausedOrBeforeStartAndDestroyHidesThePlates) {
    Plate* plate = ShowPlate({0, 0});
    Plate* other = ShowPlate({0, 5});
    // Built by hand because MakeConveyor would run the first frame. Both ways of handing over a
    // plate must leave the list empty here.
    auto* unstarted = Belt("Convoyer_Main", {0, 0, 0}, {1.64f, 10})->AddComponent<MainConveyor>();
    EXPECT_FALSE(unstarted->QueuePlate(plate, true));
    unstarted->PutPlateToHorConveyor(plate);
    EXPECT_TRUE(unstarted->Plates().empty());
    engine::Object::Destroy(unstarted->GetGameObject());

    MainConveyor* conveyor = MakeConveyor(ConveyorDirection::DownToUp);
    ASSERT_TRUE(conveyor->QueuePlate(plate, true));
    ASSERT_TRUE(conveyor->QueuePlate(other, true));
    Services.Base.Pause();
    Step(5);
    EXPECT_FLOAT_EQ(At(plate).y, 0);
    Services.Base.Resume();
    Step();
    // One frame's rise only: the five frames spent paused aren't made up for, which would have
    // given 0.24.
    EXPECT_NEAR(At(plate).y, 0.04f, 1e-5);

    // The ids are read before the conveyor goes, because its destruction hides the plates and only
    // the ids are needed to ask for them afterwards.
    const int plateId = plate->Id();
    const int otherId = other->Id();
    engine::Object::Destroy(conveyor->GetGameObject());
    EXPECT_FALSE(Entities.HasEntity(plateId));
    EXPECT_FALSE(Entities.HasEntity(otherId));
}

}  // namespace
}  // namespace Quillory
