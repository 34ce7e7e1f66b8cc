// A coin pack of the shop: its coins and price.
#include "game/ui/shop_coin_item.h"

#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/prefab.h"
#include "engine/ui_button.h"
#include "engine/ui_field_reader.h"
#include "engine/ui_text.h"

namespace Quillory {

// Both labels are resolved while the prefab is read, and OnShow relies on that by using them
// without a null test. The button is looked up later, in OnInit, and may be absent. Each OnShow
// replaces the stored offer and both texts together, so Coin() and Price() match the labels.
void ShopCoinItem::ReadFields(const nlohmann::json& fields, engine::PrefabReader& reader) {
    static constexpr std::string_view kFields[] = {"TxtCoin", "TxtPrice"};
    engine::RejectUnknownFields(fields, {kFields});
    auto require = [&](std::string_view key, auto& member) {
        if (!reader.ReadRef(fields, key, member) || !member)
            engine::PrefabReader::Fail(key, "the coin item needs this reference");
    };
    require("TxtCoin", TxtCoin);
    require("TxtPrice", TxtPrice);
}

void ShopCoinItem::OnInit(std::function<void()> clickEvent) {
    m_MainButton = GetComponent<engine::Button>();
    // An empty action is not registered, since calling an empty std::function throws.
    if (m_MainButton && clickEvent) m_MainButton->onClick.AddListener(std::move(clickEvent));
}

void ShopCoinItem::OnShow(const BigInteger& coin, int price) {
    m_Coin = coin;
    m_Price = price;
    TxtCoin->SetText(coin.CustomString());
    TxtPrice->SetText(std::to_string(price));
}

}  // namespace Quillory
