// The scene change to the main scene.
#include "game/phases/procedure_change_scene.h"

#include <fmt/format.h>

#include "framework/base_component.h"
#include "framework/entity_component.h"
#include "framework/event_pool.h"
#include "framework/event_subscriptions.h"
#include "framework/log.h"
#include "framework/scene_component.h"
#include "framework/sound_component.h"
#include "framework/ui_component.h"
#include "game/core/asset_utility.h"
#include "game/core/constant.h"
#include "game/core/game_entry.h"
#include "game/data/sound_extension.h"
#include "game/phases/procedure_main.h"
#include "game/phases/procedure_menu.h"

namespace Quillory {
namespace {

using framework::Log;

}  // namespace

// Replaces the loaded scenes with the main scene, then hands over to the menu or main phase.
// OnEnter starts the load and returns; the success handler sets m_IsChangeSceneComplete, and
// OnUpdate waits for that flag before it clears up and changes state. A failed load leaves the
// flag unset, so the phase stays where it is with the failure recorded. Handlers are attached in
// OnEnter and detached in OnLeave.
void ProcedureChangeScene::OnEnter(ProcedureOwner& owner) {
    ProcedureBase::OnEnter(owner);
    // The same object serves every scene change, and a flag left true would end this visit before
    // its load had finished.
    m_IsChangeSceneComplete = false;
    // Attached before LoadScene, so no event of this load can be missed.
    framework::SubscribeAll(*GameEntry::Event(), EventHandlers());

    framework::SceneComponent& scene = *GameEntry::Scene();
    // With scenes A and B loaded and A the previous one, only B goes. With no previous name
    // recorded, all of them go.
    for (const std::string& loadedSceneAssetName : scene.GetLoadedSceneAssetNames())
        if (previousSceneName.empty() || loadedSceneAssetName != previousSceneName)
            scene.UnloadScene(loadedSceneAssetName);

    GameEntry::Base()->ResetNormalGameSpeed();
    // The id picks the next phase, not the scene: the main scene is loaded either way.
    m_ChangeToMenu = GetNextSceneId(owner) == MenuSceneId;
    const std::string sceneAssetName = AssetUtility::GetSceneAsset(Constant::ProcedureData::MainSceneName);
    // If the main scene is already the previous one, no load starts and no event will come, so the
    // flag is set by hand to keep OnUpdate from waiting forever. The comparison needs
    // previousSceneName in the form GetSceneAsset builds, not the bare scene name.
    if (sceneAssetName != previousSceneName)
        scene.LoadScene(sceneAssetName, Constant::AssetPriority::SceneAsset, OwnUserData());
    else
        m_IsChangeSceneComplete = true;
    m_BackgroundMusicId = 1;
}

void ProcedureChangeScene::OnUpdate(ProcedureOwner& owner, float elapsed, float realElapsed) {
    ProcedureBase::OnUpdate(owner, elapsed, realElapsed);
    if (!m_IsChangeSceneComplete) return;
    // With no previous scene recorded, entities, forms and music are left as they are.
    if (!previousSceneName.empty()) {
        GameEntry::Entity()->HideAllLoadingEntities();
        GameEntry::Entity()->HideAllLoadedEntities();
        GameEntry::UI()->CloseAllLoadedUIForms();
        GameEntry::UI()->CloseAllLoadingUIForms();
        const std::string musicKey(Constant::ProcedureData::PreviousBackgroundMusicId);
        const int previousBackgroundMusicId = GetIntValue(owner, musicKey, 0);
        // On the first pass the stored id is absent and reads as 0, so 1 differs from 0, the music
        // starts and 1 is stored. On the next change 1 equals 1 and the music plays on without a
        // restart.
        if (m_BackgroundMusicId >= 1 && m_BackgroundMusicId != previousBackgroundMusicId) {
            // Sounds still loading are stopped as well, so none of them starts late over the new
            // music.
            GameEntry::Sound()->StopAllLoadingSounds();
            GameEntry::Sound()->StopAllLoadedSounds();
            SoundExtension::PlayMusic(*GameEntry::Sound(), m_BackgroundMusicId);
            SetIntValue(owner, musicKey, m_BackgroundMusicId);
        }
    }
    if (m_ChangeToMenu)
        ChangeState<ProcedureMenu>(owner);
    else
        ChangeState<ProcedureMain>(owner);
}

void ProcedureChangeScene::OnLeave(ProcedureOwner& owner, bool isShutdown) {
    framework::UnsubscribeAll(*GameEntry::Event(), EventHandlers());
    ProcedureBase::OnLeave(owner, isShutdown);
}

framework::EventSubscriptions ProcedureChangeScene::EventHandlers() {
    // One list serves both subscribing and unsubscribing, so a handler added here is also removed
    // in OnLeave.
    return {{framework::LoadSceneSuccessEventArgs::EventId(), {this, &ProcedureChangeScene::OnLoadSceneSuccess}},
            {framework::LoadSceneFailureEventArgs::EventId(), {this, &ProcedureChangeScene::OnLoadSceneFailure}},
            {framework::LoadSceneUpdateEventArgs::EventId(), {this, &ProcedureChangeScene::OnLoadSceneUpdate}},
            {framework::LoadSceneDependencyAssetEventArgs::EventId(),
             {this, &ProcedureChangeScene::OnLoadSceneDependencyAsset}}};
}

void ProcedureChangeScene::OnLoadSceneSuccess(void*, const framework::GameEventArgs& e) {
    const auto& args = static_cast<const framework::LoadSceneSuccessEventArgs&>(e);
    // Scene events reach every subscriber, whoever asked for the load; the user data singles out
    // the one this phase started.
    if (!IsOwnUserData(args.UserData())) return;
    Log::Info("Load scene '{0}' OK.", args.SceneAssetName());
    m_IsChangeSceneComplete = true;
}

void ProcedureChangeScene::OnLoadSceneFailure(void*, const framework::GameEventArgs& e) {
    const auto& args = static_cast<const framework::LoadSceneFailureEventArgs&>(e);
    if (!IsOwnUserData(args.UserData())) return;
    // The completion flag stays false on purpose of the wait in OnUpdate: the phase does not move
    // on without its scene.
    FailStartup(
        Log::Format("Load scene '{0}' failure, error message '{1}'.", args.SceneAssetName(), args.ErrorMessage()));
}

// Progress arrives as a fraction, so 0.5 is logged as "50.00 %".
void ProcedureChangeScene::OnLoadSceneUpdate(void*, const framework::GameEventArgs& e) {
    const auto& args = static_cast<const framework::LoadSceneUpdateEventArgs&>(e);
    if (!IsOwnUserData(args.UserData())) return;
    // "P2": a percentage with two decimals.
    Log::Info("Load scene '{0}' update, progress '{1}'.", args.SceneAssetName(),
              fmt::format("{:.2f} %", args.Progress() * 100.0f));
}

void ProcedureChangeScene::OnLoadSceneDependencyAsset(void*, const framework::GameEventArgs& e) {
    const auto& args = static_cast<const framework::LoadSceneDependencyAssetEventArgs&>(e);
    if (!IsOwnUserData(args.UserData())) return;
    Log::Info("Load scene '{0}' dependency asset '{1}', count '{2}/{3}'.", args.SceneAssetName(),
              args.DependencyAssetName(), args.LoadedCount(), args.TotalCount());
}

}  // namespace Quillory
