// ShopEarningItem: one earning boost of the shop (a DREarning row) for diamonds: its price, minutes and
// factor. While a bought boost runs every boost item is disabled under its mask, and the one that runs shows
// TxtOperating, whose tween restarts from the beginning on each show. The shop performs the purchase.
//
// Template fields (references, all required): "TxtCost", "TxtEarningTime", "TxtFactor", "TxtOperating"
// (texts; TxtOperating carries a tween), "ImgDisableMask" (image; the first text below it, inactive ones
// included, repeats the price). The item's own object carries its button.
#pragma once

#include <functional>

#include "engine/component.h"
#include "engine/ref.h"

namespace engine {
class Button;
class Image;
class Text;
class Tween;
}  // namespace engine

namespace Quillory {

class DREarning;

class ShopEarningItem : public engine::Component {
public:
    static constexpr const char* TypeName = "Quillory.ShopEarningItem";
    // The id OnShow takes when no bought boost runs.
    static constexpr int NoneRunning = -1;

    // Takes the button on the item's object and adds the click action to it.
    void OnInit(std::function<void()> clickedEvent);
    // Shows the row; earningId is the id of the bought boost that runs, or NoneRunning.
    void OnShow(const DREarning& earningInfo, int earningId);

    // The row shown; null before the first show.
    const DREarning* EarningInfo() const { return m_EarningInfo; }

    void ReadFields(const nlohmann::json& fields, engine::PrefabReader& reader) override;

private:
    engine::Ref<engine::Text> TxtCost;
    engine::Ref<engine::Text> TxtEarningTime;
    engine::Ref<engine::Text> TxtFactor;
    engine::Ref<engine::Text> TxtOperating;
    engine::Ref<engine::Image> ImgDisableMask;

    engine::Ref<engine::Button> m_MainButton;
    engine::Ref<engine::Text> m_TxtDisabled;
    engine::Ref<engine::Tween> m_AnimationOperateTextIn;
    const DREarning* m_EarningInfo = nullptr;
};

}  // namespace Quillory
