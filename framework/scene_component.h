// The scene service: loads ".scene" assets through the resource service and instantiates their objects
// as loaded scenes of the engine world; unloading destroys them. Outcomes are events on the event pool.
// Scene files hold their objects inline, so a load has no dependency assets to report.
#pragma once

#include <any>
#include <string>
#include <vector>

#include "framework/event_pool.h"
#include "framework/framework_component.h"
#include "framework/resource_component.h"

namespace engine {
class SceneInstance;
}

namespace framework {

class LoadSceneSuccessEventArgs : public GameEventArgsOf<LoadSceneSuccessEventArgs> {
public:
    const std::string& SceneAssetName() const { return m_SceneAssetName; }
    float Duration() const { return m_Duration; }
    const std::any& UserData() const { return m_UserData; }

private:
    friend class SceneComponent;
    std::string m_SceneAssetName;
    float m_Duration = 0;
    std::any m_UserData;
};

class LoadSceneFailureEventArgs : public GameEventArgsOf<LoadSceneFailureEventArgs> {
public:
    const std::string& SceneAssetName() const { return m_SceneAssetName; }
    const std::string& ErrorMessage() const { return m_ErrorMessage; }
    const std::any& UserData() const { return m_UserData; }

private:
    friend class SceneComponent;
    std::string m_SceneAssetName;
    std::string m_ErrorMessage;
    std::any m_UserData;
};

class LoadSceneUpdateEventArgs : public GameEventArgsOf<LoadSceneUpdateEventArgs> {
public:
    const std::string& SceneAssetName() const { return m_SceneAssetName; }
    float Progress() const { return m_Progress; }
    const std::any& UserData() const { return m_UserData; }

private:
    friend class SceneComponent;
    std::string m_SceneAssetName;
    float m_Progress = 0;
    std::any m_UserData;
};

class LoadSceneDependencyAssetEventArgs : public GameEventArgsOf<LoadSceneDependencyAssetEventArgs> {
public:
    const std::string& SceneAssetName() const { return m_SceneAssetName; }
    const std::string& DependencyAssetName() const { return m_DependencyAssetName; }
    int LoadedCount() const { return m_LoadedCount; }
    int TotalCount() const { return m_TotalCount; }
    const std::any& UserData() const { return m_UserData; }

private:
    friend class SceneComponent;
    std::string m_SceneAssetName;
    std::string m_DependencyAssetName;
    int m_LoadedCount = 0;
    int m_TotalCount = 0;
    std::any m_UserData;
};

class UnloadSceneSuccessEventArgs : public GameEventArgsOf<UnloadSceneSuccessEventArgs> {
public:
    const std::string& SceneAssetName() const { return m_SceneAssetName; }
    const std::any& UserData() const { return m_UserData; }

private:
    friend class SceneComponent;
    std::string m_SceneAssetName;
    std::any m_UserData;
};

class UnloadSceneFailureEventArgs : public GameEventArgsOf<UnloadSceneFailureEventArgs> {
public:
    const std::string& SceneAssetName() const { return m_SceneAssetName; }
    const std::string& ErrorMessage() const { return m_ErrorMessage; }
    const std::any& UserData() const { return m_UserData; }

private:
    friend class SceneComponent;
    std::string m_SceneAssetName;
    std::string m_ErrorMessage;
    std::any m_UserData;
};

class SceneComponent : public FrameworkComponent {
public:
    SceneComponent(ResourceComponent& resource, EventPool& events);

    // A scene already loaded or loading, or one that fails to load or instantiate, gives a failure event.
    void LoadScene(const std::string& sceneAssetName, int priority = 0, std::any userData = {});
    // Destroys the scene's objects at once; a scene not loaded gives a failure event.
    void UnloadScene(const std::string& sceneAssetName, std::any userData = {});

    bool SceneIsLoaded(const std::string& sceneAssetName) const;
    bool SceneIsLoading(const std::string& sceneAssetName) const;
    // In load order.
    std::vector<std::string> GetLoadedSceneAssetNames() const;
    std::vector<std::string> GetLoadingSceneAssetNames() const { return m_Loading; }

    void Shutdown() override;

private:
    struct LoadedScene {
        std::string AssetName;
        engine::SceneInstance* Instance;
    };

    void OnLoaded(const std::string& sceneAssetName, const std::any& asset, float duration, const std::any& userData);
    void FireLoadFailure(const std::string& sceneAssetName, const std::string& errorMessage, const std::any& userData);
    void FireUnload(const std::string& sceneAssetName, const std::string& errorMessage, const std::any& userData);

    ResourceComponent& m_Resource;
    EventPool& m_Events;
    std::vector<std::string> m_Loading;
    std::vector<LoadedScene> m_Loaded;
    bool m_IsShutdown = false;
};

}  // namespace framework
