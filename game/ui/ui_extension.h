// The form helpers beside the opener (game/data/ui_form_opener.h, the same namespace): closing a form,
// finding an open form by UIFormId through the form table, the fades of canvas groups and sliders that run
// as routines, the restart of an icon's tween, the generic dialog the game declares but never shows, and
// what the dialogs' rows and tabs share (a UI sprite loaded into an image, a tab button's colours).
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/ref.h"
#include "engine/routine.h"
#include "game/data/ui_form_id.h"
#include "game/data/ui_form_opener.h"
#include "game/ui/dialog_params.h"

namespace engine {
class Button;
class CanvasGroup;
class Image;
class Slider;
}  // namespace engine

namespace framework {
class UIComponent;
}

namespace Quillory {

class UGuiForm;

namespace UIExtension {

// Closes the framework form that carries the logic (a form no longer open is left alone, with a warning).
void CloseUIForm(framework::UIComponent& ui, UGuiForm* uiForm);

// False without a form-table row. An empty group name asks the whole manager; a named group that does not
// exist answers false.
bool HasUIForm(framework::UIComponent& ui, UIFormId uiFormId, const std::string& uiGroupName = {});
bool HasUIForm(framework::UIComponent& ui, int uiFormId, const std::string& uiGroupName = {});
// The open form's logic, found as HasUIForm finds the form; null when none is open, and null with an
// error when its logic is not a UGuiForm.
UGuiForm* GetUIForm(framework::UIComponent& ui, UIFormId uiFormId, const std::string& uiGroupName = {});
UGuiForm* GetUIForm(framework::UIComponent& ui, int uiFormId, const std::string& uiGroupName = {});

// Routines (start them on the form that owns the fade): each frame the value moves linearly from where it
// was to the target over `duration` seconds of scaled time, and ends exactly on the target; a duration of
// 0 sets it at once. A destroyed group or slider ends the routine.
engine::Routine FadeToAlpha(engine::Ref<engine::CanvasGroup> canvasGroup, float alpha, float duration);
engine::Routine SmoothValue(engine::Ref<engine::Slider> slider, float value, float duration);

// Restart the tween of that id on the image's own object (the two are the same).
void PlayCoinAnimation(engine::Image* image, std::string_view animId);
void PlayDiamondAnimation(engine::Image* image, std::string_view animId);

// Puts the UI atlas's sprite of that name into the image when it arrives, if the image still exists; a sprite
// the atlas lacks is logged for its owner ("Task row"). An empty name or no image changes nothing.
void LoadUISprite(const engine::Ref<engine::Image>& image, const std::string& spriteName, std::string_view owner);

// Colours a dialog's tab button (its image, its child "Image_Color" and its label) as the shown tab or another.
void ColourTab(engine::Button* tab, bool shown);

// The generic dialog is not built: OpenDialog does nothing, OpenNativeDialog throws std::logic_error
// "OpenNativeDialog".
void OpenDialog(framework::UIComponent& ui, const DialogParams& dialogParams);
[[noreturn]] void OpenNativeDialog(const DialogParams& dialogParams);

}  // namespace UIExtension
}  // namespace Quillory
