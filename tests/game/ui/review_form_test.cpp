// The review dialog on the real services, from its shipped template, with the host bridge on the stand-in
// host: the stars lit by the last choice, the submit (the rating to the host once, the review flag saved,
// the dialog closed) and a close without rating.
#include "game/ui/review_form.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "backends/headless/stand_in_host.h"
#include "engine/game_object.h"
#include "engine/transform.h"
#include "engine/ui_button.h"
#include "game/host/mobile_sdk_component.h"
#include "tests/game/ui/form_fixture.h"
#include "tests/support/source_assets.h"

namespace Quillory::testing {
namespace {

constexpr int kReviewDialog = 9;  // "ReviewForm"

// Taps go through a button's own click handling, and results are read back from the stars' images,
// the calls recorded by the host and the saved review flag.
class ReviewFormTest : public FormTest {
protected:
    ReviewFormTest() {
        // Host and Sdk were built as members before this body runs, so the registry already holds
        // the SDK component when its components are initialised.
        GameEntry::InitCustomComponents(CustomRegistry);
        Sdk.InitAndroidSDK();
        AddSourceAsset("Game/UI/UIForms/ReviewForm.prefab");
        m_Fields = testsupport::TemplateFields("Game/UI/UIForms/ReviewForm.prefab", ReviewForm::TypeName);
    }

    engine::Button* ButtonOf(const UGuiForm* form, const std::string& name) const {
        // The template stores a reference as a path, which is looked up from the form's own
        // transform.
        engine::Transform* found = form->GetTransform()->Find(m_Fields[name]["ref"].get<std::string>());
        if (found == nullptr) ADD_FAILURE() << "no field " << name;
        return found ? found->GetGameObject()->GetComponent<engine::Button>() : nullptr;
    }
    // Taps star k (1 to 5) as the event system does.
    void TapStar(const UGuiForm* form, int k) { Tap(form, "ButtonStar" + std::to_string(k)); }
    void Tap(const UGuiForm* form, const std::string& name) {
        ButtonOf(form, name)->OnPointerClick();
        Step();
    }
    // Which stars show lit, as "11000".
    std::string Lit(const UGuiForm* form) const {
        // A star is lit when its Image child is active; ActiveSelf reads that child's own flag,
        // whatever the state of its parents.
        std::string lit;
        for (int k = 1; k <= ReviewForm::StarCount; ++k)
            lit += ButtonOf(form, "ButtonStar" + std::to_string(k))
                           ->GetTransform()
                           ->Find("Image")
                           ->GetGameObject()
                           ->ActiveSelf()
                       ? '1'
                       : '0';
        return lit;
    }
    // The first argument of each SubmitScore call in the order sent, so both a wrong value and a
    // double submit show.
    std::vector<std::string> Ratings() const {
        std::vector<std::string> sent;
        for (const auto& call : Host.Calls())
            if (call.Method == "SubmitScore") sent.push_back(call.Arguments.at(0));
        return sent;
    }

    // Takes the app from the base fixture's harness, which exists by now because base classes are
    // built before members.
    backends::StandInHost Host{Services.Harness.App(), {}};
    MobileSDKComponent& Sdk = CustomRegistry.Add<MobileSDKComponent>();

private:
    nlohmann::json m_Fields;
};

TEST_F(ReviewFormTest, TheLastStarChosenIsSubmittedOnceAndTheFlagSaved) {
    ReviewForm* form = Open<ReviewForm>(kReviewDialog);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(Lit(form), "00000");
    EXPECT_FALSE(ButtonOf(form, "SubmitButton")->IsInteractable());
    TapStar(form, 4);
    EXPECT_EQ(Lit(form), "11110");
    // A lower choice also turns stars off: 4 gives 11110, then 2 gives 11000.
    TapStar(form, 2);
    EXPECT_EQ(Lit(form), "11000");
    EXPECT_EQ(form->Score(), 2);
    Tap(form, "SubmitButton");
    // Neither a second submit nor a later star may reach the host once the rating is sent; it
    // stays 2.
    Tap(form, "SubmitButton");
    form->StarButtonClicked(4);
    EXPECT_EQ(Ratings(), std::vector<std::string>{"2"});
    EXPECT_TRUE(SaveData.GetReviewFlag());
    Step(15);
    EXPECT_FALSE(IsOpen(form));
}

TEST_F(ReviewFormTest, ClosingWithoutARatingSavesNothingAndTheNextOpeningStartsAfresh) {
    ReviewForm* form = Open<ReviewForm>(kReviewDialog);
    // A chosen star counts for nothing until it is submitted.
    TapStar(form, 5);
    Tap(form, "CloseButton");
    Step(15);
    EXPECT_FALSE(IsOpen(form));
    EXPECT_FALSE(SaveData.GetReviewFlag());
    EXPECT_TRUE(Ratings().empty());

    form = Open<ReviewForm>(kReviewDialog);
    // The 5 of the last opening must not show, remain as the score or leave the submit button
    // enabled.
    EXPECT_EQ(Lit(form), "00000");
    EXPECT_EQ(form->Score(), 0);
    EXPECT_FALSE(ButtonOf(form, "SubmitButton")->IsInteractable());
    TapStar(form, 5);
    Tap(form, "SubmitButton");
    EXPECT_EQ(Ratings(), std::vector<std::string>{"5"});
}

}  // namespace
}  // namespace Quillory::testing
