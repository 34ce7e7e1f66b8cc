// Named data access and the deferred unloading of the previous scene.
#include "game/phases/procedure_base.h"

#include "framework/log.h"
#include "framework/scene_component.h"
#include "game/core/constant.h"
#include "game/core/game_entry.h"

namespace Quillory {

// Gives the phases shared named data and a delayed way to drop the scene they came from. The
// values live in the phase machine and not in the phase, which is how the next scene id, the scene
// name and a start-up failure pass from one phase to another. OnEnter notes the current scene and
// OnUpdate carries out a requested unload, so a phase that overrides either must call the base
// version.
int ProcedureBase::GetIntValue(const ProcedureOwner& owner, const std::string& key, int defaultValue) {
    return owner.GetInt(key, defaultValue);
}

void ProcedureBase::SetIntValue(ProcedureOwner& owner, const std::string& key, int value) { owner.SetInt(key, value); }

std::string ProcedureBase::GetStringValue(const ProcedureOwner& owner, const std::string& key) {
    return owner.GetString(key).value_or(std::string());
}

void ProcedureBase::SetStringValue(ProcedureOwner& owner, const std::string& key, const std::string& value) {
    owner.SetString(key, value);
}

bool ProcedureBase::GetBoolValue(const ProcedureOwner& owner, const std::string& key, bool defaultValue) {
    return owner.GetBool(key, defaultValue);
}

void ProcedureBase::SetBoolValue(ProcedureOwner& owner, const std::string& key, bool value) {
    owner.SetBool(key, value);
}

// An absent id reads as 0, which equals ProcedureChangeScene::MenuSceneId, so a scene change
// without a stored id leads to the menu.
int ProcedureBase::GetNextSceneId(const ProcedureOwner& owner) {
    return GetIntValue(owner, std::string(Constant::ProcedureData::NextSceneId), 0);
}

void ProcedureBase::SetNextSceneId(ProcedureOwner& owner, int sceneId) {
    SetIntValue(owner, std::string(Constant::ProcedureData::NextSceneId), sceneId);
}

std::string ProcedureBase::GetCurrentSceneName(const ProcedureOwner& owner) {
    return GetStringValue(owner, std::string(Constant::ProcedureData::CurrentSceneName));
}

void ProcedureBase::SetCurrentSceneName(ProcedureOwner& owner, const std::string& sceneName) {
    SetStringValue(owner, std::string(Constant::ProcedureData::CurrentSceneName), sceneName);
}

std::optional<std::string> ProcedureBase::GetStartupFailure(const ProcedureOwner& owner) {
    return owner.GetString(std::string(Constant::ProcedureData::StartupFailure));
}

// Static and without an owner parameter, because event handlers and load callbacks have none to
// pass; the machine is reached through GameEntry.
void ProcedureBase::FailStartup(const std::string& error) {
    framework::Log::Error("{0}", error);
    ProcedureOwner* owner = GameEntry::Procedure();
    const std::string key(Constant::ProcedureData::StartupFailure);
    // The first failure wins: if an atlas and then a scene fail, both are logged but the atlas
    // error is kept.
    if (owner != nullptr && !owner->HasData(key)) owner->SetString(key, error);
}

void ProcedureBase::OnEnter(ProcedureOwner& owner) {
    framework::ProcedureBase::OnEnter(owner);
    // Phase objects are entered more than once, so a request left from an earlier visit must not
    // carry over.
    m_ShouldUnloadPreviousScene = false;
    previousSceneName = GetCurrentSceneName(owner);
}

void ProcedureBase::OnUpdate(ProcedureOwner& owner, float elapsed, float realElapsed) {
    framework::ProcedureBase::OnUpdate(owner, elapsed, realElapsed);
    if (!m_ShouldUnloadPreviousScene || previousSceneName.empty()) return;
    // The scene is spared if it is still the current one, and skipped if something else has
    // already unloaded it.
    if (previousSceneName != GetCurrentSceneName(owner) && GameEntry::Scene()->SceneIsLoaded(previousSceneName))
        GameEntry::Scene()->UnloadScene(previousSceneName);
    // One attempt per visit: with the name cleared, a second request before the next OnEnter does
    // nothing.
    previousSceneName.clear();
    m_ShouldUnloadPreviousScene = false;
}

bool ProcedureBase::IsOwnUserData(const std::any& userData) const {
    // The pointer form of any_cast gives null for a different type instead of throwing. The type
    // must match exactly, which is why OwnUserData casts to const ProcedureBase* before storing.
    const auto* owner = std::any_cast<const ProcedureBase*>(&userData);
    return owner != nullptr && *owner == this;
}

}  // namespace Quillory
