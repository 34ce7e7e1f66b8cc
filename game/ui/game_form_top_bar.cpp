// The main screen's top bar: coin and diamond count-ups, the player level and its progress, the level-up
// button and the new-player gift's diamonds.
#include <algorithm>
#include <memory>
#include <string>

#include "engine/game_object.h"
#include "engine/time.h"
#include "engine/transform.h"
#include "engine/ui_button.h"
#include "engine/ui_image.h"
#include "engine/ui_slider.h"
#include "engine/ui_text.h"
#include "framework/event_pool.h"
#include "framework/reference_pool.h"
#include "game/core/common_event.h"
#include "game/core/constant.h"
#include "game/core/game_entry.h"
#include "game/core/game_events.h"
#include "game/core/localization/localize_format_helper.h"
#include "game/core/pair.h"
#include "game/data/dr_param.h"
#include "game/data/dr_shop.h"
#include "game/data/guide_events.h"
#include "game/data/persistent_data_component.h"
#include "game/data/table_lookup.h"
#include "game/data/ui_form_opener.h"
#include "game/ui/game_form.h"
#include "game/ui/game_form_paths.h"
#include "game/ui/ui_extension.h"

namespace Quillory {

namespace {

// Targets of this many digits or more are compared by their leading digits.
constexpr int LongTargetDigits = 27;

// The first image under the label (the coin or diamond icon), null when none.
engine::Image* IconUnder(engine::Text* label) {
    return label ? label->GetComponentInChildren<engine::Image>(true) : nullptr;
}

// Progress from score to target (score below target, target not zero).
float LevelProgress(const BigInteger& score, const BigInteger& target) {
    const int targetDigits = target.Length();
    if (targetDigits < LongTargetDigits) return score.DivideFloatLessOne(target);
    // Both numbers are cut at the same decimal place: the score to its first two digits, the
    // target to two plus the difference in length. A 30-digit target starting 4500 and a 28-digit
    // score starting 90 give 90 / 4500 = 0.02.
    const int shorter = targetDigits - score.Length();
    // A score four or more digits shorter is less than a thousandth of the target and shows as
    // empty. The limit also keeps the target's part below at five digits or fewer.
    if (shorter > 3) return 0.0f;
    const std::string scoreDigits = score.ToString();
    const std::string targetDigitsText = target.ToString();
    return std::stof(scoreDigits.substr(0, 2)) / std::stof(targetDigitsText.substr(0, shorter + 2));
}

}  // namespace

void GameForm::UpdateScoreAndCoins() {
    UpdateScoreCoinsUI();
    UpdateButtonsStatus();
}

void GameForm::UpdateScoreCoinsUI() {
    PersistentDataComponent& saveData = *GameEntry::PersistentData();
    const BigInteger score = saveData.GetScore();
    UpdateCoinText();
    UpdateLevelText();

    const auto* levels = Table<DRPlayerLevel>();
    const DRPlayerLevel* next = levels ? levels->GetDataRow(saveData.GetPlayerLevel() + 1) : nullptr;
    if (next == nullptr) return;  // the last level is reached: the slider keeps its value
    engine::Slider* slider = levelSlider.Get();
    if (score >= next->Target()) {
        // The slider is run to full although it is being hidden: OnLevelUpClicked later slides it
        // down from whatever value it holds.
        StartRoutine(SetLevelSliderValue(1.0f, LevelSliderSeconds));
        if (slider) slider->GetGameObject()->SetActive(false);
        if (engine::GameObject* button = LevelUpButton()) button->SetActive(true);
        // Sent again on each call while the score stays at or above the target. The three fields
        // are all written, so nothing depends on what the pooled object held before.
        auto* guide = framework::ReferencePool::Acquire<SendToGuideSystemEvent>();
        guide->Type = GuideEventType::PlayerCanLevelUP;
        guide->Count = BigInteger::Zero;
        guide->Data.reset();
        GameEntry::Event()->Fire(this, guide);
        return;
    }
    if (score == BigInteger::Zero) {
        if (slider) slider->SetValue(0.0f);
        return;
    }
    // Here the score is non-zero and below the target, as LevelProgress requires.
    StartRoutine(SetLevelSliderValue(LevelProgress(score, next->Target()), LevelSliderSeconds));
}

void GameForm::UpdateCoinText() {
    // The previous count-up is stopped first, otherwise two routines would write different numbers
    // to the same label.
    StopRoutine(m_CoinCountUp);
    m_CoinCountUp = StartRoutine(UpdateCoinsCo(CountUpSeconds));
    // Must stay after the start of the routine, which takes its starting number from the old
    // startCoinCnt; set earlier, the difference would be zero and nothing would count. The value
    // kept is the target, not the number on screen: if a count from 100 to 150 is interrupted by a
    // change to 180, the next one starts at 150.
    startCoinCnt = GameEntry::PersistentData()->GetCoinCount();
}

// Start and target are copied up front, so a later change of the save does not bend a running
// count. A gain also plays the icon's animation; spending counts down without it.
engine::Routine GameForm::UpdateCoinsCo(float duration) {
    float time = 0.0f;
    const BigInteger target = GameEntry::PersistentData()->GetCoinCount();
    const BigInteger org = startCoinCnt;
    const BigInteger diff = target - org;
    if (diff == BigInteger::Zero) {
        co_await engine::NextFrame();
    } else if (diff > BigInteger::Zero) {
        UIExtension::PlayCoinAnimation(IconUnder(coinCntText.Get()), GameFormPaths::Tween::ResourceZoom);
    }
    while (true) {
        engine::Text* label = coinCntText.Get();
        if (label == nullptr) co_return;
        // Tested before the division below, so a zero duration writes the final amount without
        // dividing by it. In a normal run the pass after the last step ends here with the exact
        // target.
        if (time >= duration) {
            label->SetText((org + diff).CustomString());
            co_return;
        }
        time += engine::Time::DeltaTime();
        const float t = std::clamp(time / duration, 0.0f, 1.0f);
        const auto percent = static_cast<std::int64_t>(t * 100.0f);
        // Whole percents keep the arithmetic in BigInteger at any size: from 1000 to 1500 at t =
        // 0.375 gives 37 percent, 1000 + 500 * 37 / 100 = 1185. Multiplying first matters, as 37 /
        // 100 alone would be 0.
        label->SetText((org + diff * BigInteger(percent) / BigInteger(100)).CustomString());
        co_await engine::EndOfFrame();
    }
}

void GameForm::UpdateDiamondText() {
    if (engine::Text* label = diamondText.Get())
        label->SetText(std::to_string(GameEntry::PersistentData()->GetDiamondCount()));
}

void GameForm::UpdateLevelText() {
    if (engine::Text* label = levelText.Get())
        label->SetText(LocalizeFormatHelper::FormatValue(LocalizeFormatHelper::GetLocalizedString("Level_Level"),
                                                         GameEntry::PersistentData()->GetPlayerLevel()));
}

void GameForm::AddDiamond(int diff) {
    PersistentDataComponent& saveData = *GameEntry::PersistentData();
    const int org = saveData.GetDiamondCount();
    if (diff > 0) PlaySound(Constant::Sound::GotDiamond);
    // The routine gets the old amount and the difference as values, so the new total can be saved
    // at once while the label is still catching up.
    StartRoutine(AddDiamondCo(CountUpSeconds, org, diff));
    saveData.SetDiamondCount(org + diff);
}

engine::Routine GameForm::AddDiamondCo(float duration, int orgDiamond, int diff) {
    float time = 0.0f;
    if (diff == 0) {
        co_await engine::NextFrame();
    } else if (diff > 0) {
        UIExtension::PlayDiamondAnimation(IconUnder(diamondText.Get()), GameFormPaths::Tween::ResourceZoom);
    }
    while (true) {
        engine::Text* label = diamondText.Get();
        if (label == nullptr) co_return;
        if (time >= duration) {
            label->SetText(std::to_string(orgDiamond + diff));
            co_return;
        }
        time += engine::Time::DeltaTime();
        const float t = std::clamp(time / duration, 0.0f, 1.0f);
        label->SetText(std::to_string(orgDiamond + static_cast<int>(static_cast<float>(diff) * t)));
        co_await engine::EndOfFrame();
    }
}

// Slides linearly from the value found at the start: 0.2 to 0.8 passes 0.5 at half time. A
// duration of zero skips the loop and sets the value directly.
engine::Routine GameForm::SetLevelSliderValue(float value, float duration) {
    engine::Slider* slider = levelSlider.Get();
    if (slider == nullptr) co_return;
    const float org = slider->Value();
    float time = 0.0f;
    while (time < duration) {
        time += engine::Time::DeltaTime();
        if (engine::Slider* s = levelSlider.Get()) s->SetValue(org + (value - org) * std::min(time / duration, 1.0f));
        co_await engine::EndOfFrame();
    }
    if (engine::Slider* s = levelSlider.Get()) s->SetValue(value);
}

// The button is a sibling of the slider, found through the slider's parent, so it can be visible
// while the slider is hidden. Null when any of the three is missing.
engine::GameObject* GameForm::LevelUpButton() const {
    const engine::Slider* slider = levelSlider.Get();
    const engine::Transform* parent = slider ? slider->GetTransform()->Parent() : nullptr;
    const engine::Transform* button = parent ? parent->Find(GameFormPaths::LevelUpButton) : nullptr;
    return button ? button->GetGameObject() : nullptr;
}

void GameForm::OnLevelUpClicked() {
    PlaySound(Constant::Sound::ButtonTap);
    PersistentDataComponent& saveData = *GameEntry::PersistentData();
    const int level = saveData.GetPlayerLevel();
    if (level >= MaxPlayerLevel) return;
    saveData.SetPlayerLevel(level + 1);
    // Points above the target are not carried over: 620 against a target of 500 still starts the
    // next level at 0.
    saveData.SetScore(BigInteger::Zero);
    if (engine::GameObject* button = LevelUpButton()) button->SetActive(false);
    StartRoutine(SetLevelSliderValue(0.0f, LevelSliderSeconds));
    if (engine::Slider* slider = levelSlider.Get()) slider->GetGameObject()->SetActive(true);
    // Fired after level and score are saved, so a listener that reads them finds the new values.
    FireCommonEvent(CommonEventType::PlayerLevelUpgrade);
    UpdateLevelText();
}

void GameForm::OnGiftBought(void* /*sender*/, const framework::GameEventArgs& e) {
    const bool onlyDiamond = static_cast<const GiftBoughtEvent&>(e).OnlyDiamond;
    // Both readers log the missing or unreadable row; the gift then gives nothing here.
    const std::optional<int> diamonds = onlyDiamond ? DRParam::FreshGiftOnlyDiamonds() : DRParam::FreshGiftDiamonds();
    if (!diamonds) return;
    if (onlyDiamond) {
        UIExtension::OpenUIForm(*GameEntry::UI(), UIFormId::TipMessageForm,
                                std::make_shared<ObjectPair>(false, *diamonds));
    } else {
        StartRoutine(GiftTipsCo(*diamonds));
    }
    AddDiamond(*diamonds);
}

// Shows the amount at once and the second message after a delay. OnGiftBought does not wait for it
// before adding the diamonds.
engine::Routine GameForm::GiftTipsCo(int diamonds) {
    UIExtension::OpenUIForm(*GameEntry::UI(), UIFormId::TipMessageForm, std::make_shared<ObjectPair>(false, diamonds));
    co_await engine::WaitSeconds(GiftTipDelaySeconds);
    UIExtension::OpenUIForm(*GameEntry::UI(), UIFormId::TipMessageForm, std::string("Shop_Tips_RemoveAD"));
}

}  // namespace Quillory
