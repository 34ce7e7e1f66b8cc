// The core's component types and the game's entity and UI groups.
#include "game/core/core_registration.h"

#include <string>

#include "engine/type_registry.h"
#include "framework/entity_component.h"
#include "framework/ui_component.h"
#include "game/core/entity_extension.h"
#include "game/core/qv_camera.h"
#include "game/ui/game_form.h"

namespace Quillory {

// Registers two component types by name and creates the entity and UI groups that do not exist
// yet. The two functions share no state, and each group is looked up before it is added, so a
// repeated AddGameGroups call on the same components adds nothing twice.
void RegisterCoreTypes() {
    engine::RegisterComponent<QVCamera>("Quillory.QVCamera");
    engine::RegisterComponent<GameForm>(GameForm::TypeName);
}

void AddGameGroups(framework::EntityComponent& entities, framework::UIComponent& ui) {
    for (std::string_view group : {EntityExtension::Group_Background, EntityExtension::HamburgGroup,
                                   EntityExtension::CustomerGroup, EntityExtension::Group_Path})
        if (!entities.HasEntityGroup(std::string(group))) entities.AddEntityGroup(std::string(group));
    int depth = 0;
    for (const char* group : {"Main", "Dialog", "Tip"}) {
        if (!ui.HasUIGroup(group)) ui.AddUIGroup(group, depth);
        // Counts groups that were skipped too, so Dialog is given depth 1 and Tip depth 2 even
        // when Main already existed.
        ++depth;
    }
}

}  // namespace Quillory
