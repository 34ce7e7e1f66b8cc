// AdEarningForm: the dialog of the double-income boost earned with rewarded videos (the main screen's income
// button opens it without user data). It shows the time the boost has left, as "mm:ss" and as a bar of the
// share of the cap, and the line on the seconds one video adds. A played video adds those seconds to the
// boost, up to the cap (PersistentDataComponent::SetAdEarning, saved at once), and the dialog announces it
// with AdEarningEvent, the achievement event EarningAdded and the "earning_AD" and "active_rewardvideo"
// analytics. The boost itself lives in the save data; the main screen's boost panel applies it.
//
// - Tutorial: until the guide step PlayerToAd is completed the video button shows "Text_Guide" (its free
//   label) in place of "Image" (its video face) and grants the first boost at once, without a video or
//   analytics; the AdEarningEvent it fires completes the step.
// - Opening: "Shadow_In" plays; once it completes the guide is told (AdFormOpen, with the form). The
//   seconds per video and the cap are the parameters "Advertisement_Multiple_Add" and
//   "Advertisement_Multiple_Max", read once per opening; without either the video button does nothing.
// - One extension per answer: only an answer to a video this opening asked for counts, once; an answer
//   that reaches the dialog after it closed, or a second answer, is ignored.
// - The countdown ticks once a second while the dialog is open and restarts at every refresh.
// - Closing (close button or back key): the guide is told (AdFormClose), "Frame_Out" and "Shadow_Out" play
//   and the completion of "Shadow_Out" closes the form; on close every tween is rewound.
//
// Template fields (references, all required): "Slider" (slider), "CounterDownText", "AddTimeText" (texts),
// "AdButton", "CloseButton" (buttons). The video button has the children "Text_Guide" and "Image".
#pragma once

#include <any>
#include <string_view>

#include "engine/ref.h"
#include "engine/routine.h"
#include "game/data/guide_events.h"
#include "game/host/ad_source.h"
#include "game/ui/ugui_form.h"

namespace engine {
class Button;
class Slider;
class Text;
}  // namespace engine

namespace Quillory {

class AdEarningForm : public UGuiForm, public IAdSource {
public:
    static constexpr const char* TypeName = "Quillory.AdEarningForm";
    static constexpr std::string_view VideoPlace = "earning2xAD";
    // Under the video button: the tutorial's free label and the video face.
    static constexpr std::string_view GuideTextNode = "Text_Guide";
    static constexpr std::string_view VideoFaceNode = "Image";
    // The multiple the achievement event reports for this boost.
    static constexpr int BoostMultiple = 2;

    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;
    // Closes as the close button does.
    void AndroidBackButtonClicked() override;

    // Extends the boost for a played video of this dialog's type that this opening asked for.
    void AdEvent(bool played, AdType adType) override;

    // Whether the boost earned with videos is running (fewer seconds since it was set than its duration).
    static bool UnderEarning();
    // The time left shown, from the saved boost, and the countdown restarted.
    void UpdateUI();
    // The video button's face: with force the video face; otherwise the free label until the tutorial step
    // is completed, the video face after.
    void RefreshGuideUI(bool force);

    void ReadFields(const nlohmann::json& fields, engine::PrefabReader& reader) override;

protected:
    // Shows n seconds left, then one less each second down to 0, where it shows "00:00" and ends.
    engine::Routine CounterDownCo(int duration);
    // "Frame_Out" and "Shadow_Out" play; the completion of "Shadow_Out" closes the form.
    void AnimateClose();

private:
    void OnAdButtonClick();
    void OnCloseButtonClick();
    // Adds the seconds of one video to the saved boost, refreshes and fires AdEarningEvent.
    void ExtendBoost();
    void ShowLeft(int seconds);
    void FireGuideEvent(GuideEventType type);
    bool TutorialPassed() const;

    engine::Ref<engine::Slider> Slider;
    engine::Ref<engine::Text> CounterDownText;
    engine::Ref<engine::Button> AdButton;
    engine::Ref<engine::Text> AddTimeText;
    engine::Ref<engine::Button> CloseButton;

    int mAddSeconds = 0;
    int mMaxAddSec = 0;
    // Both parameters were read this opening.
    bool m_HasParams = false;
    // A video this opening asked for has not been answered yet.
    bool m_VideoPending = false;
    // The tutorial's free boost was granted this opening (the guide completes its step a frame later).
    bool m_FreeGranted = false;
    bool m_Closing = false;
    engine::RoutineHandle m_CounterDown;
};

}  // namespace Quillory
