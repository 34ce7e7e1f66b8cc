// Opening the game's forms by UIFormId through the form table "UIForm", which gives each form's template,
// its UI group and whether it pauses the forms it covers. It sits below the restaurant and the run state,
// which open forms too; the rest of the form helpers (closing, finding, fades) live with the form base.
#pragma once

#include <any>
#include <optional>

#include "game/data/ui_form_id.h"

namespace framework {
class UIComponent;
}

namespace Quillory::UIExtension {

// Plays the form-opening sound (also when the open then fails) and opens the form.
std::optional<int> OpenUIForm(framework::UIComponent& ui, UIFormId uiFormId, std::any userData = {});
// The serial id of the open request; none (with a warning) when the form table has no row of that id.
// The form itself opens in a later framework update.
std::optional<int> OpenUIForm(framework::UIComponent& ui, int uiFormId, std::any userData = {});

}  // namespace Quillory::UIExtension
