// ShopLevelUpItem: the next level of a ladder bought with diamonds (the super burgers or the VIP customers):
// the current level's picture and "Lv." line, an arrow, the next level's picture and line, and the price.
// At the top of the ladder it shows only the current level (as the higher one) with ImgMax, the lower
// picture and the arrow hidden and the button disabled. The pictures come from the atlas "UI" when they
// arrive. The shop performs the purchase.
//
// Template fields (references, all required): "ImgLower", "ImgHigher", "ImgArrow", "ImgMax" (images),
// "TxtLower", "TxtHigher", "TxtPrice" (texts). The item's own object carries its button.
#pragma once

#include <functional>
#include <string>

#include "engine/component.h"
#include "engine/ref.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace Quillory {

class ShopLevelUpItem : public engine::Component {
public:
    static constexpr const char* TypeName = "Quillory.ShopLevelUpItem";

    // Takes the button on the item's object and adds the click action to it.
    void OnInit(std::function<void()> clickEvent);
    void OnShow(const std::string& lowerIcon, int lowerId, const std::string& higherIcon, int higherId, int price,
                bool max);

    void ReadFields(const nlohmann::json& fields, engine::PrefabReader& reader) override;

private:
    // Requests the sprite from the atlas "UI" and puts it on the image when it arrives.
    static void LoadIcon(const std::string& spriteName, engine::Image* target);

    engine::Ref<engine::Image> ImgLower;
    engine::Ref<engine::Text> TxtLower;
    engine::Ref<engine::Image> ImgHigher;
    engine::Ref<engine::Text> TxtHigher;
    engine::Ref<engine::Image> ImgArrow;
    engine::Ref<engine::Image> ImgMax;
    engine::Ref<engine::Text> TxtPrice;

    engine::Ref<engine::Button> m_MainButton;
};

}  // namespace Quillory
