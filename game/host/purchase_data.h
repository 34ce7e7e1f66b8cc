// The purchase record the host sends as JSON, read strictly: a record that is not a complete, well-typed
// JSON object, has no product id, or is not in the purchased state is refused with the cause.
#pragma once

#include <cstdint>
#include <string>
#include <variant>

namespace Quillory {

// The host's purchase states; only Purchased is a success.
enum class PurchaseState { Purchased = 0, Canceled = 1, Pending = 2 };

struct PurchaseData {
    std::string orderId;
    std::string packageName;
    std::string productId;
    std::int64_t purchaseTime = 0;
    int purchaseState = 0;
    std::string developerPayload;
    std::string purchaseToken;

    // The record, or the cause of refusal. The cause names fields only, never their values, so the order
    // id and the purchase token never reach a log.
    static std::variant<PurchaseData, std::string> Parse(const std::string& json);
};

}  // namespace Quillory
