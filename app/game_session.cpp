// Wiring of the store, the services, the entry object and the phases.
#include "app/game_session.h"

#include <filesystem>

#include "engine/date_time.h"
#include "engine/game_object.h"
#include "engine/ui_registration.h"
#include "framework/asset_decoders.h"
#include "framework/base_component.h"
#include "framework/config_component.h"
#include "framework/data_table_component.h"
#include "framework/entity_component.h"
#include "framework/event_pool.h"
#include "framework/log.h"
#include "framework/localization_component.h"
#include "framework/object_pool_component.h"
#include "framework/procedure.h"
#include "framework/resource_component.h"
#include "framework/scene_component.h"
#include "framework/setting_component.h"
#include "framework/sound_component.h"
#include "framework/ui_component.h"
#include "framework/unused_components.h"
#include "game/core/build_data_component.h"
#include "game/core/core_registration.h"
#include "game/core/game_entry.h"
#include "game/core/global.h"
#include "game/core/localization/localize_format_helper.h"
#include "game/core/procedure_change_scene.h"
#include "game/core/procedure_check_version.h"
#include "game/core/procedure_launch.h"
#include "game/core/procedure_main.h"
#include "game/core/procedure_menu.h"
#include "game/core/procedure_preload.h"
#include "game/core/procedure_splash.h"
#include "game/data/burger_utility.h"
#include "game/data/data_row_registry.h"
#include "game/data/persistent_data_component.h"
#include "game/host/mobile_sdk_component.h"
#include "game/restaurant/restaurant_registration.h"
#include "store/sqlite_preference_store.h"

