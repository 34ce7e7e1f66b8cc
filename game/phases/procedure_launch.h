// The first phase: applies the saved language, resource variant, quality (level and no vertical sync) and
// sound settings, initialises resources, then loads the atlas "Action" and the splash scene; moves to the
// splash phase once it loaded. Either load failing is the start-up failure (ProcedureBase).
#pragma once

#include "framework/event_subscriptions.h"
#include "framework/game_event_args.h"
#include "game/phases/procedure_base.h"

namespace Quillory {

class ProcedureLaunch : public ProcedureBase {
public:
    bool UseNativeDialog() const override { return true; }

protected:
    void OnEnter(ProcedureOwner& owner) override;
    void OnUpdate(ProcedureOwner& owner, float elapsed, float realElapsed) override;

private:
    // The splash scene's load result.
    framework::EventSubscriptions EventHandlers();
    void InitLanguageSettings();
    void InitCurrentVariant();
    void InitQualitySettings();
    void InitSoundSettings();
    void OnInitResourcesCompleted();
    void OnLoadSceneSuccess(void* sender, const framework::GameEventArgs& e);
    void OnLoadSceneFailure(void* sender, const framework::GameEventArgs& e);

    bool splashLoaded = false;
};

}  // namespace Quillory
