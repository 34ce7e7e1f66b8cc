/*
 * Drives a UIComponent through opening, covering, closing, pooling and failing forms, and compares
 * every lifecycle hook in exact order. An open only hands back an id; the form exists once Step
 * has run, so the tests step before they look at it, while the hooks of a close are expected
 * without a step. The form logic reports into the running fixture's list through a global pointer,
 * and failed opens arrive as events whose messages the fixture gathers.
 */
#include "framework/ui_component.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "tests/support/asset_services_fixture.h"

namespace framework {
namespace {

// The form logic is created through the type registry, by name, so no list can be handed to it; it
// reaches the running fixture here. Null outside a test, when Record drops the hook.
std::vector<std::string>* g_Hooks = nullptr;

// Records the lifecycle hooks as "<hook> <form name>".
class RecordingForm : public UIFormLogic {
public:
    void OnInit(const std::any& userData) override {
        UIFormLogic::OnInit(userData);
        Record("init");
    }
    void OnOpen(const std::any& userData) override {
        UIFormLogic::OnOpen(userData);
        Record("open");
    }
    void OnClose(bool isShutdown, const std::any& userData) override {
        UIFormLogic::OnClose(isShutdown, userData);
        Record("close");
    }
    void OnPause() override {
        UIFormLogic::OnPause();
        Record("pause");
    }
    void OnResume() override {
        UIFormLogic::OnResume();
        Record("resume");
    }
    void OnCover() override { Record("cover"); }
    void OnReveal() override { Record("reveal"); }

private:
    // Keeps only the first character of the name, so test forms must differ in it.
    void Record(const std::string& hook) {
        if (g_Hooks) g_Hooks->push_back(hook + " " + Name().substr(0, 1));
    }
};

class UIComponentTest : public AssetServicesTest {
protected:
    void SetUp() override {
        engine::RegisterComponent<RecordingForm>("Test.RecordingForm");
        g_Hooks = &m_Hooks;
        for (const char* name : {"A", "B", "C"})
            m_Assets->Add(Asset(name), std::string(R"({"name": ")") + name +
                                           R"(", "components": [{"type": "Test.RecordingForm"}]})");
        // N loads but has no component, which makes opening it fail for want of form logic.
        m_Assets->Add(Asset("N"), R"({"name": "N"})");
        m_Pools = &m_Registry.Add<ObjectPoolComponent>();
        m_UI = &m_Registry.Add<UIComponent>(*m_Resource, *m_Events, *m_Pools);
        m_UI->AddUIGroup("Default", 1);
        m_Events->Subscribe(OpenUIFormFailureEventArgs::EventId(), EventHandler(this, &UIComponentTest::OnFailure));
    }
    void TearDown() override {
        // The base goes first: a hook that runs during its teardown still finds the list.
        AssetServicesTest::TearDown();
        g_Hooks = nullptr;
    }

    static std::string Asset(const std::string& name) { return "Assets/Game/UI/UIForms/" + name + ".prefab"; }
    void OnFailure(void*, const GameEventArgs& e) {
        // The cast holds because the handler is subscribed under this event's id alone.
        m_Failures.push_back(static_cast<const OpenUIFormFailureEventArgs&>(e).ErrorMessage());
    }
    int Open(const std::string& name, bool pauseCovered = false) {
        int id = m_UI->OpenUIForm(Asset(name), "Default", 50, pauseCovered);
        Step();
        return id;
    }
    // Empties the list as it returns it, so each expectation covers just the hooks since the last
    // call.
    std::vector<std::string> TakeHooks() { return std::exchange(m_Hooks, {}); }

