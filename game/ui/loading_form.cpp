// The loading screen: its fade-in and its entry in the run state.
#include "game/ui/loading_form.h"

#include <nlohmann/json.hpp>

#include "engine/game_object.h"
#include "engine/prefab.h"
#include "engine/tween.h"
#include "engine/ui_field_reader.h"
#include "game/data/global.h"

namespace Quillory {

// Plays the fade-in and enters the form in the run state on opening, then rewinds on closing so
// that a reopened screen does not start from the end of its fade; a template with any field is
// rejected.
void LoadingForm::ReadFields(const nlohmann::json& fields, engine::PrefabReader& /*reader*/) {
    engine::RejectUnknownFields(fields, {});
}

void LoadingForm::OnOpen(const std::any& userData) {
    UGuiForm::OnOpen(userData);
    engine::Tween::PlayById(*GetGameObject(), "Shadow_In");
    Global::SetLoadingFrom(this);
}

void LoadingForm::OnClose(bool isShutdown, const std::any& userData) {
    UGuiForm::OnClose(isShutdown, userData);
    for (engine::Tween* tween : GetGameObject()->GetComponents<engine::Tween>()) tween->Rewind();
}

}  // namespace Quillory
