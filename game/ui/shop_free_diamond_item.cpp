// The free-diamond offer of the shop: today's count, the cooldown bar and clock, the button's state.
#include "game/ui/shop_free_diamond_item.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/date_time.h"
#include "engine/game_object.h"
#include "engine/prefab.h"
#include "engine/ui_button.h"
#include "engine/ui_field_reader.h"
#include "engine/ui_slider.h"
#include "engine/ui_text.h"
#include "game/core/game_entry.h"
#include "game/data/dr_param.h"
#include "game/data/global.h"
#include "game/data/persistent_data_component.h"

namespace Quillory {

namespace {

// Derives the offer's state from the save and the clock instead of keeping a timer of its own.
// OnInit loads the limits, so it must run before OnShow, which picks between the offer and the
// day's end. For an offer, Counting measures the time since the last reward and either starts or
// stops the countdown display. While m_CountingDown is set, Update repeats that measurement, and
// so the countdown ends by itself.
void SetShown(engine::Component* component, bool shown) {
    if (component != nullptr) component->GetGameObject()->SetActive(shown);
}

}  // namespace

void ShopFreeDiamondItem::ReadFields(const nlohmann::json& fields, engine::PrefabReader& reader) {
    static constexpr std::string_view kFields[] = {"TxtDiamonds", "ProgressBar", "TxtProgress", "PanelGet", "TxtMore"};
    engine::RejectUnknownFields(fields, {kFields});
    auto require = [&](std::string_view key, auto& member) {
        if (!reader.ReadRef(fields, key, member) || !member)
            engine::PrefabReader::Fail(key, "the free-diamond item needs this reference");
    };
    require("TxtDiamonds", TxtDiamonds);
    require("ProgressBar", ProgressBar);
    require("TxtProgress", TxtProgress);
    require("PanelGet", PanelGet);
    require("TxtMore", TxtMore);
}

void ShopFreeDiamondItem::OnInit(std::function<void()> clickedEvent) {
    m_MainButton = GetComponent<engine::Button>();
    if (m_MainButton && clickedEvent) m_MainButton->onClick.AddListener(std::move(clickedEvent));
    m_Dimaonds = DRParam::ShopFreeDiamondsQuantity();
    // The parameter is in minutes and everything after this works in seconds: 10 becomes 600.
    m_CD = DRParam::ShopFreeDiamondsColdTime() * 60;
    m_MaxTimesPerDay = DRParam::ShopFreeDiamondsTimePerDay();
    if (TxtDiamonds) TxtDiamonds->SetText(std::to_string(m_Dimaonds));
}

void ShopFreeDiamondItem::OnShow() {
    // ShowNoMoreToday does not touch this flag. Left set, it would let Update reach StopCountDown,
    // which enables the button again after the day's end.
    m_CountingDown = false;
    PersistentDataComponent* save = GameEntry::PersistentData();
    if (save != nullptr && save->GotFreeDiamondTimes() < m_MaxTimesPerDay) {
        if (PanelGet) PanelGet->SetActive(true);
        SetShown(TxtMore.Get(), false);
        Counting();
    } else {
        ShowNoMoreToday();
    }
}

// total is the time already elapsed, not the time left. With a limit of 5, times 4 starts a
// cooldown and times 5 ends the day. The next check in Update measures from the saved moment
// instead, so the new reward must be saved by then.
void ShopFreeDiamondItem::TryStartCountDown(int times, int total) {
    if (times < m_MaxTimesPerDay)
        StartCountDown(static_cast<float>(total));
    else
        ShowNoMoreToday();
}

void ShopFreeDiamondItem::ShowNoMoreToday() {
    if (PanelGet) PanelGet->SetActive(false);
    SetShown(TxtMore.Get(), true);
    if (m_MainButton) m_MainButton->SetInteractable(false);
}

void ShopFreeDiamondItem::Update() {
    if (!m_CountingDown || m_CD == 0) return;
    // The counter climbs from 0 to 15 over 15 frames, and the next frame resets it and checks.
    if (m_Interval > CheckInterval - 1) {
        m_Interval = 0;
        Counting();
    } else {
        ++m_Interval;
    }
}

// This leaves the button enabled whatever the state was, so OnShow has to run when the item
// appears again.
void ShopFreeDiamondItem::OnDisable() { StopCountDown(); }

void ShopFreeDiamondItem::Counting() {
    PersistentDataComponent* save = GameEntry::PersistentData();
    const engine::DateTime last = save != nullptr ? save->GetFreeDiamondTime() : engine::DateTime::MinValue();
    const double seconds = (engine::Clock::Now() - last).TotalSeconds();
    // MinValue stands for no saved reward. With a cooldown of 600, 598.5 seconds still count down
    // and 599 release the button.
    if (last != engine::DateTime::MinValue() && seconds < m_CD - 1)
        StartCountDown(static_cast<float>(seconds));
    else
        StopCountDown();
}

void ShopFreeDiamondItem::StartCountDown(float total) {
    m_CountingDown = true;
    if (m_MainButton) m_MainButton->SetInteractable(false);
    SetShown(ProgressBar.Get(), true);
    UpdateProgress(total);
}

void ShopFreeDiamondItem::StopCountDown() {
    m_CountingDown = false;
    SetShown(ProgressBar.Get(), false);
    if (m_MainButton) m_MainButton->SetInteractable(true);
}

void ShopFreeDiamondItem::UpdateProgress(float current) {
    // A saved moment ahead of the clock (the clock was set back) shows as a cooldown just begun.
    current = std::max(current, 0.0f);
    // current is elapsed time, while the clock shows the remainder: 150 of 600 seconds gives 450
    // on the clock and 0.25 on the bar.
    if (TxtProgress)
        TxtProgress->SetText(Global::FormatSeconds(static_cast<int>(std::lround(static_cast<float>(m_CD) - current))));
    // A cooldown of zero shows a full bar instead of dividing by zero.
    if (ProgressBar) ProgressBar->SetValue(m_CD > 0 ? current / static_cast<float>(m_CD) : 1.0f);
}

}  // namespace Quillory
