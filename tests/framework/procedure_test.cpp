/*
 * Runs small procedures that note their callbacks in g_Calls, then compares the order of these
 * notes with the expected life cycle. ProcedureLaunch stores an int in its owner on entering,
 * finds it again in its update and changes to ProcedureMain, so a single update shows the whole
 * handover. Other tests cover an unknown phase, the named data of the component, and phases
 * created from registered type names. g_Calls is shared between the tests and has to be cleared
 * before a component is initialised.
 */
#include "framework/procedure.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/type_registry.h"
#include "framework/log.h"

namespace quillory_test {

// A global, because the component owns the procedures and the notes must still be readable after
// Shutdown has destroyed them.
std::vector<std::string> g_Calls;

// OnInit and OnUpdate are not overridden, so the expected calls have no "init main" and the second
// update in the test adds no line.
class ProcedureMain : public framework::ProcedureBase {
public:
    void OnEnter(framework::ProcedureOwner&) override { g_Calls.push_back("enter main"); }
    // The flag tells a shutdown from a change to another phase, and the two are noted differently.
    void OnLeave(framework::ProcedureOwner&, bool isShutdown) override {
        g_Calls.push_back(isShutdown ? "leave main (shutdown)" : "leave main");
    }
    void OnDestroy(framework::ProcedureOwner&) override { g_Calls.push_back("destroy main"); }
};

class ProcedureLaunch : public framework::ProcedureBase {
public:
    void OnInit(framework::ProcedureOwner&) override { g_Calls.push_back("init launch"); }
    void OnEnter(framework::ProcedureOwner& owner) override {
        g_Calls.push_back("enter launch");
        owner.SetInt("NextSceneId", 2);
    }
    void OnUpdate(framework::ProcedureOwner& owner, float elapsed, float realElapsed) override {
        // std::to_string writes six decimals, hence "0.500000 1.000000" in the expected calls.
        g_Calls.push_back("update launch " + std::to_string(elapsed) + " " + std::to_string(realElapsed));
        // The default 0 keeps the phase where it is while the value is absent. The change takes
        // effect within the same update: when it returns, launch has been left and main entered.
        if (owner.GetInt("NextSceneId", 0) == 2) ChangeState<ProcedureMain>(owner);
    }
    void OnLeave(framework::ProcedureOwner&, bool) override { g_Calls.push_back("leave launch"); }
    void OnDestroy(framework::ProcedureOwner&) override { g_Calls.push_back("destroy launch"); }
};

// Not handed to the component, so that asking for it tests the refusal.
class ProcedureMenu : public framework::ProcedureBase {};

class ProcedureTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Cleared before Initialize, because "init launch" is one of the expected calls.
        g_Calls.clear();
        std::vector<std::unique_ptr<framework::ProcedureBase>> procedures;
        procedures.push_back(std::make_unique<ProcedureLaunch>());
        procedures.push_back(std::make_unique<ProcedureMain>());
        // Ownership moves to the component; the test reaches a procedure later through
        // CurrentProcedure.
        m_Procedure.Initialize(std::move(procedures));
    }
    framework::ProcedureComponent m_Procedure;
};

TEST_F(ProcedureTest, PhasesChangeFromUpdateAndLeaveOnShutdown) {
    EXPECT_EQ(m_Procedure.CurrentProcedureName(), "");
    ASSERT_TRUE(m_Procedure.StartProcedure<ProcedureLaunch>());
    EXPECT_EQ(m_Procedure.CurrentProcedureName(), "ProcedureLaunch");
    m_Procedure.Update(0.5f, 1.0f);
    EXPECT_EQ(m_Procedure.CurrentProcedureName(), "ProcedureMain");
    EXPECT_NE(dynamic_cast<ProcedureMain*>(m_Procedure.CurrentProcedure()), nullptr);
    m_Procedure.Update(0.5f, 1.0f);
    // Leaves the current phase with the shutdown flag set, then destroys both procedures,
    // including the launch phase that was left long before.
    m_Procedure.Shutdown();
    EXPECT_EQ(g_Calls, (std::vector<std::string>{"init launch", "enter launch", "update launch 0.500000 1.000000",
                                                 "leave launch", "enter main", "leave main (shutdown)",
                                                 "destroy launch", "destroy main"}));
}

