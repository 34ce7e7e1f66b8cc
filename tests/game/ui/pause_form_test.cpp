// The challenge's pause dialog from its shipped template: the game is paused once the frame has come in and
// runs again only after the dialog has closed; giving up fires ChallengeOver after that; the back key resumes;
// a dialog closed in another way does not leave the game paused. The loading screen: its fade and its entry in
// the run state.
#include "game/ui/pause_form.h"

#include <gtest/gtest.h>

#include "engine/time.h"
#include "framework/base_component.h"
#include "game/data/global.h"
#include "game/ui/loading_form.h"
#include "tests/game/ui/boss_dialog_fixture.h"

namespace Quillory::testing {
namespace {

class PauseFormTest : public BossDialogTest {
protected:
    PauseForm* OpenPause() {
        PauseForm* form = Open<PauseForm>(PauseDialog);
        EXPECT_NE(form, nullptr);
        return form;
    }
    bool Paused() const { return Services.Base.IsPaused(); }
};

TEST_F(PauseFormTest, TheGamePausesOnceTheFrameIsInAndRunsAgainOnlyAfterTheClose) {
    const struct {
        const char* Button;
        int GaveUp;
    } cases[] = {{"ResumeButton", 0}, {"QuiteButton", 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Button);
        Events.clear();
        PauseForm* form = OpenPause();
        EXPECT_FALSE(Paused());
        Step(15);  // "Frame_In" ends
        ASSERT_TRUE(Paused());
        EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0.0f);
        // The host's pause and resume of its own (the app going to the background and back) keep the clock
        // stopped while the dialog is open.
        const int host = 0;
        Services.Base.Pause(&host);
        Services.Base.Resume(&host);
        EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0.0f);

        Press(form, c.Button);
        Press(form, c.Button);  // a closing dialog takes no second close
        Step(2);
        // The closing tweens run while the game is paused.
        EXPECT_TRUE(Paused());
        EXPECT_TRUE(IsOpen(form));
        EXPECT_EQ(Fired(CommonEventType::ChallengeOver), 0);
        Step(10);
        EXPECT_FALSE(IsOpen(form));
        EXPECT_FALSE(Paused());
        EXPECT_EQ(Fired(CommonEventType::ChallengeOver), c.GaveUp);
    }
}

TEST_F(PauseFormTest, TheBackKeyResumesAndAnyOtherCloseDoesNotLeaveTheGamePaused) {
    PauseForm* form = OpenPause();
    Step(15);
    ASSERT_TRUE(Paused());
    form->AndroidBackButtonClicked();
    Step(12);
    EXPECT_FALSE(IsOpen(form));
    EXPECT_FALSE(Paused());
    EXPECT_TRUE(Events.empty());

    // Closed at once while paused.
    form = OpenPause();
    Step(15);
    ASSERT_TRUE(Paused());
    form->Close();
    Step(1);
    EXPECT_FALSE(Paused());

    // Closed before its frame was in: the frame's tween is rewound and never pauses.
    form = OpenPause();
    Step(2);
    form->Close();
    Step(20);
    EXPECT_FALSE(Paused());
    // Another owner's pause is not lifted by the dialog.
    Services.Base.Pause();
    form = OpenPause();
    Step(15);
    Press(form, "ResumeButton");
    Step(12);
    EXPECT_TRUE(Paused());
    Services.Base.Resume();
}

TEST_F(PauseFormTest, TheLoadingScreenFadesInAndIsKeptInTheRunState) {
    Global::SetLoadingFrom(nullptr);
    LoadingForm* form = Open<LoadingForm>(LoadingDialog);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(Global::LoadingFrom(), form);
    const engine::Tween* fade = engine::Tween::Get(*form->GetGameObject(), "Shadow_In");
    ASSERT_NE(fade, nullptr);
    EXPECT_TRUE(fade->IsPlaying());
    Step(15);
    EXPECT_TRUE(fade->IsComplete());
    form->Close();
    Step(1);
    EXPECT_FALSE(fade->IsPlaying());
    EXPECT_FALSE(fade->IsComplete());
}

}  // namespace
}  // namespace Quillory::testing
