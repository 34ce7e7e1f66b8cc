// Scene loads and unloads over the resource service and the engine world.
#include "framework/scene_component.h"

#include <algorithm>

#include "engine/application.h"
#include "engine/prefab.h"
#include "engine/scene.h"
#include "framework/log.h"

namespace framework {

// A scene name moves from m_Loading to m_Loaded: LoadScene enters it and asks the resource service
// for the asset, and OnLoaded, called from a later resource update, takes it out, instantiates the
// prefab in the current application's world and keeps the instance pointer. UnloadScene works at
// once with that pointer. Loads end in FireLoadFailure or in a progress and a success event,
// unloads in FireUnload. The load callbacks hold this, so the component must outlive its waiting
// requests.
SceneComponent::SceneComponent(ResourceComponent& resource, EventPool& events)
    : FrameworkComponent(UpdatePriority::Scene), m_Resource(resource), m_Events(events) {}

void SceneComponent::LoadScene(const std::string& sceneAssetName, int priority, std::any userData) {
    // After Shutdown the call is ignored without a failure event.
    if (m_IsShutdown) return;
    // The name is the key for unloading, so a scene can be present once; loading it again needs an
    // UnloadScene first. The refusal leaves the m_Loading entry of the earlier load alone.
    if (SceneIsLoaded(sceneAssetName) || SceneIsLoading(sceneAssetName))
        return FireLoadFailure(sceneAssetName, "Scene asset '" + sceneAssetName + "' is already loaded or loading.",
                               userData);
    m_Loading.push_back(sceneAssetName);
    m_Resource.LoadAsset(
        sceneAssetName, AssetKind::Scene, priority,
        {[this](const std::string& name, const std::any& asset, float duration, const std::any& data) {
             OnLoaded(name, asset, duration, data);
         },
         [this](const std::string& name, LoadResourceStatus, const std::string& error, const std::any& data) {
             std::erase(m_Loading, name);
             FireLoadFailure(name, error, data);
         }},
        std::move(userData));
}

void SceneComponent::OnLoaded(const std::string& sceneAssetName, const std::any& asset, float duration,
                              const std::any& userData) {
    // Taken out before the checks, so that a load that fails below can be tried again.
    std::erase(m_Loading, sceneAssetName);
    // The pointer form of any_cast gives null on another type instead of throwing. The type must
    // match exactly: a decoder that returns a shared_ptr to a non-const Prefab ends in the "not a
    // scene" failure.
    const auto* scene = std::any_cast<std::shared_ptr<const engine::Prefab>>(&asset);
    engine::Application* application = engine::Application::Current();
    if (scene == nullptr || *scene == nullptr)
        return FireLoadFailure(sceneAssetName, "Asset '" + sceneAssetName + "' is not a scene.", userData);
    if (application == nullptr)
        return FireLoadFailure(sceneAssetName, "No engine application to load scene '" + sceneAssetName + "' into.",
                               userData);
    engine::Result<engine::SceneInstance*> loaded = application->GetWorld().LoadScene(**scene);
    if (!loaded.Ok()) return FireLoadFailure(sceneAssetName, loaded.Error(), userData);
    m_Loaded.push_back({sceneAssetName, loaded.Value()});

    auto* progress = ReferencePool::Acquire<LoadSceneUpdateEventArgs>();
    // A pooled record can still hold the values of its last use, so its fields are all written
    // before Fire.
    progress->m_SceneAssetName = sceneAssetName;
    // Instantiation is a single step here, so the one progress event already reports 1, just
    // before success.
    progress->m_Progress = 1.0f;
    progress->m_UserData = userData;
    m_Events.Fire(this, progress);
    auto* success = ReferencePool::Acquire<LoadSceneSuccessEventArgs>();
    success->m_SceneAssetName = sceneAssetName;
    success->m_Duration = duration;
    success->m_UserData = userData;
    m_Events.Fire(this, success);
}

void SceneComponent::FireLoadFailure(const std::string& sceneAssetName, const std::string& errorMessage,
                                     const std::any& userData) {
    Log::Error("Load scene failure, scene asset name '{0}', error message '{1}'.", sceneAssetName, errorMessage);
    auto* e = ReferencePool::Acquire<LoadSceneFailureEventArgs>();
    e->m_SceneAssetName = sceneAssetName;
    e->m_ErrorMessage = errorMessage;
    e->m_UserData = userData;
    m_Events.Fire(this, e);
}

void SceneComponent::UnloadScene(const std::string& sceneAssetName, std::any userData) {
    auto it = std::find_if(m_Loaded.begin(), m_Loaded.end(),
                           [&](const LoadedScene& s) { return s.AssetName == sceneAssetName; });
    if (it == m_Loaded.end())
        return FireUnload(sceneAssetName, "Scene asset '" + sceneAssetName + "' is not loaded.", userData);
    engine::SceneInstance* instance = it->Instance;
    // The entry goes first and does not depend on the application: with none running, the scene is
    // still forgotten and success is fired.
    m_Loaded.erase(it);
    if (engine::Application* application = engine::Application::Current())
        application->GetWorld().UnloadScene(instance);
    FireUnload(sceneAssetName, {}, userData);
}

void SceneComponent::FireUnload(const std::string& sceneAssetName, const std::string& errorMessage,
                                const std::any& userData) {
    // An empty message means success, so a failure has to be passed with a text.
    if (errorMessage.empty()) {
        auto* e = ReferencePool::Acquire<UnloadSceneSuccessEventArgs>();
        e->m_SceneAssetName = sceneAssetName;
        e->m_UserData = userData;
        return m_Events.Fire(this, e);
    }
    Log::Error("Unload scene failure, scene asset name '{0}', error message '{1}'.", sceneAssetName, errorMessage);
    auto* e = ReferencePool::Acquire<UnloadSceneFailureEventArgs>();
    e->m_SceneAssetName = sceneAssetName;
    e->m_ErrorMessage = errorMessage;
    e->m_UserData = userData;
    m_Events.Fire(this, e);
}

bool SceneComponent::SceneIsLoaded(const std::string& sceneAssetName) const {
    return std::any_of(m_Loaded.begin(), m_Loaded.end(),
                       [&](const LoadedScene& s) { return s.AssetName == sceneAssetName; });
}

bool SceneComponent::SceneIsLoading(const std::string& sceneAssetName) const {
    return std::find(m_Loading.begin(), m_Loading.end(), sceneAssetName) != m_Loading.end();
}

std::vector<std::string> SceneComponent::GetLoadedSceneAssetNames() const {
    std::vector<std::string> out;
    for (const LoadedScene& scene : m_Loaded) out.push_back(scene.AssetName);
    return out;
}

// The cleared names belong to loads not yet answered. Loaded scenes stay listed and can still be
// unloaded.
void SceneComponent::Shutdown() {
    m_IsShutdown = true;
    m_Loading.clear();
}

}  // namespace framework
