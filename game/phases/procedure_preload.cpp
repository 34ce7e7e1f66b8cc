// The preload requests, their results and the wait for all of them.
#include "game/phases/procedure_preload.h"

#include <algorithm>

#include "framework/asset_decoders.h"
#include "framework/config_component.h"
#include "framework/data_table_component.h"
#include "framework/event_pool.h"
#include "framework/event_subscriptions.h"
#include "framework/localization_component.h"
#include "framework/log.h"
#include "framework/resource_component.h"
#include "game/core/asset_utility.h"
#include "game/core/config_extension.h"
#include "game/core/constant.h"
#include "game/core/game_entry.h"
#include "game/core/item_resource_helper.h"
#include "game/core/localization/localization_extension.h"
#include "game/core/localization/localize_format_helper.h"
#include "game/data/data_table_extension.h"
#include "game/data/data_table_references.h"
#include "game/phases/procedure_change_scene.h"

namespace Quillory {
namespace {

using framework::Log;

// Starts the preload requests together and holds the phase until all have succeeded. Each request
// writes a false entry into m_LoadedFlag under its own key, and a success turns that entry true.
// Config, tables and dictionary report through events marked with this phase's user data; the font
// and the atlases report through callbacks. Failures go to FailStartup and leave their entry
// false, so the update keeps returning early. When no false entry is left, the table references
// are checked once and the next scene id is handed on.
constexpr std::string_view SceneMainConfig = "Scene.Main";

}  // namespace

// The handlers are subscribed and the old flags cleared before any request goes out: a result that
// came at once would otherwise find no handler, and a later clear would wipe the entries the wait
// depends on.
void ProcedurePreload::OnEnter(ProcedureOwner& owner) {
    ProcedureBase::OnEnter(owner);
    framework::SubscribeAll(*GameEntry::Event(), EventHandlers());
    m_LoadedFlag.clear();
    m_ReferencesChecked = false;
    m_ReferencesBroken = false;
    PreloadResources();
}

void ProcedurePreload::OnUpdate(ProcedureOwner& owner, float elapsed, float realElapsed) {
    ProcedureBase::OnUpdate(owner, elapsed, realElapsed);
    // An empty map counts as finished, because any_of over nothing is false, so the requests must
    // be registered before the first update, as OnEnter does.
    if (std::any_of(m_LoadedFlag.begin(), m_LoadedFlag.end(), [](const auto& entry) { return !entry.second; })) return;
    if (!m_ReferencesChecked) {
        // Marked before the check so the tables are compared a single time; after broken
        // references the phase stays active, and without this flag each later frame would report
        // the same errors again.
        m_ReferencesChecked = true;
        const std::vector<std::string> errors = CheckDataTableReferences(*GameEntry::DataTable());
        for (const std::string& error : errors) FailStartup(error);
        m_ReferencesBroken = !errors.empty();
    }
    if (m_ReferencesBroken) return;
    // The id is stored before the state change so that it is already there when the next phase is
    // entered.
    SetNextSceneId(owner, GameEntry::Config()->GetInt(std::string(SceneMainConfig)));
    ChangeState<ProcedureChangeScene>(owner);
}

void ProcedurePreload::OnLeave(ProcedureOwner& owner, bool isShutdown) {
    framework::UnsubscribeAll(*GameEntry::Event(), EventHandlers());
    ProcedureBase::OnLeave(owner, isShutdown);
}

framework::EventSubscriptions ProcedurePreload::EventHandlers() {
    return {{framework::LoadConfigSuccessEventArgs::EventId(), {this, &ProcedurePreload::OnLoadConfigSuccess}},
            {framework::LoadConfigFailureEventArgs::EventId(), {this, &ProcedurePreload::OnLoadConfigFailure}},
            {framework::LoadDataTableSuccessEventArgs::EventId(), {this, &ProcedurePreload::OnLoadDataTableSuccess}},
            {framework::LoadDataTableFailureEventArgs::EventId(), {this, &ProcedurePreload::OnLoadDataTableFailure}},
            {framework::LoadDictionarySuccessEventArgs::EventId(), {this, &ProcedurePreload::OnLoadDictionarySuccess}},
            {framework::LoadDictionaryFailureEventArgs::EventId(), {this, &ProcedurePreload::OnLoadDictionaryFailure}}};
}

// Issues 35 requests in one go: 1 config, 28 tables, 1 dictionary, 1 font and 4 atlases. None
// waits for another, so code here must not rely on the config or a table having loaded already.
void ProcedurePreload::PreloadResources() {
    LoadConfig("DefaultConfig");
    for (std::string_view dataTableName : DataTableNames) LoadDataTable(dataTableName);
    LoadDictionary("Default");
    LoadFont("ARLRDBD");
    for (std::string_view atlasName : {AssetUtility::SpriteAtlas_Burger, AssetUtility::SpriteAtlas_Customer,
                                       AssetUtility::SpriteAtlas_Scene, AssetUtility::SpriteAtlas_UI})
        LoadSpriteAtlas(std::string(atlasName));
}

void ProcedurePreload::LoadConfig(const std::string& configName) {
    // The entry is made before the load starts; the other way round, a load that finished at once
    // would have its true overwritten by false and the wait would never end. The key, here
    // "Config.DefaultConfig", must be spelled exactly as OnLoadConfigSuccess rebuilds it from the
    // event.
    m_LoadedFlag[Log::Format("Config.{0}", configName)] = false;
    ConfigExtension::LoadConfig(*GameEntry::Config(), configName, OwnUserData());
}

void ProcedurePreload::LoadDataTable(std::string_view dataTableName) {
    m_LoadedFlag[Log::Format("DataTable.{0}", dataTableName)] = false;
    DataTableExtension::LoadDataTable(*GameEntry::DataTable(), std::string(dataTableName), OwnUserData());
}

void ProcedurePreload::LoadDictionary(const std::string& dictionaryName) {
    m_LoadedFlag[Log::Format("Dictionary.{0}", dictionaryName)] = false;
    LocalizationExtension::LoadDictionary(*GameEntry::Localization(), dictionaryName, OwnUserData());
}

void ProcedurePreload::LoadFont(const std::string& fontName) {
    // The key is built once and copied into the success callback, which may run after this method
    // has returned; references to the locals would dangle by then.
    const std::string key = Log::Format("Font.{0}", fontName);
    m_LoadedFlag[key] = false;
    GameEntry::Resource()->LoadAsset(
        AssetUtility::GetFontAsset(fontName), framework::AssetKind::Font, Constant::AssetPriority::FontAsset,
        {[this, key, fontName](const std::string&, const std::any& asset, float, const std::any&) {
             m_LoadedFlag[key] = true;
             LocalizeFormatHelper::SetMainFont(std::any_cast<framework::FontAsset>(&asset));
             Log::Info("Load font '{0}' OK.", fontName);
         },
         [fontName](const std::string& assetName, framework::LoadResourceStatus, const std::string& errorMessage,
                    const std::any&) {
             FailStartup(Log::Format("Can not load font '{0}' from '{1}' with error message '{2}'.", fontName,
                                     assetName, errorMessage));
         }});
}

void ProcedurePreload::LoadSpriteAtlas(const std::string& atlasName) {
    // Atlases use their bare name as key: the callback below is the one place that sets it to
    // true, so no event handler has to rebuild it.
    m_LoadedFlag[atlasName] = false;
    ItemResourceHelper::SharedInstance().LoadSpriteAtlas(
        atlasName, [this, atlasName](std::shared_ptr<const engine::SpriteAtlas>) { m_LoadedFlag[atlasName] = true; },
        [atlasName](const std::string& errorMessage) {
            FailStartup(Log::Format("Start-up needs the sprite atlas '{0}': {1}", atlasName, errorMessage));
        });
}

void ProcedurePreload::OnLoadConfigSuccess(void*, const framework::GameEventArgs& e) {
    const auto& args = static_cast<const framework::LoadConfigSuccessEventArgs&>(e);
    // Config events reach their subscribers whoever asked for the load. Without this filter
    // another caller's config could set a flag of this phase.
    if (!IsOwnUserData(args.UserData())) return;
    // The scene change needs the main scene's id; without it start-up would end in the menu for ever.
    if (!GameEntry::Config()->HasConfig(std::string(SceneMainConfig)))
        return FailStartup(Log::Format("Config '{0}' from '{1}' has no '{2}'.", args.ConfigName(),
                                       args.ConfigAssetName(), SceneMainConfig));
    m_LoadedFlag[Log::Format("Config.{0}", args.ConfigName())] = true;
    Log::Info("Load config '{0}' OK.", args.ConfigName());
}

void ProcedurePreload::OnLoadConfigFailure(void*, const framework::GameEventArgs& e) {
    const auto& args = static_cast<const framework::LoadConfigFailureEventArgs&>(e);
    if (!IsOwnUserData(args.UserData())) return;
    FailStartup(Log::Format("Can not load config '{0}' from '{1}' with error message '{2}'.", args.ConfigName(),
                            args.ConfigAssetName(), args.ErrorMessage()));
}

void ProcedurePreload::OnLoadDataTableSuccess(void*, const framework::GameEventArgs& e) {
    const auto& args = static_cast<const framework::LoadDataTableSuccessEventArgs&>(e);
    if (!IsOwnUserData(args.UserData())) return;
    // The name in the event has to equal the requested one; a different spelling would add a new
    // true entry and leave the requested one false.
    m_LoadedFlag[Log::Format("DataTable.{0}", args.DataTableName())] = true;
    Log::Info("Load data table '{0}' OK.", args.DataTableName());
}

void ProcedurePreload::OnLoadDataTableFailure(void*, const framework::GameEventArgs& e) {
    const auto& args = static_cast<const framework::LoadDataTableFailureEventArgs&>(e);
    if (!IsOwnUserData(args.UserData())) return;
    FailStartup(Log::Format("Can not load data table '{0}' from '{1}' with error message '{2}'.", args.DataTableName(),
                            args.DataTableAssetName(), args.ErrorMessage()));
}

void ProcedurePreload::OnLoadDictionarySuccess(void*, const framework::GameEventArgs& e) {
    const auto& args = static_cast<const framework::LoadDictionarySuccessEventArgs&>(e);
    if (!IsOwnUserData(args.UserData())) return;
    m_LoadedFlag[Log::Format("Dictionary.{0}", args.DictionaryName())] = true;
    Log::Info("Load dictionary '{0}' OK.", args.DictionaryName());
}

void ProcedurePreload::OnLoadDictionaryFailure(void*, const framework::GameEventArgs& e) {
    const auto& args = static_cast<const framework::LoadDictionaryFailureEventArgs&>(e);
    if (!IsOwnUserData(args.UserData())) return;
    FailStartup(Log::Format("Can not load dictionary '{0}' from '{1}' with error message '{2}'.", args.DictionaryName(),
                            args.DictionaryAssetName(), args.ErrorMessage()));
}

}  // namespace Quillory
