// Wiring of the store, the services, the entry object and the phases.
#include "app/game_session.h"

#include <algorithm>
#include <filesystem>

#include "engine/game_object.h"
#include "engine/ui_registration.h"
#include "framework/asset_decoders.h"
#include "framework/base_component.h"
#include "framework/config_component.h"
#include "framework/data_table_component.h"
#include "framework/entity_component.h"
#include "framework/event_pool.h"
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
#include "game/core/game_entry.h"
#include "game/data/data_row_registry.h"
#include "game/data/dr_assets.h"
#include "game/data/persistent_data_component.h"
#include "game/data/table_lookup.h"
#include "game/data/ui_form_opener.h"
#include "game/host/mobile_sdk_component.h"
#include "game/phases/game_registration.h"
#include "game/phases/procedure_base.h"
#include "game/phases/procedure_launch.h"
#include "game/phases/procedure_main.h"
#include "store/sqlite_preference_store.h"

namespace app {
namespace {

// The name goes to the asset source and also to SetBuildInfoTextAsset, which receives it even when
// the read fails.
constexpr const char* BuildInfoAssetName = "Assets/Game/Configs/BuildInfo.txt";

}  // namespace

// The store is opened before the session is built, because a constructor has no way to return an
// error text. When opening fails, no component type is registered and no framework update is set
// on the application.
std::variant<std::unique_ptr<GameSession>, std::string> GameSession::Create(engine::Application& application,
                                                                            const std::string& dataDir,
                                                                            const std::string& assetsDir) {
    const std::string storePath = (std::filesystem::path(dataDir) / store::SqlitePreferenceStore::FileName).string();
    auto opened = store::SqlitePreferenceStore::Open(storePath);
    if (auto* error = std::get_if<std::string>(&opened)) return *error;
    auto& store = std::get<std::unique_ptr<store::SqlitePreferenceStore>>(opened);
    // The constructor is private, so std::make_unique could not reach it; the plain new inside
    // this member can.
    return std::unique_ptr<GameSession>(new GameSession(application, std::move(store), assetsDir));
}

// The order of the steps matters: component types first, then the resource component, because many
// later components take it by reference, then the remaining services, the entry object, and last
// the framework update. No phase is entered here; that waits for the first update.
GameSession::GameSession(engine::Application& application, std::unique_ptr<framework::IPreferenceStore> store,
                         const std::string& assetsDir)
    : m_Application(application), m_Store(std::move(store)) {
    // Every component type a template or scene names, before the first one loads.
    engine::RegisterPresentationTypes();
    Quillory::RegisterGameTypes();

    // Shared, because the resource component gets it for its loads and the constructor reads the
    // build info from it directly further down.
    auto source = std::make_shared<framework::FolderAssetSource>(assetsDir);

    // This reference, like events and objectPools below, is used again after further Add calls, so
    // the registry must not move a component once it is added.
    auto& resource = m_Registry.Add<framework::ResourceComponent>();
    resource.SetAssetSource(source);
    framework::RegisterAssetDecoders(resource);
    auto& events = m_Registry.Add<framework::EventPool>();
    auto& objectPools = m_Registry.Add<framework::ObjectPoolComponent>();
    m_Registry.Add<framework::BaseComponent>();
    m_Registry.Add<framework::ConfigComponent>(resource, events);
    m_Registry.Add<framework::DataNodeComponent>();
    // Add returns the component it has just made, so the row types are registered on it in the
    // same statement.
    Quillory::RegisterDataRowTypes(m_Registry.Add<framework::DataTableComponent>(resource, events));
    m_Registry.Add<framework::DebuggerComponent>();
    m_Registry.Add<framework::DownloadComponent>();
    auto& entities = m_Registry.Add<framework::EntityComponent>(resource, events, objectPools);
    m_Registry.Add<framework::FsmComponent>();
    // The helper is passed as a plain pointer to a member of this session. It is declared before
    // m_Registry and is therefore destroyed after it; swapping the two members would break that.
    m_Registry.Add<framework::LocalizationComponent>(resource, events).SetLocalizationHelper(&m_LocalizationHelper);
    m_Registry.Add<framework::NetworkComponent>();
    m_Registry.Add<framework::SceneComponent>(resource, events);
    // The session keeps ownership of the store and the component gets only a pointer. m_Store is
    // declared before m_Registry, so it outlives the components.
    m_Registry.Add<framework::SettingComponent>().SetPreferenceStore(m_Store.get());
    auto& sound = m_Registry.Add<framework::SoundComponent>(resource);
    for (const char* group : {"Music", "Sound", "UISound"}) sound.AddSoundGroup(group);
    // The UI component is created as an argument here, after the entity component, and shares the
    // same object pools with it.
    Quillory::AddGameGroups(entities, m_Registry.Add<framework::UIComponent>(resource, events, objectPools));
    m_Registry.Add<framework::WebRequestComponent>();

    // The build info is a text asset of the entry object, there before the first phase reads it.
    std::string buildInfo;
    std::string error;
    auto& buildData = m_Registry.Add<Quillory::BuildDataComponent>();
    // A failed read does not stop the set-up. The component then gets nullopt rather than a text,
    // which keeps an absent asset distinct from an empty one.
    if (source->Read(BuildInfoAssetName, buildInfo, error))
        buildData.SetBuildInfoTextAsset(std::move(buildInfo), BuildInfoAssetName);
    else
        buildData.SetBuildInfoTextAsset(std::nullopt, BuildInfoAssetName);
    // This is the same store the setting component points to, so both work on one set of saved
    // values.
    m_Registry.Add<Quillory::PersistentDataComponent>(*m_Store);
    Quillory::ConnectHostHooks(m_Registry.Add<Quillory::MobileSDKComponent>());
    m_Procedure = &m_Registry.Add<framework::ProcedureComponent>();
    // This only hands over the phases; StartProcedure in the first framework update enters one.
    m_Procedure->Initialize(Quillory::CreateProcedures());

    // Created after the services are added, since its start hook looks them up in the registry.
    engine::GameObject::Create("Game Framework")->AddComponent<Quillory::GameEntry>(m_Registry);

    // The entry object's start hook runs before the first framework update, so the phases find every
    // service in GameEntry when ProcedureLaunch is entered.
    m_Application.SetFrameworkUpdate([this](float elapsed, float realElapsed) {
        // The flag makes the start-up happen once. The bridge is started before the launch phase
        // is entered, and both come before the registry's own update of that frame.
        if (!m_Started) {
            m_Started = true;
            // The bridge's start: it needs the services GameEntry has just looked up.
            m_Registry.GetComponent<Quillory::MobileSDKComponent>()->InitAndroidSDK();
            m_Procedure->StartProcedure<Quillory::ProcedureLaunch>();
        }
        m_Registry.Update(elapsed, realElapsed);
    });
}

// The steps run from the outside in: first no more updates arrive, then the services shut down
// while the store and the localization helper still exist, then the static entry points are
// pointed at an empty registry.
GameSession::~GameSession() {
    // The update function captures this session, so it has to be gone before the members are
    // destroyed.
    m_Application.SetFrameworkUpdate({});
    m_Registry.Shutdown();
    // The game's entry points reach no service of this session any more (a later session sets its own).
    const framework::FrameworkRegistry none;
    Quillory::GameEntry::InitBuiltinComponents(none);
    Quillory::GameEntry::InitCustomComponents(none);
}

void GameSession::Report(RunReport& report) const {
    report.SetText("phase", CurrentPhase());
    // The saved balances, read back from the store so a second run shows what the first one saved.
    auto* saveData = m_Registry.GetComponent<Quillory::PersistentDataComponent>();
    // Coins and score are reported as text through ToString, while diamonds and level are reported
    // as integers; a reader of the report has to expect both kinds.
    report.SetText("coins", saveData->GetCoinCount().ToString());
    report.SetText("score", saveData->GetScore().ToString());
    report.SetInteger("diamonds", saveData->GetDiamondCount());
    report.SetInteger("player_level", saveData->GetPlayerLevel());
    // Checkouts of this run; 0 until the main phase is reached.
    const auto* main = dynamic_cast<const Quillory::ProcedureMain*>(m_Procedure->CurrentProcedure());
    // The cast gives null for another phase and for no phase at all, so the count is 0 whenever
    // the main phase is not the current one.
    report.SetInteger("burgers_served", main ? main->BurgersServed() : 0);
    // The open forms by asset name without folder and extension ("GameForm"), in the order they were opened.
    std::vector<framework::UIForm*> open;
    // Without a UI component the list stays empty, and the report still gets its "forms" key.
    if (const auto* ui = m_Registry.GetComponent<framework::UIComponent>()) open = ui->GetAllLoadedUIForms();
    // Serial ids supply the opening order, so the report does not depend on the order in which the
    // component lists its forms.
    std::sort(open.begin(), open.end(),
              [](const framework::UIForm* a, const framework::UIForm* b) { return a->SerialId() < b->SerialId(); });
    std::vector<std::string> forms;
    for (const framework::UIForm* form : open)
        forms.push_back(std::filesystem::path(form->UIFormAssetName()).stem().string());
    report.SetTexts("forms", forms);
}

// Checks the phase, then the table, then the opening itself, and stops at the first failure with
// its cause in error. On success error is left as it was.
bool GameSession::OpenForm(const std::string& form, std::string& error) {
    if (CurrentPhase() != "ProcedureMain") {
        error = "the game is not in its main phase yet";
        return false;
    }
    const auto* table = Quillory::Table<Quillory::DRUIForm>();
    // A table that is not there ends in the same message as a name without a row. The name must
    // equal the row's asset name in full; the row then supplies the id by which the form is
    // opened.
    const Quillory::DRUIForm* row =
        table ? table->GetDataRow([&](const Quillory::DRUIForm& r) { return r.AssetName() == form; }) : nullptr;
    if (row == nullptr) {
        error = "the table UIForm has no form of that name";
        return false;
    }
    if (!Quillory::UIExtension::OpenUIForm(*m_Registry.GetComponent<framework::UIComponent>(), row->Id())) {
        error = "the form did not open";
        return false;
    }
    return true;
}

std::optional<std::string> GameSession::StartupFailure() const {
    return Quillory::ProcedureBase::GetStartupFailure(*m_Procedure);
}

std::string GameSession::CurrentPhase() const { return m_Procedure->CurrentProcedureName(); }

}  // namespace app
