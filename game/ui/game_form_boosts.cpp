// The main screen's boosts and managers: the lobby and night manager badges (the lobby manager multiplies
// the coins), and the earning-boost panel. A bought boost (a DREarning row, for its minutes) sets CoinTimes
// to its multiple and hides the ad-earning entry; without one, the boost earned with videos sets AdEarning
// to 2. The panel shows the factor, the share of time left and a countdown; when the countdown runs out
// both multipliers return to 1.
#include <any>
#include <memory>

#include "engine/game_object.h"
#include "engine/transform.h"
#include "engine/tween.h"
#include "engine/ui_button.h"
#include "engine/ui_image.h"
#include "engine/ui_slider.h"
#include "engine/ui_text.h"
#include "framework/log.h"
#include "game/core/game_entry.h"
#include "game/core/pair.h"
#include "game/data/burger_utility.h"
#include "game/data/dr_param.h"
#include "game/data/dr_shop.h"
#include "game/data/persistent_data_component.h"
#include "game/data/table_lookup.h"
#include "game/ui/game_form.h"
#include "game/ui/game_form_paths.h"

namespace Quillory {

namespace {

// The video boost doubles the coins.
constexpr int AdEarningMultiple = 2;
// The countdown shows the time left as this moment plus the time left, in hours of the day: a time left
// of 24 hours or more wraps.
constexpr const char* EarningClockFormat = "HH:mm:ss";
const engine::DateTime EarningClockOrigin(2001, 1, 1);

void SetActive(engine::Component* component, bool active) {
    if (component != nullptr) component->GetGameObject()->SetActive(active);
}

}  // namespace

void GameForm::UpdateLobbyManagerPanel() {
    const bool owned = GameEntry::PersistentData()->GetLobbyFlag();
    SetActive(ImgLobbyManager.Get(), owned);
    if (owned) BurgerUtility::SetLobbyFactor(DRParam::ShopManagerLobbyMultiple());
}

void GameForm::UpdateDutyManagerPanel() { SetActive(ImgDutyManager.Get(), GameEntry::PersistentData()->GetDutyFlag()); }

void GameForm::OnGetAdEarning(void* /*sender*/, const framework::GameEventArgs& /*e*/) { UpdateEarningPanel(); }

void GameForm::UpdateEarningPanel() {
    PersistentDataComponent& saveData = *GameEntry::PersistentData();
    const std::shared_ptr<ObjectPair> bought = saveData.GetEarningData();
    const std::shared_ptr<ObjectPair> ad = saveData.GetAdEarning();
    const engine::DateTime now = engine::Clock::Now();

    // Shows a running boost: its factor, the share of its time left and the clock, and (re)starts the
    // countdown of the boost set at setTime for that many seconds.
    auto show = [this, now](int multiple, engine::DateTime setTime, int seconds) {
        const double elapsed = (now - setTime).TotalSeconds();
        if (engine::Text* factor = EarningFacText.Get()) factor->SetText("x" + std::to_string(multiple));
        if (engine::Slider* slider = EarningSlider.Get()) slider->SetValue(static_cast<float>(1.0 - elapsed / seconds));
        EarningCounterDownTime = EarningClockOrigin.AddSeconds(seconds - elapsed);
        if (engine::Text* clock = EarningText.Get()) clock->SetText(EarningCounterDownTime.Format(EarningClockFormat));
        StopRoutine(earningCoroutine);
        earningCoroutine = StartRoutine(EarningCounterDown(setTime, seconds));
    };

    bool active = false;
    if (bought != nullptr) {
        ShowAdEarningEntry(false);
        const int* earningId = std::any_cast<int>(&bought->First());
        const auto* boughtAt = std::any_cast<engine::DateTime>(&bought->Second());
        const auto* earnings = Table<DREarning>();
        const DREarning* row = earnings && earningId ? earnings->GetDataRow(*earningId) : nullptr;
        if (row == nullptr || row->Time() <= 0) {
            // Nothing tells how long it runs: it counts as over.
            framework::Log::Warning("Can not find earning boost '{0}' with a duration in data table.",
                                    earningId ? *earningId : 0);
        } else if (boughtAt != nullptr && (now - *boughtAt).TotalMinutes() <= row->Time()) {
            BurgerUtility::SetCoinTimes(row->Multiple());
            show(row->Multiple(), *boughtAt, row->Time() * 60);
            active = true;
        }
        // An ended bought boost's record hides a running video boost until a video replaces the record.
        if (!active) ShowAdEarningEntry(true);
    } else {
        ShowAdEarningEntry(true);
        const int* duration = ad ? std::any_cast<int>(&ad->First()) : nullptr;
        const auto* setAt = ad ? std::any_cast<engine::DateTime>(&ad->Second()) : nullptr;
        if (duration != nullptr && setAt != nullptr && *duration > 0 && (now - *setAt).TotalSeconds() <= *duration) {
            BurgerUtility::SetAdEarning(AdEarningMultiple);
            show(AdEarningMultiple, *setAt, *duration);
            active = true;
        }
    }

    engine::Image* panel = ImgEarningCont.Get();
    if (panel == nullptr) return;
    panel->GetGameObject()->SetActive(active);
    if (active)
        if (engine::Tween* tween = engine::Tween::Get(*panel->GetGameObject(), GameFormPaths::Tween::EarningOut))
            tween->Rewind();
}

engine::Routine GameForm::EarningCounterDown(engine::DateTime setTime, int seconds) {
    // The clock shown is the one computed on the pass before (by UpdateEarningPanel on the first).
    while (EarningCounterDownTime >= EarningClockOrigin) {
        const double elapsed = (engine::Clock::Now() - setTime).TotalSeconds();
        if (engine::Slider* slider = EarningSlider.Get()) slider->SetValue(static_cast<float>(1.0 - elapsed / seconds));
        if (engine::Text* clock = EarningText.Get()) clock->SetText(EarningCounterDownTime.Format(EarningClockFormat));
        EarningCounterDownTime = EarningClockOrigin.AddSeconds(seconds - elapsed);
        co_await engine::WaitSeconds(1.0f);
    }
    if (engine::Slider* slider = EarningSlider.Get()) slider->SetValue(0.0f);
    if (engine::Text* clock = EarningText.Get()) clock->SetText("0:0:0");
    BurgerUtility::SetCoinTimes(1);
    BurgerUtility::SetAdEarning(1);
    if (engine::Image* panel = ImgEarningCont.Get())
        engine::Tween::PlayById(*panel->GetGameObject(), GameFormPaths::Tween::EarningOut);
    ShowAdEarningEntry(true);
}

void GameForm::ShowAdEarningEntry(bool show) {
    if (engine::Button* button = AdEarningButton.Get())
        if (engine::Transform* entry = button->GetTransform()->Parent()) entry->GetGameObject()->SetActive(show);
}

}  // namespace Quillory
