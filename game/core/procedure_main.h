// The phase the game stays in: records the main scene as the current scene. Its base update unloads the
// splash scene once the main game screen asks for it (UnloadPreviousScene).
#pragma once

#include "game/core/procedure_base.h"

namespace Quillory {

class ProcedureMain : public ProcedureBase {
protected:
    void OnEnter(ProcedureOwner& owner) override;
};

}  // namespace Quillory
