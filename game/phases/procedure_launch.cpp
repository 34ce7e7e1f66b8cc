// Start-up settings and the splash scene load.
#include "game/phases/procedure_launch.h"

#include <algorithm>
#include <array>

#include "engine/quality_settings.h"
#include "framework/base_component.h"
#include "framework/event_pool.h"
#include "framework/event_subscriptions.h"
#include "framework/language.h"
#include "framework/localization_component.h"
#include "framework/log.h"
#include "framework/resource_component.h"
#include "framework/scene_component.h"
#include "framework/setting_component.h"
#include "game/core/asset_utility.h"
#include "game/core/build_data_component.h"
#include "game/core/constant.h"
#include "game/core/game_entry.h"
#include "game/core/item_resource_helper.h"
#include "game/data/sound_extension.h"
#include "game/phases/procedure_splash.h"

namespace Quillory {
namespace {

using framework::Language;

// Applies the saved settings, loads the splash scene and moves to the splash phase. OnEnter runs
// the settings steps in order and then starts a chain in which each link begins when the one
// before succeeds: resources, the sprite atlas, the splash scene. The scene's success event sets
// splashLoaded, which OnUpdate turns into the state change. If the atlas or the scene fails,
// FailStartup records it and the phase keeps waiting.
constexpr int DefaultQualityLevel = 5;

// Keep this in step with VariantOf: a language added here without a case there would get the
// "zh-cn" resources.
constexpr std::array<Language, 7> SupportedLanguages = {
    Language::ChineseSimplified, Language::ChineseTraditional, Language::English, Language::French, Language::German,
    Language::Japanese,          Language::PortugueseBrazil};

// InitLanguageSettings replaces an unsupported language with English before this is asked, so the
// default case is a fallback for a language outside SupportedLanguages.
const char* VariantOf(Language language) {
    switch (language) {
    case Language::ChineseSimplified: return "zh-cn";
    case Language::ChineseTraditional: return "zh-tw";
    case Language::English: return "en-us";
    case Language::French: return "fr-fr";
    case Language::German: return "de-de";
    case Language::Japanese: return "ja-jp";
    case Language::PortugueseBrazil: return "pt-br";
    default: return "zh-cn";
    }
}

}  // namespace

void ProcedureLaunch::OnEnter(ProcedureOwner& owner) {
    ProcedureBase::OnEnter(owner);
    // Never unsubscribed: later scene loads reach the handler and are ignored by its user-data check.
    framework::SubscribeAll(*GameEntry::Event(), EventHandlers());
    GameEntry::BuildData()->InitBuildInfo();
    // Must come before InitCurrentVariant, which reads the language chosen here back from the
    // localization component.
    InitLanguageSettings();
    InitCurrentVariant();
    InitQualitySettings();
    InitSoundSettings();
    // Last, so the language and variant are settled before any asset is requested.
    GameEntry::Resource()->InitResources([this] { OnInitResourcesCompleted(); });
}

void ProcedureLaunch::OnUpdate(ProcedureOwner& owner, float elapsed, float realElapsed) {
    ProcedureBase::OnUpdate(owner, elapsed, realElapsed);
    if (!splashLoaded) return;
    // OnEnter does not reset this flag, so it is cleared here; otherwise a second visit would
    // leave before its own load had finished.
    splashLoaded = false;
    ChangeState<ProcedureSplash>(owner);
}

framework::EventSubscriptions ProcedureLaunch::EventHandlers() {
    return {{framework::LoadSceneSuccessEventArgs::EventId(), {this, &ProcedureLaunch::OnLoadSceneSuccess}},
            {framework::LoadSceneFailureEventArgs::EventId(), {this, &ProcedureLaunch::OnLoadSceneFailure}}};
}

// A saved language that parses wins over the one the localization component already has; a missing
// or unreadable setting leaves the component's choice. With nothing saved and the component at
// French, French is used and nothing is written.
void ProcedureLaunch::InitLanguageSettings() {
    framework::SettingComponent& setting = *GameEntry::Setting();
    const std::string key(Constant::Setting::Language);
    Language language = GameEntry::Localization()->Language();
    const std::string languageString = setting.GetString(key);
    if (!languageString.empty())
        if (const auto parsed = framework::ParseLanguage(languageString)) language = *parsed;
    // This check covers both sources, saved or not. Only the English fallback is written back, so
    // the next start reads English from the settings.
    if (std::find(SupportedLanguages.begin(), SupportedLanguages.end(), language) == SupportedLanguages.end()) {
        language = Language::English;
        setting.SetString(key, std::string(framework::LanguageName(language)));
        setting.Save();
    }
    GameEntry::Localization()->SetLanguage(language);
    framework::Log::Info("Init language settings complete, current language is '{0}'.",
                         framework::LanguageName(language));
}

// A player set to French gets the "fr-fr" variant. In editor resource mode no variant is set at
// all.
void ProcedureLaunch::InitCurrentVariant() {
    if (GameEntry::Base()->EditorResourceMode()) return;
    GameEntry::Resource()->SetCurrentVariant(VariantOf(GameEntry::Localization()->Language()));
    framework::Log::Info("Init current variant complete.");
}

void ProcedureLaunch::InitQualitySettings() {
    const std::string key(Constant::Setting::QualityLevel);
    const int saved = GameEntry::Setting()->GetInt(key, DefaultQualityLevel);
    engine::QualitySettings::SetQualityLevel(saved);
    // The level is read back from the engine instead of testing the saved number here, so the
    // engine alone decides what is valid. The setting is not corrected, so a bad value brings the
    // same warning on every start until it is changed.
    if (const int level = engine::QualitySettings::QualityLevel(); level != saved)
        framework::Log::Warning(
            "Setting '{0}' holds {1}, which is not a quality level from 0 to {2}; level {3} "
            "is used.",
            key, saved, engine::QualitySettings::LevelCount - 1, level);
    // Set after the quality level, so this zero is the last word on vertical sync here.
    engine::QualitySettings::SetVSyncCount(0);
    framework::Log::Info("Init quality settings complete.");
}

// On a first start nothing is muted, music plays at 0.3 and both sound groups at full volume.
// "UISound" has a saved volume, but no mute setting is read for it.
void ProcedureLaunch::InitSoundSettings() {
    framework::SoundComponent& sound = *GameEntry::Sound();
    framework::SettingComponent& setting = *GameEntry::Setting();
    SoundExtension::Mute(sound, "Music", setting.GetBool(std::string(Constant::Setting::MusicMuted), false));
    SoundExtension::SetVolume(sound, "Music", setting.GetFloat(std::string(Constant::Setting::MusicVolume), 0.3f));
    SoundExtension::Mute(sound, "Sound", setting.GetBool(std::string(Constant::Setting::SoundMuted), false));
    SoundExtension::SetVolume(sound, "Sound", setting.GetFloat(std::string(Constant::Setting::SoundVolume), 1.0f));
    SoundExtension::SetVolume(sound, "UISound", setting.GetFloat(std::string(Constant::Setting::UISoundVolume), 1.0f));
    setting.Save();
    framework::Log::Info("Init sound settings complete.");
}

void ProcedureLaunch::OnInitResourcesCompleted() {
    // The scene load sits inside the success callback, so the splash scene is not requested unless
    // the atlas has loaded. The atlas itself is not used here. The success callback needs this for
    // OwnUserData, while the failure callback captures nothing because FailStartup is static.
    ItemResourceHelper::SharedInstance().LoadSpriteAtlas(
        std::string(AssetUtility::SpriteAtlas_Action),
        [this](std::shared_ptr<const engine::SpriteAtlas>) {
            GameEntry::Scene()->LoadScene(AssetUtility::GetSceneAsset(Constant::ProcedureData::SplashSceneName),
                                          Constant::AssetPriority::SceneAsset, OwnUserData());
        },
        [](const std::string& errorMessage) {
            FailStartup(framework::Log::Format("Start-up needs the sprite atlas '{0}': {1}",
                                               AssetUtility::SpriteAtlas_Action, errorMessage));
        });
}

void ProcedureLaunch::OnLoadSceneSuccess(void*, const framework::GameEventArgs& e) {
    const auto& args = static_cast<const framework::LoadSceneSuccessEventArgs&>(e);
    // As this handler stays attached after the phase is left, the check also keeps the later main
    // scene load from setting splashLoaded, which would send a second visit straight on to the
    // splash phase.
    if (!IsOwnUserData(args.UserData())) return;
    splashLoaded = true;
    framework::Log::Info("Load scene '{0}' OK.", args.SceneAssetName());
}

void ProcedureLaunch::OnLoadSceneFailure(void*, const framework::GameEventArgs& e) {
    const auto& args = static_cast<const framework::LoadSceneFailureEventArgs&>(e);
    if (!IsOwnUserData(args.UserData())) return;
    // There is no retry: splashLoaded stays false, so OnUpdate returns early on each step.
    FailStartup(framework::Log::Format("Load scene '{0}' failure, error message '{1}'.", args.SceneAssetName(),
                                       args.ErrorMessage()));
}

}  // namespace Quillory
