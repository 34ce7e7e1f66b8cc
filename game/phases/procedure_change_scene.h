// Unloads every loaded scene but the previous one, loads the main scene, then (after a real scene change)
// clears entities and forms, starts background music 1 and moves to the main phase, or to the menu when
// "NextSceneId" is 0.
#pragma once

#include "framework/event_subscriptions.h"
#include "framework/game_event_args.h"
#include "game/phases/procedure_base.h"

namespace Quillory {

class ProcedureChangeScene : public ProcedureBase {
public:
    static constexpr int MenuSceneId = 0;

protected:
    void OnEnter(ProcedureOwner& owner) override;
    void OnUpdate(ProcedureOwner& owner, float elapsed, float realElapsed) override;
    void OnLeave(ProcedureOwner& owner, bool isShutdown) override;

private:
    // The scene-load events of this phase's load, subscribed while it is active.
    framework::EventSubscriptions EventHandlers();
    void OnLoadSceneSuccess(void* sender, const framework::GameEventArgs& e);
    void OnLoadSceneFailure(void* sender, const framework::GameEventArgs& e);
    void OnLoadSceneUpdate(void* sender, const framework::GameEventArgs& e);
    void OnLoadSceneDependencyAsset(void* sender, const framework::GameEventArgs& e);

    bool m_ChangeToMenu = false;
    bool m_IsChangeSceneComplete = false;
    int m_BackgroundMusicId = 0;
};

}  // namespace Quillory
