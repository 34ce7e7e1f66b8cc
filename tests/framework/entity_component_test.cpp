/*
 * Shows, attaches, updates and hides entities built from in-memory prefabs and checks which logic
 * hooks run and in what order. RecordingLogic writes each recorded hook with the entity's id to a
 * list owned by the fixture, so a test clears the list, acts and compares. A show finishes in a
 * later Step, while attaching and hiding take effect at once; a hidden entity's instance goes to
 * its group's pool, from which a later show of the same asset takes it again.
 */
#include "framework/entity_component.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "tests/support/asset_services_fixture.h"

namespace framework {
namespace {

// The logic objects are created from a registered type name, so a test can not hand them its
// lists; they reach them through these pointers, which are set in SetUp. Record does not check for
// null, so g_Hooks must be set whenever a recorded hook can run.
std::vector<std::string>* g_Hooks = nullptr;
std::vector<int>* g_Updated = nullptr;  // the ids whose logic ran its update, in order

// Records each hook as "<hook> <id>[ <detail>]".
class RecordingLogic : public EntityLogic {
public:
    void OnInit(const std::any& userData) override {
        EntityLogic::OnInit(userData);
        Record("init");
    }
    void OnShow(const std::any& userData) override {
        EntityLogic::OnShow(userData);
        // Names the parent object at the moment of the show, which proves that the entity was
        // already placed under its group by then.
        Record("show", "under " + GetTransform()->Parent()->GetGameObject()->Name());
    }
    void OnHide(bool isShutdown, const std::any& userData) override {
        EntityLogic::OnHide(isShutdown, userData);
        Record("hide");
    }
    void OnRecycle() override { Record("recycle"); }
    void OnAttached(EntityLogic* child, engine::Transform* parentTransform, const std::any& userData) override {
        EntityLogic::OnAttached(child, parentTransform, userData);
        Record("attached", std::to_string(child->Entity()->Id()));
    }
    void OnAttachTo(EntityLogic* parent, engine::Transform* parentTransform, const std::any& userData) override {
        EntityLogic::OnAttachTo(parent, parentTransform, userData);
        Record("attachTo", parentTransform->GetGameObject()->Name());
    }
    void OnDetached(EntityLogic* child, const std::any& userData) override {
        EntityLogic::OnDetached(child, userData);
        Record("detached", std::to_string(child->Entity()->Id()));
    }
    void OnDetachFrom(EntityLogic* parent, const std::any& userData) override {
        EntityLogic::OnDetachFrom(parent, userData);
        Record("detachFrom", std::to_string(parent->Entity()->Id()));
    }
    // The id is noted before the action runs, so an entity that hides itself in its action still
    // appears for that round.
    void OnUpdate(float, float) override {
        ++Updates;
        if (g_Updated != nullptr) g_Updated->push_back(Entity()->Id());
        // The exchange empties the member before the call, so an action runs once and may hide its
        // own entity while it is running.
        if (auto action = std::exchange(DuringNextUpdate, nullptr)) action();
    }
    int Updates = 0;
    std::function<void()> DuringNextUpdate;

private:
    // Reads the id at the time of the call, so a pooled instance is recorded under the id it is
    // shown with now.
    void Record(const std::string& hook, const std::string& detail = {}) {
        g_Hooks->push_back(hook + " " + std::to_string(Entity()->Id()) + (detail.empty() ? "" : " " + detail));
    }
};

// No update of its own.
class PlainLogic : public EntityLogic {};

class EntityComponentTest : public AssetServicesTest {
protected:
    void SetUp() override {
        engine::RegisterComponent<RecordingLogic>("Test.RecordingLogic");
        engine::RegisterComponent<PlainLogic>("Test.PlainLogic");
        g_Hooks = &m_Hooks;
        g_Updated = &m_Updated;
        m_Assets->Add("Assets/Game/Entities/Plate.prefab", R"({"name": "Plate", "children": [{"name": "Cont"}]})");
        m_Assets->Add("Assets/Game/Entities/Part.prefab", R"({"name": "Part"})");
        // The "colour" entry makes this prefab fail to load although the asset exists.
        m_Assets->Add("Assets/Game/Entities/Broken.prefab", R"({"name": "Broken", "colour": 1})");
        m_Pools = &m_Registry.Add<ObjectPoolComponent>();
        // The entity component is given the pool component by reference, so the pools are added
        // first.
        m_Entity = &m_Registry.Add<EntityComponent>(*m_Resource, *m_Events, *m_Pools);
        m_Entity->AddEntityGroup("HamburgGroup");
        m_Events->Subscribe(ShowEntityFailureEventArgs::EventId(), EventHandler(this, &EntityComponentTest::OnFailure));
    }
    void TearDown() override {
        // The base class tears down while the pointers are still set: a hook that ran during it
        // would otherwise write through null.
        AssetServicesTest::TearDown();
        g_Hooks = nullptr;
        g_Updated = nullptr;
    }

