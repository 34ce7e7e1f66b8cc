// FreshGift: the store dialog of the one-time new-player gift (form NewGiftForm). It offers the full gift
// (diamonds and no advertisements, "plenko.vask.freshgift.1") or, once advertisements are off, the
// diamond-only gift ("plenko.vask.freshgift.2"), shows the product's price ("$" and two decimals, from the
// table IAP) and the gift's diamonds (Param rows 25 and 26), and starts the purchase through the host bridge.
//
// - Opening: "Shadow_In" plays; the offer follows the saved no-ad flag, and the plus and no-ad pictures show
//   only for the full gift. The buy button reads the flag again at the press: it asks the host for that
//   product and sends "IAP_try" with its goods name ("newGift" / "newDiamondGift"). Every tap plays
//   ButtonTap first.
// - The host's answer: a failure shows the host's text in the toast and leaves the dialog open; a successful
//   purchase of either gift closes the dialog; any other product is ignored. The dialog grants nothing itself:
//   the main phase records and announces every bought gift (game/phases/procedure_main_gift.cpp), so an
//   answer that comes after the dialog closed still pays the diamonds, once.
// - Closing: "Frame_Out" (with "Shadow_Out") plays and the form closes when "Shadow_Out" completes; on close
//   every tween is rewound and the answer handler removed.
//
// Template fields (references, required): "CloseButton", "BuyButton" (buttons; the buy button's child "Text"
// shows the price), "PlusStaticImage", "NoAdStaticImage" (objects), "NPGiftDiamondText" (text).
#pragma once

#include <any>
#include <string_view>

#include "engine/ref.h"
#include "framework/game_event_args.h"
#include "game/ui/ugui_form.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace Quillory {

class FreshGift : public UGuiForm {
public:
    static constexpr const char* TypeName = "Quillory.FreshGift";
    static constexpr std::string_view PriceLabel = "Text";

    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;

    // The host's answer to a purchase (ProductBoughtArgs).
    void OnBoughtEvent(void* sender, const framework::GameEventArgs& e);
    // "Frame_Out", then the form closes when "Shadow_Out" completes.
    void AnimateClose();

    void ReadFields(const nlohmann::json& fields, engine::PrefabReader& reader) override;

private:
    void ShowOffer();
    void Buy();

    engine::Ref<engine::Button> CloseButton, BuyButton;
    engine::Ref<engine::GameObject> PlusStaticImage, NoAdStaticImage;
    engine::Ref<engine::Text> NPGiftDiamondText;
    bool m_Subscribed = false;
    bool m_Closing = false;
};

}  // namespace Quillory
