// Service look-up and the late-atlas answer of the entry object.
#include "game/core/game_entry.h"

#include "framework/base_component.h"
#include "framework/config_component.h"
#include "framework/data_table_component.h"
#include "framework/entity_component.h"
#include "framework/event_pool.h"
#include "framework/framework_registry.h"
#include "framework/localization_component.h"
#include "framework/object_pool_component.h"
#include "framework/procedure.h"
#include "framework/resource_component.h"
#include "framework/scene_component.h"
#include "framework/setting_component.h"
#include "framework/sound_component.h"
#include "framework/ui_component.h"
#include "framework/unused_components.h"
#include "game/core/item_resource_helper.h"

namespace Quillory {

// Fills static service pointers from the registry at start and passes the engine's atlas requests
// on to the asset cache. The pointers begin as null, so the getters have nothing to return until
// the look-ups have run. The atlas hook lives from OnEnable to OnDisable: a request starts a
// routine, which waits a frame and hands the engine's deliver callback to ItemResourceHelper. That
// helper loads through the resource service found here, so the look-up must come before the first
// load that the cache can't answer.
framework::BaseComponent* GameEntry::s_Base = nullptr;
framework::ConfigComponent* GameEntry::s_Config = nullptr;
framework::DataNodeComponent* GameEntry::s_DataNode = nullptr;
framework::DataTableComponent* GameEntry::s_DataTable = nullptr;
framework::DebuggerComponent* GameEntry::s_Debugger = nullptr;
framework::DownloadComponent* GameEntry::s_Download = nullptr;
framework::EntityComponent* GameEntry::s_Entity = nullptr;
framework::EventPool* GameEntry::s_Event = nullptr;
framework::FsmComponent* GameEntry::s_Fsm = nullptr;
framework::LocalizationComponent* GameEntry::s_Localization = nullptr;
framework::NetworkComponent* GameEntry::s_Network = nullptr;
framework::ObjectPoolComponent* GameEntry::s_ObjectPool = nullptr;
framework::ProcedureComponent* GameEntry::s_Procedure = nullptr;
framework::ResourceComponent* GameEntry::s_Resource = nullptr;
framework::SceneComponent* GameEntry::s_Scene = nullptr;
framework::SettingComponent* GameEntry::s_Setting = nullptr;
framework::SoundComponent* GameEntry::s_Sound = nullptr;
framework::UIComponent* GameEntry::s_UI = nullptr;
framework::WebRequestComponent* GameEntry::s_WebRequest = nullptr;
BuildDataComponent* GameEntry::s_BuildData = nullptr;
PersistentDataComponent* GameEntry::s_PersistentData = nullptr;
MobileSDKComponent* GameEntry::s_MobileSDK = nullptr;

// Static, so it needs a registry but no entry object. A second call overwrites each pointer with
// what the given registry answers.
void GameEntry::InitBuiltinComponents(const framework::FrameworkRegistry& registry) {
    s_Base = registry.GetComponent<framework::BaseComponent>();
    s_Config = registry.GetComponent<framework::ConfigComponent>();
    s_DataNode = registry.GetComponent<framework::DataNodeComponent>();
    s_DataTable = registry.GetComponent<framework::DataTableComponent>();
    s_Debugger = registry.GetComponent<framework::DebuggerComponent>();
    s_Download = registry.GetComponent<framework::DownloadComponent>();
    s_Entity = registry.GetComponent<framework::EntityComponent>();
    s_Event = registry.GetComponent<framework::EventPool>();
    s_Fsm = registry.GetComponent<framework::FsmComponent>();
    s_Localization = registry.GetComponent<framework::LocalizationComponent>();
    s_Network = registry.GetComponent<framework::NetworkComponent>();
    s_ObjectPool = registry.GetComponent<framework::ObjectPoolComponent>();
    s_Procedure = registry.GetComponent<framework::ProcedureComponent>();
    s_Resource = registry.GetComponent<framework::ResourceComponent>();
    s_Scene = registry.GetComponent<framework::SceneComponent>();
    s_Setting = registry.GetComponent<framework::SettingComponent>();
    s_Sound = registry.GetComponent<framework::SoundComponent>();
    s_UI = registry.GetComponent<framework::UIComponent>();
    s_WebRequest = registry.GetComponent<framework::WebRequestComponent>();
}

void GameEntry::Start() {
    InitBuiltinComponents(m_Registry);
    InitCustomComponents(m_Registry);
    // Must follow the look-ups, since it goes through s_Base; the registry therefore has to hold a
    // BaseComponent.
    s_Base->SetFrameRate(FrameRate);
}

void GameEntry::OnEnable() {
    // The object's own address is the key that OnDisable uses to remove the hook. The lambda also
    // captures it, so the hook must be gone before the object is destroyed.
    engine::SpriteAtlasManager::AddAtlasRequested(
        this, [this](const std::string& atlasName, engine::SpriteAtlasManager::DeliverAtlas deliver) {
            RequestAtlas(atlasName, std::move(deliver));
        });
}

void GameEntry::OnDisable() { engine::SpriteAtlasManager::RemoveAtlasRequested(this); }

void GameEntry::RequestAtlas(const std::string& atlasName, engine::SpriteAtlasManager::DeliverAtlas callback) {
    StartRoutine(LoadSpriteAtlasCo(atlasName, std::move(callback)));
}

// The name is taken by value because the routine outlives the RequestAtlas call; a reference could
// dangle once the routine resumes after the wait.
engine::Routine GameEntry::LoadSpriteAtlasCo(std::string atlasName, engine::SpriteAtlasManager::DeliverAtlas callback) {
    // The helper answers a cached atlas inside the call, so without this wait the engine could get
    // its delivery while still making the request.
    co_await engine::NextFrame();
    // No failure callback is given: after a failed load the helper logs the error and the engine's
    // callback isn't called.
    ItemResourceHelper::SharedInstance().LoadSpriteAtlas(atlasName, std::move(callback));
}

}  // namespace Quillory