    void OnFailure(void*, const GameEventArgs& e) {
        // The static_cast relies on this handler being subscribed to the failure event alone.
        m_Failures.push_back(static_cast<const ShowEntityFailureEventArgs&>(e).ErrorMessage());
    }
    void Show(int id, const std::string& asset) {
        m_Entity->ShowEntity(id, "Test.RecordingLogic", "Assets/Game/Entities/" + asset + ".prefab", "HamburgGroup",
                             90);
    }
    ObjectPoolComponent* m_Pools = nullptr;
    EntityComponent* m_Entity = nullptr;
    std::vector<std::string> m_Hooks;
    std::vector<int> m_Updated;
    std::vector<std::string> m_Failures;
};

TEST_F(EntityComponentTest, ShowCompletesLaterAndAPooledInstanceIsReparentedAndShownWithoutInit) {
    Show(-1, "Part");
    EXPECT_TRUE(m_Entity->IsLoadingEntity(-1));
    EXPECT_EQ(m_Entity->GetEntity(-1), nullptr);
    Step();
    Entity* first = m_Entity->GetEntity(-1);
    ASSERT_NE(first, nullptr);
    // Kept so that the second show can be recognised as the same instance.
    engine::GameObject* object = first->Handle();
    EXPECT_EQ(object->Name(), "Part(Clone)");
    EXPECT_EQ(m_Hooks, (std::vector<std::string>{"init -1", "show -1 under Entity Group - HamburgGroup"}));

    // Game code moves the part elsewhere (as under a plate), then hides it.
    engine::GameObject* elsewhere = engine::GameObject::Create("Cont");
    object->GetTransform()->SetParent(elsewhere->GetTransform());
    m_Hooks.clear();
    m_Entity->HideEntity(-1);
    // Hiding runs both hooks before HideEntity returns, without a Step.
    EXPECT_EQ(m_Hooks, (std::vector<std::string>{"hide -1", "recycle -1"}));
    EXPECT_FALSE(object->ActiveSelf());
    EXPECT_FALSE(m_Entity->HasEntity(-1));
    EXPECT_EQ(m_Entity->GetEntityGroup("HamburgGroup")->PooledCount(), 1);

    m_Hooks.clear();
    Show(-2, "Part");
    // A show from the pool is not immediate either: the entity is found after the next Step.
    EXPECT_EQ(m_Entity->GetEntity(-2), nullptr);
    Step();
    Entity* second = m_Entity->GetEntity(-2);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->Handle(), object);
    EXPECT_TRUE(object->ActiveSelf());
    // No init this time, because the logic came back with its instance, and the parent is the
    // group again although the object was left under "Cont".
    EXPECT_EQ(m_Hooks, (std::vector<std::string>{"show -2 under Entity Group - HamburgGroup"}));

