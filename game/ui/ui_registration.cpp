// The forms' types in the component registry.
#include "game/ui/ui_registration.h"

#include "engine/type_registry.h"
#include "game/ui/game_form.h"

namespace Quillory {

void RegisterUITypes() { engine::RegisterComponent<GameForm>(GameForm::TypeName); }

}  // namespace Quillory
