// The entry object: looks up the framework's services and the game's own components once when it
// starts, keeps each in a static property for the process, sets the frame rate, and answers the
// engine's late requests for sprite atlases through the asset cache.
#pragma once

#include <string>

#include "engine/component.h"
#include "engine/routine.h"
#include "engine/sprite_atlas_manager.h"

namespace framework {
class BaseComponent;
class ConfigComponent;
class DataNodeComponent;
class DataTableComponent;
class DebuggerComponent;
class DownloadComponent;
class EntityComponent;
class EventPool;
class FrameworkRegistry;
class FsmComponent;
class LocalizationComponent;
class NetworkComponent;
class ObjectPoolComponent;
class ProcedureComponent;
class ResourceComponent;
class SceneComponent;
class SettingComponent;
class SoundComponent;
class UIComponent;
class WebRequestComponent;
}  // namespace framework

namespace Quillory {

class BuildDataComponent;
class PersistentDataComponent;
class MobileSDKComponent;

class GameEntry : public engine::Component {
public:
    static constexpr int FrameRate = 30;

    // The registry the services are looked up in; it outlives the entry object.
    explicit GameEntry(const framework::FrameworkRegistry& registry) : m_Registry(registry) {}

    static framework::BaseComponent* Base() { return s_Base; }
    static framework::ConfigComponent* Config() { return s_Config; }
    static framework::DataNodeComponent* DataNode() { return s_DataNode; }
    static framework::DataTableComponent* DataTable() { return s_DataTable; }
    static framework::DebuggerComponent* Debugger() { return s_Debugger; }
    static framework::DownloadComponent* Download() { return s_Download; }
    static framework::EntityComponent* Entity() { return s_Entity; }
    static framework::EventPool* Event() { return s_Event; }
    static framework::FsmComponent* Fsm() { return s_Fsm; }
    static framework::LocalizationComponent* Localization() { return s_Localization; }
    static framework::NetworkComponent* Network() { return s_Network; }
    static framework::ObjectPoolComponent* ObjectPool() { return s_ObjectPool; }
    static framework::ProcedureComponent* Procedure() { return s_Procedure; }
    static framework::ResourceComponent* Resource() { return s_Resource; }
    static framework::SceneComponent* Scene() { return s_Scene; }
    static framework::SettingComponent* Setting() { return s_Setting; }
    static framework::SoundComponent* Sound() { return s_Sound; }
    static framework::UIComponent* UI() { return s_UI; }
    static framework::WebRequestComponent* WebRequest() { return s_WebRequest; }
    static BuildDataComponent* BuildData() { return s_BuildData; }
    static PersistentDataComponent* PersistentData() { return s_PersistentData; }
    static MobileSDKComponent* MobileSDK() { return s_MobileSDK; }

    // The nineteen framework services, by type; a service the registry lacks stays null.
    static void InitBuiltinComponents(const framework::FrameworkRegistry& registry);
    // The game's own components, the same way. Defined with the game's start-up wiring (game/phases), as
    // this folder cannot see the component types.
    static void InitCustomComponents(const framework::FrameworkRegistry& registry);

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void RequestAtlas(const std::string& atlasName, engine::SpriteAtlasManager::DeliverAtlas callback);
    // Waits one frame, then asks the asset cache, which loads the atlas once and answers every request.
    engine::Routine LoadSpriteAtlasCo(std::string atlasName, engine::SpriteAtlasManager::DeliverAtlas callback);

    const framework::FrameworkRegistry& m_Registry;

    static framework::BaseComponent* s_Base;
    static framework::ConfigComponent* s_Config;
    static framework::DataNodeComponent* s_DataNode;
    static framework::DataTableComponent* s_DataTable;
    static framework::DebuggerComponent* s_Debugger;
    static framework::DownloadComponent* s_Download;
    static framework::EntityComponent* s_Entity;
    static framework::EventPool* s_Event;
    static framework::FsmComponent* s_Fsm;
    static framework::LocalizationComponent* s_Localization;
    static framework::NetworkComponent* s_Network;
    static framework::ObjectPoolComponent* s_ObjectPool;
    static framework::ProcedureComponent* s_Procedure;
    static framework::ResourceComponent* s_Resource;
    static framework::SceneComponent* s_Scene;
    static framework::SettingComponent* s_Setting;
    static framework::SoundComponent* s_Sound;
    static framework::UIComponent* s_UI;
    static framework::WebRequestComponent* s_WebRequest;
    static BuildDataComponent* s_BuildData;
    static PersistentDataComponent* s_PersistentData;
    static MobileSDKComponent* s_MobileSDK;
};

}  // namespace Quillory