    auto* logic = static_cast<RecordingLogic*>(second->Logic());
    // Taken as a starting point because the Step that shows an entity may already update it.
    const int updates = logic->Updates;
    Step(2);
    EXPECT_EQ(logic->Updates, updates + 2);
}

// Each update goes over the entities shown when it begins, in show order, each only while still shown:
// one hidden by an earlier entity's update is passed over, and an entity shown meanwhile waits for the next.
TEST_F(EntityComponentTest, UpdatesGoInShowOrderOverTheEntitiesStillShown) {
    for (int id : {-1, -3, -4, -5}) Show(id, "Part");
    // Shown last and without an update of its own, so it leaves no mark in the list; it is there
    // to be hidden during the round below.
    m_Entity->ShowEntity(-2, "Test.PlainLogic", "Assets/Game/Entities/Part.prefab", "HamburgGroup", 90);
    Step();
    EXPECT_EQ(m_Updated, (std::vector<int>{-1, -3, -4, -5}));

    m_Updated.clear();
    // Runs inside the update of -3, the second in order. -4 is still to come and is passed over,
    // -3 has already been noted, and -6 waits for the next round. The rounds are therefore -1, -3,
    // -5 and then -1, -5, -6.
    static_cast<RecordingLogic*>(m_Entity->GetEntity(-3)->Logic())->DuringNextUpdate = [this] {
        m_Entity->HideEntity(-4);
        m_Entity->HideEntity(-3);
        Show(-6, "Part");
        m_Entity->HideEntity(-2);
    };
    Step();
    EXPECT_EQ(m_Updated, (std::vector<int>{-1, -3, -5}));
    m_Updated.clear();
    Step();
    EXPECT_EQ(m_Updated, (std::vector<int>{-1, -5, -6}));
}

// The lookup by id follows hides and shows: an id freed by a hide finds nothing until shown again, and a
// pooled instance shown under another id is found only under that one.
TEST_F(EntityComponentTest, LookupByIdFollowsHidesAndShows) {
    Show(-1, "Part");
    Show(-2, "Plate");
    Step();
    Entity* part = m_Entity->GetEntity(-1);
    ASSERT_NE(part, nullptr);
    m_Entity->HideEntity(-1);
    EXPECT_EQ(m_Entity->GetEntity(-1), nullptr);
    EXPECT_NE(m_Entity->GetEntity(-2), nullptr);

    Show(-3, "Part");
    // Reuses the freed id with another asset, so an answer left over from the first show would
    // give the Part instead of the Plate.
    Show(-1, "Plate");
    Step();
    // The same Entity object as before, now answering to -3.
    EXPECT_EQ(m_Entity->GetEntity(-3), part);
    ASSERT_NE(m_Entity->GetEntity(-1), nullptr);
    EXPECT_EQ(m_Entity->GetEntity(-1)->Handle()->Name(), "Plate(Clone)");

    m_Entity->HideAllLoadedEntities();
    for (int id : {-1, -2, -3}) EXPECT_EQ(m_Entity->GetEntity(id), nullptr) << id;
}

TEST_F(EntityComponentTest, AttachIsSynchronousAndHidingAParentHidesItsChildrenFirst) {
    Show(-1, "Plate");
    Show(-2, "Part");
    Show(-3, "Part");
    Step();
    m_Hooks.clear();
    engine::Transform* cont = m_Entity->GetEntity(-1)->Handle()->GetTransform()->Find("Cont");
    m_Entity->AttachEntity(-2, -1, cont);
    // Without a transform the child goes under the parent's own object, hence "Plate(Clone)"
    // below, where the other child has "Cont".
    m_Entity->AttachEntity(m_Entity->GetEntity(-3), m_Entity->GetEntity(-1));
    // For each attachment the parent's hook runs before the child's.
    EXPECT_EQ(m_Hooks, (std::vector<std::string>{"attached -1 -2", "attachTo -2 Cont", "attached -1 -3",
                                                 "attachTo -3 Plate(Clone)"}));
    EXPECT_EQ(m_Entity->GetEntity(-2)->Handle()->GetTransform()->Parent(), cont);
    EXPECT_EQ(m_Entity->GetChildEntities(-1).size(), 2u);

    m_Hooks.clear();
    m_Entity->HideEntity(-1);
    // Each child is detached, hidden and recycled completely before the next one, in the order of
    // attachment; the parent follows at the end.
    EXPECT_EQ(m_Hooks,
              (std::vector<std::string>{"detached -1 -2", "detachFrom -2 -1", "hide -2", "recycle -2", "detached -1 -3",
                                        "detachFrom -3 -1", "hide -3", "recycle -3", "hide -1", "recycle -1"}));
    EXPECT_TRUE(m_Entity->GetAllLoadedEntities().empty());
    EXPECT_EQ(m_Entity->GetParentEntity(-2), nullptr);
}

TEST_F(EntityComponentTest, HidingALoadingEntityCancelsItsShow) {
    Show(-1, "Part");
    // The show is still loading, so the hide cancels it: the id never becomes an entity and no
    // hook runs, not even init.
    m_Entity->HideEntity(-1);
    Show(-2, "Part");
    m_Entity->HideAllLoadingEntities();
    // Steps well past the point at which the shows would have completed, so a cancelled one that
    // still went through would leave hooks behind.
    Step(2);
    EXPECT_TRUE(m_Hooks.empty());
    EXPECT_TRUE(m_Entity->GetAllLoadedEntities().empty());
    EXPECT_FALSE(m_Entity->IsLoadingEntity(-2));
}

TEST_F(EntityComponentTest, BadShowsAndHidesAreReportedWithTheirCause) {
    // Shown in advance so that the case with id -1 meets an id in use.
    Show(-1, "Part");
    Step();
    struct Case {
        int id;
        std::string logic, asset, group, cause;
    };
    const Case cases[] = {
        {-2, "Test.RecordingLogic", "Part", "Customer", "Entity group 'Customer' does not exist."},
        {-3, "Test.Missing", "Part", "HamburgGroup", "Entity logic type 'Test.Missing' is not registered."},
        {-1, "Test.RecordingLogic", "Part", "HamburgGroup", "Entity id '-1' is already shown or loading."},
        {-4, "Test.RecordingLogic", "Absent", "HamburgGroup",
         "Asset 'Assets/Game/Entities/Absent.prefab' does not exist."},
        {-5, "Test.RecordingLogic", "Broken", "HamburgGroup", "Assets/Game/Entities/Broken.prefab"},
    };
    // Requested together, then compared by index: the failures must arrive in the order of the
    // requests, whether a missing group or a missing asset caused them.
    for (const Case& c : cases)
        m_Entity->ShowEntity(c.id, c.logic, "Assets/Game/Entities/" + c.asset + ".prefab", c.group, 90);
    // Hiding an unknown id is logged as an error and raises no failure event, so the count below
    // still equals the number of cases.
    m_Entity->HideEntity(-99);
    Step(2);
    ASSERT_EQ(m_Failures.size(), std::size(cases));
    // Looks for the cause within the message; for the broken prefab this is just the asset's path.
    for (std::size_t i = 0; i < m_Failures.size(); ++i)
        EXPECT_NE(m_Failures[i].find(cases[i].cause), std::string::npos) << m_Failures[i];
    EXPECT_TRUE(m_Log.Contains("ERROR Can not find entity '-99'."));
    // The refused second show of -1 leaves the first entity in place.
    EXPECT_EQ(m_Entity->GetAllLoadedEntities().size(), 1u);
}

}  // namespace
}  // namespace framework
