// The new-player gift dialog: the offer, the buy button and the host's answer.
#include "game/ui/new_gift_form.h"

#include <optional>
#include <string>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/game_object.h"
#include "engine/prefab.h"
#include "engine/transform.h"
#include "engine/tween.h"
#include "engine/ui_button.h"
#include "engine/ui_field_reader.h"
#include "engine/ui_text.h"
#include "framework/event_pool.h"
#include "framework/log.h"
#include "game/core/constant.h"
#include "game/core/game_entry.h"
#include "game/data/dr_param.h"
#include "game/data/dr_shop.h"
#include "game/data/persistent_data_component.h"
#include "game/data/table_lookup.h"
#include "game/data/ui_form_opener.h"
#include "game/host/gift_purchase.h"
#include "game/host/host_events.h"
#include "game/host/mobile_sdk_component.h"

namespace Quillory {

namespace {

// Sells one of two gifts, picked from the saved no-ad flag. OnOpen wires the buttons, draws the
// offer and subscribes to the host's answer; Buy only sends the request, and the result comes back
// later through OnBoughtEvent. The close button and a successful purchase both end in
// AnimateClose, where m_Closing lets one closing run at a time.
constexpr std::string_view ShadowIn = "Shadow_In";
constexpr std::string_view ShadowOut = "Shadow_Out";
constexpr std::string_view FrameOut = "Frame_Out";

// The product's price as the button shows it ("$2.99"); empty, logged, without its row.
std::string PriceText(std::string_view productId) {
    // The first row with the product id wins, and a missing table falls through to the same error
    // as a missing row. Two decimals are kept, so a price of 3.0 gives "$3.00".
    if (const auto* table = Table<DRIAP>())
        for (const DRIAP* row : table->GetAllDataRows())
            if (row->ProductId() == productId) return fmt::format("${:.2f}", row->Price());
    framework::Log::Error("Store product '{0}' has no row in the table IAP; its price is not shown.", productId);
    return {};
}

}  // namespace

void FreshGift::OnOpen(const std::any& userData) {
    UGuiForm::OnOpen(userData);
    // Cleared on each opening: left true from the last closing, it would make AnimateClose return
    // at once, and the dialog could not be closed.
    m_Closing = false;
    engine::Tween::RestartInChildren(*GetGameObject(), ShadowIn);
    CloseButton->onClick.RemoveAllListeners();
    CloseButton->onClick.AddListener([this] {
        PlaySound(Constant::Sound::ButtonTap);
        AnimateClose();
    });
    // Earlier listeners are removed because OnOpen runs again on each opening; otherwise, after a
    // second opening, one tap would ask the host for two purchases.
    BuyButton->onClick.RemoveAllListeners();
    BuyButton->onClick.AddListener([this] {
        PlaySound(Constant::Sound::ButtonTap);
        Buy();
    });
    ShowOffer();
    if (!m_Subscribed) {
        GameEntry::Event()->Subscribe(ProductBoughtArgs::EventId(), {this, &FreshGift::OnBoughtEvent});
        m_Subscribed = true;
    }
}

void FreshGift::OnClose(bool isShutdown, const std::any& userData) {
    UGuiForm::OnClose(isShutdown, userData);
    engine::Tween::RewindAll(*GetGameObject());
    // A null event pool skips only the unsubscribing. The flag is cleared either way, so the next
    // opening subscribes again.
    if (m_Subscribed) {
        if (framework::EventPool* events = GameEntry::Event())
            events->Unsubscribe(ProductBoughtArgs::EventId(), {this, &FreshGift::OnBoughtEvent});
        m_Subscribed = false;
    }
}

void FreshGift::ShowOffer() {
    const GiftPurchase offer = GiftPurchase::Offered(GameEntry::PersistentData()->NoAdFlag());
    // The price label is optional: without the child or its text component the price is left out
    // and the rest of the offer is still drawn.
    if (engine::Transform* label = BuyButton->GetTransform()->Find(PriceLabel))
        if (auto* text = label->GetGameObject()->GetComponent<engine::Text>())
            text->SetText(PriceText(offer.ProductId));
    // The reader logs a missing or unreadable row.
    const std::optional<int> diamonds =
        offer.OnlyDiamond ? DRParam::FreshGiftOnlyDiamonds() : DRParam::FreshGiftDiamonds();
    // A missing amount leaves the text empty instead of showing 0.
    NPGiftDiamondText->SetText(diamonds ? std::to_string(*diamonds) : std::string());
    PlusStaticImage->SetActive(!offer.OnlyDiamond);
    NoAdStaticImage->SetActive(!offer.OnlyDiamond);
}

void FreshGift::Buy() {
    const GiftPurchase offer = GiftPurchase::Offered(GameEntry::PersistentData()->NoAdFlag());
    if (MobileSDKComponent* host = GameEntry::MobileSDK()) {
        host->BuyProduct(std::string(offer.ProductId));
        host->SendEvent_IAPTry(std::string(offer.Goods));
    }
}

void FreshGift::OnBoughtEvent(void*, const framework::GameEventArgs& e) {
    const auto& answer = static_cast<const ProductBoughtArgs&>(e);
    // Failure is tested before the product is looked at, so the toast does not depend on which
    // product failed.
    if (!answer.Success) {
        UIExtension::OpenUIForm(*GameEntry::UI(), UIFormId::TipMessageForm, answer.EventData);
        return;
    }
    if (GiftPurchase::BoughtBy(answer)) AnimateClose();
}

void FreshGift::AnimateClose() {
    if (m_Closing) return;
    m_Closing = true;
    engine::GameObject& root = *GetGameObject();
    engine::Tween* shadowOut = engine::Tween::GetInChildren(root, ShadowOut);
    // With no "Shadow_Out" tween there is no completion to wait for, so the form closes
    // immediately.
    if (shadowOut == nullptr) {
        Close();
        return;
    }
    // The callback runs after this method has returned, when the form may be gone or already
    // closed. It therefore holds a Ref and checks both before calling Close.
    const engine::Ref<FreshGift> self = this;
    shadowOut->SetOnComplete([self] {
        if (FreshGift* form = self.Get(); form != nullptr && form->Available()) form->Close();
    });
    engine::Tween::RestartInChildren(root, FrameOut);
    // Started last, once the completion callback is in place and the frame's tween is under way.
    shadowOut->Restart();
}

void FreshGift::ReadFields(const nlohmann::json& fields, engine::PrefabReader& reader) {
    static constexpr std::string_view kFields[] = {"CloseButton", "BuyButton", "PlusStaticImage", "NoAdStaticImage",
                                                   "NPGiftDiamondText"};
    engine::RejectUnknownFields(fields, {kFields});
    auto require = [&](std::string_view key, auto& member) {
        if (!reader.ReadRef(fields, key, member) || !member)
            engine::PrefabReader::Fail(key, "the new-player gift dialog needs this reference");
    };
    require("CloseButton", CloseButton);
    require("BuyButton", BuyButton);
    require("PlusStaticImage", PlusStaticImage);
    require("NoAdStaticImage", NoAdStaticImage);
    require("NPGiftDiamondText", NPGiftDiamondText);
}

}  // namespace Quillory
