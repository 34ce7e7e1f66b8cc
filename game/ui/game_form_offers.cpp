// The main screen's ad offer: while the player is above the offer level and plays in the highest unlocked
// scene, an offer on the right side after a random delay, either a VIP customer or a super-burger run for
// a rewarded video. It drains its ring over its visible time, changes colour at half time and slides out
// when the time is up; a video watched to the end fires the matching event for the scene.
#include <algorithm>

#include "engine/game_object.h"
#include "engine/random.h"
#include "engine/tween.h"
#include "engine/ui_button.h"
#include "engine/ui_image.h"
#include "game/core/common_event.h"
#include "game/core/constant.h"
#include "game/core/game_entry.h"
#include "game/data/dr_param.h"
#include "game/data/persistent_data_component.h"
#include "game/host/mobile_sdk_component.h"
#include "game/ui/game_form.h"
#include "game/ui/game_form_paths.h"

namespace Quillory {

namespace {

bool ActiveSelf(const engine::Component* component) {
    return component != nullptr && component->GetGameObject()->ActiveSelf();
}

void SetActive(engine::Component* component, bool active) {
    if (component != nullptr) component->GetGameObject()->SetActive(active);
}

}  // namespace

void GameForm::UpdateRightAd(float elapsed) {
    PersistentDataComponent& saveData = *GameEntry::PersistentData();
    if (adTime == 0 && saveData.GetPlayerLevel() > allowAdLevel &&
        saveData.GetCurrentLevel() == saveData.GetMaxUnlockLevelId())
        PrepareRightAd();
    if (adTime != 0) adTimeCnt += elapsed;
    if (adTimeCnt > static_cast<float>(adTime) && RightAdCont && !ActiveSelf(RightAdCont.Get())) ShowRightAdButton();

    engine::Image* progress = RightAdProgress.Get();
    if (progress == nullptr || progress->FillAmount() <= 0.0f || !rightAdTicking) return;
    adDisTicker += elapsed;
    // Without a visible time the offer is over at once.
    const float drained =
        rightAdDuration > 0 ? std::min(adDisTicker / static_cast<float>(rightAdDuration), 1.0f) : 1.0f;
    progress->SetFillAmount(1.0f - drained);
    if (progress->FillAmount() <= 0.5f && !BonusImageColorAnimFlag) {
        BonusImageColorAnimFlag = true;
        ShowBonusAdColorAnimation();
    }
    if (progress->FillAmount() <= 0.0f) {
        DoBonusOut();
        rightAdTicking = false;
        if (engine::Button* button = RightAdButton.Get()) button->SetInteractable(false);
        adTimeCnt = 0;
        adTime = 0;
    }
}

void GameForm::PrepareRightAd() {
    adTimeCnt = 0;
    const auto [from, to] = DRParam::AdvertisementTimeInterval();
    adTime = engine::Random::Range(from, to + 1);
}

void GameForm::ShowRightAdButton() {
    const auto [vipWeight, burgerWeight] = DRParam::AdvertisementType();
    // 0 to vipWeight gives the VIP offer, the burger weight's numbers above it the super-burger offer.
    const int r = engine::Random::Range(0, vipWeight + burgerWeight + 1);
    vipBonus = r <= vipWeight;
    SetActive(ImgBurgerBonus.Get(), !vipBonus);
    SetActive(ImgVipBonus.Get(), vipBonus);
    SetActive(RightAdCont.Get(), true);
    if (engine::Button* button = RightAdButton.Get()) button->SetInteractable(true);
    DoBonusAd_In();
}

void GameForm::DoBonusAd_In() {
    BonusImageColorAnimFlag = false;
    if (engine::Image* progress = RightAdProgress.Get()) progress->SetFillAmount(1.0f);
    engine::Image* container = RightAdCont.Get();
    if (container == nullptr) return;
    const engine::GameObject& offer = *container->GetGameObject();
    engine::Tween::RewindAll(offer);
    if (engine::Tween* in = engine::Tween::GetInChildren(offer, GameFormPaths::Tween::BonusAdIn, true)) {
        in->SetOnStart([this] {
            rightAdTicking = true;
            adDisTicker = 0;
        });
        in->Play();
    }
}

void GameForm::ShowBonusAdColorAnimation() {
    if (engine::Image* picture = vipBonus ? ImgVipBonus.Get() : ImgBurgerBonus.Get())
        engine::Tween::PlayById(*picture->GetGameObject(), GameFormPaths::Tween::ColorChange);
}

void GameForm::DoBonusOut() {
    engine::Image* container = RightAdCont.Get();
    if (container == nullptr) return;
    const engine::GameObject& offer = *container->GetGameObject();
    if (engine::Tween* out = engine::Tween::GetInChildren(offer, GameFormPaths::Tween::BonusAdOut, true)) {
        out->SetOnComplete([this] { SetActive(RightAdCont.Get(), false); });
        out->Play();
    }
}

// The offer's drain keeps running on the hidden offer; its end schedules the next offer afresh.
void GameForm::OnRightAdClicked() {
    PlaySound(Constant::Sound::ButtonTap);
    SetActive(RightAdCont.Get(), false);
    adTimeCnt = 0;
    adTime = 0;
    GameEntry::MobileSDK()->ShowRewardVideo(this, AdType::GameFormRightAd);
}

void GameForm::AdEvent(bool played, AdType adType) {
    if (adType != AdType::GameFormRightAd || !played) return;
    PersistentDataComponent& saveData = *GameEntry::PersistentData();
    if (vipBonus) {
        FireCommonEvent(CommonEventType::ShowVipCustomer);
        saveData.SetVipShownCount(saveData.GetVipShownCount() + 1);
    } else {
        FireCommonEvent(CommonEventType::ShowAdvBurger);
        saveData.SetSuperBurgerShownCnt(saveData.GetSuperBurgerShownCnt() + 1);
    }
    GameEntry::MobileSDK()->SendEvent_RewardAd(vipBonus ? "vip" : "superBurger", saveData.GetPlayerLevel());
}

}  // namespace Quillory
