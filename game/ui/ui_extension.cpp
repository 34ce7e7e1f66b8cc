// Closing and finding forms, fades as routines, icon tweens and the generic dialog.
#include "game/ui/ui_extension.h"

#include <stdexcept>

#include "engine/canvas_group.h"
#include "engine/game_object.h"
#include "engine/math.h"
#include "engine/time.h"
#include "engine/transform.h"
#include "engine/tween.h"
#include "engine/ui_button.h"
#include "engine/ui_image.h"
#include "engine/ui_slider.h"
#include "engine/ui_text.h"
#include "framework/log.h"
#include "framework/ui_component.h"
#include "game/core/asset_utility.h"
#include "game/core/item_resource_helper.h"
#include "game/data/dr_assets.h"
#include "game/data/table_lookup.h"
#include "game/ui/ugui_form.h"

namespace Quillory::UIExtension {

namespace {

// The open form of the table row's asset, from the whole manager or from the named group; null when none.
framework::UIForm* FindForm(framework::UIComponent& ui, int uiFormId, const std::string& uiGroupName) {
    // The id becomes a form in three steps: id to table row, row to asset name, asset name to open
    // form. A table that is not there and an id without a row both end as null, so callers can't
    // tell them apart from a form that is not open.
    const auto* table = Table<DRUIForm>();
    const DRUIForm* row = table ? table->GetDataRow(uiFormId) : nullptr;
    if (row == nullptr) return nullptr;
    const std::string assetName = AssetUtility::GetUIFormAsset(row->AssetName());
    // An empty name means no group was chosen, so the lookup goes to the manager and never asks
    // for a group called "".
    if (uiGroupName.empty()) return ui.GetUIForm(assetName);
    const framework::UIGroup* group = ui.GetUIGroup(uiGroupName);
    return group ? group->GetUIForm(assetName) : nullptr;
}

// Shared by the coin and diamond calls; a null image is skipped, so callers need not check their
// icon first.
void RestartTween(engine::Image* image, std::string_view animId) {
    if (image != nullptr) engine::Tween::RestartById(*image->GetGameObject(), animId);
}

}  // namespace

// A null logic is passed on as a null form, so the manager decides what happens then.
void CloseUIForm(framework::UIComponent& ui, UGuiForm* uiForm) { ui.CloseUIForm(uiForm ? uiForm->UIForm() : nullptr); }

bool HasUIForm(framework::UIComponent& ui, UIFormId uiFormId, const std::string& uiGroupName) {
    return HasUIForm(ui, static_cast<int>(uiFormId), uiGroupName);
}

bool HasUIForm(framework::UIComponent& ui, int uiFormId, const std::string& uiGroupName) {
    return FindForm(ui, uiFormId, uiGroupName) != nullptr;
}

UGuiForm* GetUIForm(framework::UIComponent& ui, UIFormId uiFormId, const std::string& uiGroupName) {
    return GetUIForm(ui, static_cast<int>(uiFormId), uiGroupName);
}

UGuiForm* GetUIForm(framework::UIComponent& ui, int uiFormId, const std::string& uiGroupName) {
    // Goes through the same lookup as HasUIForm, so the two agree on what counts as open.
    const framework::UIForm* form = FindForm(ui, uiFormId, uiGroupName);
    if (form == nullptr) return nullptr;
    // The cast gives null both for a form with no logic and for logic of another type, so either
    // case is logged and answered with null.
    auto* logic = dynamic_cast<UGuiForm*>(form->Logic());
    if (logic == nullptr)
        framework::Log::Error("UI form '{0}' ({1}) does not carry a game form logic.", uiFormId,
                              form->UIFormAssetName());
    return logic;
}

// The group is taken by value because the routine outlives the call: its frame keeps its own Ref
// across the waits, where a reference to the caller's could dangle.
engine::Routine FadeToAlpha(engine::Ref<engine::CanvasGroup> canvasGroup, float alpha, float duration) {
    if (!canvasGroup) co_return;
    float t = 0.0f;
    // Read once, before the loop. Reading it again each frame would bend the straight line, as
    // every step would start from the value already moved.
    const float start = canvasGroup->Alpha();
    while (t < duration) {
        // Time is added before the value is set, so the first frame already moves. With a duration
        // of 0.5 and frames of 0.2 seconds, t is 0.2, 0.4 and 0.6, the shares are 0.4, 0.8 and
        // 1.2, and the loop ends after the third.
        t += engine::Time::DeltaTime();
        // The group may have been destroyed while the routine waited for the end of the frame, so
        // it is checked again after each wait.
        if (!canvasGroup) co_return;
        canvasGroup->SetAlpha(engine::Mathf::Lerp(start, alpha, t / duration));
        co_await engine::EndOfFrame();
    }
    // The last share is rarely exactly 1, so the target is set outright. With a duration of 0 the
    // loop never runs and this line does all the work.
    if (canvasGroup) canvasGroup->SetAlpha(alpha);
}

// Takes the same steps as FadeToAlpha, for a slider: going from 20 to 80 over 1 second, the value
// at t = 0.25 is 20 + 60 x 0.25 = 35.
engine::Routine SmoothValue(engine::Ref<engine::Slider> slider, float value, float duration) {
    if (!slider) co_return;
    float t = 0.0f;
    const float start = slider->Value();
    while (t < duration) {
        t += engine::Time::DeltaTime();
        if (!slider) co_return;
        slider->SetValue(engine::Mathf::Lerp(start, value, t / duration));
        co_await engine::EndOfFrame();
    }
    if (slider) slider->SetValue(value);
}

void PlayCoinAnimation(engine::Image* image, std::string_view animId) { RestartTween(image, animId); }

void PlayDiamondAnimation(engine::Image* image, std::string_view animId) { RestartTween(image, animId); }

void OpenDialog(framework::UIComponent& /*ui*/, const DialogParams& /*dialogParams*/) {}

void OpenNativeDialog(const DialogParams& /*dialogParams*/) { throw std::logic_error("OpenNativeDialog"); }

void LoadUISprite(const engine::Ref<engine::Image>& image, const std::string& spriteName, std::string_view owner) {
    if (!image || spriteName.empty()) return;
    // The callback may run after this function has returned, so it holds copies of all it needs;
    // the owner becomes a string because a view does not keep its text alive.
    ItemResourceHelper::SharedInstance().LoadSpriteFromUI(
        spriteName, [image, spriteName, owner = std::string(owner)](auto sprite) {
            // Null when the image was destroyed before the sprite came; the sprite is then dropped
            // without a log line.
            engine::Image* target = image.Get();
            if (target == nullptr) return;
            // The image keeps the sprite it had.
            if (sprite == nullptr) {
                framework::Log::Warning("{0}: the UI atlas has no sprite '{1}'.", owner, spriteName);
                return;
            }
            target->SetSprite(std::move(sprite));
        });
}

namespace {

// A tab button's colours: the button's image, its child "Image_Color" and its text.
struct TabColours {
    engine::Color Button;
    engine::Color Inner;
    engine::Color Label;
};
const TabColours kShownTab{engine::Color32{241, 106, 28, 255}, engine::Color32{255, 183, 27, 255},
                           engine::Color::White()};
// Hex here and decimal above use the same 0 to 255 scale: 0xa9, 0x64, 0x21 is 169, 100, 33.
const TabColours kOtherTab{engine::Color32{0xa9, 0x64, 0x21, 255}, engine::Color32{0xdd, 0x9f, 0x3e, 255},
                           engine::Color32{0xFF, 0xD0, 0x87, 255}};
constexpr std::string_view kTabColorImage = "Image_Color";

}  // namespace

void ColourTab(engine::Button* tab, bool shown) {
    if (tab == nullptr) return;
    // Both sets fill the same three parts, so switching a tab back and forth leaves no colour
    // behind from the other state.
    const TabColours& colours = shown ? kShownTab : kOtherTab;
    // Each of the three parts is optional: one that the tab lacks is skipped and the others are
    // still coloured.
    if (auto* image = tab->GetComponent<engine::Image>()) image->SetColor(colours.Button);
    if (engine::Transform* inner = tab->GetTransform()->Find(kTabColorImage))
        if (auto* image = inner->GetGameObject()->GetComponent<engine::Image>()) image->SetColor(colours.Inner);
    // Colours a single text; if a tab holds several, the others keep their colour.
    if (auto* label = tab->GetComponentInChildren<engine::Text>(true)) label->SetColor(colours.Label);
}

}  // namespace Quillory::UIExtension
