/*
 * Loads named parameters as raw text and turns that text into numbers, pairs or lists each time a
 * static reader is called. Optional parameters go through ReadParam and fall back to a default,
 * while required ones go through ReadRequired, which logs an error and returns none. The parse
 * helpers report bad text by throwing std::invalid_argument, and both ReadRequired and
 * ParseDataRow depend on that type.
 */
#include "game/data/dr_param.h"

#include <stdexcept>

#include "framework/log.h"
#include "game/data/data_table_extension.h"
#include "game/data/table_lookup.h"

namespace Quillory {
namespace {

// One bad item loses the whole list, because the exception of ParseIntCell leaves the loop:
// "5,3,2" gives three values, "5,x,2" gives none.
std::vector<int> IntList(std::string_view text) {
    std::vector<int> values;
    for (std::string_view item : SplitCell(text, ',')) values.push_back(ParseIntCell(item));
    return values;
}

// The count must be exactly two: "45,60" gives (45, 60), while "45" and "45,60,75" both throw.
std::pair<int, int> IntPair(std::string_view text) {
    const std::vector<int> values = IntList(text);
    if (values.size() != 2) throw std::invalid_argument("not two whole numbers joined by ','");
    return {values[0], values[1]};
}

// The default replaces only an empty result, so a stored 0 is returned as 0.
int IntOr(std::string_view name, int defaultValue) { return ReadParam(name, ParseIntCell).value_or(defaultValue); }

// A parameter row the data must hold; none, logged as an error, when it is missing or does not read.
template <class Parse>
auto ReadRequired(const DRParam* param, std::string_view name, Parse parse)
    -> std::optional<decltype(parse(std::string_view{}))> {
    if (param == nullptr) {
        framework::Log::Error("Parameter '{0}' is missing from the table Param.", name);
        return std::nullopt;
    }
    try {
        // Only std::invalid_argument becomes a logged "none"; a parse function that throws another
        // type passes its exception on to the caller of the reader.
        return parse(param->Value());
    } catch (const std::invalid_argument& e) {
        framework::Log::Error("Parameter '{0}' value '{1}' can not be read: {2}.", name, param->Value(), e.what());
        return std::nullopt;
    }
}

// Looks the row up by name, then hands it on with the same name, which the other overload needs
// for its log text.
template <class Parse>
auto ReadRequired(std::string_view name, Parse parse) {
    return ReadRequired(FindParam(name), name, parse);
}

// With no table the row is null too, so both cases end in the "missing" error. The log shows "row
// 25" in place of a name; that temporary string lives until the call has returned.
std::optional<int> ReadRequiredById(int id) {
    const auto* table = Table<DRParam>();
    return ReadRequired(table ? table->GetDataRow(id) : nullptr, "row " + std::to_string(id), ParseIntCell);
}

// Prices for the first, second, and third and later purchase of the day; none (silently) without a row.
std::optional<std::vector<int>> CoinPackPrices(std::string_view name) {
    // Has to come before ReadRequired, which would log an error for a missing row.
    if (FindParam(name) == nullptr) return std::nullopt;
    return ReadRequired(name, [](std::string_view text) {
        std::vector<int> prices = IntList(text);
        // More than three prices are accepted and all are returned, so callers must not count on a
        // size of exactly three.
        if (prices.size() < 3) throw std::invalid_argument("fewer than three prices");
        return prices;
    });
}

}  // namespace

int DRParam::AdvertisementBurger() { return IntOr("Advertisement_Burger", 3); }
int DRParam::AdvertisementInterstitial() { return IntOr("Advertisement_Interstitial", 60); }
int DRParam::AdvertisementLevelUp() { return IntOr("Advertisement_LevelUp", 3); }
int DRParam::AdvertisementOffline() { return IntOr("Advertisement_Offline", 3); }
int DRParam::AdvertisementTimeDisppear() { return IntOr("Advertisement_Time_Disppear", 10); }
std::pair<int, int> DRParam::AdvertisementTimeInterval() {
    return ReadParam("Advertisement_Time_Interval", IntPair).value_or(std::pair{45, 60});
}
std::pair<int, int> DRParam::AdvertisementType() {
    return ReadParam("Advertisement_Type", IntPair).value_or(std::pair{10, 10});
}
int DRParam::AdvertisementLevel() { return IntOr("Advertisement_level", 3); }
int DRParam::ChallengeColdTime() { return IntOr("Challenge_ColdTime", 300); }
float DRParam::CustomerMovement() { return ReadParam("Customer_Movement", ParseFloatCell).value_or(0.02f); }
int DRParam::ShopFreeDiamondsColdTime() { return IntOr("Shop_FreeDiamonds_ColdTime", 10); }
int DRParam::ShopFreeDiamondsQuantity() { return IntOr("Shop_FreeDiamonds_Quantity", 50); }
int DRParam::ShopFreeDiamondsTimePerDay() { return IntOr("Shop_FreeDiamonds_TimePerDay", 5); }
int DRParam::ShopManagerLobbyMultiple() { return IntOr("Shop_Manager_Lobby_Multiple", 2); }
int DRParam::ShopManagerNightMultiple() { return IntOr("Shop_Manager_Night_Multiple", 2); }

std::optional<int> DRParam::AdvertisementMultipleAdd() {
    return ReadRequired("Advertisement_Multiple_Add", ParseIntCell);
}
std::optional<int> DRParam::AdvertisementMultipleMax() {
    return ReadRequired("Advertisement_Multiple_Max", ParseIntCell);
}
std::optional<std::pair<int, int>> DRParam::ChallengeCustomeShow() {
    return ReadRequired("Challenge_CustomeShow", IntPair);
}
std::optional<std::vector<int>> DRParam::ShopBuyCoinsLess() { return CoinPackPrices("Shop_BuyCoins_Less"); }
std::optional<std::vector<int>> DRParam::ShopBuyCoinsMore() { return CoinPackPrices("Shop_BuyCoins_More"); }
// Tied to the row number, not the name: renaming the row changes nothing, renumbering it breaks
// this reader.
std::optional<int> DRParam::FreshGiftDiamonds() { return ReadRequiredById(25); }
std::optional<int> DRParam::FreshGiftOnlyDiamonds() { return ReadRequiredById(26); }

bool DRParam::ParseDataRow(std::string_view dataTableText, std::size_t offset, std::size_t length, const std::any&) {
    DataRowReader reader(dataTableText, offset, length);
    m_Id = reader.Id();
    m_Name = reader.String("Name");
    // Apart from the one name checked below, a value is stored unchecked, so bad text shows up
    // only when its reader is called.
    m_Value = reader.String("Value");
    // The new player's coins and diamonds: two whole amounts, neither below 0, as they are saved as given.
    if (m_Name == "Defalut_Resource") {
        const std::vector<std::string_view> items = SplitCell(m_Value, ',');
        // Extra items are allowed, but the loop still checks them: "100,50" passes, "100" is
        // refused, and "100,50,-1" is refused at item 3.
        if (items.size() < 2) reader.Refuse(fmt::format("{} item, expected coins,diamonds", items.size()));
        for (std::size_t i = 0; i < items.size(); ++i) {
            int amount = 0;
            try {
                amount = ParseIntCell(items[i]);
            } catch (const std::invalid_argument& e) {
                reader.Refuse(fmt::format("item {} \"{}\": {}", i + 1, items[i], e.what()));
            }
            if (amount < 0) reader.Refuse(fmt::format("item {}: below 0", i + 1));
        }
    }
    return true;
}

}  // namespace Quillory
