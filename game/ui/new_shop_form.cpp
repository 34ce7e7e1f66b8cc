// The shop's lifecycle: its template fields, the wiring of its items, the opening, the tabs and the helpers
// its purchases share.
#include "game/ui/new_shop_form.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/game_object.h"
#include "engine/math.h"
#include "engine/prefab.h"
#include "engine/transform.h"
#include "engine/tween.h"
#include "engine/ui_button.h"
#include "engine/ui_field_reader.h"
#include "engine/ui_image.h"
#include "engine/ui_text.h"
#include "framework/event_pool.h"
#include "framework/log.h"
#include "framework/reference_pool.h"
#include "game/core/constant.h"
#include "game/core/game_entry.h"
#include "game/data/dr_param.h"
#include "game/data/dr_shop.h"
#include "game/data/guide_events.h"
#include "game/data/persistent_data_component.h"
#include "game/data/table_lookup.h"
#include "game/data/ui_form_opener.h"
#include "game/host/mobile_sdk_component.h"
#include "game/ui/shop_coin_item.h"
#include "game/ui/shop_earning_item.h"
#include "game/ui/shop_free_diamond_item.h"
#include "game/ui/shop_level_up_item.h"
#include "game/ui/ui_extension.h"

namespace Quillory {

namespace {

// Binds the shop's template, wires its items once, redraws them on each opening and switches
// between the two tabs. OnInit reads the parameters and adds the click handlers; OnOpen then takes
// the managers' state from the save and the earning rows from their table, and ends on the
// selected tab. TryPay, ShowTip and Fire are the shared steps of a purchase: the check against the
// diamonds, the toast and the announcement.
constexpr std::string_view kFields[] = {"PanelSelected",
                                        "PanelShop",
                                        "BtnSelected",
                                        "BtnShop",
                                        "BtnLobbyManager",
                                        "TxtLobbyManagerMultiple",
                                        "ImgLobbyManagerAdTimes",
                                        "TxtLobbyManagerAdTimes",
                                        "ImgLobbyManagerPossess",
                                        "BtnDutyManager",
                                        "TxtDutyManagerMultiple",
                                        "ImgDutyManagerAdTimes",
                                        "TxtDutyManagerAdTimes",
                                        "ImgDutyManagerPossess",
                                        "FreeDiamondItem",
                                        "EarningItems",
                                        "SuperBurgerItem",
                                        "VipCustomerItem",
                                        "LessCoinItem",
                                        "MoreCoinItem"};

// Switches the component's whole object, not just the component. Null is passed over, so callers
// can hand in the result of Get() unchecked.
void SetShown(engine::Component* component, bool shown) {
    if (component != nullptr) component->GetGameObject()->SetActive(shown);
}

}  // namespace

void NewShopForm::ReadFields(const nlohmann::json& fields, engine::PrefabReader& reader) {
    // The check takes the status bar's field names as well as the shop's, since both live in one
    // template. A new field has to be added to kFields and also read below.
    engine::RejectUnknownFields(fields, {kStatusBarFields, kFields});
    ReadStatusBarFields(fields, reader);
    auto require = [&](std::string_view key, auto& member) {
        // OnInit, OnOpen and the tab methods use these references without testing them, so an
        // absent or null one has to fail here.
        if (!reader.ReadRef(fields, key, member) || !member)
            engine::PrefabReader::Fail(key, "the shop needs this reference");
    };
    require("PanelSelected", PanelSelected);
    require("PanelShop", PanelShop);
    require("BtnSelected", BtnSelected);
    require("BtnShop", BtnShop);
    // The lobby and duty managers fill the same Manager structure, which lets ShowManager draw
    // either of them.
    require("BtnLobbyManager", m_Lobby.Button);
    require("TxtLobbyManagerMultiple", m_Lobby.TxtMultiple);
    require("ImgLobbyManagerAdTimes", m_Lobby.ImgAdTimes);
    require("TxtLobbyManagerAdTimes", m_Lobby.TxtAdTimes);
    require("ImgLobbyManagerPossess", m_Lobby.ImgPossess);
    require("BtnDutyManager", m_Duty.Button);
    require("TxtDutyManagerMultiple", m_Duty.TxtMultiple);
    require("ImgDutyManagerAdTimes", m_Duty.ImgAdTimes);
    require("TxtDutyManagerAdTimes", m_Duty.TxtAdTimes);
    require("ImgDutyManagerPossess", m_Duty.ImgPossess);
    require("FreeDiamondItem", FreeDiamondItem);
    require("SuperBurgerItem", SuperBurgerItem);
    require("VipCustomerItem", VipCustomerItem);
    require("LessCoinItem", LessCoinItem);
    require("MoreCoinItem", MoreCoinItem);
    std::vector<ShopEarningItem*> earningItems;
    if (!reader.ReadRefs(fields, "EarningItems", earningItems))
        engine::PrefabReader::Fail("EarningItems", "the shop needs its earning items");
    // Cleared first so that a repeated read does not append to the old list. The template's order
    // is kept, because an item's position becomes the index given to BuyEarning.
    EarningItems.clear();
    for (ShopEarningItem* item : earningItems) {
        if (item == nullptr) engine::PrefabReader::Fail("EarningItems", "an earning item is missing");
        EarningItems.emplace_back(item);
    }
}

void NewShopForm::OnInit(const std::any& userData) {
    StatusFormBase::OnInit(userData);
    InitParameters();
    FreeDiamondItem->OnInit([this] { OnFreeDiamondClicked(); });
    // These listeners are added without removing earlier ones, so the wiring belongs here and not
    // in OnOpen, where each reopening would add another and one tap would run the handler several
    // times.
    BtnSelected->onClick.AddListener(this, &NewShopForm::OnBtnSelectedClicked);
    BtnShop->onClick.AddListener(this, &NewShopForm::OnBtnShopClicked);
    m_Lobby.Button->onClick.AddListener(this, &NewShopForm::OnBtnLobbyManagerClicked);
    m_Duty.Button->onClick.AddListener(this, &NewShopForm::OnBtnDutyManagerClicked);
    // The index is captured by value, so each item keeps its own: the third item calls
    // BuyEarning(2).
    for (std::size_t i = 0; i < EarningItems.size(); ++i)
        if (ShopEarningItem* item = EarningItems[i].Get())
            item->OnInit([this, i] {
                PlaySound(Constant::Sound::ButtonTap);
                BuyEarning(static_cast<int>(i));
            });
    SuperBurgerItem->OnInit([this] { OnSuperBurgerItemClicked(); });
    VipCustomerItem->OnInit([this] { OnVipCustomerItemClicked(); });
    LessCoinItem->OnInit([this] { OnLessCoinItemClicked(); });
    MoreCoinItem->OnInit([this] { OnMoreCoinItemClicked(); });
}

void NewShopForm::InitParameters() {
    m_Lobby.Multiple = DRParam::ShopManagerLobbyMultiple();
    m_Duty.Multiple = DRParam::ShopManagerNightMultiple();
    // A missing parameter becomes an empty list, so code that indexes the prices must check the
    // size first.
    m_LessCoinPrices = DRParam::ShopBuyCoinsLess().value_or(std::vector<int>{});
    m_MoreCoinPrices = DRParam::ShopBuyCoinsMore().value_or(std::vector<int>{});
}

void NewShopForm::OnOpen(const std::any& userData) {
    StatusFormBase::OnOpen(userData);
    engine::GameObject& root = *GetGameObject();
    for (std::string_view tween : {ShadowInTween, FrameInTween}) engine::Tween::RestartInChildren(root, tween);

    PersistentDataComponent& save = *GameEntry::PersistentData();
    // Ownership and ad counts are read from the save on each opening, so changes made while the
    // shop was closed show up.
    ShowManager(m_Lobby, save.GetLobbyFlag(), save.GetShopLobbyManagerAdTimes());
    ShowManager(m_Duty, save.GetDutyFlag(), save.GetShopDutyManagerAdTimes());

    // Emptied before the lookup, so that without the table no row pointers from an earlier opening
    // remain.
    m_Earnings.clear();
    if (const auto* earnings = Table<DREarning>()) m_Earnings = earnings->GetAllDataRows();
    // More items than rows is tolerated: 4 items with 3 rows log the warning and the opening goes
    // on. Fewer items than rows is not reported.
    if (EarningItems.size() > m_Earnings.size())
        framework::Log::Warning("Shop: {0} earning items but {1} rows in the table 'Earning'; the rest are hidden.",
                                EarningItems.size(), m_Earnings.size());
    ShowSuperBurgerItem();
    ShowVipCustomerItem();
    ShowCoinItems();

    if (framework::EventPool* events = GameEntry::Event()) {
        // The event object comes from a pool, so every field used here is set, even the empty
        // ones, and nothing depends on what the object held before.
        auto* guide = framework::ReferencePool::Acquire<SendToGuideSystemEvent>();
        guide->Type = GuideEventType::ShopFormOpen;
        guide->Count = BigInteger(0);
        guide->Data.reset();
        events->Fire(this, guide);
    }
    // Each opening ends on the selected tab, whichever tab was showing when the shop last closed.
    ShowPanelSelected();
}

void NewShopForm::OnClose(bool isShutdown, const std::any& userData) {
    StatusFormBase::OnClose(isShutdown, userData);
    engine::Tween::RewindAll(*GetGameObject(), true);
}

void NewShopForm::ShowManager(const Manager& manager, bool owned, int adTimes) {
    // An owned manager can't be pressed and shows its possession mark in place of the ad counter.
    // The counter's text is set even while hidden: 2 views with a MaxAdTimes of 5 give "2/5".
    manager.Button->SetInteractable(!owned);
    SetShown(manager.ImgAdTimes.Get(), !owned);
    SetShown(manager.ImgPossess.Get(), owned);
    manager.TxtMultiple->SetText(fmt::format("x{0}", manager.Multiple));
    manager.TxtAdTimes->SetText(fmt::format("{0}/{1}", adTimes, manager.MaxAdTimes));
}

// Shared by OnOpen and the tab's button. The tap sound stays in the button's handler, so opening
// the shop doesn't play it.
void NewShopForm::ShowPanelSelected() {
    PanelShop->SetActive(false);
    PanelSelected->SetActive(true);
    FreeDiamondItem->OnShow();
    ColourTabs(true);
}

void NewShopForm::OnBtnSelectedClicked() {
    PlaySound(Constant::Sound::ButtonTap);
    ShowPanelSelected();
}

void NewShopForm::OnBtnShopClicked() {
    PlaySound(Constant::Sound::ButtonTap);
    PanelShop->SetActive(true);
    PanelSelected->SetActive(false);
    ColourTabs(false);
    // The earning panel is drawn when its tab is chosen. OnOpen has loaded m_Earnings by then.
    ShowEarningPanel();
}

// One flag colours both tabs with opposite values, so they can't both appear chosen.
void NewShopForm::ColourTabs(bool selectedTab) {
    UIExtension::ColourTab(BtnSelected.Get(), selectedTab);
    UIExtension::ColourTab(BtnShop.Get(), !selectedTab);
}

// Checks and reports a payment but takes no diamonds: true means only that the saved count covers
// the price. A count equal to the price is enough, so 50 diamonds pay for 50, while 49 show the
// tip and return false.
bool NewShopForm::TryPay(const std::string& goods, int price) {
    PersistentDataComponent& save = *GameEntry::PersistentData();
    const int level = save.GetPlayerLevel();
    const int diamonds = save.GetDiamondCount();
    MobileSDKComponent* sdk = GameEntry::MobileSDK();
    // Sent before the check, so attempts that fail for lack of diamonds are reported too.
    if (sdk != nullptr) sdk->SendEvent_DiamondTry(goods, level, diamonds);
    if (diamonds < price) {
        ShowTip("Tips_NotEnoughDiamonds");
        return false;
    }
    // Reports the count read at the top, which is the balance before the price is taken.
    if (sdk != nullptr) sdk->SendEvent_DiamondSuccess(goods, level, diamonds);
    return true;
}

void NewShopForm::ShowTip(const std::string& keyOrText) {
    if (framework::UIComponent* ui = GameEntry::UI()) UIExtension::OpenUIForm(*ui, UIFormId::TipMessageForm, keyOrText);
}

void NewShopForm::Fire(CommonEventType type) {
    framework::EventPool* events = GameEntry::Event();
    // Tested before Acquire, so no event object is taken from the pool without being fired.
    if (events == nullptr) return;
    auto* e = framework::ReferencePool::Acquire<CommonEvent>();
    e->EventType = type;
    e->ExtraData.reset();
    events->Fire(this, e);
}

}  // namespace Quillory
