// The two new-player gifts sold through the host: which store product is which gift, its analytics goods
// name, and which gift a purchase answer bought.
#pragma once

#include <optional>
#include <string_view>

namespace Quillory {

class ProductBoughtArgs;

struct GiftPurchase {
    // "plenko.vask.freshgift.1" (diamonds and no advertisements) or "plenko.vask.freshgift.2" (diamonds only).
    std::string_view ProductId;
    bool OnlyDiamond = false;
    // "newGift" or "newDiamondGift".
    std::string_view Goods;

    // The gift on offer: the diamond-only one once advertisements are off.
    static GiftPurchase Offered(bool noAdFlag);
    // The gift a successful answer bought: its record reads (strictly) and names one of the two gifts; none
    // for a failure, a record that does not read or another product.
    static std::optional<GiftPurchase> BoughtBy(const ProductBoughtArgs& answer);
};

}  // namespace Quillory
