// Way paths: the way-point list (duplicates, removal) and a shown path's point objects, in order, gone again
// when it is hidden.
#include "game/restaurant/way_path.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/game_object.h"
#include "engine/transform.h"
#include "game/core/game_events.h"
#include "tests/game/restaurant/restaurant_fixture.h"

namespace Quillory {
namespace {

constexpr const char* PathLogic = "Quillory.WayPath";
constexpr const char* PathTemplate = "Assets/Game/Entities/Path.prefab";

std::vector<engine::Vector3> WayPointsOf(const WayPathData& data) { return data.WayPoints(); }

TEST(WayPathDataTest, AddWayPointSkipsAnEqualPointAndAddWayPointsKeepsDuplicates) {
    WayPathData data(1, 10);
    data.AddWayPoint({1, 2, 3});
    // Dropped because it equals the point just added. The next one differs by 0.001 in z and is
    // kept, so three calls leave two points.
    data.AddWayPoint({1, 2, 3});
    data.AddWayPoint({1, 2, 3.001f});
    EXPECT_EQ(WayPointsOf(data), (std::vector<engine::Vector3>{{1, 2, 3}, {1, 2, 3.001f}}));

    WayPathData many(2, 10);
    many.AddWayPoints({{0, 0, 0}, {0, 0, 0}, {4, 0, 0}});
    EXPECT_EQ(WayPointsOf(many), (std::vector<engine::Vector3>{{0, 0, 0}, {0, 0, 0}, {4, 0, 0}}));
}

TEST(WayPathDataTest, RemoveWayPointByIndexOrByTheFirstEqualPoint) {
    WayPathData data(1, 10);
    data.AddWayPoints({{0, 0, 0}, {1, 0, 0}, {0, 0, 0}, {2, 0, 0}});
    // An index outside 0 to 3 is ignored, whether past the end or negative.
    data.RemoveWayPoint(7);
    data.RemoveWayPoint(-1);
    EXPECT_EQ(WayPointsOf(data).size(), 4u);
    // Spelling out the type picks the overload by value. Only index 0 goes; the equal point at
    // index 2 stays and moves to index 1, where the next call removes it by index.
    data.RemoveWayPoint(engine::Vector3{0, 0, 0});
    EXPECT_EQ(WayPointsOf(data), (std::vector<engine::Vector3>{{1, 0, 0}, {0, 0, 0}, {2, 0, 0}}));
    data.RemoveWayPoint(1);
    EXPECT_EQ(WayPointsOf(data), (std::vector<engine::Vector3>{{1, 0, 0}, {2, 0, 0}}));
    data.RemoveWayPoint(engine::Vector3{5, 0, 0});
    EXPECT_EQ(WayPointsOf(data).size(), 2u);
}

class WayPathTest : public testing::RestaurantTest {
protected:
    void SetUp() override {
        RegisterLogic<WayPath>(PathLogic);
        Entities.AddEntityGroup("Path");
        // The root sits away from the origin, so a point placed in local coordinates would be off
        // by (1, 1, 0) in the position check.
        AddAsset(PathTemplate, R"({"name": "Path", "transform": {"position": [1, 1, 0]}})");
        Services.Event.Subscribe(ChildEntityShownArgs::EventId(), framework::EventHandler(this, &WayPathTest::OnShown));
    }

    void OnShown(void* sender, const framework::GameEventArgs&) { m_ShownSenders.push_back(sender); }

    // Shows a path and runs three frames so that the template can load; returns null if no WayPath
    // is shown under the id by then.
    WayPath* Show(int id, std::any userData) {
        Entities.ShowEntity(id, PathLogic, PathTemplate, "Path", 0, std::move(userData));
        Step(3);
        return LogicOf<WayPath>(id);
    }

    // Destroyed children may still hang on the transform, so just the live ones are named, in
    // child order.
    static std::vector<std::string> ChildNames(const WayPath& path) {
        std::vector<std::string> names;
        for (int i = 0; i < path.GetTransform()->ChildCount(); ++i) {
            const engine::GameObject* child = path.GetTransform()->GetChild(i)->GetGameObject();
            if (child->IsAlive()) names.push_back(child->Name());
        }
        return names;
    }

    std::vector<void*> m_ShownSenders;
};

TEST_F(WayPathTest, ShownPathHasOnePointObjectPerWayPointInOrderAndDropsThemWhenHidden) {
    auto data = std::make_shared<WayPathData>(1, 10);
    const std::vector<engine::Vector3> points = {{-2, 0, 0}, {0, 3, 0}, {4, 1, 0}};
    data->AddWayPoints(points);
    // std::any keeps the exact static type it was given, so the pointer is converted to the base
    // type EntityData before it goes in.
    WayPath* path = Show(1, std::shared_ptr<EntityData>(data));
    ASSERT_NE(path, nullptr);
    EXPECT_EQ(ChildNames(*path), (std::vector<std::string>{"Point0", "Point1", "Point2"}));
    const std::vector<engine::Transform*> shown = path->Points();
    ASSERT_EQ(shown.size(), 3u);
    for (std::size_t i = 0; i < shown.size(); ++i) {
        EXPECT_EQ(shown[i]->GetGameObject()->Name(), "Point" + std::to_string(i));
        EXPECT_EQ(shown[i]->Position(), points[i]) << "world positions, whatever the path's own position";
    }
    // One event for the whole path, not one per point.
    EXPECT_EQ(m_ShownSenders, std::vector<void*>{path});

    // Points is empty at once, before a frame runs. The step that follows must come before the
    // next show, which expects to get the same object back from the pool.
    Entities.HideEntity(1);
    EXPECT_TRUE(path->Points().empty());
    Step();
    auto next = std::make_shared<WayPathData>(2, 10);
    next->AddWayPoint({5, 5, 0});
    ASSERT_EQ(Show(2, std::shared_ptr<EntityData>(next)), path) << "the pooled path is reused";
    EXPECT_EQ(ChildNames(*path), std::vector<std::string>{"Point0"});
}

TEST_F(WayPathTest, PathWithoutWayPathDataLogsAndMakesNoPoints) {
    // With an empty std::any the entity is still shown and its logic found, but no event is sent.
    WayPath* path = Show(3, std::any());
    ASSERT_NE(path, nullptr);
    EXPECT_TRUE(path->Points().empty());
    EXPECT_TRUE(Log().Contains("Invalid WayPathData"));
    EXPECT_TRUE(m_ShownSenders.empty());
}

}  // namespace
}  // namespace Quillory
