// The settings dialog: the sound and music switches, the language list and the reload of the strings.
#include "game/ui/setting_form.h"

#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>
#include <pugixml.hpp>

#include "engine/game_object.h"
#include "engine/prefab.h"
#include "engine/rect_transform.h"
#include "engine/transform.h"
#include "engine/tween.h"
#include "engine/ui_button.h"
#include "engine/ui_field_reader.h"
#include "engine/ui_image.h"
#include "engine/ui_scroll_rect.h"
#include "engine/ui_text.h"
#include "framework/event_pool.h"
#include "framework/localization_component.h"
#include "framework/log.h"
#include "framework/reference_pool.h"
#include "framework/resource_component.h"
#include "framework/setting_component.h"
#include "game/core/asset_utility.h"
#include "game/core/common_event.h"
#include "game/core/constant.h"
#include "game/core/game_entry.h"
#include "game/core/item_resource_helper.h"
#include "game/core/localization/localization_extension.h"
#include "game/core/localization/localize_format_helper.h"
#include "game/data/sound_extension.h"
#include "game/ui/lang_item.h"

namespace Quillory {

namespace {

// These names are looked up among the tweens below the form or its list, so they have to match the
// template. Where the code needs a completion, a tween that is not found is replaced by doing the
// final step at once.
constexpr std::string_view ShadowIn = "Shadow_In";
constexpr std::string_view ShadowOut = "Shadow_Out";
constexpr std::string_view FrameOut = "Frame_Out";
constexpr std::string_view PanelIn = "Panel_In";
constexpr std::string_view PanelOut = "Panel_Out";
constexpr const char* SoundGroup = "Sound";
constexpr const char* MusicGroup = "Music";

// A null part is skipped, so callers can pass the result of Ref::Get() without testing it.
void SetShown(const engine::Component* part, bool shown) {
    if (part != nullptr) part->GetGameObject()->SetActive(shown);
}

// Every label on the object and below it shows the key's text.
void Label(const engine::Component* part, const char* key) {
    if (part == nullptr) return;
    const std::string text = LocalizeFormatHelper::GetLocalizedString(key);
    for (engine::Text* label : part->GetComponentsInChildren<engine::Text>(true)) label->SetText(text);
}

// The language's own name serves as the localization key, so the result depends on the strings
// loaded at the moment of the call.
std::string LanguageText(framework::Language language) {
    return LocalizeFormatHelper::GetLocalizedString(std::string(framework::LanguageName(language)));
}

// The pointer is dereferenced without a test, so the localization service has to exist whenever
// the form uses this.
framework::LocalizationComponent& Localization() { return *GameEntry::Localization(); }

}  // namespace

// ---- lifecycle ----

void SettingForm::OnOpen(const std::any& userData) {
    UGuiForm::OnOpen(userData);
    // Prefab callbacks carry the number of the opening that asked for them. If opening 1 requests
    // its items and the form is closed and opened again as 2, the late callbacks still hold 1 and
    // are dropped, so the list does not receive two sets.
    ++m_Opening;
    m_Closing = false;
    m_LangItems.clear();
    m_ItemsRequested = false;
    // During a reload the service already holds the language being loaded. Reading it here would
    // overwrite the language that UndoReload has to return to, so the earlier value is kept until
    // the reload ends.
    if (!m_Reloading) m_ShownLanguage = Localization().Language();
    SetShown(LanguageList.Get(), false);

    framework::EventPool& events = *GameEntry::Event();
    const framework::EventHandler success{this, &SettingForm::OnLoadDictionarySuccess};
    const framework::EventHandler failure{this, &SettingForm::OnLoadDictionaryFailure};
    // A close during a reload leaves both dictionary handlers subscribed, so a reopened form may
    // already have them. Check keeps each handler from being registered twice.
    if (!events.Check(framework::LoadDictionarySuccessEventArgs::EventId(), success))
        events.Subscribe(framework::LoadDictionarySuccessEventArgs::EventId(), success);
    if (!events.Check(framework::LoadDictionaryFailureEventArgs::EventId(), failure))
        events.Subscribe(framework::LoadDictionaryFailureEventArgs::EventId(), failure);
    engine::Tween::RestartInChildren(*GetGameObject(), ShadowIn);

    framework::SoundComponent& sound = *GameEntry::Sound();
    UpdateMusicSwitch(!SoundExtension::IsMuted(sound, MusicGroup));
    UpdateSoundSwitch(!SoundExtension::IsMuted(sound, SoundGroup));

    const auto wire = [this](engine::Button* button, void (SettingForm::*action)()) {
        // OnOpen runs for each opening of the same form, so listeners from the previous one are
        // removed first. With two listeners left on the sound button, one tap would mute and at
        // once unmute the group.
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener([this, action] {
            PlaySound(Constant::Sound::ButtonTap);
            (this->*action)();
        });
    };
    wire(CloseButton.Get(), &SettingForm::AnimateClose);
    wire(SoundButton.Get(), &SettingForm::ToggleSound);
    wire(MusicButton.Get(), &SettingForm::ToggleMusic);
    wire(LanguageButton.Get(), &SettingForm::ShowLanguageList);
    if (engine::Transform* label = LanguageButton->GetTransform()->Find(ButtonLabel))
        if (auto* text = label->GetGameObject()->GetComponent<engine::Text>())
            text->SetText(LanguageText(m_ShownLanguage));

    // This subscription needs no Check, unlike the dictionary handlers: OnClose removes it even
    // while a reload is running.
    events.Subscribe(LangItemEvent::EventId(), {this, &SettingForm::OnItemEvent});
}

void SettingForm::OnClose(bool isShutdown, const std::any& userData) {
    UGuiForm::OnClose(isShutdown, userData);
    framework::EventPool* events = GameEntry::Event();
    if (events != nullptr) {
        events->Unsubscribe(LangItemEvent::EventId(), {this, &SettingForm::OnItemEvent});
        // A reload still running is finished by this form even when it is closed.
        if (!m_Reloading) {
            events->Unsubscribe(framework::LoadDictionarySuccessEventArgs::EventId(),
                                {this, &SettingForm::OnLoadDictionarySuccess});
            events->Unsubscribe(framework::LoadDictionaryFailureEventArgs::EventId(),
                                {this, &SettingForm::OnLoadDictionaryFailure});
        }
    }
    // Rewinding puts the tweened parts back to their starting state, so the next opening does not
    // begin with the frame where the closing animation left it.
    engine::Tween::RewindAll(*GetGameObject());
    // The form owns the items it made. A reference whose object is already gone tests false and is
    // skipped.
    for (const engine::Ref<engine::GameObject>& item : m_LangItems)
        if (item) engine::Destroy(item.Get());
    m_LangItems.clear();
}

void SettingForm::AnimateClose() {
    // Further taps during the closing animation are ignored; they would otherwise restart it.
    // OnOpen clears the flag.
    if (m_Closing) return;
    m_Closing = true;
    engine::GameObject& root = *GetGameObject();
    engine::Tween* frameOut = engine::Tween::GetInChildren(root, FrameOut);
    engine::Tween::RestartInChildren(root, ShadowOut);
    // The tween may complete after the form was destroyed or closed by other means. The reference
    // then yields null or Available() is false, and Close is not called a second time.
    const engine::Ref<SettingForm> self = this;
    const auto close = [self] {
        if (SettingForm* form = self.Get(); form != nullptr && form->Available()) {
            framework::Log::Debug("Setting form closed");
            form->Close();
        }
    };
    // Without the frame tween there is no completion to wait for, so the form closes immediately.
    if (frameOut == nullptr) {
        close();
        return;
    }
    frameOut->SetOnComplete(close);
    frameOut->Restart();
}

// ---- sound and music ----

void SettingForm::UpdateSoundSwitch(bool isOn) {
    SetShown(ImgSoundOn.Get(), isOn);
    SetShown(ImgSoundOff.Get(), !isOn);
}

void SettingForm::UpdateMusicSwitch(bool isOn) {
    SetShown(ImgMusicOn.Get(), isOn);
    SetShown(ImgMusicOff.Get(), !isOn);
}

void SettingForm::ToggleSound() {
    framework::SoundComponent& sound = *GameEntry::Sound();
    // The state is read before the change, so the old muted value is also the new "on" value: with
    // muted false, the group is muted and UpdateSoundSwitch(false) shows the off picture.
    const bool muted = SoundExtension::IsMuted(sound, SoundGroup);
    SoundExtension::Mute(sound, SoundGroup, !muted);
    UpdateSoundSwitch(muted);
}

void SettingForm::ToggleMusic() {
    framework::SoundComponent& sound = *GameEntry::Sound();
    const bool muted = SoundExtension::IsMuted(sound, MusicGroup);
    SoundExtension::Mute(sound, MusicGroup, !muted);
    UpdateMusicSwitch(muted);
}

// ---- the language list ----

void SettingForm::ShowLanguageList() {
    engine::ScrollRect* list = LanguageList.Get();
    engine::GameObject& object = *list->GetGameObject();
    object.SetActive(true);
    // The list was hidden at the end of its closing tween, so its tweens are rewound before the
    // opening one starts.
    engine::Tween::RewindAll(object);
    if (!m_ItemsRequested) LoadLanguageItems();
    engine::Tween::RestartInChildren(object, PanelIn);
}

void SettingForm::LoadLanguageItems() {
    // Set before the loads are started, so showing the list again while templates are still on
    // their way does not request them a second time. OnOpen resets it.
    m_ItemsRequested = true;
    const engine::Ref<SettingForm> self = this;
    const int opening = m_Opening;
    const std::string path = AssetUtility::GetUIItemAssets(ItemTemplate);
    // One load is requested per language, all for the same template, and each success callback
    // makes one item. The callbacks own a copy of the path, while key is a view into the static
    // LanguageKeys array and outlives them.
    for (std::string_view key : LanguageKeys) {
        ItemResourceHelper::SharedInstance().LoadPrefab(
            path,
            [self, opening, key, path](std::shared_ptr<const engine::Prefab> prefab) {
                SettingForm* form = self.Get();
                // The result is used only if the form still exists, is open and is in the same
                // opening that made the request.
                if (form == nullptr || form->m_Opening != opening || !form->Available() || prefab == nullptr) return;
                engine::RectTransform* content = form->LanguageList->Content();
                engine::Result<engine::GameObject*> made =
                    engine::Instantiate(*prefab, content ? content->GetTransform() : nullptr);
                if (!made.Ok()) {
                    framework::Log::Error("Language item '{0}' can not be made: {1}", path, made.Error());
                    return;
                }
                engine::GameObject* item = made.Value();
                form->m_Helper.LocalizedTexts(item->GetComponentsInChildren<engine::Text>(true));
                if (auto* lang = item->GetComponent<LangItem>())
                    lang->SetData(std::string(key));
                else
                    framework::Log::Error("Language item '{0}' carries no {1}.", path, LangItem::TypeName);
                // An item without a LangItem is stored too, after the error is logged, so that
                // OnClose destroys it with the others.
                form->m_LangItems.emplace_back(item);
            },
            [path](const std::string& errorMessage) {
                framework::Log::Error("Language item '{0}' can not be loaded: {1}", path, errorMessage);
            });
    }
}

void SettingForm::RefreshItems() {
    // Items and keys are paired by position: index 2, for example, is given "ChineseTraditional".
    // The list may still be partly filled while templates load, so the loop stops at the shorter
    // of the two.
    for (std::size_t i = 0; i < m_LangItems.size() && i < LanguageKeys.size(); ++i)
        if (LangItem* item = m_LangItems[i] ? m_LangItems[i]->GetComponent<LangItem>() : nullptr)
            item->SetData(std::string(LanguageKeys[i]));
}

void SettingForm::OnItemEvent(void* /*sender*/, const framework::GameEventArgs& /*e*/) {
    if (m_Reloading) {
        framework::Log::Warning("A language was chosen while the strings reload; it is taken back.");
        // The choice has already changed the service's language. Setting the pending one again
        // keeps it in line with the strings being loaded, and RefreshItems then moves the check
        // mark back.
        Localization().SetLanguage(m_PendingLanguage);
        RefreshItems();
        return;
    }
    // The check mark moves at once, without waiting for the strings. If the reload fails,
    // UndoReload refreshes the items again with the old language.
    RefreshItems();
    ChangeLanguage();
    engine::ScrollRect* list = LanguageList.Get();
    if (list == nullptr || !list->GetGameObject()->ActiveSelf()) return;
    engine::GameObject& object = *list->GetGameObject();
    engine::Tween* panelOut = engine::Tween::GetInChildren(object, PanelOut);
    if (panelOut == nullptr) {
        object.SetActive(false);
        return;
    }
    // The completion holds a reference rather than a pointer, since the list can be destroyed
    // before the tween ends.
    const engine::Ref<engine::GameObject> listObject = &object;
    panelOut->SetOnComplete([listObject] {
        if (engine::GameObject* shown = listObject.Get()) shown->SetActive(false);
    });
    panelOut->Restart();
}

// ---- the reload ----

void SettingForm::ChangeLanguage() {
    // From here until EndReload, another choice is taken back, OnOpen keeps m_ShownLanguage and
    // OnClose leaves the dictionary handlers subscribed.
    m_Reloading = true;
    // The chosen language must already be set on the service when this is called; it is read here,
    // not passed in.
    m_PendingLanguage = Localization().Language();
    m_RemovedStrings.clear();
    const engine::Ref<SettingForm> self = this;
    // The reload has two stages: this asset supplies the keys to remove, then OnKeysLoaded starts
    // the actual dictionary load, which ends in one of the two dictionary events. A failure at
    // either stage goes through UndoReload.
    GameEntry::Resource()->LoadAsset(
        std::string(KeysDictionary), framework::AssetKind::Text, Constant::AssetPriority::DictionaryAsset,
        {[self](const std::string&, const std::any& asset, float, const std::any&) {
             if (SettingForm* form = self.Get()) form->OnKeysLoaded(std::any_cast<const std::string&>(asset));
         },
         [self](const std::string& assetName, framework::LoadResourceStatus, const std::string& errorText,
                const std::any&) {
             if (SettingForm* form = self.Get())
                 form->UndoReload("the dictionary '" + assetName + "' can not be read: " + errorText);
         }});
}

void SettingForm::OnKeysLoaded(const std::string& text) {
    pugi::xml_document document;
    const pugi::xml_parse_result parsed = document.load_buffer(text.data(), text.size());
    if (!parsed) {
        UndoReload(std::string("the dictionary '") + std::string(KeysDictionary) +
                   "' is not XML: " + parsed.description());
        return;
    }
    framework::LocalizationComponent& localization = Localization();
    for (const pugi::xml_node& dictionary : document.child("Dictionaries").children("Dictionary"))
        for (const pugi::xml_node& string : dictionary.children("String")) {
            const std::string key = string.attribute("Key").as_string();
            // Only keys the service currently has are removed, and each value is saved first for
            // UndoReload. A key listed twice is saved once, because the second lookup finds
            // nothing.
            if (std::optional<std::string> value = localization.GetRawString(key)) {
                m_RemovedStrings.emplace_back(key, std::move(*value));
                localization.RemoveRawString(key);
            }
        }
    // The form's pointer travels as user data and comes back in the events, where IsOwnRequest
    // compares it. It has to be stored as exactly SettingForm*, or the any_cast there yields null.
    LocalizationExtension::LoadDictionary(localization, std::string(DictionaryName), std::any(this));
}

void SettingForm::UndoReload(const std::string& cause) {
    framework::Log::Error("Language '{0}' can not be loaded: {1}. '{2}' stays.",
                          framework::LanguageName(m_PendingLanguage), cause, framework::LanguageName(m_ShownLanguage));
    framework::LocalizationComponent& localization = Localization();
    // Each key is removed before it is added, in case the failed load had already put a new value
    // under it. When the failure came before OnKeysLoaded removed anything, the list is empty and
    // only the language is reset.
    for (const auto& [key, value] : m_RemovedStrings) {
        localization.RemoveRawString(key);
        localization.AddRawString(key, value);
    }
    m_RemovedStrings.clear();
    // The language has to be back before RefreshItems runs, since the check marks follow the
    // current language.
    localization.SetLanguage(m_ShownLanguage);
    EndReload();
    RefreshItems();
}

bool SettingForm::IsOwnRequest(const std::any& userData) const {
    // The pointer form of any_cast returns null for user data of another type instead of throwing,
    // so events from other requesters are simply not matched.
    const auto* requester = std::any_cast<SettingForm*>(&userData);
    return requester != nullptr && *requester == this;
}

void SettingForm::OnLoadDictionaryFailure(void* /*sender*/, const framework::GameEventArgs& e) {
    const auto& failure = static_cast<const framework::LoadDictionaryFailureEventArgs&>(e);
    if (!IsOwnRequest(failure.UserData())) return;
    UndoReload(failure.ErrorMessage());
}

void SettingForm::OnLoadDictionarySuccess(void* /*sender*/, const framework::GameEventArgs& e) {
    const auto& success = static_cast<const framework::LoadDictionarySuccessEventArgs&>(e);
    if (!IsOwnRequest(success.UserData())) return;
    // The new strings are in place, so the saved ones are dropped. From here on m_ShownLanguage is
    // the language a later failed reload returns to.
    m_RemovedStrings.clear();
    m_ShownLanguage = Localization().Language();
    EndReload();
    framework::SettingComponent& setting = *GameEntry::Setting();
    setting.SetString(std::string(Constant::Setting::Language), std::string(framework::LanguageName(m_ShownLanguage)));
    setting.Save();
    Relabel();
    auto* changed = framework::ReferencePool::Acquire<CommonEvent>();
    // The event object comes from a pool and may have been used before, so both fields are set,
    // including the one that carries nothing here.
    changed->EventType = CommonEventType::ChangeLanguage;
    changed->ExtraData.reset();
    GameEntry::Event()->Fire(this, changed);
    framework::Log::Info("Load dictionary '{0}' OK.", success.DictionaryName());
}

void SettingForm::EndReload() {
    m_Reloading = false;
    // An open form keeps its handlers until OnClose. A form closed during the reload had them left
    // in place by OnClose, so they are removed here.
    if (Available()) return;
    // Closed meanwhile: the form stops listening now.
    if (framework::EventPool* events = GameEntry::Event()) {
        events->Unsubscribe(framework::LoadDictionarySuccessEventArgs::EventId(),
                            {this, &SettingForm::OnLoadDictionarySuccess});
        events->Unsubscribe(framework::LoadDictionaryFailureEventArgs::EventId(),
                            {this, &SettingForm::OnLoadDictionaryFailure});
    }
}

void SettingForm::Relabel() {
    // Must run after the new strings are loaded, as the language's name is itself looked up in
    // them.
    if (engine::Transform* label = LanguageButton ? LanguageButton->GetTransform()->Find(ButtonLabel) : nullptr)
        if (auto* text = label->GetGameObject()->GetComponent<engine::Text>())
            text->SetText(LanguageText(m_ShownLanguage));
    // The switches may lie inside their buttons: the buttons' labels first, then the switches' own.
    Label(SoundButton.Get(), "Setting_Sound");
    Label(MusicButton.Get(), "Setting_Music");
    Label(ImgSoundOn.Get(), "Button_On");
    Label(ImgMusicOn.Get(), "Button_On");
    Label(ImgSoundOff.Get(), "Button_Off");
    Label(ImgMusicOff.Get(), "Button_Off");
    Label(TitleText.Get(), "Title_Setting");
    Label(ChangeText.Get(), "Button_Change");
}

// ---- template references ----

void SettingForm::ReadFields(const nlohmann::json& fields, engine::PrefabReader& reader) {
    // A new template reference has to be added both here and to the require calls below: a field
    // missing from this list is rejected as unknown.
    static constexpr std::string_view kFields[] = {"CloseButton",  "SoundButton", "MusicButton", "ImgSoundOn",
                                                   "ImgSoundOff",  "ImgMusicOn",  "ImgMusicOff", "LanguageButton",
                                                   "LanguageList", "TitleText",   "ChangeText"};
    engine::RejectUnknownFields(fields, {kFields});
    // Fails when the field is absent or its reference is empty. OnOpen relies on this when it uses
    // the buttons without testing them.
    auto require = [&](std::string_view key, auto& member) {
        if (!reader.ReadRef(fields, key, member) || !member)
            engine::PrefabReader::Fail(key, "the settings dialog needs this reference");
    };
    require("CloseButton", CloseButton);
    require("SoundButton", SoundButton);
    require("MusicButton", MusicButton);
    require("ImgSoundOn", ImgSoundOn);
    require("ImgSoundOff", ImgSoundOff);
    require("ImgMusicOn", ImgMusicOn);
    require("ImgMusicOff", ImgMusicOff);
    require("LanguageButton", LanguageButton);
    require("LanguageList", LanguageList);
    require("TitleText", TitleText);
    require("ChangeText", ChangeText);
}

}  // namespace Quillory
