// The shop's purchases for diamonds: earning boosts, the super-burger and VIP levels and the coin packs.
#include "game/ui/new_shop_form.h"

#include <algorithm>
#include <memory>

#include <fmt/format.h>

#include "engine/date_time.h"
#include "engine/game_object.h"
#include "engine/rect_transform.h"
#include "engine/ui_image.h"
#include "framework/event_pool.h"
#include "framework/log.h"
#include "framework/reference_pool.h"
#include "game/core/constant.h"
#include "game/core/game_entry.h"
#include "game/core/localization/localize_format_helper.h"
#include "game/core/pair.h"
#include "game/data/achievement_events.h"
#include "game/data/dr_shop.h"
#include "game/data/persistent_data_component.h"
#include "game/data/table_lookup.h"
#include "game/data/ui_form_opener.h"
#include "game/host/mobile_sdk_component.h"
#include "game/ui/shop_coin_item.h"
#include "game/ui/shop_earning_item.h"
#include "game/ui/shop_level_up_item.h"

namespace Quillory {

// ---- earning boosts ---------------------------------------------------------------------------------

void NewShopForm::ShowEarningPanel() {
    // Stays NoneRunning when nothing was bought, when the bought id has no row or when its time is
    // up. Each item gets this one value, not just the one that was bought.
    int running = ShopEarningItem::NoneRunning;
    if (const std::shared_ptr<ObjectPair> bought = GameEntry::PersistentData()->GetEarningData()) {
        // The saved pair holds the row id first and the purchase time second; std::any_cast throws
        // std::bad_any_cast if either holds another type.
        const int id = std::any_cast<int>(bought->First());
        const auto row = std::find_if(m_Earnings.begin(), m_Earnings.end(),
                                      [id](const DREarning* earning) { return earning->Id() == id; });
        if (row == m_Earnings.end()) {
            framework::Log::Warning(
                "Shop: the bought earning boost {0} has no row in the table 'Earning'; it is "
                "taken as over.",
                id);
        } else {
            const auto boughtAt = std::any_cast<engine::DateTime>(bought->Second());
            // The limit is inclusive: for a row with Time() 30, exactly 30 elapsed minutes still
            // count as running and 31 do not.
            if ((engine::Clock::Now() - boughtAt).TotalMinutes() <= (*row)->Time()) running = id;
        }
    }
    for (std::size_t i = 0; i < EarningItems.size(); ++i) {
        ShopEarningItem* item = EarningItems[i].Get();
        if (item == nullptr) continue;
        // Item i shows row i, so a null entry is skipped without shifting the later ones. With
        // four items and three rows, i = 3 has no row and that item is switched off.
        const bool hasRow = i < m_Earnings.size();
        item->GetGameObject()->SetActive(hasRow);
        if (hasRow) item->OnShow(*m_Earnings[i], running);
    }
}

// The index is the item's position in EarningItems, not a row id; the id comes from the row the
// item holds. An index out of range, a null item or an item without a row ends the call before
// anything is charged or redrawn.
void NewShopForm::BuyEarning(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= EarningItems.size() || !EarningItems[index]) return;
    const DREarning* row = EarningItems[index]->EarningInfo();
    if (row == nullptr) return;
    if (TryPay(fmt::format("earning{0}", row->Id()), row->DiamondCost())) {
        // Saved before the diamonds are taken, so the save already holds the boost when the
        // balance change is announced.
        GameEntry::PersistentData()->SetEarningData(row->Id());
        AddDiamond(-row->DiamondCost());
        ShowTip(LocalizeFormatHelper::FormatValue(LocalizeFormatHelper::GetLocalizedString("Shop_Tips_Earning"),
                                                  row->Multiple(), row->Time()));
        // The event is acquired only when there is a pool to hand it to.
        if (framework::EventPool* events = GameEntry::Event()) {
            auto* added = framework::ReferencePool::Acquire<AchievementSystemEvent>();
            added->Type = AchievementEventType::EarningAdded;
            added->Data = Pair<int, int>(row->Multiple(), row->Time());
            events->Fire(this, added);
        }
        Fire(CommonEventType::TmpEarningBought);
    }
    // Runs after a refusal too. After a purchase it reads the boost back from the save, so the
    // items are redrawn with the new running id.
    ShowEarningPanel();
}

// ---- levels -------------------------------------------------------------------------------------------

template <class Row>
void NewShopForm::ShowLevelItem(ShopLevelUpItem& item, int savedLevel, std::string_view ladder) {
    const auto* table = Table<Row>();
    const Row* current = table ? table->GetDataRow(savedLevel) : nullptr;
    item.GetGameObject()->SetActive(current != nullptr);
    if (current == nullptr) {
        framework::Log::Warning("Shop: the saved {0} level {1} has no row; the item is hidden.", ladder, savedLevel);
        return;
    }
    // No next row means the top of the ladder. Saved level 3 with a row 4 passes icon 3, 3, icon
    // 4, 4, the cost of row 4 and false; at the top the current icon and id are passed twice, with
    // cost 0 and true.
    const Row* next = current->NextLevel();
    item.OnShow(current->Icon(), current->Id(), next ? next->Icon() : current->Icon(),
                next ? next->Id() : current->Id(), next ? next->Cost() : 0, next == nullptr);
}

void NewShopForm::ShowSuperBurgerItem() {
    ShowLevelItem<DRSuperBurgerLevel>(*SuperBurgerItem, GameEntry::PersistentData()->GetSuperBurgerLevel(),
                                      "super-burger");
}

