// NewShopForm: the shop, a status-bar dialog (level, coins, diamonds, close button) with two tabs. The
// main screen's shop button opens it as UIFormId::ShopForm.
//
// - "Selected" tab (shown on every opening): free diamonds for a rewarded video (ShopFreeDiamondItem) and
//   the two managers, each owned for good after m_Max...AdTimes played videos; the lobby manager raises the
//   coins of every burger, the night (duty) manager the offline earnings. The fifth video saves the flag,
//   disables the button, shows the owned mark, toasts and fires LobbyManagerBought / DutyManagerBought.
// - "Shop" tab: for diamonds, the earning boosts (one ShopEarningItem per "Earning" row in table order; all
//   disabled while a bought boost runs), the next super-burger and VIP level (ShopLevelUpItem; the top of a
//   ladder shows its maximum) and a small and a large coin pack (ShopCoinItem) whose coins follow the player
//   level ("Coin" row) and whose price is entry min(bought today, 2) of "Shop_BuyCoins_Less" / "_More".
// - A purchase sends "diamond_try" (goods, player level, the balance before paying); too few diamonds toast
//   "Tips_NotEnoughDiamonds" and change nothing. A paid one sends "diamond_success", saves what it bought,
//   spends through AddDiamond (which fires DiamondChanged) and toasts; a boost also fires the achievement
//   event EarningAdded and TmpEarningBought, a level SuperBurgerLevelUp / VipLevelUp, a coin pack adds its
//   coins with particles to the coin counter.
// - Videos: only a played video of a type this form asked for pays, through AdEvent; an unplayed one
//   changes nothing. Free diamonds fly to the diamond counter and start the item's cooldown.
// - Opening also tells the guide (SendToGuideSystemEvent ShopFormOpen) and plays "Shadow_In" and
//   "Frame_In" when the template has them; closing rewinds every tween below the form.
// - Data that does not hold (no "Coin" row for the player level, no coin prices, a saved level or boost
//   without its row, more earning items than rows) is logged, and the items it concerns are hidden or shown
//   as not running; nothing is paid for them.
//
// Template fields (references, all required), besides the status bar's: "PanelSelected", "PanelShop"
// (objects), "BtnSelected", "BtnShop", "BtnLobbyManager", "BtnDutyManager" (buttons),
// "TxtLobbyManagerMultiple", "TxtLobbyManagerAdTimes", "TxtDutyManagerMultiple", "TxtDutyManagerAdTimes"
// (texts), "ImgLobbyManagerAdTimes", "ImgLobbyManagerPossess", "ImgDutyManagerAdTimes",
// "ImgDutyManagerPossess" (images), "FreeDiamondItem", "SuperBurgerItem", "VipCustomerItem", "LessCoinItem",
// "MoreCoinItem" (the items' objects) and "EarningItems" (an array of earning items' objects). Each tab
// button has a child image "Image_Color" and a text; the form colours them by the selected tab.
#pragma once

#include <any>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ref.h"
#include "game/core/common_event.h"
#include "game/host/ad_source.h"
#include "game/ui/status_form_base.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace Quillory {

class DREarning;
class ShopCoinItem;
class ShopEarningItem;
class ShopFreeDiamondItem;
class ShopLevelUpItem;

class NewShopForm : public StatusFormBase, public IAdSource {
public:
    static constexpr const char* TypeName = "Quillory.NewShopForm";
    static constexpr std::string_view ShadowInTween = "Shadow_In";
    static constexpr std::string_view FrameInTween = "Frame_In";

    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;

    void AdEvent(bool played, AdType adType) override;

    // Tabs.
    void ShowPanelSelected();
    void OnBtnSelectedClicked();
    void OnBtnShopClicked();
    // Video requests.
    void OnBtnLobbyManagerClicked();
    void OnBtnDutyManagerClicked();
    void OnFreeDiamondClicked();
    // Earning boosts.
    void ShowEarningPanel();
    void BuyEarning(int index);
    // Levels.
    void ShowSuperBurgerItem();
    void OnSuperBurgerItemClicked();
    void ShowVipCustomerItem();
    void OnVipCustomerItemClicked();
    // Coin packs.
    void ShowCoinItems();
    void OnLessCoinItemClicked();
    void OnMoreCoinItemClicked();

    void ReadFields(const nlohmann::json& fields, engine::PrefabReader& reader) override;

private:
    // One manager's layout objects and numbers.
    struct Manager {
        engine::Ref<engine::Button> Button;
        engine::Ref<engine::Text> TxtMultiple;
        engine::Ref<engine::Image> ImgAdTimes;
        engine::Ref<engine::Text> TxtAdTimes;
        engine::Ref<engine::Image> ImgPossess;
        int MaxAdTimes = 5;
        int Multiple = 2;
    };

    void InitParameters();
    void ShowManager(const Manager& manager, bool owned, int adTimes);
    // A played manager video: counts it and, at the last one, makes the manager owned.
    void CountManagerVideo(Manager& manager, bool duty);
    void PayFreeDiamonds();
    void ColourTabs(bool selectedTab);
    // The levels' redraw and purchase, for either ladder.
    template <class Row>
    void ShowLevelItem(ShopLevelUpItem& item, int savedLevel, std::string_view ladder);
    template <class Row>
    bool BuyLevel(bool vip);
    void BuyCoinPack(ShopCoinItem& item, bool high);
    // Whether the balance covers the price: analytics "diamond_try" and, when it does not, the toast.
    bool TryPay(const std::string& goods, int price);
    void ShowTip(const std::string& keyOrText);
    void Fire(CommonEventType type);
    void RequestVideo(AdType type);

    engine::Ref<engine::GameObject> PanelSelected;
    engine::Ref<engine::GameObject> PanelShop;
    engine::Ref<engine::Button> BtnSelected;
    engine::Ref<engine::Button> BtnShop;
    Manager m_Lobby;
    Manager m_Duty;
    engine::Ref<ShopFreeDiamondItem> FreeDiamondItem;
    std::vector<engine::Ref<ShopEarningItem>> EarningItems;
    engine::Ref<ShopLevelUpItem> SuperBurgerItem;
    engine::Ref<ShopLevelUpItem> VipCustomerItem;
    engine::Ref<ShopCoinItem> LessCoinItem;
    engine::Ref<ShopCoinItem> MoreCoinItem;

    std::vector<const DREarning*> m_Earnings;
    // The video asked for and not yet answered.
    std::optional<AdType> m_RequestedVideo;
    std::vector<int> m_LessCoinPrices;
    std::vector<int> m_MoreCoinPrices;
};

}  // namespace Quillory
