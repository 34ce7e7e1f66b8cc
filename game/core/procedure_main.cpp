// The main phase's entering step.
#include "game/core/procedure_main.h"

#include "game/core/asset_utility.h"
#include "game/core/constant.h"

namespace Quillory {

void ProcedureMain::OnEnter(ProcedureOwner& owner) {
    ProcedureBase::OnEnter(owner);
    SetCurrentSceneName(owner, AssetUtility::GetSceneAsset(Constant::ProcedureData::MainSceneName));
}

}  // namespace Quillory
