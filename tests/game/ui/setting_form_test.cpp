// The settings dialog on the real services, from its shipped templates with the shipped dictionaries: the
// sound and music switches and their saved mute flags, the language list made once, a language change that
// reloads the strings, saves the choice and relabels the open dialog, and a reload that fails.
#include "game/ui/setting_form.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/game_object.h"
#include "engine/transform.h"
#include "engine/ui_button.h"
#include "engine/ui_text.h"
#include "framework/event_pool.h"
#include "framework/setting_component.h"
#include "game/core/common_event.h"
#include "game/core/localization/localization_extension.h"
#include "game/core/localization/localize_format_helper.h"
#include "game/core/localization/xml_localization_helper.h"
#include "game/ui/lang_item.h"
#include "tests/game/ui/form_fixture.h"
#include "tests/support/source_assets.h"

namespace Quillory::testing {
namespace {

using framework::Language;

constexpr int kSettingDialog = 8;  // "SettingForm"

// The constructor loads the English dictionary before a dialog opens; each test then taps buttons,
// steps frames for the loads and tweens, and reads labels, active objects, settings and events.
// The events are collected in Fired by OnCommon, which stays subscribed until the destructor.
class SettingFormTest : public FormTest {
protected:
    SettingFormTest() {
        AddSourceAsset("Game/UI/UIForms/SettingForm.prefab");
        AddSourceAsset("Game/UI/UIItems/Item_Language.prefab");
        // Only these three languages have a dictionary here; the list offers more, which gives the
        // failed reload its case.
        for (const char* language : {"English", "ChineseSimplified", "French"})
            AddSourceAsset(std::string("Game/Localization/") + language + "/Dictionaries/Default.xml");
        m_Fields = testsupport::TemplateFields("Game/UI/UIForms/SettingForm.prefab", SettingForm::TypeName);

        // The helper and the language come before the load: the one parses the dictionary, the
        // other decides which language's folder it is read from.
        Services.Localization.SetLocalizationHelper(&m_Helper);
        Services.Localization.SetLanguage(Language::English);
        LocalizationExtension::LoadDictionary(Services.Localization, "Default", {});
        // The load ends in later frames; without these steps a dialog could open before its
        // strings are there.
        Step(2);
        Services.Event.Subscribe(CommonEvent::EventId(), {this, &SettingFormTest::OnCommon});
    }
    // The services belong to the base fixture and outlive this class, so the handler and the
    // pointer to m_Helper are taken back before what they refer to is destroyed.
    ~SettingFormTest() override {
        Services.Event.Unsubscribe(CommonEvent::EventId(), {this, &SettingFormTest::OnCommon});
        Services.Localization.SetLocalizationHelper(nullptr);
    }

    SettingForm* OpenDialog() {
        auto* form = Open<SettingForm>(kSettingDialog);
        Step(2);
        return form;
    }
    engine::GameObject* Field(const UGuiForm* form, const std::string& name) const {
        engine::Transform* found = form->GetTransform()->Find(m_Fields[name]["ref"].get<std::string>());
        if (found == nullptr) ADD_FAILURE() << "no field " << name;
        return found ? found->GetGameObject() : nullptr;
    }
    // False also when a parent is hidden, so it tells what is on screen rather than the object's
    // own flag.
    bool Shown(const UGuiForm* form, const std::string& name) const { return Field(form, name)->ActiveInHierarchy(); }
    // The first label on the field's object or below it.
    std::string Label(const UGuiForm* form, const std::string& name) const {
        // The argument true includes inactive objects, so the label of the hidden half of an
        // on/off pair can be read too.
        return Field(form, name)->GetComponentInChildren<engine::Text>(true)->GetText();
    }
    void Tap(const UGuiForm* form, const std::string& name) {
        Field(form, name)->GetComponent<engine::Button>()->OnPointerClick();
        Step();
    }
    // Chooses the item of that position in the list, as a tap does, and runs the reload.
    void Choose(const SettingForm* form, std::size_t item) {
        form->LangItems().at(item)->GetComponent<engine::Button>()->OnPointerClick();
        // Fifteen frames cover the reload and the closing tween of the list.
        Step(15);
    }
    // Returns every checked item, so comparing with a one-element vector also proves that no other
    // item stayed checked.
    std::vector<Language> CheckedItems(const SettingForm* form) const {
        std::vector<Language> checked;
        for (const auto& object : form->LangItems())
            if (const auto* item = object->GetComponent<LangItem>(); item->Checked())
                checked.push_back(item->Language());
        return checked;
    }
    int LanguageChanges() const {
        int count = 0;
        for (CommonEventType type : Fired) count += type == CommonEventType::ChangeLanguage ? 1 : 0;
        return count;
    }

