// A side phase the start-up chain does not enter: initialises resources and moves to the preload. The
// version check itself is never sent (RequestVersion does nothing), so nothing is downloaded or updated.
#pragma once

#include "framework/event_subscriptions.h"
#include "framework/game_event_args.h"
#include "game/phases/procedure_base.h"

namespace Quillory {

class ProcedureCheckVersion : public ProcedureBase {
public:
    bool UseNativeDialog() const override { return true; }

protected:
    void OnEnter(ProcedureOwner& owner) override;
    void OnUpdate(ProcedureOwner& owner, float elapsed, float realElapsed) override;
    void OnLeave(ProcedureOwner& owner, bool isShutdown) override;

private:
    void RequestVersion() {}
    // The version reply's events, subscribed while the phase is active.
    framework::EventSubscriptions EventHandlers();
    void OnInitResourcesComplete();
    void OnWebRequestSuccess(void* sender, const framework::GameEventArgs& e);
    void OnWebRequestFailure(void* sender, const framework::GameEventArgs& e);

    bool m_InitResourcesComplete = false;
};

}  // namespace Quillory
