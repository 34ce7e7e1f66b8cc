// Component hooks: Awake/OnEnable/OnDisable/OnDestroy through activation, enabling and destroying, and the
// timing of Start (after the creator set fields, before the first Update and FixedUpdate).
#include "engine/component.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/application.h"
#include "engine/game_object.h"
#include "engine/ref.h"
#include "tests/engine/hook_log.h"

namespace {

using engine::Application;
using engine::GameObject;
using enginetest::HookLog;
using enginetest::LoggedProbe;
using Lines = std::vector<std::string>;

constexpr double kFrame = 1.0 / 30.0;

class ComponentTest : public testing::Test {
protected:
    HookLog m_log;  // outlives the Application, whose teardown runs hooks
    Application m_app;
};

TEST_F(ComponentTest, AwakeAndOnEnableRunInsideAddComponentStartWaitsForTheNextFrame) {
    GameObject* go = GameObject::Create("A");
    auto* p = go->AddComponent<LoggedProbe>(&m_log, "a");
    EXPECT_EQ(m_log.lines, (Lines{"a.Awake", "a.OnEnable"}));
    EXPECT_FALSE(p->Started());
    m_app.RunFrame(0.02);
    EXPECT_EQ(m_log.lines, (Lines{"a.Awake", "a.OnEnable", "a.Start", "a.Update"}));
}

// A component created during Update: the creator sets a field after AddComponent; the new component's Start
// sees it in the next frame, and neither Update nor FixedUpdate runs before Start.
struct Child : engine::Component {
    int speed = 0;
    int speedSeenInStart = -1;
    std::int64_t startFrame = -1, firstUpdateFrame = -1, firstFixedFrame = -1;
    void Start() override {
        speedSeenInStart = speed;
        startFrame = engine::Time::FrameCount();
    }
    void Update() override {
        if (firstUpdateFrame < 0) firstUpdateFrame = engine::Time::FrameCount();
    }
    void FixedUpdate() override {
        if (firstFixedFrame < 0) firstFixedFrame = engine::Time::FrameCount();
    }
};
struct Creator : engine::Component {
    Child* created = nullptr;
    void Update() override {
        if (created) return;
        created = GetGameObject()->AddComponent<Child>();
        created->speed = 7;
    }
};

TEST_F(ComponentTest, StartRunsAfterTheCreatorSetFieldsAndBeforeTheFirstUpdateAndFixedTick) {
    auto* creator = GameObject::Create("Creator")->AddComponent<Creator>();
    m_app.RunFrame(0.02);  // frame 1: creator starts and creates the child in Update
    ASSERT_NE(creator->created, nullptr);
    EXPECT_EQ(creator->created->startFrame, -1);
    m_app.RunFrame(0.02);  // frame 2: fixed tick (child not started yet), Start, Update
    m_app.RunFrame(0.02);  // frame 3: first fixed tick of the child
    const Child* c = creator->created;
    EXPECT_EQ(c->speedSeenInStart, 7);
    EXPECT_EQ(c->startFrame, 2);
    EXPECT_EQ(c->firstUpdateFrame, 2);
    EXPECT_EQ(c->firstFixedFrame, 3);
}

TEST_F(ComponentTest, ParentActivationDrivesChildHooksAndAwakeWaitsForTheFirstActivation) {
    GameObject* parent = GameObject::Create("Parent");
    GameObject* child = GameObject::Create("Child", parent->GetTransform());
    parent->SetActive(false);
    child->AddComponent<LoggedProbe>(&m_log, "c");
    EXPECT_TRUE(m_log.lines.empty()) << "no hook while the object is inactive in the hierarchy";
    m_app.RunFrame(0.02);
    EXPECT_TRUE(m_log.lines.empty()) << "no Start either";

    parent->SetActive(true);
    EXPECT_EQ(m_log.lines, (Lines{"c.Awake", "c.OnEnable"}));
    parent->SetActive(false);
    EXPECT_TRUE(child->ActiveSelf());
    EXPECT_FALSE(child->ActiveInHierarchy());
    EXPECT_EQ(m_log.lines.back(), "c.OnDisable");
    m_log.Clear();
    parent->SetActive(true);
    m_app.RunFrame(0.02);
    EXPECT_EQ(m_log.lines, (Lines{"c.OnEnable", "c.Start", "c.Update"}));
}

TEST_F(ComponentTest, DisabledComponentGetsNoStartOrUpdateUntilEnabled) {
    auto* p = GameObject::Create("A")->AddComponent<LoggedProbe>(&m_log, "a");
    p->SetEnabled(false);
    m_app.RunFrame(0.02);
    EXPECT_EQ(m_log.lines, (Lines{"a.Awake", "a.OnEnable", "a.OnDisable"}));
    m_log.Clear();
    p->SetEnabled(true);
    m_app.RunFrame(0.02);
    EXPECT_EQ(m_log.lines, (Lines{"a.OnEnable", "a.Start", "a.Update"}));
}

// Components disabled before their start start when enabled again, in the order they awoke, whatever the
// order of enabling.
TEST_F(ComponentTest, ComponentsEnabledAgainStartInTheOrderTheyAwoke) {
    auto* a = GameObject::Create("A")->AddComponent<LoggedProbe>(&m_log, "a");
    a->logUpdates = false;
    a->SetEnabled(false);
    m_app.RunFrame(kFrame);
    auto* b = GameObject::Create("B")->AddComponent<LoggedProbe>(&m_log, "b");
    b->logUpdates = false;
    b->SetEnabled(false);
    m_log.Clear();
    b->SetEnabled(true);
    a->SetEnabled(true);
    m_app.RunFrame(kFrame);
    EXPECT_EQ(m_log.lines, (Lines{"b.OnEnable", "a.OnEnable", "a.Start", "b.Start"}));
}

struct Idle : engine::Component {};

// Components whose Update is the base one leave the update list; those after them move up and must still be
// switched on and off by their own enabling, activation and destruction.
TEST_F(ComponentTest, UpdatesFollowEnablingAfterIdleComponentsLeftTheList) {
    std::vector<LoggedProbe*> probes;
    for (int i = 0; i < 4; ++i) {
        GameObject* go = GameObject::Create("O" + std::to_string(i));
        go->AddComponent<Idle>();  // the base Update: dropped after its first call
        probes.push_back(go->AddComponent<LoggedProbe>(&m_log, "p" + std::to_string(i)));
        probes.back()->logUpdates = false;
    }
    m_app.RunFrame(kFrame);
    m_app.RunFrame(kFrame);
    probes[1]->SetEnabled(false);
    probes[2]->GetGameObject()->SetActive(false);
    engine::Destroy(probes[0]->GetGameObject());
    m_app.RunFrame(kFrame);
    const std::vector<int> before = {probes[1]->updates, probes[2]->updates, probes[3]->updates};
    m_app.RunFrame(kFrame);
    EXPECT_EQ(probes[1]->updates, before[0]);
    EXPECT_EQ(probes[2]->updates, before[1]);
    EXPECT_EQ(probes[3]->updates, before[2] + 1);
    probes[1]->SetEnabled(true);
    probes[2]->GetGameObject()->SetActive(true);
    m_app.RunFrame(kFrame);
    EXPECT_EQ(probes[1]->updates, before[0] + 1);
    EXPECT_EQ(probes[2]->updates, before[1] + 1);
    EXPECT_EQ(probes[3]->updates, before[2] + 2);
    EXPECT_EQ(m_app.GetWorld().ObjectCount(), 3u);
}

// A component that has nothing to do is left out of the updates until it asks again, through enabling and
// activation in between; its fixed ticks go on.
struct Resting : LoggedProbe {
    using LoggedProbe::LoggedProbe;
    using LoggedProbe::SetWantsUpdate;
};

TEST_F(ComponentTest, AComponentThatWantsNoUpdateGetsNoneUntilItAsksAgain) {
    auto* p = GameObject::Create("A")->AddComponent<Resting>(&m_log, "a");
    p->logUpdates = false;
    m_app.RunFrame(kFrame);
    const int fixedTicks = p->fixedUpdates;
    p->SetWantsUpdate(false);
    p->SetEnabled(false);
    p->SetEnabled(true);
    p->GetGameObject()->SetActive(false);
    p->GetGameObject()->SetActive(true);
    m_app.RunFrame(kFrame);
    EXPECT_EQ(p->updates, 1);
    EXPECT_GT(p->fixedUpdates, fixedTicks);
    p->SetWantsUpdate(true);
    m_app.RunFrame(kFrame);
    EXPECT_EQ(p->updates, 2);
}

TEST_F(ComponentTest, DestroyIsObservableAtOnceAndReleasesAtTheEndOfTheFrame) {
    GameObject* parent = GameObject::Create("Parent");
    GameObject* child = GameObject::Create("Child", parent->GetTransform());
    auto* p = child->AddComponent<LoggedProbe>(&m_log, "c");
    engine::Ref<GameObject> childRef = child;
    engine::Ref<LoggedProbe> probeRef = p;
    m_app.RunFrame(0.02);
    m_log.Clear();

    engine::Destroy(parent);
    EXPECT_EQ(m_log.lines, (Lines{"c.OnDisable", "c.OnDestroy"}));
    EXPECT_FALSE(childRef);
    EXPECT_FALSE(probeRef);
    EXPECT_EQ(GameObject::Find("Parent/Child"), nullptr);
    // Still listed (and safe to touch) until the frame's deferred destroys: "destroy every child" loops work.
    EXPECT_EQ(parent->GetTransform()->ChildCount(), 1);
    engine::Destroy(parent);  // twice is harmless
    m_app.RunFrame(0.02);
    EXPECT_EQ(m_log.lines.size(), 2u) << "no Update after destroy";
    EXPECT_EQ(m_app.GetWorld().ObjectCount(), 0u);
    EXPECT_TRUE(m_app.GetWorld().Roots().empty());
}

TEST_F(ComponentTest, DestroyingOneComponentKeepsTheObject) {
    GameObject* go = GameObject::Create("A");
    auto* p = go->AddComponent<LoggedProbe>(&m_log, "a");
    engine::Destroy(p);
    EXPECT_EQ(go->GetComponent<LoggedProbe>(), nullptr);
    EXPECT_TRUE(go->IsAlive());
    m_app.RunFrame(0.02);
    EXPECT_TRUE(go->Components().empty());
}

// Hooks that change state again (an OnEnable that disables itself) settle without missing a pair.
struct SelfDisabling : engine::Component {
    int enables = 0, disables = 0;
    void OnEnable() override {
        ++enables;
        SetEnabled(false);
    }
    void OnDisable() override { ++disables; }
};

TEST_F(ComponentTest, ReentrantHooksStayPaired) {
    auto* c = GameObject::Create("A")->AddComponent<SelfDisabling>();
    EXPECT_EQ(c->enables, 1);
    EXPECT_EQ(c->disables, 1);
    EXPECT_FALSE(c->Enabled());
}

TEST_F(ComponentTest, ApplicationTeardownRunsOnDestroy) {
    HookLog log;
    {
        Application app;
        GameObject::Create("A")->AddComponent<LoggedProbe>(&log, "a");
    }
    EXPECT_EQ(log.lines.back(), "a.OnDestroy");
    EXPECT_EQ(Application::Current(), &m_app) << "the outer Application is current again";
}

}  // namespace
