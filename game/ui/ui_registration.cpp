// The forms' types in the component registry.
#include "game/ui/ui_registration.h"

#include "engine/type_registry.h"
#include "game/ui/game_form.h"
#include "game/ui/level_up_form.h"
#include "game/ui/offline_form.h"
#include "game/ui/par_move.h"
#include "game/ui/tip_message_form.h"
#include "game/ui/ugui_group_helper.h"

namespace Quillory {

void RegisterUITypes() {
    engine::RegisterComponent<GameForm>(GameForm::TypeName);
    engine::RegisterComponent<UGuiGroupHelper>(UGuiGroupHelper::TypeName);
    engine::RegisterComponent<TipMessageForm>(TipMessageForm::TypeName);
    engine::RegisterComponent<ParMove>(ParMove::TypeName);
    engine::RegisterComponent<LevelUpForm>(LevelUpForm::TypeName);
    engine::RegisterComponent<OfflineForm>(OfflineForm::TypeName);
}

}  // namespace Quillory
