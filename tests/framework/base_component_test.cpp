/*
 * Drives the frame rate and game speed through one component and reads the results back from the
 * engine's application and time scale. The pause tests treat a pause as something an owner holds:
 * time runs again once the last holder has resumed, at the speed set by then.
 */
#include "framework/base_component.h"

#include <gtest/gtest.h>

#include "engine/application.h"
#include "engine/time.h"

namespace framework {
namespace {

class BaseComponentTest : public ::testing::Test {
protected:
    engine::Application m_Application;
    BaseComponent m_Base;
};

TEST_F(BaseComponentTest, FrameRateGoesToTheEngine) {
    m_Base.SetFrameRate(60);
    EXPECT_EQ(m_Application.TargetFrameRate(), 60);
    EXPECT_EQ(m_Base.FrameRate(), 60);
    EXPECT_FALSE(m_Base.EditorResourceMode());
}

TEST_F(BaseComponentTest, PauseStopsTimeAndResumeRestoresThePreviousSpeed) {
    // 2 rather than 1, so a resume that merely returned to normal speed would fail below.
    m_Base.SetGameSpeed(2.0f);
    m_Base.Pause();
    EXPECT_TRUE(m_Base.IsPaused());
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
    m_Base.Resume();
    EXPECT_FALSE(m_Base.IsPaused());
    EXPECT_EQ(engine::Time::TimeScale(), 2.0f);
    m_Base.ResetNormalGameSpeed();
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
}

TEST_F(BaseComponentTest, AResumeDoesNotLiftAPauseAnotherOwnerHolds) {
    int dialog = 0;
    m_Base.Pause(&dialog);
    m_Base.Pause();  // the host pauses as well
    // A repeated pause by the same owner does not stack: the one Resume() below ends both, which
    // leaves the dialog's hold.
    m_Base.Pause();
    m_Base.Resume();
    EXPECT_TRUE(m_Base.IsPaused());
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
    m_Base.ResetNormalGameSpeed();  // waits for the last resume
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
    m_Base.Resume(&dialog);
    EXPECT_FALSE(m_Base.IsPaused());
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
    m_Base.Resume(&dialog);  // holds none: ignored
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
}

}  // namespace
}  // namespace framework
