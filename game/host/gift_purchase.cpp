// The new-player gifts and the purchase answers that buy them.
#include "game/host/gift_purchase.h"

#include <variant>

#include "game/core/constant.h"
#include "game/host/host_events.h"
#include "game/host/purchase_data.h"

namespace Quillory {

namespace {

// The members are given in declaration order: product id, diamond-only flag, analytics goods name.
constexpr GiftPurchase FullGift{Constant::ProductId::NPGiftPId, false, "newGift"};
constexpr GiftPurchase DiamondGift{Constant::ProductId::NPGiftDiamondPId, true, "newDiamondGift"};

}  // namespace

GiftPurchase GiftPurchase::Offered(bool noAdFlag) { return noAdFlag ? DiamondGift : FullGift; }

std::optional<GiftPurchase> GiftPurchase::BoughtBy(const ProductBoughtArgs& answer) {
    // A failed answer carries a message instead of JSON in EventData, so it must be turned away
    // before parsing.
    if (!answer.Success) return std::nullopt;
    const auto record = PurchaseData::Parse(answer.EventData);
    // This points into the record above, which has to stay alive through the loop; it is null when
    // parsing gave the other alternative.
    const auto* purchase = std::get_if<PurchaseData>(&record);
    if (purchase == nullptr) return std::nullopt;
    for (const GiftPurchase& gift : {FullGift, DiamondGift})
        if (purchase->productId == gift.ProductId) return gift;
    return std::nullopt;
}

}  // namespace Quillory
