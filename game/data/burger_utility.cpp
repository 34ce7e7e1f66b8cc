// The economy formulas over the parameter, upgrade and level tables and the save data.
#include "game/data/burger_utility.h"

#include <cctype>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/date_time.h"
#include "framework/data_table_component.h"
#include "framework/log.h"
#include "game/core/game_entry.h"
#include "game/core/pair.h"
#include "game/data/achievement_instance.h"
#include "game/data/data_table_extension.h"
#include "game/data/dr_burger.h"
#include "game/data/dr_materail.h"
#include "game/data/dr_param.h"
#include "game/data/dr_shop.h"
#include "game/data/dr_upgrades.h"
#include "game/data/global.h"
#include "game/data/persistent_data_component.h"
#include "game/data/table_lookup.h"
#include "game/host/mobile_sdk_component.h"

namespace Quillory {
namespace {

// The pointer is dereferenced without a check, so a formula that reads the save may run only once
// the save-data component exists.
PersistentDataComponent& Save() { return *GameEntry::PersistentData(); }

std::optional<float> FloatParam(std::string_view name) { return ReadParam(name, ParseFloatCell); }
std::optional<int> IntParam(std::string_view name) { return ReadParam(name, ParseIntCell); }

// A decimal number times 1000, truncated toward zero, computed exactly on the text ("1.5" -> 1500,
// "2.0005" -> 2000). Throws std::invalid_argument on another text or outside the 32-bit range.
int ThousandthsOf(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    // The sign is set aside and the magnitude built as a positive number, so dropping the extra
    // digits truncates toward zero for negative text as well.
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // Without a point, find returns npos: whole then takes the entire text and fraction stays
    // empty.
    const std::size_t point = text.find('.');
    const std::string_view whole = text.substr(0, point);
    const std::string_view fraction = point == std::string_view::npos ? std::string_view{} : text.substr(point + 1);
    const auto digits = [](std::string_view s) {
        for (char c : s)
            if (c < '0' || c > '9') return false;
        return true;
    };
    // ".5" and "5." pass, since one side may be empty, but "." alone does not. A second sign or a
    // second point is caught as a non-digit.
    if ((whole.empty() && fraction.empty()) || !digits(whole) || !digits(fraction))
        throw std::invalid_argument("not a decimal number");
    std::int64_t value = 0;
    for (char c : whole) {
        value = value * 10 + (c - '0');
        // Checking after each digit keeps value small enough that neither the next step nor the
        // three further digits below can overflow 64 bits.
        if (value > INT32_MAX) throw std::invalid_argument("outside the 32-bit range once times 1000");
    }
    // Appends exactly three fraction digits, with zeros for missing ones: "1.5" goes 1, 15, 150,
    // 1500. Digits past the third are validated above but not used.
    for (std::size_t i = 0; i < 3; ++i) value = value * 10 + (i < fraction.size() ? fraction[i] - '0' : 0);
    // The negative side reaches one further, so "-2147483.648" still gives INT32_MIN.
    if (value > (negative ? -static_cast<std::int64_t>(INT32_MIN) : INT32_MAX))
        throw std::invalid_argument("outside the 32-bit range once times 1000");
    return static_cast<int>(negative ? -value : value);
}

// The row of the current scene for the line's saved level.
template <class Row>
const Row* UpgradeRow(int level) {
    const auto* table = Table<Row>();
    if (!table) return nullptr;
    const int scene = Save().GetCurrentLevel();
    // Scene and level must both match, so the same saved level can give different effects in
    // different scenes. A null result leaves the fallback to the caller.
    return table->GetDataRow([&](const Row& row) { return row.SceneId() == scene && row.Level() == level; });
}

const DRPlayerLevel* PlayerLevelRow(int level) {
    const auto* table = Table<DRPlayerLevel>();
    // Unlike the upgrade lines, the level itself is the lookup key and the scene plays no part.
    return table ? table->GetDataRow(level) : nullptr;
}

// Multiplies by all three boosts: 100 coins with factors 2, 1 and 3 become 600. CoinTimes starts
// at 0, so the result is zero until SetCoinTimes has stored another value.
BigInteger Boosted(const BigInteger& coins) {
    return coins * BurgerUtility::CoinTimes() * BurgerUtility::LobbyFactor() * BurgerUtility::AdEarning();
}

}  // namespace

float BurgerUtility::BurgerPriceFactor() {
    const int level = Save().GetBurgerPriceLevel(0);
    // Level 0 means that the line has not been upgraded, and its effect comes from the parameter
    // table. From level 1 on the upgrade row decides, and a missing row gives the neutral factor
    // 1.
    if (level != 0) {
        const auto* row = UpgradeRow<DRPriceUpgrade>(level);
        return row ? row->PriceFactor() : 1.0f;
    }
    return FloatParam("Defalut_Price_Multiple").value_or(1.0f);
}

float BurgerUtility::GoldenBurgerRatio() {
    // The golden ratio has no level of its own: it follows the price line and is read from the
    // same row as the price factor.
    const int level = Save().GetBurgerPriceLevel(0);
    if (level != 0) {
        const auto* row = UpgradeRow<DRPriceUpgrade>(level);
        return row ? row->GoldenBurger() : 0.1f;
    }
    return FloatParam("Defalut_Price_GoldenRatio").value_or(0.1f);
}

float BurgerUtility::BurgerConveyorSpeed() {
    const float base = FloatParam("Conveyer_Speed").value_or(2.0f);
    const int level = Save().GetSpeedLevel(0);
    if (level != 0) {
        const auto* row = UpgradeRow<DRSpeedUpgrade>(level);
        // The row holds a factor on the base speed, not a speed, so changing Conveyer_Speed shifts
        // all levels together.
        return base * (row ? row->ConveyorSpeedFactor() : 1.0f);
    }
    return base * FloatParam("Defalut_Speed_Conveyer").value_or(1.0f);
}

float BurgerUtility::BurgerGap() {
    const float base = FloatParam("Conveyer_Spacing").value_or(25.0f);
    // Spacing is tied to the speed level, so one upgrade changes both conveyor speed and gap. With
    // no table rows at all the gap is 25 * 10 = 250.
    const int level = Save().GetSpeedLevel(0);
    if (level != 0) {
        const auto* row = UpgradeRow<DRSpeedUpgrade>(level);
        return base * static_cast<float>(row ? row->BurgerSpaceFactor() : 10);
    }
    return base * FloatParam("Defalut_Speed_Spacing").value_or(10.0f);
}

float BurgerUtility::CustomerRatio() {
    constexpr float kDefaultRatio = 5.0f;
    const int level = Save().GetCustomerUpgradeLevel(0);
    if (level != 0) {
        const auto* row = UpgradeRow<DRCustomerUpgrade>(level);
        return row ? row->IdleCustomerFactor() : kDefaultRatio;
    }
    if (const std::optional<float> ratio = FloatParam("Defalut_Customer_Frequency")) return *ratio;
    // The row has no default of its own: the upgraded line's fallback keeps customers coming.
    framework::Log::Warning("Parameter 'Defalut_Customer_Frequency' is missing; {0} customers per minute are used.",
                            kDefaultRatio);
    return kDefaultRatio;
}

int BurgerUtility::MaxCustomerNumber() {
    const int playerLevel = Save().GetPlayerLevel();
    const int level = Save().GetCustomerUpgradeLevel(0);
    if (playerLevel != 0) {
        const auto* row = UpgradeRow<DRCustomerUpgrade>(level);
        return row ? row->CustomerSpace() : 3;
    }
    return IntParam("Defalut_Customer_Number").value_or(3);
}

float BurgerUtility::OperationSpeedUp() { return FloatParam("Operation_SpeedUp").value_or(2.0f); }

BigInteger BurgerUtility::BurgerCoin(const DRBurger& burger, bool isGolden) {
    const BigInteger price = BurgerPrice(burger);
    // During a challenge the plain price is paid, and none of the three boosts apply.
    if (!isGolden) return Global::InChallenge() ? price : Boosted(price);
    // The factor is read as exact thousandths rather than as a float, so no rounding error enters
    // the coin sum. The fallback 2000 doubles the price.
    const int thousandths = ReadParam("GoldenBurger", ThousandthsOf).value_or(2000);
    if (Global::InChallenge()) return price * thousandths / 1000;
    // Dividing last truncates only once. For price 5, factor 1500 and a total boost of 3 this
    // gives 22500 / 1000 = 22, where dividing before the boost would give 7 * 3 = 21.
    return Boosted(BigInteger(thousandths) * price) / 1000;
}

BigInteger BurgerUtility::AdvBurgerCoin() {
    // The payment depends on the player level alone, not on the delivered burger. Without a row
    // for that level it is zero.
    const DRPlayerLevel* row = PlayerLevelRow(Save().GetPlayerLevel());
    if (!row) return 0;
    return Global::InChallenge() ? row->SuperBurger() : Boosted(row->SuperBurger());
}

BigInteger BurgerUtility::CheckOutCoin(const DRBurger& burger, bool isGolden) {
    // The golden flag has no effect on a super burger.
    return burger.IsAdvBurger() == 1 ? AdvBurgerCoin() : BurgerCoin(burger, isGolden);
}

BigInteger BurgerUtility::GetDeactiveRewardCoinCount(int interval) {
    PersistentDataComponent& save = Save();
    int boost = 1;
    if (const std::shared_ptr<ObjectPair> earning = save.GetEarningData()) {
        // The saved pair must hold an int id first and a DateTime second, because any_cast throws
        // on another type.
        const int earningId = std::any_cast<int>(earning->First());
        const auto* table = Table<DREarning>();
        if (const DREarning* row = table ? table->GetDataRow(earningId) : nullptr) {
            // The moment the player left is worked back from now, as only the length of the
            // absence is passed in.
            const engine::DateTime leave = engine::Clock::Now().AddSeconds(-static_cast<double>(interval));
            const engine::DateTime end = std::any_cast<engine::DateTime>(earning->Second()).AddMinutes(row->Time());
            // What counts is whether the boost was still running on leaving, and it then
            // multiplies the whole reward. With a saved time of 12:00 and a 30-minute row, leaving
            // at 12:20 boosts all of the absence, even the part after 12:30.
            if (leave < end) boost = row->Multiple();
        } else {
            framework::Log::Warning("Earning boost '{0}' has no row in the table Earning; no boost is applied.",
                                    earningId);
        }
    }
    // Absences of up to 60 seconds pay nothing and send no event.
    if (interval < 61) return 0;
    if (MobileSDKComponent* sdk = GameEntry::MobileSDK()) sdk->SendEvent_OfflineReward(interval, save.GetPlayerLevel());

    const std::optional<int> minutes = IntParam("Offline_Reward");
    // Minutes are widened to 64 bits before the conversion to seconds, so a large parameter cannot
    // overflow. Without the parameter the cap is one hour.
    const std::int64_t cap = minutes ? static_cast<std::int64_t>(*minutes) * 60 : 3600;
    // This also keeps the division at the end from dividing by zero. The parameter is certain to
    // have a value here, since the fallback cap is positive.
    if (cap <= 0) {
        framework::Log::Warning("Parameter 'Offline_Reward' is {0}; no offline reward is paid.", *minutes);
        return 0;
    }
    std::int64_t seconds = interval;
    // Reaching the cap exactly already counts for the achievement. The count is added before the
    // level checks, so it rises even when those end in a zero reward.
    if (seconds >= cap) {
        AchievementInstance::Instance()._AddAchievementCount(AchievementType::TotalGetOfflineCount, 1);
        seconds = cap;
    }
    const int playerLevel = save.GetPlayerLevel();
    if (playerLevel < 1) return 0;
    int duty = 1;
    // The multiple needs both the saved flag and the parameter; otherwise duty stays 1.
    if (save.GetDutyFlag())
        if (const std::optional<int> multiple = IntParam("Shop_Manager_Night_Multiple")) duty = *multiple;
    const DRPlayerLevel* row = PlayerLevelRow(playerLevel);
    if (!row) {
        framework::Log::Warning("Player level '{0}' has no row in the table PlayerLevel; no offline reward is paid.",
                                playerLevel);
        return 0;
    }
    // OfflineReward is the pay for a full cap, and shorter absences get their share. With a cap of
    // 3600, 1800 seconds, a reward of 1000 and duty 2, this is 1800 * 1000 * 2 / 3600 = 1000.
    // Dividing earlier would lose the fraction.
    return BigInteger(seconds) * row->OfflineReward() * duty * boost / BigInteger(cap);
}

float BurgerUtility::CustomerIndexToPos(int index) {
    switch (index) {
    // Indexes -1 and 7 lie well outside the row of seats, whose ends are at -3.75 and 3.75.
    case -1: return -7.0f;
    case 0: return -3.75f;
    case 1: return -2.55f;
    case 2: return -1.35f;
    case 4: return 1.35f;
    case 5: return 2.55f;
    case 6: return 3.75f;
    case 7: return 7.0f;
    // Seat 3 has no case of its own and gets the centre from here, as does an index outside -1 to
    // 7.
    default: return 0.0f;
    }
}

BigInteger BurgerPrice(const DRBurger& burger) {
    PersistentDataComponent& save = Save();
    const float factor = BurgerUtility::BurgerPriceFactor();
    BigInteger extra = 0;
    const auto* materials = Table<DRMaterail>();
    for (int id : burger.MaterailIds()) {
        const int level = save.GetBurgerLevel(burger.Id());
        const DRMaterail* material =
            materials ? materials->GetDataRow([&](const DRMaterail& row) { return row.Id() == id; }) : nullptr;
        // A material adds its price once the burger's level, not the player's, reaches the
        // material's level. An id listed twice counts twice, and an id without a row adds nothing.
        if (material && material->Price() > 0 && level >= material->Level()) extra += material->Price();
    }
    const int level = save.GetBurgerLevel(burger.Id());
    const std::vector<BigInteger>& prices = burger.Price();
    // Levels count from 1 while the price list is indexed from 0, so level 1 reads prices[0] and
    // the last valid level equals the list's size.
    if (level < 1 || static_cast<std::size_t>(level) > prices.size()) {
        framework::Log::Warning("Burger '{0}' has no price for its saved level {1}; it is worth nothing.", burger.Id(),
                                level);
        return 0;
    }
    const BigInteger base = prices[static_cast<std::size_t>(level - 1)] + extra;
    // The float factor is cut to whole thousandths so that the big-integer product stays exact:
    // 1.25 becomes 1250, and a base of 30 gives 37500 / 1000 = 37.
    const auto thousandths = static_cast<std::int32_t>(factor * 1000.0f);
    return base * thousandths / 1000;
}

}  // namespace Quillory
