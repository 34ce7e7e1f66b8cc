// SettingForm: the settings dialog (form SettingForm): sound and music on and off, and the display
// language.
//
// - Opening: "Shadow_In" plays; the switches show the sound groups "Sound" and "Music" (on = not muted); the
//   language button shows the current language's name. Every button tap plays ButtonTap first.
// - Sound and music: a toggle mutes the group when it was not muted and unmutes it when it was, saved under
//   "Setting.SoundMuted" / "Setting.MusicMuted" (SoundExtension::Mute).
// - Languages: the language button shows the list LanguageList (its tweens rewound, then "Panel_In"); its
//   seven items (LangItem, template "Item_Language") are made the first time in this opening, in the order of
//   LanguageKeys, and destroyed at the close. Choosing one (LangItemEvent) moves the check mark, hides the
//   list after its "Panel_Out" and reloads the strings: every key of the simplified-Chinese dictionary is
//   removed from the localization service and the dictionary "Default" is loaded again in the language now
//   set. When it has loaded, "Setting.Language" is saved, the dialog's labels are relabelled and CommonEvent
//   ChangeLanguage is fired (the main phase relabels the rest of the game and the push texts).
// - A reload that fails (either dictionary) is logged; the removed strings and the language before are put
//   back, the check mark follows, nothing is saved and no ChangeLanguage is fired. A choice made while a
//   reload runs is taken back.
// - Closing: "Frame_Out" (with "Shadow_Out") plays and the form closes when "Frame_Out" completes; on close
//   every tween is rewound.
//
// Template fields (references, required): "CloseButton", "SoundButton", "MusicButton", "LanguageButton"
// (buttons), "ImgSoundOn", "ImgSoundOff", "ImgMusicOn", "ImgMusicOff" (images, each with a label below),
// "LanguageList" (scroll view; its content holds the items), "TitleText", "ChangeText" (texts). The language
// button's label is its child "Text".
#pragma once

#include <any>
#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/ref.h"
#include "framework/game_event_args.h"
#include "framework/language.h"
#include "game/ui/ugui_form.h"

namespace engine {
class Button;
class GameObject;
class Image;
class ScrollRect;
class Text;
}  // namespace engine

namespace Quillory {

class SettingForm : public UGuiForm {
public:
    static constexpr const char* TypeName = "Quillory.SettingForm";
    static constexpr std::string_view ItemTemplate = "Item_Language";
    static constexpr std::string_view DictionaryName = "Default";
    // The dictionary whose keys are removed before a reload, whatever the language chosen.
    static constexpr std::string_view KeysDictionary =
        "Assets/Game/Localization/ChineseSimplified/Dictionaries/Default.xml";
    static constexpr std::array<std::string_view, 7> LanguageKeys = {
        "English", "ChineseSimplified", "ChineseTraditional", "French", "German", "Japanese", "PortugueseBrazil"};
    static constexpr std::string_view ButtonLabel = "Text";

    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;

    // The "on" picture shown exactly when isOn, the "off" picture exactly when not.
    void UpdateSoundSwitch(bool isOn);
    void UpdateMusicSwitch(bool isOn);
    void ToggleSound();
    void ToggleMusic();
    // Handler of LangItemEvent.
    void OnItemEvent(void* sender, const framework::GameEventArgs& e);
    // Starts the reload of the strings in the language now set.
    void ChangeLanguage();
    // Handlers of the framework's dictionary events; those of other requesters are ignored.
    void OnLoadDictionarySuccess(void* sender, const framework::GameEventArgs& e);
    void OnLoadDictionaryFailure(void* sender, const framework::GameEventArgs& e);
    // "Frame_Out", then the form closes.
    void AnimateClose();

    // The language items made in this opening, in the order of LanguageKeys.
    const std::vector<engine::Ref<engine::GameObject>>& LangItems() const { return m_LangItems; }

    void ReadFields(const nlohmann::json& fields, engine::PrefabReader& reader) override;

private:
    void ShowLanguageList();
    void LoadLanguageItems();
    // Every item's check mark for the current language.
    void RefreshItems();
    void OnKeysLoaded(const std::string& text);
    // Puts the removed strings and the language before the reload back.
    void UndoReload(const std::string& cause);
    // The reload is over; a form closed meanwhile stops listening to the dictionary events.
    void EndReload();
    void Relabel();
    bool IsOwnRequest(const std::any& userData) const;

    engine::Ref<engine::Button> CloseButton, SoundButton, MusicButton;
    engine::Ref<engine::Image> ImgSoundOn, ImgSoundOff, ImgMusicOn, ImgMusicOff;
    engine::Ref<engine::Button> LanguageButton;
    engine::Ref<engine::ScrollRect> LanguageList;
    engine::Ref<engine::Text> TitleText, ChangeText;

    std::vector<engine::Ref<engine::GameObject>> m_LangItems;
    bool m_ItemsRequested = false;
    int m_Opening = 0;  // tells a late item template or dictionary which opening asked for it
    bool m_Closing = false;
    // The reload running: the language whose strings are shown, the one being loaded, and the strings taken
    // out for it.
    bool m_Reloading = false;
    framework::Language m_ShownLanguage = framework::Language::English;
    framework::Language m_PendingLanguage = framework::Language::English;
    std::vector<std::pair<std::string, std::string>> m_RemovedStrings;
};

}  // namespace Quillory