namespace app {
namespace {

constexpr const char* BuildInfoAssetName = "Assets/Game/Configs/BuildInfo.txt";

}  // namespace

std::variant<std::unique_ptr<GameSession>, std::string> GameSession::Create(engine::Application& application,
                                                                            const std::string& dataDir,
                                                                            const std::string& assetsDir) {
    const std::string storePath = (std::filesystem::path(dataDir) / store::SqlitePreferenceStore::FileName).string();
    auto opened = store::SqlitePreferenceStore::Open(storePath);
    if (auto* error = std::get_if<std::string>(&opened)) return *error;
    auto& store = std::get<std::unique_ptr<store::SqlitePreferenceStore>>(opened);
    return std::unique_ptr<GameSession>(new GameSession(application, std::move(store), assetsDir));
}

GameSession::GameSession(engine::Application& application, std::unique_ptr<framework::IPreferenceStore> store,
                         const std::string& assetsDir)
    : m_Application(application), m_Store(std::move(store)) {
    // Every component type a template or scene names, before the first one loads.
    engine::RegisterPresentationTypes();
    Quillory::RegisterCoreTypes();
    Quillory::RegisterRestaurantTypes();

    auto source = std::make_shared<framework::FolderAssetSource>(assetsDir);

    auto& resource = m_Registry.Add<framework::ResourceComponent>();
    resource.SetAssetSource(source);
    framework::RegisterAssetDecoders(resource);
    auto& events = m_Registry.Add<framework::EventPool>();
    auto& objectPools = m_Registry.Add<framework::ObjectPoolComponent>();
    m_Registry.Add<framework::BaseComponent>();
    m_Registry.Add<framework::ConfigComponent>(resource, events);
    m_Registry.Add<framework::DataNodeComponent>();
    Quillory::RegisterDataRowTypes(m_Registry.Add<framework::DataTableComponent>(resource, events));
    m_Registry.Add<framework::DebuggerComponent>();
    m_Registry.Add<framework::DownloadComponent>();
    auto& entities = m_Registry.Add<framework::EntityComponent>(resource, events, objectPools);
    m_Registry.Add<framework::FsmComponent>();
    m_Registry.Add<framework::LocalizationComponent>(resource, events).SetLocalizationHelper(&m_LocalizationHelper);
    m_Registry.Add<framework::NetworkComponent>();
    m_Registry.Add<framework::SceneComponent>(resource, events);
    m_Registry.Add<framework::SettingComponent>().SetPreferenceStore(m_Store.get());
    auto& sound = m_Registry.Add<framework::SoundComponent>(resource);
    for (const char* group : {"Music", "Sound", "UISound"}) sound.AddSoundGroup(group);
    Quillory::AddGameGroups(entities, m_Registry.Add<framework::UIComponent>(resource, events, objectPools));
    m_Registry.Add<framework::WebRequestComponent>();

    // The build info is a text asset of the entry object, there before the first phase reads it.
    std::string buildInfo;
    std::string error;
    auto& buildData = m_Registry.Add<Quillory::BuildDataComponent>();
    if (source->Read(BuildInfoAssetName, buildInfo, error))
        buildData.SetBuildInfoTextAsset(std::move(buildInfo), BuildInfoAssetName);
    else
        buildData.SetBuildInfoTextAsset(std::nullopt, BuildInfoAssetName);
    auto& saveData = m_Registry.Add<Quillory::PersistentDataComponent>(*m_Store);
    auto& mobileSdk = m_Registry.Add<Quillory::MobileSDKComponent>();
    ConnectHostBridge(saveData, mobileSdk);

    std::vector<std::unique_ptr<framework::ProcedureBase>> procedures;
    procedures.push_back(std::make_unique<Quillory::ProcedureChangeScene>());
    procedures.push_back(std::make_unique<Quillory::ProcedureCheckVersion>());
    procedures.push_back(std::make_unique<Quillory::ProcedureLaunch>());
    procedures.push_back(std::make_unique<Quillory::ProcedureMain>());
    procedures.push_back(std::make_unique<Quillory::ProcedureMenu>());
    procedures.push_back(std::make_unique<Quillory::ProcedurePreload>());
    procedures.push_back(std::make_unique<Quillory::ProcedureSplash>());
    m_Registry.Add<framework::ProcedureComponent>().Initialize(std::move(procedures));

    engine::GameObject::Create("Game Framework")->AddComponent<Quillory::GameEntry>(m_Registry);

    // The entry object's start hook runs before the first framework update, so the phases find every
    // service in GameEntry when ProcedureLaunch is entered.
    m_Application.SetFrameworkUpdate([this](float elapsed, float realElapsed) {
        if (!m_Started) {
            m_Started = true;
            // The bridge's start: it needs the services GameEntry has just looked up.
            m_Registry.GetComponent<Quillory::MobileSDKComponent>()->InitAndroidSDK();
            m_Registry.GetComponent<framework::ProcedureComponent>()->StartProcedure<Quillory::ProcedureLaunch>();
        }
        m_Registry.Update(elapsed, realElapsed);
    });
}

GameSession::~GameSession() {
    m_Application.SetFrameworkUpdate({});
    m_Registry.Shutdown();
    Quillory::BurgerUtility::SetLinks({});
}

void GameSession::ConnectHostBridge(Quillory::PersistentDataComponent& saveData,
                                    Quillory::MobileSDKComponent& mobileSdk) {
    using Quillory::MobileSDKComponent;
    saveData.SetPlayerLevelHook([&mobileSdk](const std::string& level) { mobileSdk.SendPlayerLevelMessage(level); });
    Quillory::BurgerUtility::SetLinks({
        [] { return Quillory::Global::InChallenge(); },
        [&mobileSdk](int time, int level) { mobileSdk.SendEvent_OfflineReward(time, level); },
        {},
    });
    mobileSdk.SetGameHooks({
        [&saveData] { return saveData.GetPlayerLevel(); },
        [] { Quillory::Global::SetIntAdShowTime(engine::Clock::Now()); },
        [](const std::string& key) {
            framework::Log::Info("Tip: {0}", Quillory::LocalizeFormatHelper::GetLocalizedString(key));
        },
        [](int interval) { Quillory::Global::CheckOfflineReward(interval); },
        [&saveData](MobileSDKComponent::RestoredFlag flag) {
            switch (flag) {
            case MobileSDKComponent::RestoredFlag::NewPlayerGift: saveData.SetNewPlayerGiftFlag(true); break;
            case MobileSDKComponent::RestoredFlag::NoAdvertisement: saveData.SetNoAdFlag(true); break;
            case MobileSDKComponent::RestoredFlag::LobbyManager: saveData.SetLobbyFlag(true); break;
            case MobileSDKComponent::RestoredFlag::DutyManager: saveData.SetDutyFlag(true); break;
            }
        },
        {},
    });
}

void GameSession::Report(RunReport& report) const {
    report.SetText("phase", CurrentPhase());
    // The saved balances, read back from the store so a second run shows what the first one saved.
    auto* saveData = m_Registry.GetComponent<Quillory::PersistentDataComponent>();
    report.SetText("coins", saveData->GetCoinCount().ToString());
    report.SetText("score", saveData->GetScore().ToString());
    report.SetInteger("diamonds", saveData->GetDiamondCount());
    report.SetInteger("player_level", saveData->GetPlayerLevel());
    // Checkouts of this run; 0 until the main phase is reached.
    const auto* procedure = m_Registry.GetComponent<framework::ProcedureComponent>();
    const auto* main = dynamic_cast<const Quillory::ProcedureMain*>(procedure ? procedure->CurrentProcedure() : nullptr);
    report.SetInteger("burgers_served", main ? main->BurgersServed() : 0);
}

std::string GameSession::CurrentPhase() const {
    const auto* procedure = m_Registry.GetComponent<framework::ProcedureComponent>();
    return procedure ? procedure->CurrentProcedureName() : std::string();
}

}  // namespace app