    std::vector<CommonEventType> Fired;

private:
    void OnCommon(void*, const framework::GameEventArgs& e) {
        // The cast holds because the handler is subscribed to CommonEvent's id only.
        Fired.push_back(static_cast<const CommonEvent&>(e).EventType);
    }

    XmlLocalizationHelper m_Helper;
    nlohmann::json m_Fields;
};

TEST_F(SettingFormTest, SoundAndMusicSwitchTheirGroupsAndSaveTheMuteFlags) {
    SettingForm* form = OpenDialog();
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(Shown(form, "ImgSoundOn"));
    EXPECT_FALSE(Shown(form, "ImgSoundOff"));
    Tap(form, "SoundButton");
    EXPECT_TRUE(Services.Sound.GetSoundGroup("Sound")->Mute());
    EXPECT_TRUE(Services.Setting.GetBool("Setting.SoundMuted"));
    EXPECT_FALSE(Shown(form, "ImgSoundOn"));
    EXPECT_TRUE(Shown(form, "ImgSoundOff"));
    Tap(form, "SoundButton");
    EXPECT_FALSE(Services.Sound.GetSoundGroup("Sound")->Mute());
    // With true as the default, a missing setting would read as muted; false therefore proves that
    // the flag was saved.
    EXPECT_FALSE(Services.Setting.GetBool("Setting.SoundMuted", true));
    EXPECT_TRUE(Shown(form, "ImgSoundOn"));

    Tap(form, "MusicButton");
    EXPECT_TRUE(Services.Setting.GetBool("Setting.MusicMuted"));
    EXPECT_FALSE(Services.Sound.GetSoundGroup("Sound")->Mute());
    form->Close();
    Step();
    // The next opening shows the saved state.
    form = OpenDialog();
    EXPECT_TRUE(Shown(form, "ImgMusicOff"));
    EXPECT_TRUE(Shown(form, "ImgSoundOn"));
    // One request for each of the three switch taps, the muting ones included.
    EXPECT_EQ(SoundRequests(5), 3);
}

TEST_F(SettingFormTest, TheLanguageListIsMadeOnceInItsOrderWithTheCurrentLanguageChecked) {
    SettingForm* form = OpenDialog();
    EXPECT_FALSE(Shown(form, "LanguageList"));
    EXPECT_EQ(Label(form, "LanguageButton"), "English");
    // A second tap before the items have arrived makes no second list.
    Tap(form, "LanguageButton");
    Tap(form, "LanguageButton");
    Step(3);
    // The items are there by now; a tap at this point must not make them again either.
    Tap(form, "LanguageButton");
    Step(3);
    EXPECT_TRUE(Shown(form, "LanguageList"));
    ASSERT_EQ(form->LangItems().size(), 7u);
    std::vector<std::string> names;
    for (const auto& item : form->LangItems()) names.push_back(item->GetComponentInChildren<engine::Text>()->GetText());
    // The order matters to the tests that choose by position: 1 is Simplified Chinese, 3 French, 4
    // German.
    EXPECT_EQ(names, (std::vector<std::string>{"English", "简体中文", "繁體中文", "Français", "Deutsch", "日本語",
                                               "Português (Brasil)"}));
    EXPECT_EQ(CheckedItems(form), std::vector<Language>{Language::English});
    // Choosing the language already checked does nothing.
    Choose(form, 0);
    EXPECT_EQ(LanguageChanges(), 0);
    EXPECT_TRUE(Shown(form, "LanguageList"));
    form->Close();
    Step();
    // The items go with the close; LangItems() must not keep entries of a closed dialog.
    EXPECT_TRUE(form->LangItems().empty());
}

TEST_F(SettingFormTest, ALanguageChangeReloadsTheStringsSavesItAndRelabelsTheOpenDialog) {
    SettingForm* form = OpenDialog();
    EXPECT_EQ(Label(form, "TitleText"), "Settings");
    Tap(form, "LanguageButton");
    Step(3);
    const struct {
        // Position in the list, counted from 0 as in LangItems().
        std::size_t Item;
        Language Chosen;
        const char* Title;
        const char* Sound;
        const char* Music;
        const char* On;
        const char* Change;
        const char* Button;
    } cases[] = {
        {3, Language::French, "Réglages", "Sons", "Musique", "Oui", "Changer", "Français"},
        {1, Language::ChineseSimplified, "设置", "音效", "音乐", "开", "更改", "简体中文"},
    };
    // Both changes run in one open dialog, so the second starts from French and shows that a
    // change works more than once.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Title);
        // Cleared so that LanguageChanges counts this case alone.
        Fired.clear();
        // Tapped directly and not through Choose, whose frames would run the reload before the
        // state in between can be checked.
        form->LangItems().at(c.Item)->GetComponent<engine::Button>()->OnPointerClick();
        // The language is set at once; the setting follows the reload.
        EXPECT_EQ(Services.Localization.Language(), c.Chosen);
        // Not yet saved, so a reload that fails has nothing to undo in the settings.
        EXPECT_NE(Services.Setting.GetString("Setting.Language"), std::string(framework::LanguageName(c.Chosen)));
        Step(15);
        EXPECT_EQ(Services.Setting.GetString("Setting.Language"), std::string(framework::LanguageName(c.Chosen)));
        EXPECT_EQ(LanguageChanges(), 1);
        EXPECT_EQ(Label(form, "TitleText"), c.Title);
        EXPECT_EQ(Label(form, "SoundButton"), c.Sound);
        EXPECT_EQ(Label(form, "MusicButton"), c.Music);
        EXPECT_EQ(Label(form, "ImgSoundOn"), c.On);
        EXPECT_EQ(Label(form, "ImgMusicOn"), c.On);
        EXPECT_EQ(Label(form, "ChangeText"), c.Change);
        EXPECT_EQ(Label(form, "LanguageButton"), c.Button);
        // Read past the dialog, to show that the loaded strings themselves changed and not just
        // its labels.
        EXPECT_EQ(LocalizeFormatHelper::GetLocalizedString("Title_Setting"), c.Title);
        EXPECT_EQ(CheckedItems(form), std::vector<Language>{c.Chosen});
        // The list has closed after its "Panel_Out"; the next tap shows it again.
        EXPECT_FALSE(Shown(form, "LanguageList"));
        // The next case taps an item of the list, so the list is opened again first.
        Tap(form, "LanguageButton");
        Step(3);
    }
    EXPECT_TRUE(Log().Contains("Load dictionary 'Default' OK."));
}

TEST_F(SettingFormTest, AFailedReloadPutsTheStringsAndTheLanguageBack) {
    SettingForm* form = OpenDialog();
    Tap(form, "LanguageButton");
    Step(3);
    Choose(form, 4);  // German: its dictionary is not among the assets
    EXPECT_TRUE(Log().Contains("ERROR Language 'German' can not be loaded"));
    // The language was already switched at the tap, so the failure has to put back both it and the
    // strings; English is what the constructor loaded.
    EXPECT_EQ(Services.Localization.Language(), Language::English);
    EXPECT_EQ(LocalizeFormatHelper::GetLocalizedString("Title_Setting"), "Settings");
    EXPECT_EQ(LocalizeFormatHelper::GetLocalizedString("Scene_Name_Stage2"), "Seaside Grill");
    // No choice had been saved before, and the failed one must not leave an entry behind.
    EXPECT_FALSE(Services.Setting.HasSetting("Setting.Language"));
    EXPECT_EQ(LanguageChanges(), 0);
    EXPECT_EQ(CheckedItems(form), std::vector<Language>{Language::English});
    // The next choice works.
    Tap(form, "LanguageButton");
    Step(3);
    Choose(form, 3);
    // The English strings were back after the failure, so this label can only come from the new
    // reload.
    EXPECT_EQ(Label(form, "TitleText"), "Réglages");
}

}  // namespace
}  // namespace Quillory::testing
