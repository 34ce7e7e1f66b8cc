// ShopCoinItem: a coin pack of the shop: its coins and its price in diamonds, kept for the purchase that the
// shop performs.
//
// Template fields (references, all required): "TxtCoin", "TxtPrice" (texts). The item's own object carries
// its button.
#pragma once

#include <functional>

#include "engine/component.h"
#include "engine/ref.h"
#include "game/core/big_integer.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace Quillory {

class ShopCoinItem : public engine::Component {
public:
    static constexpr const char* TypeName = "Quillory.ShopCoinItem";

    // Takes the button on the item's object and adds the click action to it.
    void OnInit(std::function<void()> clickEvent);
    void OnShow(const BigInteger& coin, int price);

    const BigInteger& Coin() const { return m_Coin; }
    // Diamonds.
    int Price() const { return m_Price; }

    void ReadFields(const nlohmann::json& fields, engine::PrefabReader& reader) override;

private:
    engine::Ref<engine::Text> TxtCoin;
    engine::Ref<engine::Text> TxtPrice;

    engine::Ref<engine::Button> m_MainButton;
    BigInteger m_Coin;
    int m_Price = 0;
};

}  // namespace Quillory
