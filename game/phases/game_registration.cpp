// The game's component types, groups, phases and host hooks.
#include "game/phases/game_registration.h"

#include <string>

#include "engine/date_time.h"
#include "engine/type_registry.h"
#include "framework/entity_component.h"
#include "framework/log.h"
#include "framework/ui_component.h"
#include "game/core/game_entry.h"
#include "game/core/localization/localize_format_helper.h"
#include "game/core/qv_camera.h"
#include "game/data/achievement_instance.h"
#include "game/data/entity_extension.h"
#include "game/data/global.h"
#include "game/data/persistent_data_component.h"
#include "game/host/mobile_sdk_component.h"
#include "game/phases/procedure_change_scene.h"
#include "game/phases/procedure_check_version.h"
#include "game/phases/procedure_launch.h"
#include "game/phases/procedure_main.h"
#include "game/phases/procedure_menu.h"
#include "game/phases/procedure_preload.h"
#include "game/phases/procedure_splash.h"
#include "game/restaurant/restaurant_registration.h"
#include "game/ui/ugui_group_helper.h"
#include "game/ui/ui_registration.h"

namespace Quillory {

// Hands the engine, the framework and the host bridge what they need to run this game: component
// types by name, groups, phase objects and callbacks. The four functions do not call one another
// and keep no state here. The callbacks look up the save data when they run, not when they are
// connected, so GameEntry's components may be filled in after ConnectHostHooks but must be there
// before a callback that reads them fires.
void RegisterGameTypes() {
    engine::RegisterComponent<QVCamera>("Quillory.QVCamera");
    RegisterRestaurantTypes();
    RegisterUITypes();
}

void AddGameGroups(framework::EntityComponent& entities, framework::UIComponent& ui) {
    for (std::string_view group : {EntityExtension::Group_Background, EntityExtension::HamburgGroup,
                                   EntityExtension::CustomerGroup, EntityExtension::Group_Path})
        if (!entities.HasEntityGroup(std::string(group))) entities.AddEntityGroup(std::string(group));
    // Set before the loop, so the helper type is already named when the first UI group is added.
    ui.SetUIGroupHelperTypeName(UGuiGroupHelper::TypeName);
    int depth = 0;
    for (const char* group : {"Main", "Dialog", "Tip"}) {
        if (!ui.HasUIGroup(group)) ui.AddUIGroup(group, depth);
        // Counts up even when the group exists, so each name keeps its own depth: with "Main"
        // already present, "Dialog" still gets 1 and "Tip" 2.
        ++depth;
    }
}

// Ownership passes to the caller. Phases name their successor by type, as in
// ChangeState<ProcedureMenu>, not by position in this list, so a new phase that others move to
// needs an instance here too.
std::vector<std::unique_ptr<framework::ProcedureBase>> CreateProcedures() {
    std::vector<std::unique_ptr<framework::ProcedureBase>> procedures;
    procedures.push_back(std::make_unique<ProcedureChangeScene>());
    procedures.push_back(std::make_unique<ProcedureCheckVersion>());
    procedures.push_back(std::make_unique<ProcedureLaunch>());
    procedures.push_back(std::make_unique<ProcedureMain>());
    procedures.push_back(std::make_unique<ProcedureMenu>());
    procedures.push_back(std::make_unique<ProcedurePreload>());
    procedures.push_back(std::make_unique<ProcedureSplash>());
    return procedures;
}

// The bridge gets plain callables and so needs no knowledge of the game classes behind them. The
// lambdas capture nothing, so they do not depend on anything local to this call.
void ConnectHostHooks(MobileSDKComponent& mobileSdk) {
    mobileSdk.SetGameHooks({
        .PlayerLevel = [] { return GameEntry::PersistentData()->GetPlayerLevel(); },
        .MarkIntAdShown = [] { Global::SetIntAdShowTime(engine::Clock::Now()); },
        .ShowTip =
            [](const std::string& key) {
                framework::Log::Info("Tip: {0}", LocalizeFormatHelper::GetLocalizedString(key));
            },
        .CheckOfflineReward = [](int interval) { Global::CheckOfflineReward(interval); },
        .SetRestoredFlag =
            [](MobileSDKComponent::RestoredFlag flag) {
                // InitCustomComponents must have found the save data before the host restores a
                // product, as the pointer is used directly.
                PersistentDataComponent& saveData = *GameEntry::PersistentData();
                // Flags are only raised here, never cleared, so restoring the same product twice
                // asks for the same value. There is no default case: a new RestoredFlag has no
                // effect until it gets a line here.
                switch (flag) {
                case MobileSDKComponent::RestoredFlag::NewPlayerGift: saveData.SetNewPlayerGiftFlag(true); break;
                case MobileSDKComponent::RestoredFlag::NoAdvertisement: saveData.SetNoAdFlag(true); break;
                case MobileSDKComponent::RestoredFlag::LobbyManager: saveData.SetLobbyFlag(true); break;
                case MobileSDKComponent::RestoredFlag::DutyManager: saveData.SetDutyFlag(true); break;
                }
            },
        .CountFreshGift =
            [] { AchievementInstance::Instance()._AddAchievementCount(AchievementType::TotalGetFreshCount, 1); },
    });
}

}  // namespace Quillory
