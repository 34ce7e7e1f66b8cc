// Strict reading of purchase records.
#include "game/host/purchase_data.h"

#include <limits>
#include <optional>

#include <nlohmann/json.hpp>

namespace Quillory {

namespace {

// Turns the host's JSON text into a PurchaseData, or into a sentence naming the first thing wrong
// with it. The two readers share one convention: they return nullopt on success and an error text
// otherwise, and they write to their out parameter only once the value has passed its check. Parse
// runs them in a fixed order, then judges the product id and the purchase state, so a caller gets
// a filled record for a completed purchase alone.
std::optional<std::string> ReadString(const nlohmann::json& record, const char* key, std::string& out) {
    const auto it = record.find(key);
    if (it == record.end()) return std::string("missing \"") + key + "\"";
    if (!it->is_string()) return std::string("\"") + key + "\" is not a string";
    out = it->get<std::string>();
    return std::nullopt;
}

std::optional<std::string> ReadInteger(const nlohmann::json& record, const char* key, std::int64_t min,
                                       std::int64_t max, std::int64_t& out) {
    const auto it = record.find(key);
    if (it == record.end()) return std::string("missing \"") + key + "\"";
    // The JSON library stores non-negative integers as unsigned, so those are compared with max
    // before any signed read: 9223372036854775808 is refused, where a signed read would wrap it to
    // a negative number. That branch skips min because both calls pass a negative one. 1.0 is
    // stored as a float and refused.
    const bool fits = it->is_number_integer() &&
                      (it->is_number_unsigned() ? it->get<std::uint64_t>() <= static_cast<std::uint64_t>(max)
                                                : it->get<std::int64_t>() >= min && it->get<std::int64_t>() <= max);
    if (!fits) return std::string("\"") + key + "\" is not an integer in range";
    out = it->get<std::int64_t>();
    return std::nullopt;
}

}  // namespace

std::variant<PurchaseData, std::string> PurchaseData::Parse(const std::string& json) {
    // With exceptions switched off, malformed text gives a discarded value instead of a throw.
    const nlohmann::json record = nlohmann::json::parse(json, nullptr, false);
    if (record.is_discarded()) return std::string("the record is not valid JSON");
    if (!record.is_object()) return std::string("the record is not a JSON object");

    PurchaseData data;
    std::int64_t state = 0;
    std::optional<std::string> error;
    // Each assignment tests true when it holds an error, so the chain stops there and later fields
    // stay unread.
    if ((error = ReadString(record, "orderId", data.orderId)) ||
        (error = ReadString(record, "packageName", data.packageName)) ||
        (error = ReadString(record, "productId", data.productId)) ||
        (error = ReadInteger(record, "purchaseTime", std::numeric_limits<std::int64_t>::min(),
                             std::numeric_limits<std::int64_t>::max(), data.purchaseTime)) ||
        (error = ReadInteger(record, "purchaseState", std::numeric_limits<int>::min(), std::numeric_limits<int>::max(),
                             state)) ||
        (error = ReadString(record, "developerPayload", data.developerPayload)) ||
        (error = ReadString(record, "purchaseToken", data.purchaseToken)))
        return *error;
    if (data.productId.empty()) return std::string("\"productId\" is empty");
    data.purchaseState = static_cast<int>(state);
    // Without a default case, any other number drops out of the switch: 7 gives the "unknown" text
    // with 7 in it.
    switch (static_cast<PurchaseState>(data.purchaseState)) {
    case PurchaseState::Purchased: return data;
    case PurchaseState::Canceled: return std::string("the purchase was cancelled");
    case PurchaseState::Pending: return std::string("the purchase is pending");
    }
    return "unknown \"purchaseState\" " + std::to_string(data.purchaseState);
}

}  // namespace Quillory