    ObjectPoolComponent* m_Pools = nullptr;
    UIComponent* m_UI = nullptr;
    std::vector<std::string> m_Hooks;
    std::vector<std::string> m_Failures;
};

using Hooks = std::vector<std::string>;

TEST_F(UIComponentTest, NewestFormCoversTheOthersAndPausesThemOnlyWhenPauseCovered) {
    const int a = m_UI->OpenUIForm(Asset("A"), "Default", 50, false);
    EXPECT_TRUE(m_UI->IsLoadingUIForm(a));
    EXPECT_EQ(m_UI->GetUIForm(a), nullptr);
    Step();
    EXPECT_EQ(TakeHooks(), (Hooks{"init A", "open A", "resume A", "reveal A"}));
    UIForm* formA = m_UI->GetUIForm(a);
    ASSERT_NE(formA, nullptr);

    // B does not pause what it covers: A gets "cover" and no "pause", after all of B's own hooks.
    const int b = Open("B");
    EXPECT_EQ(TakeHooks(), (Hooks{"init B", "open B", "resume B", "reveal B", "cover A"}));
    EXPECT_EQ(m_UI->GetUIGroup("Default")->CurrentUIForm(), m_UI->GetUIForm(b));
    // A was never paused, so it is revealed without a "resume".
    m_UI->CloseUIForm(m_UI->GetUIForm(b));
    EXPECT_EQ(TakeHooks(), (Hooks{"cover B", "pause B", "close B", "reveal A"}));

    // The flag belongs to the covering form: C's makes A pause and its object go inactive, and
    // closing C undoes both, "resume" before "reveal".
    const int c = Open("C", true);
    EXPECT_EQ(TakeHooks(), (Hooks{"init C", "open C", "resume C", "reveal C", "cover A", "pause A"}));
    EXPECT_FALSE(formA->Handle()->ActiveSelf());
    m_UI->CloseUIForm(c);
    EXPECT_EQ(TakeHooks(), (Hooks{"cover C", "pause C", "close C", "resume A", "reveal A"}));
    EXPECT_TRUE(formA->Handle()->ActiveSelf());
}

TEST_F(UIComponentTest, ClosedInstancesAreReusedUntilTheUIPoolReleasesThem) {
    UIForm* form = m_UI->GetUIForm(Open("A"));
    engine::GameObject* object = form->Handle();
    m_UI->CloseUIForm(form);
    m_UI->CloseUIForm(form);  // closing twice is harmless
    EXPECT_TRUE(m_Log.Contains("is not open"));
    TakeHooks();

    // The same object and no "init" show that the pooled instance was taken.
    EXPECT_EQ(m_UI->GetUIForm(Open("A"))->Handle(), object);
    EXPECT_EQ(TakeHooks(), (Hooks{"open A", "resume A", "reveal A"}));
    m_UI->CloseAllLoadedUIForms();

    IObjectPool* uiPool = nullptr;
    for (IObjectPool* pool : m_Pools->GetAllObjectPools())
        if (pool->FullName().find("UI") != std::string::npos) uiPool = pool;
    ASSERT_NE(uiPool, nullptr);
    // Releases unused instances only, so the form has to be closed first; the next open then
    // starts with "init" again.
    uiPool->ReleaseAllUnused();
    EXPECT_FALSE(object->IsAlive());
    TakeHooks();
    Open("A");
    EXPECT_EQ(TakeHooks(), (Hooks{"init A", "open A", "resume A", "reveal A"}));
}

TEST_F(UIComponentTest, FailedOpensNameTheFormAndTheCause) {
    // Three causes: an unknown group, a prefab without form logic, a missing asset. Even a failing
    // open gets an id, and the messages come in the order of the calls.
    const int first = m_UI->OpenUIForm(Asset("A"), "Missing", 50);
    const int second = m_UI->OpenUIForm(Asset("N"), "Default", 50);
    m_UI->OpenUIForm(Asset("Z"), "Default", 50);
    EXPECT_LT(first, second);
    Step(2);
    EXPECT_EQ(m_Failures, (std::vector<std::string>{
                              "UI group 'Missing' does not exist.",
                              "UI form asset 'Assets/Game/UI/UIForms/N.prefab' carries no UI form logic.",
                              "Asset 'Assets/Game/UI/UIForms/Z.prefab' does not exist.",
                          }));
    EXPECT_TRUE(m_UI->GetAllLoadedUIForms().empty());
}

}  // namespace
}  // namespace framework
