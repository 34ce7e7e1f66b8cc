// One earning boost of the shop: its price, minutes and factor, and its state while a bought boost runs.
#include "game/ui/shop_earning_item.h"

#include <string>
#include <utility>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/game_object.h"
#include "engine/prefab.h"
#include "engine/tween.h"
#include "engine/ui_button.h"
#include "engine/ui_field_reader.h"
#include "engine/ui_image.h"
#include "engine/ui_text.h"
#include "game/core/localization/localize_format_helper.h"
#include "game/data/dr_shop.h"

namespace Quillory {

// Turns one boost row into labels and one of three states: buyable, masked, or masked with the
// running text. ReadFields resolves the labels and the parts found through them, OnInit connects
// the button, and each OnShow rewrites the texts and the state from its arguments. OnInit has to
// come before OnShow, or the button keeps its old state.
void ShopEarningItem::ReadFields(const nlohmann::json& fields, engine::PrefabReader& reader) {
    static constexpr std::string_view kFields[] = {"TxtCost", "TxtEarningTime", "TxtFactor", "TxtOperating",
                                                   "ImgDisableMask"};
    engine::RejectUnknownFields(fields, {kFields});
    auto require = [&](std::string_view key, auto& member) {
        if (!reader.ReadRef(fields, key, member) || !member)
            engine::PrefabReader::Fail(key, "the earning item needs this reference");
    };
    require("TxtCost", TxtCost);
    require("TxtEarningTime", TxtEarningTime);
    require("TxtFactor", TxtFactor);
    require("TxtOperating", TxtOperating);
    require("ImgDisableMask", ImgDisableMask);
    // These two lookups go through references read just above, so they must stay after the require
    // calls. Either may find nothing, so OnShow tests both results.
    m_TxtDisabled = ImgDisableMask->GetComponentInChildren<engine::Text>(true);
    m_AnimationOperateTextIn = TxtOperating->GetComponent<engine::Tween>();
}

void ShopEarningItem::OnInit(std::function<void()> clickedEvent) {
    m_MainButton = GetComponent<engine::Button>();
    if (m_MainButton && clickedEvent) m_MainButton->onClick.AddListener(std::move(clickedEvent));
}

void ShopEarningItem::OnShow(const DREarning& earningInfo, int earningId) {
    // Only the address is kept, so the row must stay alive and in place for as long as
    // EarningInfo() is used.
    m_EarningInfo = &earningInfo;
    const std::string cost = std::to_string(earningInfo.DiamondCost());
    TxtCost->SetText(cost);
    if (m_TxtDisabled) m_TxtDisabled->SetText(cost);
    TxtEarningTime->SetText(fmt::format("{0} min", earningInfo.Time()));
    TxtFactor->SetText(LocalizeFormatHelper::FormatValue(LocalizeFormatHelper::GetLocalizedString("Shop_Income"),
                                                         earningInfo.Multiple()));
    engine::GameObject* operating = TxtOperating->GetGameObject();
    // The same item is shown repeatedly, so this branch undoes all that an earlier show with a
    // running boost set.
    if (earningId == NoneRunning) {
        if (m_MainButton) m_MainButton->SetInteractable(true);
        ImgDisableMask->GetGameObject()->SetActive(false);
        operating->SetActive(false);
        return;
    }
    if (m_MainButton) m_MainButton->SetInteractable(false);
    ImgDisableMask->GetGameObject()->SetActive(true);
    // With boost 2 running, rows 1 and 3 are only masked, while row 2 also shows TxtOperating.
    if (earningId == earningInfo.Id()) {
        operating->SetActive(true);
        if (m_AnimationOperateTextIn) m_AnimationOperateTextIn->Restart();
    } else {
        operating->SetActive(false);
    }
}

}  // namespace Quillory
