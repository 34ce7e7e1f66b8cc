// UIExtension: opens the game's forms by UIFormId through the form table "UIForm", which gives each form's
// template, its UI group and whether it pauses the forms it covers.
#pragma once

#include <any>
#include <optional>

#include "game/ui/ui_form_id.h"

namespace framework {
class UIComponent;
}

namespace Quillory {

class UIExtension {
public:
    UIExtension() = delete;

    // Plays the form-opening sound (also when the open then fails) and opens the form.
    static std::optional<int> OpenUIForm(framework::UIComponent& ui, UIFormId uiFormId, std::any userData = {});
    // The serial id of the open request; none (with a warning) when the form table has no row of that id.
    // The form itself opens in a later framework update.
    static std::optional<int> OpenUIForm(framework::UIComponent& ui, int uiFormId, std::any userData = {});
};

}  // namespace Quillory
