// The form base on the real UI manager: set-up on the first open, drawing order, fades, closing, the back
// key, and the opener and finders by form-table id.
#include <stdexcept>

#include <gtest/gtest.h>

#include "engine/canvas.h"
#include "engine/canvas_group.h"
#include "engine/game_object.h"
#include "engine/rect_transform.h"
#include "engine/ui_raycaster.h"
#include "engine/ui_slider.h"
#include "engine/ui_text.h"
#include "game/ui/ui_extension.h"
#include "tests/game/ui/form_fixture.h"

namespace Quillory::testing {
namespace {

// A form logic that is not one of the game's forms.
class PlainLogic : public framework::UIFormLogic {};

// Checks the form base on forms opened through the real UI manager. A form's sorting order is its
// group's depth times 10000, plus its depth in the group times 100, plus the order its prefab came
// with; a nested canvas keeps its offset on top of that. Fades are advanced with Step, and alpha
// and open state are read in between. The back key tests depend on the order in which the forms
// were opened.
class UGuiFormTest : public FormTest {
protected:
    static float Alpha(const UGuiForm* form) { return form->GetComponent<engine::CanvasGroup>()->Alpha(); }
    static engine::Canvas* InnerCanvas(const UGuiForm* form) {
        return form->GetTransform()->Find("Inner")->GetGameObject()->GetComponent<engine::Canvas>();
    }
    engine::Canvas* GroupCanvas(const std::string& group) const {
        return UI.GetUIGroup(group)->Helper()->GetComponent<engine::Canvas>();
    }
};

TEST_F(UGuiFormTest, TheFirstOpenSetsUpTheRootAndLocalizesEveryLabel) {
    Services.Localization.AddRawString("Hello", "Bonjour");
    // This form brings its own canvas at order 7 and an inactive label, so the set-up has to keep
    // the order and reach hidden children too.
    AddForm(
        "GameForm", CountingForm::TypeName,
        R"([{"name": "Hidden", "active": false, "components": [{"type": "engine.Text", "fields": {"text": "Hello"}}]}])",
        "{}", R"({"type": "engine.Canvas", "fields": {"sortingOrder": 7}}, )");
    auto* bare = Open(DialogForm);
    auto* sorted = Open(MainForm);
    ASSERT_NE(bare, nullptr);
    ASSERT_NE(sorted, nullptr);

    for (const UGuiForm* form : {bare, sorted}) {
        const auto* canvas = form->GetComponent<engine::Canvas>();
        ASSERT_NE(canvas, nullptr);
        EXPECT_TRUE(canvas->OverrideSorting());
        EXPECT_NE(form->GetComponent<engine::CanvasGroup>(), nullptr);
        EXPECT_NE(form->GetComponent<engine::GraphicRaycaster>(), nullptr);
        const auto* rect = engine::RectTransform::Find(form->GetGameObject());
        // Anchors at opposite corners with a zero size delta stretch the root over its whole
        // parent.
        EXPECT_EQ(rect->AnchorMin(), engine::Vector2(0, 0));
        EXPECT_EQ(rect->AnchorMax(), engine::Vector2(1, 1));
        EXPECT_EQ(rect->SizeDelta(), engine::Vector2(0, 0));
        EXPECT_EQ(form->GetComponentInChildren<engine::Text>(true)->GetText(), "Bonjour");
    }
    EXPECT_EQ(bare->OriginalDepth(), 0);
    // The 7 stays the form's own share of the final depth: 0 * 10000 + 1 * 100 + 7 = 107.
    EXPECT_EQ(sorted->OriginalDepth(), 7);
    // The main group is at depth 0 and the form is its only one (depth 1 in the group).
    EXPECT_EQ(sorted->Depth(), 107);
}

TEST_F(UGuiFormTest, EveryCanvasOfAFormSortsInItsGroupsRange) {
    auto* bottom = Open(DialogForm);
    auto* top = Open(OtherDialog);
    ASSERT_NE(bottom, nullptr);
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(GroupCanvas("Main")->SortingOrder(), 0);
    EXPECT_EQ(GroupCanvas("Dialog")->SortingOrder(), 10000);
    EXPECT_EQ(GroupCanvas("Tip")->SortingOrder(), 20000);
    EXPECT_TRUE(GroupCanvas("Dialog")->OverrideSorting());
    EXPECT_GT(top->Depth(), bottom->Depth());
    EXPECT_GT(top->Depth(), 10000);

    // Depths 0 and 1 in group depth 1; the nested (inactive) canvas keeps its +5.
    for (int twice = 0; twice < 2; ++twice) {
        // Applying the same depths again must give the same orders: 1 * 10000 + 1 * 100 = 10100,
        // and 10105 for the nested canvas. An offset added to the previous result would drift on
        // the second pass.
        bottom->OnDepthChanged(1, 0);
        top->OnDepthChanged(1, 1);
        EXPECT_EQ(bottom->Depth(), 10000);
        EXPECT_EQ(top->Depth(), 10100);
        EXPECT_EQ(InnerCanvas(top)->SortingOrder(), 10105);
    }

    // Moving the group moves its canvas and its forms.
    UI.GetUIGroup("Dialog")->SetDepth(3);
    EXPECT_EQ(GroupCanvas("Dialog")->SortingOrder(), 30000);
    EXPECT_EQ(InnerCanvas(top)->SortingOrder() - top->Depth(), 5);
    // Strictly above 30000, because the manager counts the forms of a group from 1, unlike the 0
    // passed by hand above.
    EXPECT_GT(bottom->Depth(), 30000);
    EXPECT_GT(top->Depth(), bottom->Depth());
}

TEST_F(UGuiFormTest, EveryOpeningFadesInFromZeroAlsoWhenTheInstanceIsReused) {
    auto* form = Open(DialogForm);
    ASSERT_NE(form, nullptr);
    const float firstFrame = Alpha(form);
    EXPECT_GT(firstFrame, 0.0f);
    EXPECT_LT(firstFrame, 0.5f);
    Step(3);
    EXPECT_GT(Alpha(form), firstFrame);
    EXPECT_LT(Alpha(form), 1.0f);

    form->Close();
    EXPECT_FALSE(IsOpen(form));
    EXPECT_EQ(Open(DialogForm), form);
    // The form was closed part-way through its fade, so matching the first value shows that the
    // fade began at zero again and not at the leftover alpha.
    EXPECT_FLOAT_EQ(Alpha(form), firstFrame);
    Step(10);
    EXPECT_EQ(Alpha(form), 1.0f);
}

TEST_F(UGuiFormTest, AFadingCloseKeepsTheFormOpenUntilItsAlphaReachesZero) {
    auto* form = Open(DialogForm);
    ASSERT_NE(form, nullptr);
    Step(10);
    // Passing false asks for a fade before the form closes, whereas Close() without an argument
    // takes effect with no step. The fade is under way after 4 steps and over after 10.
    form->Close(false);
    Step(4);
    EXPECT_TRUE(IsOpen(form));
    EXPECT_TRUE(form->GetGameObject()->ActiveInHierarchy());
    EXPECT_GT(Alpha(form), 0.0f);
    EXPECT_LT(Alpha(form), 1.0f);
    Step(6);
    EXPECT_FALSE(IsOpen(form));
    EXPECT_EQ(Alpha(form), 0.0f);
}

TEST_F(UGuiFormTest, EachPressOfTheBackKeyClosesOnlyTheTopDialogAndTheMainScreenStays) {
    auto* main = Open<CountingForm>(MainForm);
    auto* lower = Open<CountingForm>(DialogForm);
    auto* upper = Open<CountingForm>(OtherDialog);
    ASSERT_TRUE(main && lower && upper);

    Services.Harness.Input().SetBackKeyHeld(true);
    // Holding the key over three steps counts as one press; otherwise the lower dialog would close
    // as well. A step with the key up has to come before the next press.
    Step(3);
    EXPECT_FALSE(IsOpen(upper));
    EXPECT_TRUE(IsOpen(lower));
    EXPECT_EQ(upper->BackPresses, 1);
    EXPECT_EQ(lower->BackPresses + main->BackPresses, 0);

    Services.Harness.Input().SetBackKeyHeld(false);
    Step();
    Services.Harness.Input().SetBackKeyHeld(true);
    Step(2);
    EXPECT_FALSE(IsOpen(lower));
    EXPECT_EQ(lower->BackPresses, 1);

    Services.Harness.Input().SetBackKeyHeld(false);
    Step();
    Services.Harness.Input().SetBackKeyHeld(true);
    Step(2);
    // With both dialogs gone the press reaches the main screen, which receives it but stays open.
    EXPECT_EQ(main->BackPresses, 1);
    EXPECT_TRUE(IsOpen(main));
}

TEST_F(UGuiFormTest, AnIdWithoutARowPlaysTheOpeningSoundAndWarns) {
    EXPECT_EQ(UIExtension::OpenUIForm(UI, UIFormId::Undefined), std::nullopt);
    // The sound is requested although no form opens, so it does not depend on finding the row.
    EXPECT_EQ(SoundRequests(6), 1);
    EXPECT_TRUE(Log().Contains("WARNING Can not load UI form '0' from data table."));
    EXPECT_FALSE(UIExtension::HasUIForm(UI, 0));
    EXPECT_EQ(UIExtension::GetUIForm(UI, UIFormId::Undefined), nullptr);
}

TEST_F(UGuiFormTest, FindersLookInTheWholeManagerOrInTheNamedGroup) {
    // The type must be registered before a form that names it is opened. It is unregistered at the
    // end because the registry is a single instance that outlives the test.
    engine::RegisterComponent<PlainLogic>("Quillory.Tests.PlainLogic");
    AddForm("SettingForm", "Quillory.Tests.PlainLogic");
    EXPECT_FALSE(UIExtension::HasUIForm(UI, DialogForm));
    auto* form = Open(DialogForm);
    ASSERT_NE(form, nullptr);
    ASSERT_NE(Open<framework::UIFormLogic>(static_cast<int>(UIFormId::SettingForm)), nullptr);

    // An empty group name searches the whole manager, and an unknown one finds nothing. BurgerForm
    // is the id behind DialogForm, so a hit must be that same form.
    const struct {
        const char* group;
        bool found;
    } cases[] = {{"", true}, {"Dialog", true}, {"Tip", false}, {"NoSuchGroup", false}};
    for (const auto& c : cases) {
        EXPECT_EQ(UIExtension::HasUIForm(UI, UIFormId::BurgerForm, c.group), c.found) << c.group;
        EXPECT_EQ(UIExtension::GetUIForm(UI, UIFormId::BurgerForm, c.group), c.found ? form : nullptr) << c.group;
    }
    // The form is open, but its logic is of another kind, so the finder returns null and logs the
    // reason.
    EXPECT_EQ(UIExtension::GetUIForm(UI, UIFormId::SettingForm), nullptr);
    EXPECT_TRUE(Log().Contains("does not carry a game form logic"));
    form->Close();
    EXPECT_FALSE(UIExtension::HasUIForm(UI, DialogForm));
    engine::ComponentRegistry::Instance().Unregister("Quillory.Tests.PlainLogic");
}

TEST_F(UGuiFormTest, FadesEndExactlyOnTheTargetAndAZeroDurationSetsItAtOnce) {
    auto* form = Open(DialogForm);
    ASSERT_NE(form, nullptr);
    auto* group = form->GetComponent<engine::CanvasGroup>();
    form->StartRoutine(UIExtension::FadeToAlpha(group, 0.25f, 0.0f));
    EXPECT_EQ(group->Alpha(), 0.25f);

    auto* slider = form->GetGameObject()->AddComponent<engine::Slider>();
    form->StartRoutine(UIExtension::SmoothValue(slider, 0.8f, 0.5f));
    // The half-second change is still running after 7 steps and over after 17. The exact
    // comparison then requires the target itself, not a sum of increments close to it.
    Step(7);
    EXPECT_GT(slider->Value(), 0.2f);
    EXPECT_LT(slider->Value(), 0.8f);
    Step(10);
    EXPECT_EQ(slider->Value(), 0.8f);
}

TEST_F(UGuiFormTest, TheGenericDialogIsNotBuilt) {
    DialogParams params;
    params.Title = "Title";
    UIExtension::OpenDialog(UI, params);
    EXPECT_EQ(UI.GetAllLoadedUIForms().size(), 0u);
    // Caught by hand rather than with EXPECT_THROW, because the message is checked as well.
    try {
        UIExtension::OpenNativeDialog(params);
        FAIL() << "no error";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "OpenNativeDialog");
    }
}

}  // namespace
}  // namespace Quillory::testing