TEST_F(ProcedureTest, UnknownPhaseIsRefusedWithAnError) {
    // The capture has to exist before the refused start, or the error would not be collected.
    framework::LogCapture log;
    EXPECT_FALSE(m_Procedure.StartProcedure<ProcedureMenu>());
    EXPECT_TRUE(log.Contains("ERROR Can not find procedure 'ProcedureMenu'."));
    EXPECT_EQ(m_Procedure.CurrentProcedure(), nullptr);
}

TEST_F(ProcedureTest, NamedDataIsTypedWithDefaultsAndAbsence) {
    // The data belongs to the component and needs no running phase: the fixture has initialised
    // the procedures but started none.
    m_Procedure.SetInt("PreviousBackgroundMusicId", 1);
    m_Procedure.SetString("CurrentSceneName", "Assets/Game/Scenes/Splash.scene");
    m_Procedure.SetBool("Flag", true);
    EXPECT_EQ(m_Procedure.GetInt("PreviousBackgroundMusicId", 0), 1);
    EXPECT_EQ(m_Procedure.GetString("CurrentSceneName"), "Assets/Game/Scenes/Splash.scene");
    // Without a default the getter answers an optional. Comparing with true checks presence and
    // value together, where a plain truth test would accept a stored false.
    EXPECT_EQ(m_Procedure.GetBool("Flag"), true);
    // Absent and of another type answer alike.
    EXPECT_EQ(m_Procedure.GetInt("Missing", 7), 7);
    // A text under this name is not converted to a number; the answer is empty.
    EXPECT_EQ(m_Procedure.GetInt("CurrentSceneName"), std::nullopt);
    EXPECT_FALSE(m_Procedure.GetString("Flag").has_value());
    EXPECT_TRUE(m_Procedure.HasData("Flag"));
    EXPECT_TRUE(m_Procedure.RemoveData("Flag"));
    EXPECT_FALSE(m_Procedure.HasData("Flag"));
    EXPECT_FALSE(m_Procedure.GetBool("Flag", false));
    // Once removed, the name can hold a value of another type.
    m_Procedure.SetString("Flag", "now text");
    EXPECT_EQ(m_Procedure.GetString("Flag"), "now text");
}

}  // namespace quillory_test

namespace quillory_test {

TEST(ProcedureByNameTest, PhasesAreCreatedFromRegisteredTypeNames) {
    // The registry is one instance for the whole process, so both names are unregistered at the
    // end to keep them from other tests.
    auto& registry = engine::TypeRegistry<framework::ProcedureBase>::Instance();
    registry.Register<ProcedureLaunch>("Quillory.ProcedureLaunch");
    registry.Register<ProcedureMain>("Quillory.ProcedureMain");
    g_Calls.clear();
    framework::ProcedureComponent procedure;
    ASSERT_TRUE(procedure.Initialize(std::vector<std::string>{"Quillory.ProcedureLaunch", "Quillory.ProcedureMain"}));
    EXPECT_TRUE(procedure.StartProcedure<ProcedureMain>());
    // The current name is that of the class, without the "Quillory." prefix it was registered
    // under.
    EXPECT_EQ(procedure.CurrentProcedureName(), "ProcedureMain");

    framework::LogCapture log;
    framework::ProcedureComponent unknown;
    // One unknown name fails the whole call. The start below shows that the registered
    // ProcedureLaunch is not usable either.
    EXPECT_FALSE(unknown.Initialize(std::vector<std::string>{"Quillory.ProcedureLaunch", "Quillory.ProcedureNone"}));
    EXPECT_TRUE(log.Contains("ERROR Can not create procedure 'Quillory.ProcedureNone': the type is not registered."));
    EXPECT_FALSE(unknown.StartProcedure<ProcedureLaunch>());
    registry.Unregister("Quillory.ProcedureLaunch");
    registry.Unregister("Quillory.ProcedureMain");
}

}  // namespace quillory_test
