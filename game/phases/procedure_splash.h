// Records the splash scene as the current scene and moves to the preload phase on its first update.
#pragma once

#include "game/phases/procedure_base.h"

namespace Quillory {

class ProcedureSplash : public ProcedureBase {
public:
    bool UseNativeDialog() const override { return true; }

protected:
    void OnEnter(ProcedureOwner& owner) override;
    void OnUpdate(ProcedureOwner& owner, float elapsed, float realElapsed) override;
};

}  // namespace Quillory
