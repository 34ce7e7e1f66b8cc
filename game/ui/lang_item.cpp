// A language item of the settings dialog: its name, its check mark and the choice of its language.
#include "game/ui/lang_item.h"

#include <optional>

#include <nlohmann/json.hpp>

#include "engine/game_object.h"
#include "engine/prefab.h"
#include "engine/ui_button.h"
#include "engine/ui_field_reader.h"
#include "engine/ui_image.h"
#include "engine/ui_text.h"
#include "framework/event_pool.h"
#include "framework/localization_component.h"
#include "framework/log.h"
#include "framework/reference_pool.h"
#include "game/core/game_entry.h"
#include "game/core/localization/localize_format_helper.h"

namespace Quillory {

// Awake binds the button's click to OnMark, SetData ties the item to one language, and OnMark
// applies that language and then announces it. The check mark's active state is the item's only
// record of being chosen, so Checked reads it back and no separate flag can disagree with it.
// Until SetData has accepted a key, mKey is English and a tap would choose that.
void LangItem::Awake() {
    if (auto* button = GetComponent<engine::Button>()) {
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener(this, &LangItem::OnMark);
    }
}

void LangItem::SetData(const std::string& key) {
    const std::optional<framework::Language> language = framework::ParseLanguage(key);
    if (!language) {
        framework::Log::Warning("Language item: '{0}' is not a language name.", key);
        return;
    }
    // Stored before the check mark is set, because the comparison below reads it. For the key
    // "English" while another language is current, the mark is hidden.
    mKey = *language;
    const framework::LocalizationComponent* localization = GameEntry::Localization();
    if (ImgCheck) ImgCheck->GetGameObject()->SetActive(localization != nullptr && localization->Language() == mKey);
    if (LangText) LangText->SetText(LocalizeFormatHelper::GetLocalizedString(key));
}

bool LangItem::Checked() const { return ImgCheck && ImgCheck->GetGameObject()->ActiveSelf(); }

void LangItem::OnMark() {
    if (Checked()) return;
    if (ImgCheck) ImgCheck->GetGameObject()->SetActive(true);
    // The language is set before the event is fired, so a handler of LangItemEvent already reads
    // the new one.
    if (framework::LocalizationComponent* localization = GameEntry::Localization()) localization->SetLanguage(mKey);
    if (framework::EventPool* events = GameEntry::Event())
        events->Fire(this, framework::ReferencePool::Acquire<LangItemEvent>());
}

void LangItem::ReadFields(const nlohmann::json& fields, engine::PrefabReader& reader) {
    static constexpr std::string_view kFields[] = {"LangText", "ImgCheck"};
    engine::RejectUnknownFields(fields, {kFields});
    if (!reader.ReadRef(fields, "LangText", LangText) || !LangText)
        engine::PrefabReader::Fail("LangText", "the language item needs its label");
    if (!reader.ReadRef(fields, "ImgCheck", ImgCheck) || !ImgCheck)
        engine::PrefabReader::Fail("ImgCheck", "the language item needs its check mark");
}

}  // namespace Quillory
