// The next level of a diamond ladder in the shop: both levels' pictures and lines, the price, the top.
#include "game/ui/shop_level_up_item.h"

#include <memory>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/game_object.h"
#include "engine/prefab.h"
#include "engine/ui_button.h"
#include "engine/ui_field_reader.h"
#include "engine/ui_image.h"
#include "engine/ui_text.h"
#include "framework/log.h"
#include "game/core/item_resource_helper.h"
#include "game/core/localization/localize_format_helper.h"

namespace Quillory {

// Presents a step from one level to the next, or the top level alone. ReadFields resolves the
// pictures and texts that OnShow then uses untested, and OnInit finds the button, which may be
// absent. OnShow sets visibility and texts at once, but the pictures follow through LoadIcon,
// whose callback may run after OnShow has returned.
void ShopLevelUpItem::ReadFields(const nlohmann::json& fields, engine::PrefabReader& reader) {
    static constexpr std::string_view kFields[] = {"ImgLower", "TxtLower", "ImgHigher", "TxtHigher",
                                                   "ImgArrow", "ImgMax",   "TxtPrice"};
    engine::RejectUnknownFields(fields, {kFields});
    auto require = [&](std::string_view key, auto& member) {
        if (!reader.ReadRef(fields, key, member) || !member)
            engine::PrefabReader::Fail(key, "the level item needs this reference");
    };
    require("ImgLower", ImgLower);
    require("TxtLower", TxtLower);
    require("ImgHigher", ImgHigher);
    require("TxtHigher", TxtHigher);
    require("ImgArrow", ImgArrow);
    require("ImgMax", ImgMax);
    require("TxtPrice", TxtPrice);
}

void ShopLevelUpItem::OnInit(std::function<void()> clickEvent) {
    m_MainButton = GetComponent<engine::Button>();
    if (m_MainButton && clickEvent) m_MainButton->onClick.AddListener(std::move(clickEvent));
}

// For a step from level 3 to 4, lowerId is 3 and higherId is 4. With max set, the caller passes
// the current level as the higher one; lowerIcon, lowerId and price are then ignored.
void ShopLevelUpItem::OnShow(const std::string& lowerIcon, int lowerId, const std::string& higherIcon, int higherId,
                             int price, bool max) {
    ImgLower->GetGameObject()->SetActive(!max);
    ImgArrow->GetGameObject()->SetActive(!max);
    ImgMax->GetGameObject()->SetActive(max);
    if (m_MainButton) m_MainButton->SetInteractable(!max);
    const std::string format = LocalizeFormatHelper::GetLocalizedString("Level_LV");
    TxtHigher->SetText(LocalizeFormatHelper::FormatValue(format, higherId));
    if (!max) {
        TxtLower->SetText(LocalizeFormatHelper::FormatValue(format, lowerId));
        LoadIcon(lowerIcon, ImgLower.Get());
        TxtPrice->SetText(std::to_string(price));
    }
    LoadIcon(higherIcon, ImgHigher.Get());
}

void ShopLevelUpItem::LoadIcon(const std::string& spriteName, engine::Image* target) {
    // The callback can outlive both this call and the image. It therefore holds a Ref, which it
    // tests on arrival, and its own copy of the name, since the caller's string may be gone by
    // then.
    const engine::Ref<engine::Image> image = target;
    ItemResourceHelper::SharedInstance().LoadSpriteFromUI(
        spriteName, [image, spriteName](std::shared_ptr<const engine::Sprite> sprite) {
            if (sprite == nullptr) {
                framework::Log::Warning("Shop level item: the atlas UI has no sprite '{0}'.", spriteName);
                // The image keeps the picture it had.
                return;
            }
            if (engine::Image* shown = image.Get()) shown->SetSprite(std::move(sprite));
        });
}

}  // namespace Quillory
