// The splash phase.
#include "game/phases/procedure_splash.h"

#include "game/core/asset_utility.h"
#include "game/core/constant.h"
#include "game/phases/procedure_preload.h"

namespace Quillory {

// Stores the splash scene's asset name as the current scene on entry; the first update then
// changes to the preload phase, so the name is set before that phase begins.
void ProcedureSplash::OnEnter(ProcedureOwner& owner) {
    ProcedureBase::OnEnter(owner);
    SetCurrentSceneName(owner, AssetUtility::GetSceneAsset(Constant::ProcedureData::SplashSceneName));
}

void ProcedureSplash::OnUpdate(ProcedureOwner& owner, float elapsed, float realElapsed) {
    ProcedureBase::OnUpdate(owner, elapsed, realElapsed);
    ChangeState<ProcedurePreload>(owner);
}

}  // namespace Quillory
