// Base of the game's phases: typed access to the phase machine's named data, and the deferred unloading
// of the scene that was current when the phase was entered.
#pragma once

#include <any>
#include <optional>
#include <string>

#include "framework/procedure.h"

namespace Quillory {

using ProcedureOwner = framework::ProcedureOwner;

class ProcedureBase : public framework::ProcedureBase {
public:
    bool ShouldUnloadPreviousScene() const { return m_ShouldUnloadPreviousScene; }
    // The previous scene is unloaded by the next update step.
    void UnloadPreviousScene() { m_ShouldUnloadPreviousScene = true; }
    virtual bool UseNativeDialog() const { return false; }

    static int GetIntValue(const ProcedureOwner& owner, const std::string& key, int defaultValue);
    static void SetIntValue(ProcedureOwner& owner, const std::string& key, int value);
    // Empty when absent.
    static std::string GetStringValue(const ProcedureOwner& owner, const std::string& key);
    static void SetStringValue(ProcedureOwner& owner, const std::string& key, const std::string& value);
    static bool GetBoolValue(const ProcedureOwner& owner, const std::string& key, bool defaultValue);
    static void SetBoolValue(ProcedureOwner& owner, const std::string& key, bool value);
    static int GetNextSceneId(const ProcedureOwner& owner);
    static void SetNextSceneId(ProcedureOwner& owner, int sceneId);
    static std::string GetCurrentSceneName(const ProcedureOwner& owner);
    static void SetCurrentSceneName(ProcedureOwner& owner, const std::string& sceneName);
    // The first load start-up could not do (its error text), none while start-up goes well. Start-up still
    // waits in the phase whose load failed; whoever runs the game tells the player and ends the run.
    static std::optional<std::string> GetStartupFailure(const ProcedureOwner& owner);

protected:
    void OnEnter(ProcedureOwner& owner) override;
    void OnUpdate(ProcedureOwner& owner, float elapsed, float realElapsed) override;

    // The user data of this phase's load requests, and the check its event handlers make.
    std::any OwnUserData() const { return std::any(static_cast<const ProcedureBase*>(this)); }
    bool IsOwnUserData(const std::any& userData) const;
    // Logs the error and keeps it as the start-up failure unless an earlier one is kept.
    static void FailStartup(const std::string& error);

    std::string previousSceneName;

private:
    bool m_ShouldUnloadPreviousScene = false;
};

}  // namespace Quillory
