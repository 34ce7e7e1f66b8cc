// A side phase the start-up chain does not enter ("Scene.Main" 0): waits for StartGame, then goes back to
// the scene change.
#pragma once

#include "framework/event_subscriptions.h"
#include "framework/game_event_args.h"
#include "game/phases/procedure_base.h"

namespace Quillory {

class ProcedureMenu : public ProcedureBase {
public:
    void StartGame() { m_StartGame = true; }

protected:
    void OnEnter(ProcedureOwner& owner) override;
    void OnUpdate(ProcedureOwner& owner, float elapsed, float realElapsed) override;
    void OnLeave(ProcedureOwner& owner, bool isShutdown) override;

private:
    // Subscribed while the phase is active.
    framework::EventSubscriptions EventHandlers();
    void OnOpenUIFormSuccess(void* sender, const framework::GameEventArgs& e);

    bool m_StartGame = false;
};

}  // namespace Quillory
