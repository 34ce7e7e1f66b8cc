// LangItem: one language of the settings dialog's list (the template "Item_Language" in UI/UIItems): the
// language's name in that language and a check mark on the current one. A tap on an unchecked item checks
// it, sets the localization service's language and fires LangItemEvent (queued), on which the dialog
// reloads the strings; a tap on the checked item does nothing.
//
// Template fields (references, required): "LangText" (text), "ImgCheck" (image). The item's own object
// carries the button it listens to.
#pragma once

#include <string>

#include "engine/component.h"
#include "engine/ref.h"
#include "framework/game_event_args.h"
#include "framework/language.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace Quillory {

// A language item was chosen. No fields.
class LangItemEvent : public framework::GameEventArgsOf<LangItemEvent> {};

class LangItem : public engine::Component {
public:
    static constexpr const char* TypeName = "Quillory.LangItem";

    // The item for the language of that name ("English", "ChineseSimplified", ...): the check mark shown
    // exactly when it is the current language, the label its localized name. An unknown name is logged and
    // leaves the item as it was.
    void SetData(const std::string& key);
    // Bound to the item's button.
    void OnMark();

    framework::Language Language() const { return mKey; }
    bool Checked() const;

    void ReadFields(const nlohmann::json& fields, engine::PrefabReader& reader) override;

protected:
    void Awake() override;

private:
    engine::Ref<engine::Text> LangText;
    engine::Ref<engine::Image> ImgCheck;
    framework::Language mKey = framework::Language::English;
};

}  // namespace Quillory
