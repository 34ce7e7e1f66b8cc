// Opening forms by their row in the form table.
#include "game/data/ui_form_opener.h"

#include "framework/log.h"
#include "framework/ui_component.h"
#include "game/core/asset_utility.h"
#include "game/core/constant.h"
#include "game/core/game_entry.h"
#include "game/data/dr_assets.h"
#include "game/data/sound_extension.h"
#include "game/data/table_lookup.h"

namespace Quillory::UIExtension {

// The sound call comes before the table lookup and is skipped when there is no sound service,
// which does not stop the form from opening.
std::optional<int> OpenUIForm(framework::UIComponent& ui, UIFormId uiFormId, std::any userData) {
    if (framework::SoundComponent* sound = GameEntry::Sound())
        SoundExtension::PlaySound(*sound, Constant::Sound::FormOpen);
    // The cast picks the int overload, where UIFormId::ShopForm becomes row 7; passing the enum on
    // would call this function again without end.
    return OpenUIForm(ui, static_cast<int>(uiFormId), std::move(userData));
}

std::optional<int> OpenUIForm(framework::UIComponent& ui, int uiFormId, std::any userData) {
    const auto* table = Table<DRUIForm>();
    const DRUIForm* row = table ? table->GetDataRow(uiFormId) : nullptr;
    // A table that has not loaded and an id with no row both end here, with the same warning.
    if (row == nullptr) {
        framework::Log::Warning("Can not load UI form '{0}' from data table.", uiFormId);
        return std::nullopt;
    }
    return ui.OpenUIForm(AssetUtility::GetUIFormAsset(row->AssetName()), row->UIGroupName(),
                         Constant::AssetPriority::UIFormAsset, row->PauseCoveredUIForm(), std::move(userData));
}

}  // namespace Quillory::UIExtension
