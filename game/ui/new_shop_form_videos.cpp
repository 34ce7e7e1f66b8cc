// The shop's rewarded videos: the requests of the two managers and the free diamonds, and their answers.
#include "game/ui/new_shop_form.h"

#include <fmt/format.h>

#include "engine/game_object.h"
#include "engine/rect_transform.h"
#include "engine/ui_button.h"
#include "engine/ui_image.h"
#include "engine/ui_text.h"
#include "game/core/constant.h"
#include "game/core/game_entry.h"
#include "game/data/persistent_data_component.h"
#include "game/host/mobile_sdk_component.h"
#include "game/ui/shop_free_diamond_item.h"

namespace Quillory {

// Turns a click into a rewarded-video request and pays once the answer arrives. The click handlers
// check the save for an owned manager or a used-up daily limit, then RequestVideo remembers the
// type and starts the video. AdEvent matches the answer against that type and passes it on to the
// manager count or the free diamonds. Progress lives in the save, so the form itself holds only
// the pending request.
void NewShopForm::OnBtnLobbyManagerClicked() {
    PlaySound(Constant::Sound::ButtonTap);
    if (!GameEntry::PersistentData()->GetLobbyFlag()) RequestVideo(AdType::ShopLobbyManager);
}

void NewShopForm::OnBtnDutyManagerClicked() {
    PlaySound(Constant::Sound::ButtonTap);
    if (!GameEntry::PersistentData()->GetDutyFlag()) RequestVideo(AdType::ShopDutyManager);
}

void NewShopForm::OnFreeDiamondClicked() {
    PlaySound(Constant::Sound::ButtonTap);
    // With a limit of 5, a count of 4 still requests a video; at 5 the click only makes its sound.
    if (GameEntry::PersistentData()->GotFreeDiamondTimes() < FreeDiamondItem->MaxTimesPerDay())
        RequestVideo(AdType::FreeDiamond);
}

void NewShopForm::RequestVideo(AdType type) {
    MobileSDKComponent* sdk = GameEntry::MobileSDK();
    if (sdk == nullptr) return;
    // Recorded before the call, so an answer that arrives inside ShowRewardVideo still finds its
    // request.
    m_RequestedVideo = type;
    sdk->ShowRewardVideo(this, type);
}

void NewShopForm::AdEvent(bool played, AdType adType) {
    // The bridge answers the latest request once; an answer of another type (or a second one) is not ours.
    const bool requested = m_RequestedVideo == adType;
    // Cleared before any payment and for unplayed or foreign answers too, so one request can pay
    // at most once. An empty request compares unequal to every type.
    m_RequestedVideo.reset();
    if (!played || !requested) return;
    switch (adType) {
    case AdType::ShopLobbyManager: CountManagerVideo(m_Lobby, false); break;
    case AdType::ShopDutyManager: CountManagerVideo(m_Duty, true); break;
    case AdType::FreeDiamond: PayFreeDiamonds(); break;
    default: break;
    }
}

// The manager and the duty flag must belong together: the first supplies the layout objects and
// the limit, the second selects the saved count, flag, text and event.
void NewShopForm::CountManagerVideo(Manager& manager, bool duty) {
    PersistentDataComponent& save = *GameEntry::PersistentData();
    // Owned meanwhile (restored by the host): the manager is not bought twice.
    if (duty ? save.GetDutyFlag() : save.GetLobbyFlag()) return;
    // The new count is saved whether or not it is the last. With MaxAdTimes 5, a saved 3 becomes 4
    // and shows "4/5"; a saved 4 becomes 5 and goes on to the ownership steps.
    const int videos = (duty ? save.GetShopDutyManagerAdTimes() : save.GetShopLobbyManagerAdTimes()) + 1;
    if (duty)
        save.SetShopDutyManagerAdTimes(videos);
    else
        save.SetShopLobbyManagerAdTimes(videos);
    if (videos < manager.MaxAdTimes) {
        manager.TxtAdTimes->SetText(fmt::format("{0}/{1}", videos, manager.MaxAdTimes));
        return;
    }
    manager.Button->SetInteractable(false);
    manager.ImgAdTimes->GetGameObject()->SetActive(false);
    manager.ImgPossess->GetGameObject()->SetActive(true);
    if (duty)
        save.SetDutyFlag(true);
    else
        save.SetLobbyFlag(true);
    ShowTip(duty ? "Shop_Tips_Duty" : "Shop_Tips_Lobby");
    Fire(duty ? CommonEventType::DutyManagerBought : CommonEventType::LobbyManagerBought);
    if (MobileSDKComponent* sdk = GameEntry::MobileSDK())
        sdk->SendEvent_IAPSuccess(duty ? "dutyManager" : "lobbyManager");
}

void NewShopForm::PayFreeDiamonds() {
    PersistentDataComponent& save = *GameEntry::PersistentData();
    engine::Image* icon = DiamondIcon();
    // The effect's start and end are set before AddDiamond, so the particles leave from this item.
    SetDiamondEffectPosition(FreeDiamondItem->GetTransform(),
                             icon ? engine::RectTransform::Of(icon->GetGameObject()) : nullptr);
    AddDiamond(FreeDiamondItem->Diamonds());
    save.SetFreeDiamondTime();
    // The count includes the video just paid: a saved 2 becomes 3, and the cooldown is started
    // with 3.
    const int times = save.GotFreeDiamondTimes() + 1;
    save.SetGotFreeDiamondTimes(times);
    FreeDiamondItem->TryStartCountDown(times, 0);
}

}  // namespace Quillory