void NewShopForm::ShowVipCustomerItem() {
    ShowLevelItem<DRVipLevel>(*VipCustomerItem, GameEntry::PersistentData()->GetVipLevel(), "VIP");
}

// Row and vip must name the same ladder: Row picks the table, vip the saved level, texts and
// events. The result says whether a next level exists, not whether it was paid, so a refusal for
// lack of diamonds also returns true. From level 4, the price and quantity come from row 5, and 5
// is what gets saved and reported.
template <class Row>
bool NewShopForm::BuyLevel(bool vip) {
    PersistentDataComponent& save = *GameEntry::PersistentData();
    const int level = vip ? save.GetVipLevel() : save.GetSuperBurgerLevel();
    const auto* table = Table<Row>();
    const Row* next = table ? table->GetDataRow(level + 1) : nullptr;
    if (next == nullptr) return false;
    if (!TryPay(vip ? "Vip" : "SuperBurger", next->Cost())) return true;
    if (vip)
        save.SetVipLevel(level + 1);
    else
        save.SetSuperBurgerLevel(level + 1);
    AddDiamond(-next->Cost());
    Fire(vip ? CommonEventType::VipLevelUp : CommonEventType::SuperBurgerLevelUp);
    ShowTip(LocalizeFormatHelper::FormatValue(
        LocalizeFormatHelper::GetLocalizedString(vip ? "Shop_Tips_Vip" : "Shop_Tips_SuperBurger"), next->Quantity()));
    if (MobileSDKComponent* sdk = GameEntry::MobileSDK()) {
        if (vip)
            sdk->SendEvent_VipCustomer(save.GetPlayerLevel(), level + 1);
        else
            sdk->SendEvent_SuperBurger(save.GetPlayerLevel(), level + 1);
    }
    return true;
}

void NewShopForm::OnSuperBurgerItemClicked() {
    PlaySound(Constant::Sound::ButtonTap);
    if (BuyLevel<DRSuperBurgerLevel>(false)) ShowSuperBurgerItem();
}

void NewShopForm::OnVipCustomerItemClicked() {
    PlaySound(Constant::Sound::ButtonTap);
    // The result is ignored here, so the item is redrawn even when there is no further level.
    BuyLevel<DRVipLevel>(true);
    ShowVipCustomerItem();
}

// ---- coin packs ---------------------------------------------------------------------------------------

void NewShopForm::ShowCoinItems() {
    PersistentDataComponent& save = *GameEntry::PersistentData();
    const int level = save.GetPlayerLevel();
    const auto* coins = Table<DRCoin>();
    const DRCoin* row = coins ? coins->GetDataRow(level) : nullptr;
    if (row == nullptr)
        framework::Log::Error("Shop: the table 'Coin' has no row for player level {0}; the coin packs are hidden.",
                              level);
    const struct {
        ShopCoinItem* Item;
        const std::vector<int>& Prices;
        bool High;
    } packs[] = {{LessCoinItem.Get(), m_LessCoinPrices, false}, {MoreCoinItem.Get(), m_MoreCoinPrices, true}};
    for (const auto& pack : packs) {
        // A missing level row hides both packs, an empty price list only its own. The empty case
        // must stop here, because size() - 1 below would wrap around.
        const bool shown = row != nullptr && !pack.Prices.empty();
        pack.Item->GetGameObject()->SetActive(shown);
        if (!shown) continue;
        // A negative count is raised to 0 before the cast, which would otherwise turn it into a
        // huge index and pick the last price.
        const auto bought = static_cast<std::size_t>(std::max(save.GetBuyCoinsTimes(pack.High), 0));
        // With prices 10, 20, 30, a count of 0 gives 10, 1 gives 20, and 2 or 5 gives 30. With
        // only 10 and 20, a count of 5 stops at index 1, so a short list is never read past its
        // end.
        pack.Item->OnShow(pack.High ? row->Higher() : row->Lower(),
                          pack.Prices[std::min({bought, std::size_t{2}, pack.Prices.size() - 1})]);
    }
}

void NewShopForm::OnLessCoinItemClicked() { BuyCoinPack(*LessCoinItem, false); }

void NewShopForm::OnMoreCoinItemClicked() { BuyCoinPack(*MoreCoinItem, true); }

void NewShopForm::BuyCoinPack(ShopCoinItem& item, bool high) {
    PlaySound(Constant::Sound::ButtonTap);
    if (!TryPay(high ? "coinHigh" : "coinLow", item.Price())) return;
    engine::Image* icon = CoinIcon();
    // Set before AddCoins, so the coin effect has its start at this item and its end at the
    // counter's icon; without an icon the end is null.
    SetCoinEffectPosition(item.GetTransform(), icon ? engine::RectTransform::Of(icon->GetGameObject()) : nullptr);
    // Copied, because ShowCoinItems refills the item below while the tip dialog still needs the
    // amount that was sold.
    const BigInteger coins = item.Coin();
    AddCoins(coins, false);
    AddDiamond(-item.Price());
    // The order matters: the price just charged is read from the item first, then the sale is
    // recorded, and only then does the redraw look up the count that selects the next price.
    GameEntry::PersistentData()->BuyCoins(high);
    ShowCoinItems();
    if (framework::UIComponent* ui = GameEntry::UI())
        UIExtension::OpenUIForm(*ui, UIFormId::TipMessageForm, std::make_shared<ObjectPair>(true, coins));
}

}  // namespace Quillory
