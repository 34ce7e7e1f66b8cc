// The main screen's upgrade panel: the price, speed and customer lines of the current scene, each bought with
// coins one level at a time from its table's row (scene, level), the panel's lock below player level 1 and the
// guide's zooms and hands until the first purchase.
#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include <fmt/format.h>

#include "engine/game_object.h"
#include "engine/transform.h"
#include "engine/tween.h"
#include "engine/ui_button.h"
#include "engine/ui_image.h"
#include "engine/ui_slider.h"
#include "engine/ui_text.h"
#include "framework/log.h"
#include "game/core/common_event.h"
#include "game/core/constant.h"
#include "game/core/game_entry.h"
#include "game/core/localization/localize_format_helper.h"
#include "game/data/achievement_instance.h"
#include "game/data/data_table_extension.h"
#include "game/data/dr_upgrades.h"
#include "game/data/persistent_data_component.h"
#include "game/data/table_lookup.h"
#include "game/host/mobile_sdk_component.h"
#include "game/ui/game_form.h"
#include "game/ui/game_form_paths.h"
#include "game/ui/guide_instance.h"

namespace Quillory {

// One line's template objects, its saved level and its word in the analytics.
struct GameForm::UpgradeLine {
    // The object pointers come from the template and may be null, so the functions using a line
    // check each before touching it.
    engine::Text* LevelText;
    engine::Slider* Slider;
    engine::Text* CostText;
    engine::Button* Button;
    engine::Image* Container;
    int (PersistentDataComponent::*GetLevel)(int);
    void (PersistentDataComponent::*SetLevel)(int, int);
    const char* Content;
};

namespace {

// Level-0 values read from the parameters; the rows have no default (a missing one leaves the text as it is).
std::optional<float> LevelZeroFloat(std::string_view name) {
    if (FindParam(name) == nullptr) {
        framework::Log::Warning("Parameter '{0}' is missing: the upgrade line shows no level-0 value.", name);
        return std::nullopt;
    }
    return ReadParam(name, ParseFloatCell);
}

std::optional<int> LevelZeroInt(std::string_view name) {
    if (FindParam(name) == nullptr) {
        framework::Log::Warning("Parameter '{0}' is missing: the upgrade line shows no level-0 value.", name);
        return std::nullopt;
    }
    return ReadParam(name, ParseIntCell);
}

// The scene is the saved current level, matched against SceneId in the tables; the player's own
// level is a separate number.
int CurrentScene() { return GameEntry::PersistentData()->GetCurrentLevel(); }

// The first row of the line's table with that scene and level; null when none (or no table).
template <class Row>
const Row* LineRow(int scene, int level) {
    // A null for the level after the current one is how BuyLine and HandleUpgradeAchieve recognise
    // a finished line. A scene's levels therefore have to run without gaps: with rows 1, 2 and 4
    // the line would end at 2.
    const auto* table = Table<Row>();
    return table ? table->GetDataRow([&](const Row& r) { return r.SceneId() == scene && r.Level() == level; })
                 : nullptr;
}

// The scene's row with the highest level.
template <class Row>
const Row* LastLineRow(int scene) {
    const Row* last = nullptr;
    if (const auto* table = Table<Row>())
        for (const Row* r : table->GetDataRows([&](const Row& row) { return row.SceneId() == scene; }))
            if (last == nullptr || r->Level() > last->Level()) last = r;
    return last;
}

void SetText(engine::Text* label, std::string text) {
    if (label != nullptr) label->SetText(std::move(text));
}

// One decimal of the factor as it reads (its shortest decimal form), halves away from zero: 1.05 shows x1.1.
std::string Factor(float factor) {
    // As a float, 1.05 is slightly below 1.05 and would round down to 1.0. Printing it in its
    // shortest form and reading that back as a double gives 10.5 after the multiplication, which
    // rounds to 11 and shows x1.1.
    const double shown = std::stod(fmt::format("{}", factor));
    return fmt::format("x{:.1f}", std::round(shown * 10.0) / 10.0);
}

std::string Formatted(const std::string& key, int value) {
    return LocalizeFormatHelper::FormatValue(LocalizeFormatHelper::GetLocalizedString(key), value);
}

// The "maximum reached" plate and the lock label of a line, found under the parent of its container.
engine::Transform* UnderLine(const engine::Image* container, std::string_view path) {
    // The path starts at the container's parent, so plate and lock are found beside the container
    // and not inside it.
    if (container == nullptr) return nullptr;
    const engine::Transform* line = container->GetTransform()->Parent();
    return line ? line->Find(path) : nullptr;
}

}  // namespace

// Built afresh on each call from the form's current references. The values are positional: the two
// labels share one type, as do the getters of the three lines, so a mix-up would still compile.
GameForm::UpgradeLine GameForm::PriceLine() const {
    return {PriceLevelText.Get(),
            GoldenFactorSlider.Get(),
            PriceUpgradePriceText.Get(),
            PriceUpgradeButton.Get(),
            PriceButtonCont.Get(),
            &PersistentDataComponent::GetBurgerPriceLevel,
            &PersistentDataComponent::SetBurgerPriceLevel,
            "price"};
}

GameForm::UpgradeLine GameForm::SpeedLine() const {
    return {SpeedLevelText.Get(),
            SpacingSlider.Get(),
            SpeedUpgradePriceText.Get(),
            SpeedUpgradeButton.Get(),
            SpeedButtonCont.Get(),
            &PersistentDataComponent::GetSpeedLevel,
            &PersistentDataComponent::SetSpeedLevel,
            "speed"};
}

GameForm::UpgradeLine GameForm::CustomerLine() const {
    return {CustomerLevelText.Get(),
            CustomerUpgradeSlider.Get(),
            CustomerUpgradePrice.Get(),
            CustomerButton.Get(),
            CustomerButtonCont.Get(),
            &PersistentDataComponent::GetCustomerUpgradeLevel,
            &PersistentDataComponent::SetCustomerUpgradeLevel,
            "customer"};
}

// Also sets the text key that ShowLineTexts needs, so it has to run before the price line is first
// drawn. Old listeners are removed because a second one would buy two levels per tap if the button
// is initialised again.
void GameForm::InitBurgerButton() {
    upgradeGoldenFormat = "Upgrade_Golden";
    if (engine::Button* button = PriceUpgradeButton.Get()) {
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener([this] { BuyLine<DRPriceUpgrade>(PriceLine()); });
    }
}

void GameForm::InitSpeedButton() {
    upgradeSpacingFormat = "Upgrade_Spacing";
    if (engine::Button* button = SpeedUpgradeButton.Get()) {
        button->onClick.RemoveAllListeners();
        // The row type picks the table and has to match the line: DRSpeedUpgrade combined with
        // PriceLine would charge speed prices for a price level.
        button->onClick.AddListener([this] { BuyLine<DRSpeedUpgrade>(SpeedLine()); });
    }
}

void GameForm::InitCustomerButton() {
    // Both customer texts are localised, so this line sets two keys; the price and speed lines
    // need one each, as their factor is shown as plain text such as x1.1.
    customerFrequencyFormat = "Upgrade_Customer_Min";
    maxCustomerFormat = "Upgrade_Seat";
    if (engine::Button* button = CustomerButton.Get()) {
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener([this] { BuyLine<DRCustomerUpgrade>(CustomerLine()); });
    }
}

void GameForm::UpdateBurgerButton(bool buttonClicked) { RedrawLine<DRPriceUpgrade>(PriceLine(), buttonClicked); }
void GameForm::UpdateSpeedButton(bool buttonClicked) { RedrawLine<DRSpeedUpgrade>(SpeedLine(), buttonClicked); }
void GameForm::UpdateCustomerButton(bool clickedButton) {
    RedrawLine<DRCustomerUpgrade>(CustomerLine(), clickedButton);
}

template <class Row>
void GameForm::RedrawLine(const UpgradeLine& line, bool clicked) {
    // The line is drawn from the saved level, in three cases: level 0, a level below the maximum,
    // and the maximum. A purchase must therefore be saved before this runs.
    const int level = (GameEntry::PersistentData()->*line.GetLevel)(0);
    const int scene = CurrentScene();
    SetText(line.LevelText, std::to_string(level));
    if (level == 0) {
        if (const Row* first = LineRow<Row>(scene, 1)) {
            SetText(line.CostText, first->Price().CustomString());
        } else {
            framework::Log::Warning("Upgrade line '{0}' has no row for scene {1} level 1.", line.Content, scene);
        }
        if (line.Slider) line.Slider->SetValue(0.0f);
        // The cast gives the null a row type; a bare nullptr would fit all three ShowLineTexts
        // overloads and not compile.
        ShowLineTexts(static_cast<const Row*>(nullptr));
        return;
    }
    const Row* current = LineRow<Row>(scene, level);
    // The level number is already updated at this point; cost, slider and texts keep what they
    // showed before.
    if (current == nullptr) {
        framework::Log::Warning("Upgrade line '{0}' has no row for scene {1} level {2}.", line.Content, scene, level);
        return;
    }
    // A row's percentage is the progress within a tier, and 1 or more marks the maximum. BuyLine
    // stops on a missing next row instead, so a scene's last row has to carry 1 for the two to
    // agree.
    if (current->UpgradePercentage() < 1.0f) {
        if (const Row* next = LineRow<Row>(scene, level + 1)) SetText(line.CostText, next->Price().CustomString());
        if (line.Slider) line.Slider->SetValue(current->UpgradePercentage());
        // A percentage of 0 after a purchase means that a new tier has just begun. The comparison
        // is exact, so the table must hold a true 0.
        if (current->UpgradePercentage() == 0.0f && clicked) {
            if (line.Slider)
                if (engine::Transform* flash = line.Slider->GetTransform()->Find(GameFormPaths::UpgradeFlash))
                    engine::Tween::RestartById(*flash->GetGameObject(), GameFormPaths::Tween::ColorIn);
            PlaySound(Constant::Sound::PSCUpgrade);
        }
        ShowLineTexts(current);
        return;
    }
    // At the maximum: the price line shows its own row, the others the scene's last row.
    const Row* maximum = std::is_same_v<Row, DRPriceUpgrade> ? current : LastLineRow<Row>(scene);
    // Not null here: current belongs to the scene, so LastLineRow finds at least that row. A null
    // would bring up the level-0 texts.
    ShowLineTexts(maximum);
    if (line.Slider) line.Slider->SetValue(1.0f);
    if (line.CostText) line.CostText->GetGameObject()->SetActive(false);
    if (engine::Transform* max = UnderLine(line.Container, GameFormPaths::MaxPanel))
        max->GetGameObject()->SetActive(true);
    if (clicked) PlaySound(Constant::Sound::PSCUpgrade);
}

template <class Row>
void GameForm::BuyLine(const UpgradeLine& line) {
    PlaySound(Constant::Sound::ButtonTap);
    PersistentDataComponent& saveData = *GameEntry::PersistentData();
    // This is the level before the purchase and it stays so to the end, which is why the save and
    // the analytics use level + 1.
    const int level = (saveData.*line.GetLevel)(0);
    const Row* next = LineRow<Row>(CurrentScene(), level + 1);
    if (next == nullptr) return;  // the line is at its maximum
    const BigInteger coins = saveData.GetCoinCount();
    if (coins < next->Price()) {
        if (line.Button) line.Button->SetInteractable(false);
        return;
    }
    if (line.Button) line.Button->SetInteractable(true);
    (saveData.*line.SetLevel)(level + 1, 0);
    // Level and coins are both saved before the calls below, since the redraw, the coin label, the
    // buttons and the achievement check read them from the save.
    saveData.SetCoinCount(coins - next->Price());
    RedrawLine<Row>(line, true);
    if constexpr (std::is_same_v<Row, DRSpeedUpgrade>) FireCommonEvent(CommonEventType::ConveyorSpeedChanged);
    UpdateCoinText();
    // The three lines draw on the same coins, so a purchase in one can put another out of reach.
    UpdateButtonsStatus();
    FireSpendEvent();
    HandleUpgradeAchieve();
    HandlePlayerGuide();
    if (MobileSDKComponent* sdk = GameEntry::MobileSDK()) sdk->SendEvent_ScenUpgrade(level + 1, line.Content);
}

// A null row stands for level 0 and takes the values from the parameters. Each value is resolved
// alone, so one missing parameter leaves just its own text unchanged.
void GameForm::ShowLineTexts(const DRPriceUpgrade* row) {
    const std::optional<float> factor =
        row ? std::optional(row->PriceFactor()) : LevelZeroFloat("Defalut_Price_Multiple");
    const std::optional<float> golden =
        row ? std::optional(row->GoldenBurger()) : LevelZeroFloat("Defalut_Price_GoldenRatio");
    if (factor) SetText(BurgerPriceFactorText.Get(), Factor(*factor));
    // The chance in percent, multiplied in single precision and truncated: 0.53 shows 52.
    if (golden)
        SetText(GoldenBurgerFactorText.Get(), Formatted(upgradeGoldenFormat, static_cast<int>(*golden * 100.0f)));
}

void GameForm::ShowLineTexts(const DRSpeedUpgrade* row) {
    const std::optional<float> factor =
        row ? std::optional(row->ConveyorSpeedFactor()) : LevelZeroFloat("Defalut_Speed_Conveyer");
    const std::optional<int> spacing =
        row ? std::optional(row->BurgerSpaceFactor()) : LevelZeroInt("Defalut_Speed_Spacing");
    if (factor) SetText(SpeedFactorText.Get(), Factor(*factor));
    if (spacing) SetText(SpacingFactorText.Get(), Formatted(upgradeSpacingFormat, *spacing));
}

void GameForm::ShowLineTexts(const DRCustomerUpgrade* row) {
    const std::optional<float> perMinute =
        row ? std::optional(row->IdleCustomerFactor()) : LevelZeroFloat("Defalut_Customer_Frequency");
    const std::optional<int> seats =
        row ? std::optional(row->CustomerSpace()) : LevelZeroInt("Defalut_Customer_Number");
    if (perMinute)
        SetText(CustomerFrequencyText.Get(), LocalizeFormatHelper::FormatValue(
                                                 LocalizeFormatHelper::GetLocalizedString(customerFrequencyFormat),
                                                 static_cast<double>(*perMinute), LocalizeFormatHelper::DecimalFormat));
    if (seats) SetText(MaxCustomerText.Get(), Formatted(maxCustomerFormat, *seats));
}

void GameForm::UpdateButtonsStatus() {
    PersistentDataComponent& saveData = *GameEntry::PersistentData();
    const BigInteger coins = saveData.GetCoinCount();
    const int scene = CurrentScene();
    auto update = [&](engine::Button* button, const auto* next) {
        // Uses the same limit as BuyLine, so a price of 500 can be paid with exactly 500 coins.
        // Without a next row the button keeps its state; a tap then ends at BuyLine's check for
        // that row.
        if (button != nullptr && next != nullptr) button->SetInteractable(coins >= next->Price());
    };
    update(PriceUpgradeButton.Get(), LineRow<DRPriceUpgrade>(scene, saveData.GetBurgerPriceLevel(0) + 1));
    update(SpeedUpgradeButton.Get(), LineRow<DRSpeedUpgrade>(scene, saveData.GetSpeedLevel(0) + 1));
    update(CustomerButton.Get(), LineRow<DRCustomerUpgrade>(scene, saveData.GetCustomerUpgradeLevel(0) + 1));
}

// Counts the scene once its three lines have no next row. BuyLine calls it after a purchase, and
// no purchase can follow when the lines are finished, so further taps do not count the same scene
// twice.
void GameForm::HandleUpgradeAchieve() {
    PersistentDataComponent& saveData = *GameEntry::PersistentData();
    const int scene = CurrentScene();
    if (LineRow<DRSpeedUpgrade>(scene, saveData.GetSpeedLevel(0) + 1) != nullptr) return;
    if (LineRow<DRPriceUpgrade>(scene, saveData.GetBurgerPriceLevel(0) + 1) != nullptr) return;
    if (LineRow<DRCustomerUpgrade>(scene, saveData.GetCustomerUpgradeLevel(0) + 1) != nullptr) return;
    const auto& types = AchievementInstance::_SceneFunctionLevelTypes;
    // The scene id is the index itself, and 0 has no achievement: a list of 6 entries accepts
    // scenes 1 to 5.
    if (scene <= 0 || scene >= static_cast<int>(types.size())) {
        framework::Log::Warning("Scene {0} has no achievement for its upgrade lines.", scene);
        return;
    }
    AchievementInstance::Instance()._AddAchievementCount(types[static_cast<std::size_t>(scene)], BigInteger::One);
}

void GameForm::HandlePlayerGuide() {
    GuideInstance& guide = GuideInstance::Instance();
    // Later purchases end here, so the guide is closed by the first one, whichever line it was in.
    if (guide.HasPassGuide(GuideStepEnum::PropertyLevelUp)) return;
    guide.PassGuide(GuideStepEnum::PropertyLevelUp);
    for (const engine::Ref<engine::GameObject>* hand : {&Hand1, &Hand2, &Hand3})
        if (engine::GameObject* h = hand->Get()) h->SetActive(false);
    GuideRefreshUI();
}

// Depends on the step that HandlePlayerGuide marks: until then the zooms and hands run, afterwards
// the zooms are stopped. Hiding the hands is left to HandlePlayerGuide.
void GameForm::UpgradeGuideRefreshUI() {
    const std::pair<engine::Image*, std::string_view> zooms[] = {
        {PriceButtonCont.Get(), GameFormPaths::Tween::PriceGuideZoom},
        {SpeedButtonCont.Get(), GameFormPaths::Tween::SpeedGuideZoom},
        {CustomerButtonCont.Get(), GameFormPaths::Tween::CustomerGuideZoom}};
    if (!GuideInstance::Instance().HasPassGuide(GuideStepEnum::PropertyLevelUp)) {
        for (const auto& [container, zoom] : zooms) {
            if (container == nullptr) continue;
            engine::Tween::PlayById(*container->GetGameObject(), std::string(zoom) + "0");
            engine::Tween::PlayById(*container->GetGameObject(), std::string(zoom) + "1");
        }
        for (const engine::Ref<engine::GameObject>* hand : {&Hand1, &Hand2, &Hand3}) {
            engine::GameObject* h = hand->Get();
            if (h == nullptr) continue;
            h->SetActive(true);
            if (engine::Tween* tap = engine::Tween::Get(*h, GameFormPaths::Tween::GuideIn)) tap->Restart();
        }
        return;
    }
    // Completed, then rewound by the kill: the zoom stops with the container at its start.
    for (const auto& [container, zoom] : zooms) {
        if (container == nullptr) continue;
        // Takes each tween on the container, not just the two zooms, so any other animation placed
        // there is ended too.
        for (engine::Tween* tween : container->GetGameObject()->GetComponents<engine::Tween>()) {
            tween->SetOnKill([tween] { tween->Rewind(); });
            tween->Kill(true);
        }
    }
}

void GameForm::FireSpendEvent() { FireCommonEvent(CommonEventType::CoinsSpent); }

// Lines whose container or label is missing are left out, so there are at most three labels and
// their position does not tell which line they belong to.
std::vector<engine::Text*> GameForm::LockTexts() const {
    std::vector<engine::Text*> labels;
    for (const engine::Image* container : {PriceButtonCont.Get(), SpeedButtonCont.Get(), CustomerButtonCont.Get()})
        if (engine::Transform* text = UnderLine(container, GameFormPaths::LockText))
            if (auto* label = text->GetGameObject()->GetComponent<engine::Text>()) labels.push_back(label);
    return labels;
}

// From player level 2 on, the labels are left alone. The number shown is a fixed 1, not the
// player's level.
void GameForm::UpdateLockLevelText() {
    if (GameEntry::PersistentData()->GetPlayerLevel() > 1) return;
    for (engine::Text* label : LockTexts()) label->SetText(Formatted("Level_LV", 1));
}

void GameForm::ChangeLanguage() {
    for (const auto& [label, key] : m_KeyedLabels)
        if (engine::Text* l = label.Get()) l->SetText(LocalizeFormatHelper::GetLocalizedString(key));
    SetText(UpgradePriceText.Get(), LocalizeFormatHelper::GetLocalizedString("Upgrade_Price"));
    SetText(UpgradeSpeedText.Get(), LocalizeFormatHelper::GetLocalizedString("Upgrade_Speed"));
    SetText(UpgradeCustomerText.Get(), LocalizeFormatHelper::GetLocalizedString("Upgrade_Customer"));
    // The numbers sit inside localised patterns, so each line is redrawn in full; false keeps the
    // flash and sound out. The pattern keys from the three Init methods must be set by then.
    UpdateBurgerButton(false);
    UpdateSpeedButton(false);
    UpdateCustomerButton(false);
    UpdateLockLevelText();
    UpdateLevelText();
}

}  // namespace Quillory
