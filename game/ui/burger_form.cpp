// The burger dialog: its opening and closing, the redraw of the burger's level, star, times, prices and
// materials, the level-up paid with coins, the picture by level, the material items and their unlock, the
// steps to the neighbouring burgers and its template references.
#include "game/ui/burger_form.h"

#include <algorithm>
#include <cstddef>
#include <exception>
#include <span>
#include <utility>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/game_object.h"
#include "engine/prefab.h"
#include "engine/sprite_atlas_manager.h"
#include "engine/transform.h"
#include "engine/tween.h"
#include "engine/ui_button.h"
#include "engine/ui_field_reader.h"
#include "engine/ui_image.h"
#include "engine/ui_slider.h"
#include "engine/ui_text.h"
#include "framework/event_pool.h"
#include "framework/log.h"
#include "framework/reference_pool.h"
#include "game/core/asset_utility.h"
#include "game/core/big_integer.h"
#include "game/core/constant.h"
#include "game/core/game_entry.h"
#include "game/core/game_events.h"
#include "game/core/item_resource_helper.h"
#include "game/core/localization/localize_format_helper.h"
#include "game/core/pair.h"
#include "game/data/dr_burger.h"
#include "game/data/dr_materail.h"
#include "game/data/global.h"
#include "game/data/persistent_data_component.h"
#include "game/data/table_lookup.h"
#include "game/host/mobile_sdk_component.h"
#include "game/ui/burger_form_paths.h"
#include "game/ui/guide_instance.h"
#include "game/ui/ui_burger_picture.h"

namespace Quillory {

namespace Paths = BurgerFormPaths;

namespace {

// Label colours of a material item, locked and unlocked.
constexpr engine::Color kLockedText{0.89f, 0.89f, 0.89f, 1.0f};
// Once unlocked, a material's name turns dark and its value green; while locked, both share the
// grey above.
constexpr engine::Color kUnlockedName{0.16f, 0.16f, 0.16f, 1.0f};
constexpr engine::Color kUnlockedValue{0.5137255f, 0.8392158f, 0.1960784f, 1.0f};
// The next-star line below the top level, and the top-level line ("#ac5320").
constexpr engine::Color kNextStarText = engine::Color::Black();
// The hex pairs ac, 53 and 20 are 172, 83 and 32, scaled here to the range 0 to 1.
constexpr engine::Color kMaxText{172.0f / 255.0f, 83.0f / 255.0f, 32.0f / 255.0f, 1.0f};

// Null parts are skipped in these helpers, so the form's methods can pass template references
// without testing each one.
void SetShown(const engine::Component* part, bool shown) {
    if (part != nullptr) part->GetGameObject()->SetActive(shown);
}

void SetShown(engine::GameObject* object, bool shown) {
    if (object != nullptr) object->SetActive(shown);
}

void SetText(engine::Text* label, std::string text) {
    if (label != nullptr) label->SetText(std::move(text));
}

// Gives null both for a null object and for a path that leads nowhere, so lookups can be chained.
engine::GameObject* ChildOf(engine::GameObject* object, std::string_view path) {
    engine::Transform* child = object ? object->GetTransform()->Find(path) : nullptr;
    return child ? child->GetGameObject() : nullptr;
}

// Null when either the child or the component on it is missing.
template <class T>
T* ChildComponent(engine::GameObject* object, std::string_view path) {
    engine::GameObject* child = ChildOf(object, path);
    return child ? child->GetComponent<T>() : nullptr;
}

// The label child of a button.
engine::Text* ButtonLabel(const engine::Button* button) {
    return button ? ChildComponent<engine::Text>(button->GetGameObject(), Paths::ButtonLabel) : nullptr;
}

// Entry `level - 1` of one of the burger's level lists; null, logged, when the list has none there.
const BigInteger* LevelEntry(const DRBurger& burger, const std::vector<BigInteger>& list, const char* column,
                             int level) {
    // Levels count from 1 and the list from 0: level 1 reads entry 0, and in a list of 30 level 30
    // reads entry 29. Level 0 and level 31 fall through to the log.
    if (level >= 1 && static_cast<std::size_t>(level) <= list.size()) return &list[static_cast<std::size_t>(level - 1)];
    framework::Log::Error("Burger {0} has no {1} for level {2}.", burger.Id(), column, level);
    return nullptr;
}

// The making time as the dialog writes it ("2.4s"); none, logged, when the burger's lists lack the level.
std::optional<float> MakingTime(const DRBurger& burger, int level) {
    // The lookup throws for a level its lists lack. Turning that into an empty optional lets
    // UpdateUI leave out the time and still draw the rest.
    try {
        return burger.GetMakingTimeByBurgerLevel(level);
    } catch (const std::exception& error) {
        framework::Log::Error("Burger {0} has no making time for level {1}: {2}", burger.Id(), level, error.what());
        return std::nullopt;
    }
}

// One decimal is kept, so 2.44 is written as "2.4s".
std::string Seconds(float seconds) { return fmt::format("{:.1f}s", seconds); }

}  // namespace

// ---- lifecycle ----

void BurgerForm::OnInit(const std::any& userData) {
    UGuiForm::OnInit(userData);
    // Asking for the template this early gives it time to arrive before the list is first drawn;
    // OnOpen asks again in case it has not.
    LoadMatItem();
}

void BurgerForm::OnOpen(const std::any& userData) {
    UGuiForm::OnOpen(userData);
    Global::SetBurgerFormOpened(true);

    // OnClose has already destroyed these items, so only the bookkeeping is reset here.
    materials.clear();
    m_MaterialsPending = false;
    // With no picture shown, the id must match no earlier one, or UpdateUI would take the picture
    // as already present and not load it.
    prevDynBurgerPrefabId = 0;
    dynamicBurgerList.clear();
    m_BurgerRoutines.clear();
    // The label's text serves as the format for the level. It has to be read before UpdateUI
    // writes a number into it, and OnClose puts it back for the next opening.
    if (engine::Text* level = LevelText.Get()) levelFormat = level->GetText();

    // The type must match exactly: user data of another type gives null, and the form then opens
    // without a burger, with its methods returning early.
    const auto* data = std::any_cast<Pair<const DRBurger*, int>>(&userData);
    mBurger = data ? data->First() : nullptr;
    workStationIndex = data ? data->Second() : 0;
    if (mBurger == nullptr) framework::Log::Error("Burger form opened without its burger and station: it shows none.");
    // Worked out once per burger shown, here and in ChangeBurger; the redraws in between rely on
    // the stored answer.
    burgerUnlocked = mBurger != nullptr && GameEntry::PersistentData()->WorkStationIsUnlock(
                                               workStationIndex, GameEntry::PersistentData()->GetCurrentLevel());

    RestartTweens(Paths::Tween::ShadowIn);
    engine::Ref<BurgerForm> self(this);
    // The guide is told only when the frame has finished moving in. The form may have closed by
    // then, hence the test in the callback.
    RestartTweens(Paths::Tween::FrameIn, [self] {
        if (self && self->Available()) self->FireGuideEvent(GuideEventType::BurgerFormOpen);
    });

    // Cleared before adding, because the form is reused and each opening would otherwise add one
    // more call per tap.
    if (engine::Button* close = CloseButton.Get()) {
        close->onClick.RemoveAllListeners();
        close->onClick.AddListener(this, &BurgerForm::OnCloseClicked);
    }

    disableButtonText = ButtonLabel(DisabledButton.Get());
    // As with the level label, the text is the format and must be read before the locked state
    // fills in a player level.
    if (engine::Text* label = disableButtonText.Get()) unlockBurgerLevelFormat = label->GetText();

    // Paired with the Unsubscribe in OnClose, which must name the same event and method.
    GameEntry::Event()->Subscribe(BurgerOutEvent::EventId(), {this, &BurgerForm::OnCoinLevelChanged});

    LoadMatItem();
    // This decides the visibility of the next button, so the tutorial's hiding of it further down
    // has to come afterwards.
    SetTitleAndNavigationButton();
    UpdateUI(true, false);
    // Until the tutorial's burger level-up is done the dialog keeps to this burger.
    if (!GuideInstance::Instance().HasPassGuide(GuideStepEnum::BurgerLevelUp)) SetShown(NextBurgerButton.Get(), false);

    // The steps are -1 and 1; StepBurger adds them to the station index as well as choosing the
    // neighbour by them.
    if (engine::Button* previous = PrevBurgerButton.Get()) {
        previous->onClick.RemoveAllListeners();
        previous->onClick.AddListener([this] { StepBurger(-1); });
    }
    if (engine::Button* next = NextBurgerButton.Get()) {
        next->onClick.RemoveAllListeners();
        next->onClick.AddListener([this] { StepBurger(1); });
    }
}

void BurgerForm::OnClose(bool isShutdown, const std::any& userData) {
    UGuiForm::OnClose(isShutdown, userData);
    Global::SetBurgerFormOpened(false);
    // Both labels get their formats back. Otherwise the next OnOpen would read a finished text,
    // with the number already in it, as the format.
    SetText(disableButtonText.Get(), unlockBurgerLevelFormat);
    SetText(LevelText.Get(), levelFormat);
    engine::Tween::RewindAll(*GetGameObject());
    // Clears the panel by its children rather than by the materials list, so whatever hangs there
    // is removed.
    if (engine::GameObject* list = ResourceListPanel.Get())
        for (int i = 0; i < list->GetTransform()->ChildCount(); ++i)
            engine::Destroy(list->GetTransform()->GetChild(i)->GetGameObject());
    materials.clear();
    m_MaterialsPending = false;
    FireCommonEvent(CommonEventType::BurgerFormClosed);
    GameEntry::Event()->Unsubscribe(BurgerOutEvent::EventId(), {this, &BurgerForm::OnCoinLevelChanged});
    // This also raises the request number, so a picture still loading is not added to the closed
    // form.
    DestroyDynamicBurger();
    m_BurgerRoutines.clear();
}

void BurgerForm::AndroidBackButtonClicked() { OnCloseClicked(); }

// The guide is told when the closing begins, while BurgerFormClosed follows from OnClose once the
// form has really closed.
void BurgerForm::OnCloseClicked() {
    FireGuideEvent(GuideEventType::BurgerFormClose);
    PlaySound(Constant::Sound::ButtonTap);
    RestartTweens(Paths::Tween::FrameOut);
    engine::Ref<BurgerForm> self(this);
    // Close waits for the shadow to fade out. RestartTweens runs the callback at once if there is
    // no such tween, so the form closes either way.
    RestartTweens(Paths::Tween::ShadowOut, [self] {
        if (self && self->Available()) self->Close();
    });
}

// Restarts the enabled tweens that carry the id and reports completion once, through the first one
// found. The others are not waited for, so a longer tween further down may still be running when
// onComplete is called.
void BurgerForm::RestartTweens(std::string_view id, std::function<void()> onComplete) {
    std::vector<engine::Tween*> tweens;
    // Inactive tweens are left out, since the callback must hang on one that can run to its end.
    for (engine::Tween* tween : engine::Tween::GetAllInChildren(*GetGameObject()))
        if (tween->Id() == id && tween->IsActiveAndEnabled()) tweens.push_back(tween);
    // With nothing to play the animation counts as finished; otherwise a template without the
    // tween could never complete its close.
    if (tweens.empty()) {
        if (onComplete) onComplete();
        return;
    }
    if (onComplete) {
        engine::Ref<engine::Tween> first(tweens.front());
        tweens.front()->SetOnComplete([first, onComplete = std::move(onComplete)] {
            if (first) first->SetOnComplete(nullptr);
            onComplete();
        });
    }
    // Started only after the callback is attached, so even a tween that ends immediately reports
    // its completion.
    for (engine::Tween* tween : tweens) tween->Restart();
}

// ---- events ----

void BurgerForm::OnCoinLevelChanged(void* /*sender*/, const framework::GameEventArgs& /*e*/) { UpdateUI(false, false); }

// ExtraData is cleared because the event object comes from a pool and could carry data from an
// earlier use.
void BurgerForm::FireCommonEvent(CommonEventType eventType) {
    auto* e = framework::ReferencePool::Acquire<CommonEvent>();
    e->EventType = eventType;
    e->ExtraData.reset();
    GameEntry::Event()->Fire(this, e);
}

void BurgerForm::FireGuideEvent(GuideEventType guideType) {
    auto* e = framework::ReferencePool::Acquire<SendToGuideSystemEvent>();
    e->Type = guideType;
    // Every field of the pooled event is set, so nothing from an earlier use reaches the guide.
    e->Count = BigInteger();
    // Only the opening event carries the form; the pointer is cast to UGuiForm, the type a reader
    // has to ask the any for.
    if (guideType == GuideEventType::BurgerFormOpen)
        e->Data = static_cast<UGuiForm*>(this);
    else
        e->Data.reset();
    GameEntry::Event()->Fire(this, e);
}

void BurgerForm::FireUpgradeEvent() {
    if (mBurger == nullptr) return;
    auto* e = framework::ReferencePool::Acquire<BurgerUpgradeEvent>();
    e->BurgerId = mBurger->Id();
    GameEntry::Event()->Fire(this, e);
}

// ---- title, navigation and burger changes ----

void BurgerForm::SetTitleAndNavigationButton() {
    // Without a burger the title and arrows stay as they are.
    if (mBurger == nullptr) return;
    SetText(BurgerNameText.Get(), LocalizeFormatHelper::GetLocalizedString(mBurger->Name()));
    SetShown(PrevBurgerButton.Get(), mBurger->PreviousBurger() != nullptr);
    SetShown(NextBurgerButton.Get(), mBurger->NextBurger() != nullptr);
}

void BurgerForm::StepBurger(int step) {
    if (mBurger == nullptr) return;
    PlaySound(Constant::Sound::ButtonTap);
    const DRBurger* burger = step < 0 ? mBurger->PreviousBurger() : mBurger->NextBurger();
    // Without a neighbour the station index stays where it is.
    if (burger == nullptr) return;
    // The index moves together with the burger, because ChangeBurger uses it to find out whether
    // the new burger's station is unlocked.
    workStationIndex += step;
    ChangeBurger(burger);
}

// Swaps the burger inside the open form. Routines, picture and material items of the old one go
// first, then UpdateUI(true, false) builds everything as on opening, without the level-up effects.
void BurgerForm::ChangeBurger(const DRBurger* burger) {
    if (burger == nullptr) return;
    // The delayed picture, zooms and star change belong to the burger shown until now.
    for (const engine::RoutineHandle& routine : m_BurgerRoutines) StopRoutine(routine);
    m_BurgerRoutines.clear();
    mBurger = burger;
    DestroyDynamicBurger();
    // The container is empty now, so the next picture loads even when it is the one shown before.
    prevDynBurgerPrefabId = 0;
    PersistentDataComponent& saveData = *GameEntry::PersistentData();
    // Must follow the change of workStationIndex in StepBurger and come before UpdateUI, which
    // chooses the locked or unlocked display by it.
    burgerUnlocked = saveData.WorkStationIsUnlock(workStationIndex, saveData.GetCurrentLevel());
    SetTitleAndNavigationButton();
    for (const engine::Ref<engine::GameObject>& item : materials)
        if (engine::GameObject* object = item.Get()) engine::Destroy(object);
    materials.clear();
    // A list still waiting for its template belonged to the old burger; UpdateUI sets the flag
    // again if the template is still missing.
    m_MaterialsPending = false;
    UpdateUI(true, false);
}

void BurgerForm::StartBurgerRoutine(engine::Routine routine) {
    // Finished routines are dropped on each start, so the list does not grow with every level-up.
    std::erase_if(m_BurgerRoutines, [this](const engine::RoutineHandle& handle) { return !IsRoutineRunning(handle); });
    // Kept so that ChangeBurger can stop it; a routine that did not start gives an empty handle
    // and is not stored.
    if (engine::RoutineHandle handle = StartRoutine(std::move(routine))) m_BurgerRoutines.push_back(handle);
}

// ---- redraw ----

void BurgerForm::UpdateUI(bool isInit, bool buttonClicked) {
    if (mBurger == nullptr) return;
    const DRBurger& burger = *mBurger;
    PersistentDataComponent& saveData = *GameEntry::PersistentData();
    const int level = saveData.GetBurgerLevel(burger.Id());
    const std::vector<const DRMaterail*> mats = burger.GetInnerMaterials();
    // The index of the star reached also addresses mats, whose entry there gives the level at
    // which the current star began.
    const int star = burger.StarIndexAt(level);

    // Picture.
    if ((isInit || buttonClicked) && burgerUnlocked)
        if (const DRBurgerPrefab* picture = burger.PictureAt(level); picture && picture->Id() != prevDynBurgerPrefabId)
            LoadBurgerImage(*picture, buttonClicked, isInit);

    // Star.
    if (burgerUnlocked) {
        // Compared before the stored star is overwritten: true means this redraw reached another
        // star. UpdateMaterials reads it to decide whether an unlock is animated.
        _PlayAnimation = star != _LevelCurrStar;
        _LevelCurrStar = star;
        // After a purchase the old star stays for now; ChangeStarImageCo replaces it when the zoom
        // has had its time.
        if (!buttonClicked)
            if (engine::Image* current = LevelCurrStarImage.Get())
                if (auto sprite = StarSprite(true, star)) current->SetSprite(std::move(sprite));
    }
    // A burger whose station is locked has no star to show.
    SetShown(LevelCurrStarImage.Get(), burgerUnlocked);

    engine::Slider* slider = LevelSlider.Get();
    if (level < burger.MaxLevel()) {
        // The bar runs from the current star's level to the next one's. With materials at levels
        // 0, 10 and 25 and the burger at 13, the star is 1, the base 10 and the next level 25, so
        // the bar stands at 3 / 15 = 0.2.
        const std::size_t nextStar = static_cast<std::size_t>(star) + 1;
        const int baseLevel = mats.empty() ? 0 : mats[static_cast<std::size_t>(star)]->Level();
        if (nextStar < mats.size()) {
            const int nextLevel = mats[nextStar]->Level();
            if (engine::Text* info = LevelNextInfoText.Get()) {
                info->SetText(LocalizeFormatHelper::FormatValue(LocalizeFormatHelper::GetLocalizedString("Star_Rank"),
                                                                nextLevel));
                info->SetColor(kNextStarText);
            }
            SetShown(LevelNextStarImage.Get(), true);
            // Two stars at the same level would make the divisor zero, so the bar is then simply
            // full.
            if (slider)
                slider->SetValue(nextLevel == baseLevel ? 1.0f
                                                        : static_cast<float>(level - baseLevel) /
                                                              static_cast<float>(nextLevel - baseLevel));
        } else {
            // No material is left below the top level: the bar runs toward the top level, without a next star.
            SetText(LevelNextInfoText.Get(), "");
            SetShown(LevelNextStarImage.Get(), false);
            const int top = burger.MaxLevel();
            if (slider)
                slider->SetValue(top == baseLevel
                                     ? 1.0f
                                     : static_cast<float>(level - baseLevel) / static_cast<float>(top - baseLevel));
        }
        SetShown(MaxPanel.Get(), false);
        // Written for the unlocked case; the locked branch below replaces it with level 0.
        SetText(LevelText.Get(), LocalizeFormatHelper::FormatValue(levelFormat, level));

        const std::optional<float> now = MakingTime(burger, level);
        const std::optional<float> next = MakingTime(burger, level + 1);
        if (now) SetText(TimeText.Get(), Seconds(*now));
        // The next time is shown only if the level really changes it; equal times, or one that
        // could not be read, hide both label and arrow.
        const bool faster = now && next && *next != *now;
        if (faster) SetText(LevelNextCDText.Get(), Seconds(*next));
        SetShown(LevelNextCDText.Get(), faster);
        SetShown(LevelNextCDArrowImage.Get(), faster);

        if (burgerUnlocked) {
            SetShown(BurgerLockedImage.Get(), false);
            const BigInteger* cost = LevelEntry(burger, burger.UpgradeCost(), "upgrade cost", level);
            if (cost) {
                // Both buttons get the price, because which of them is visible depends on the
                // coins.
                SetText(ButtonLabel(ButtonLevelUp.Get()), cost->CustomString());
                SetText(ButtonLabel(NoCoinButton.Get()), cost->CustomString());
            }
            // Bound only while building; a later redraw of the same burger keeps the listener it
            // has.
            if (isInit)
                if (engine::Button* levelUp = ButtonLevelUp.Get()) {
                    levelUp->onClick.RemoveAllListeners();
                    levelUp->onClick.AddListener(this, &BurgerForm::OnLevelUpClicked);
                }
            // A missing cost counts as one that cannot be paid, so a gap in the table never offers
            // a free level.
            if (cost && *cost <= saveData.GetCoinCount()) {
                SetShown(DisableButtonCont.Get(), false);
                SetShown(MaxPanel.Get(), false);
            } else {
                SetShown(DisableButtonCont.Get(), true);
                SetShown(MaxPanel.Get(), false);
                SetShown(DisabledButton.Get(), false);
                SetShown(NoCoinButton.Get(), true);
            }
        } else {
            // A locked station shows the disabled button with the player level it needs. Level
            // text and bar, already filled in above from the saved level, are overwritten with 0.
            SetShown(DisableButtonCont.Get(), true);
            SetShown(BurgerLockedImage.Get(), true);
            SetShown(DisabledButton.Get(), true);
            SetShown(NoCoinButton.Get(), false);
            SetText(LevelText.Get(), LocalizeFormatHelper::FormatValue(levelFormat, 0));
            if (slider) slider->SetValue(0.0f);
            SetText(disableButtonText.Get(),
                    LocalizeFormatHelper::FormatValue(unlockBurgerLevelFormat, burger.NeedPlayerLevel()));
        }
    } else {
        // At the top level the sound marks the purchase that reached it, not a mere opening or
        // refresh.
        if (buttonClicked) PlaySound(Constant::Sound::MakingTimeChanged);
        if (slider) slider->SetValue(1.0f);
        SetText(LevelText.Get(), LocalizeFormatHelper::FormatValue(levelFormat, level));
        if (const std::optional<float> now = MakingTime(burger, level)) SetText(TimeText.Get(), Seconds(*now));
        SetShown(LevelNextCDText.Get(), false);
        SetShown(LevelNextCDArrowImage.Get(), false);
        if (engine::Text* info = LevelNextInfoText.Get()) {
            info->SetText(LocalizeFormatHelper::GetLocalizedString("Burger_Max"));
            info->SetColor(kMaxText);
        }
        SetShown(MaxPanel.Get(), true);
        SetShown(DisableButtonCont.Get(), false);
        SetShown(BurgerLockedImage.Get(), false);
        // After a purchase the next star is still zooming and ChangeStarImageCo hides it; in the
        // other cases it goes at once.
        if (!buttonClicked) SetShown(LevelNextStarImage.Get(), false);
    }

    // Has to run after the star comparison above, since it uses _PlayAnimation.
    UpdateMaterials(isInit, buttonClicked);

    // Prices: the level's price and the materials it reaches (without the price factor of the upgrades).
    BigInteger sum;
    // Materials below level 1 are left out here just as they are in the list of items, so the
    // price matches the materials shown.
    for (const DRMaterail* m : mats)
        if (m->Level() >= 1 && m->Level() <= level) sum += m->Price();
    const bool belowMax = level < burger.MaxLevel();
    // With a level price of 10, a next price of 12 and materials worth 3, the labels read 13 and
    // 10 + 3 + (12 - 10) = 15.
    if (const BigInteger* price = LevelEntry(burger, burger.Price(), "price", level)) {
        SetText(PriceText.Get(), (*price + sum).CustomString());
        // At the top level no entry is looked up, which avoids a needless error in the log, and
        // the next price and its arrow are hidden.
        const BigInteger* nextPrice = belowMax ? LevelEntry(burger, burger.Price(), "price", level + 1) : nullptr;
        if (nextPrice) SetText(LevelNextPriceText.Get(), (*price + sum + (*nextPrice - *price)).CustomString());
        SetShown(LevelNextPriceText.Get(), nextPrice != nullptr);
        SetShown(LevelNextPriceArrowImage.Get(), nextPrice != nullptr);
    }
}

// Creates the items when isInit is set and otherwise updates those present. It returns false when
// the list could not be drawn, either because the panel or the template is missing or because an
// item failed.
bool BurgerForm::UpdateMaterials(bool isInit, bool buttonClicked) {
    if (mBurger == nullptr) return true;
    if (isInit) {
        if (!ResourceListPanel) return false;
        // Without the template the list is put off: the flag makes LoadMatItem's callback call
        // this method again with isInit, and plain refreshes do nothing until then.
        m_MaterialsPending = m_MatItemPrefab == nullptr;
        if (m_MaterialsPending) return false;
    } else if (m_MaterialsPending) {
        return false;
    }
    const int level = GameEntry::PersistentData()->GetBurgerLevel(mBurger->Id());
    const std::vector<const DRMaterail*> mats = mBurger->GetInnerMaterials();
    if (isInit) materials.reserve(mats.size());
    // Counts the items shown, not the entries of mats. Both passes skip the same entries, so
    // position k finds in a refresh the item that was created for the same material.
    int k = 0;
    for (const DRMaterail* m : mats) {
        if (m->Level() < 1) continue;
        engine::GameObject* item = nullptr;
        if (isInit) {
            engine::Result<engine::GameObject*> created =
                engine::Instantiate(*m_MatItemPrefab, ResourceListPanel->GetTransform());
            // A failed item ends the build; those already made stay in the list in their right
            // positions.
            if (!created) {
                framework::Log::Error("Burger form: can not create the material item '{0}': {1}", MatItem,
                                      created.Error());
                return false;
            }
            item = created.Value();
            m_Helper.LocalizedTexts(item->GetComponentsInChildren<engine::Text>(true));
            materials.emplace_back(item);
            // The picture's place stays empty (the template's image is clear) until its sprite arrives.
            if (auto* image = ChildComponent<engine::Image>(item, Paths::MatImage)) {
                // The sprite may arrive after the item was destroyed by a burger change, so the
                // image is held as a Ref.
                engine::Ref<engine::Image> target(image);
                ItemResourceHelper::SharedInstance().LoadSpriteFromBurger(
                    m->Image(), [target](std::shared_ptr<const engine::Sprite> sprite) {
                        if (!target || !sprite) return;
                        target->SetSprite(std::move(sprite));
                        engine::Color color = target->GetColor();
                        color.a = 1.0f;
                        target->SetColor(color);
                    });
            }
        } else if (static_cast<std::size_t>(k) < materials.size()) {
            item = materials[static_cast<std::size_t>(k)].Get();
        }
        // Raised before the star is chosen, so the first listed item uses star sprite 1. With
        // materials at levels 0, 10 and 25, the one at 10 gets sprite 1 and the one at 25 gets
        // sprite 2, the same indices as their places in mats.
        ++k;
        if (item == nullptr) continue;
        engine::GameObject* starLock = ChildOf(item, Paths::MatStarLock);
        // A lit lock star means the item is still drawn as locked. Only if this purchase reached
        // its level and changed the star is the unlock delayed and animated; in all other cases
        // the item is set directly to the state its level asks for.
        if (buttonClicked && starLock && starLock->ActiveSelf() && m->Level() <= level && _PlayAnimation)
            StartBurgerRoutine(MatZoomInCo(engine::Ref<engine::GameObject>(item), m, false, k));
        else
            UnlockMat(item, *m, m->Level() > level, k);
    }
    return true;
}

// Sets every part that depends on the lock, in both directions, so it can be called repeatedly on
// the same item.
void BurgerForm::UnlockMat(engine::GameObject* item, const DRMaterail& m, bool isLock, int i) {
    if (item == nullptr) return;
    auto* name = ChildComponent<engine::Text>(item, Paths::MatName);
    auto* value = ChildComponent<engine::Text>(item, Paths::MatValue);
    SetText(name, LocalizeFormatHelper::GetLocalizedString(m.Name()));
    SetText(value, std::string("+").append(m.Price().CustomString()));
    SetShown(ChildOf(item, Paths::MatLocked), isLock);
    // The lit and the unlit star are separate images, of which one is shown; a sprite that is not
    // there yet leaves the image unchanged.
    if (auto* star = ChildComponent<engine::Image>(item, Paths::MatStar)) {
        if (auto sprite = StarSprite(true, i)) star->SetSprite(std::move(sprite));
        SetShown(star, !isLock);
    }
    if (auto* starLock = ChildComponent<engine::Image>(item, Paths::MatStarLock)) {
        if (auto sprite = StarSprite(false, i)) starLock->SetSprite(std::move(sprite));
        SetShown(starLock, isLock);
    }
    if (name) name->SetColor(isLock ? kLockedText : kUnlockedName);
    if (value) value->SetColor(isLock ? kLockedText : kUnlockedValue);
}

engine::Routine BurgerForm::MatZoomInCo(engine::Ref<engine::GameObject> item, const DRMaterail* m, bool isLock, int i) {
    co_await engine::WaitSeconds(MaterialZoomSeconds);
    // During the wait the item may have been destroyed, for instance by the form closing.
    if (!item || m == nullptr) co_return;
    UnlockMat(item.Get(), *m, isLock, i);
    PlaySound(Constant::Sound::MaterialUnlock);
    if (engine::Tween* unlock = engine::Tween::Get(*item, Paths::Tween::Unlock)) unlock->Restart();
    // The flash lies under the burger picture's container, so it plays once over the burger and
    // not on the item.
    if (engine::Image* container = BurgerCont.Get())
        if (engine::GameObject* flash = ChildOf(container->GetGameObject(), Paths::Flash))
            engine::Tween::RestartById(*flash, Paths::Tween::FlashIn);
}

engine::Routine BurgerForm::ChangeStarImageCo(int level) {
    co_await engine::WaitSeconds(StarChangeSeconds);
    // The level passed in belongs to the burger of the purchase. ChangeBurger stops this routine,
    // so mBurger is still that burger here.
    if (mBurger == nullptr) co_return;
    // UpdateUI left the next star visible for its zoom; at the top level there is none to follow,
    // so it goes now.
    if (level >= mBurger->MaxLevel()) SetShown(LevelNextStarImage.Get(), false);
    const int star = mBurger->StarIndexAt(level);
    if (engine::Image* current = LevelCurrStarImage.Get())
        if (auto sprite = StarSprite(true, star)) current->SetSprite(std::move(sprite));
    // Rewinding brings both stars back to their state before the zoom, ready for the next one.
    for (engine::Image* image : {LevelNextStarImage.Get(), LevelCurrStarImage.Get()})
        if (image != nullptr) engine::Tween::RewindAll(*image->GetGameObject());
}

void BurgerForm::PlayPriceLevelUpAnim() {
    if (engine::Text* price = PriceText.Get())
        engine::Tween::RestartById(*price->GetGameObject(), Paths::Tween::LevelUp);
}

// Null for an index outside the list, which is logged, and also for a sprite that has not been
// loaded yet, which is not. Callers keep the present image in both cases.
std::shared_ptr<const engine::Sprite> BurgerForm::StarSprite(bool enabled, int index) const {
    const auto& sprites = enabled ? BurgerStarEnableImages : BurgerStarDisableImages;
    if (index >= 0 && static_cast<std::size_t>(index) < sprites.size()) return sprites[static_cast<std::size_t>(index)];
    framework::Log::Warning("Burger form: no {0} star sprite {1}.", enabled ? "lit" : "unlit", index);
    return nullptr;
}

// ---- level-up ----

void BurgerForm::OnLevelUpClicked() {
    PlaySound(Constant::Sound::ButtonTap);
    if (mBurger == nullptr || !burgerUnlocked) return;
    const DRBurger& burger = *mBurger;
    PersistentDataComponent& saveData = *GameEntry::PersistentData();
    const int level = saveData.GetBurgerLevel(burger.Id());
    const BigInteger coins = saveData.GetCoinCount();
    // Ends the hiding done by OnOpen during the tutorial: a tap on the level-up button brings back
    // the next arrow if there is a next burger.
    if (!GuideInstance::Instance().HasPassGuide(GuideStepEnum::BurgerLevelUp))
        SetShown(NextBurgerButton.Get(), burger.NextBurger() != nullptr);
    // The top level has no next level to pay for.
    if (level >= burger.MaxLevel()) return;
    const BigInteger* cost = LevelEntry(burger, burger.UpgradeCost(), "upgrade cost", level);
    if (cost == nullptr) return;
    // The coins may have dropped since the last redraw, so they are checked again and the buttons
    // are switched to the state UpdateUI uses for too few coins.
    if (*cost > coins) {
        SetShown(DisableButtonCont.Get(), true);
        SetShown(MaxPanel.Get(), false);
        SetShown(DisabledButton.Get(), false);
        SetShown(NoCoinButton.Get(), true);
        return;
    }
    saveData.SetCoinCount(coins - *cost);

    int newLevel = level + 1;
    const std::vector<const DRMaterail*> mats = burger.GetInnerMaterials();
    // A new star is reached exactly at a material's level: with materials at 10 and 25, the step
    // from 9 to 10 triggers it and the step from 10 to 11 does not.
    if (std::any_of(mats.begin(), mats.end(), [&](const DRMaterail* m) { return m->Level() == newLevel; })) {
        FireCommonEvent(CommonEventType::GotNewStar);
        if (engine::Image* next = LevelNextStarImage.Get())
            engine::Tween::RestartById(*next->GetGameObject(), Paths::Tween::StarZoom);
        // The new level is passed along because the routine draws the star later, when its zoom
        // has played.
        StartBurgerRoutine(ChangeStarImageCo(newLevel));
    }
    // The event goes out only on the step that reaches the top, as a burger already there returned
    // above.
    if (newLevel >= burger.MaxLevel()) {
        newLevel = burger.MaxLevel();
        FireCommonEvent(CommonEventType::BurgerReachMaxLevel);
    }
    // Must precede UpdateUI(false, true), which would otherwise compare the old level's star and
    // find nothing changed.
    saveData.SetBurgerLevel(burger.Id(), newLevel);
    FireCommonEvent(CommonEventType::CoinsSpent);
    UpdateUI(false, true);
    PlayPriceLevelUpAnim();
    FireUpgradeEvent();
    if (MobileSDKComponent* sdk = GameEntry::MobileSDK())
        sdk->SendEvent_BugerLevelUp(newLevel, saveData.GetPlayerLevel(), burger.Id());
}

// ---- picture ----

void BurgerForm::LoadBurgerImage(const DRBurgerPrefab& pb, bool delay, bool isInit) {
    if (delay)
        StartBurgerRoutine(LoadBurgerImageCo(pb.Id()));
    else
        LoadBurgerImg(pb, isInit);
}

// The routine keeps the row's id and looks the row up again after the wait.
engine::Routine BurgerForm::LoadBurgerImageCo(int prefabId) {
    co_await engine::WaitSeconds(PictureDelaySeconds);
    if (const auto* table = Table<DRBurgerPrefab>())
        if (const DRBurgerPrefab* pb = table->GetDataRow(prefabId)) LoadBurgerImg(*pb, false);
}

void BurgerForm::LoadBurgerImg(const DRBurgerPrefab& pb, bool isInit) {
    // Removes the present picture and raises the request number; the copy taken next has to follow
    // it, or this request's own answer would be dropped.
    DestroyDynamicBurger();
    const int request = m_PictureRequest;
    const int prefabId = pb.Id();
    const std::string path = AssetUtility::GetUIBurgerAssets(pb.Prefab());
    engine::Ref<BurgerForm> self(this);
    ItemResourceHelper::SharedInstance().LoadPrefab(
        path, [self, request, prefabId, isInit, path](std::shared_ptr<const engine::Prefab> prefab) {
            // A later request, a closed form or a burger change drops the answer.
            if (!self || !self->Available() || request != self->m_PictureRequest) return;
            engine::Image* container = self->BurgerCont.Get();
            if (container == nullptr) return;
            engine::Result<engine::GameObject*> created = engine::Instantiate(*prefab, container->GetTransform());
            if (!created) {
                framework::Log::Error("Burger form: can not create the picture '{0}': {1}", path, created.Error());
                return;
            }
            // Runs right after creation, before the picture is recorded as the one shown.
            ShowSpritesAsImages(created.Value());
            self->dynamicBurgerList.emplace_back(created.Value());
            // Set only when the picture is really there, so after a failed load the next purchase
            // tries again.
            self->prevDynBurgerPrefabId = prefabId;
            // After a purchase the upgrade event is sent a second time, now that the new picture
            // exists; OnLevelUpClicked sent the first when the level was saved.
            if (!isInit) self->FireUpgradeEvent();
        });
}

// Safe to call with no picture present, and references whose object is already gone are skipped.
void BurgerForm::DestroyDynamicBurger() {
    for (const engine::Ref<engine::GameObject>& picture : dynamicBurgerList)
        if (engine::GameObject* object = picture.Get()) engine::Destroy(object);
    dynamicBurgerList.clear();
    // A picture still on its way is dropped as well.
    ++m_PictureRequest;
}

// ---- material item template ----

void BurgerForm::LoadMatItem() {
    // The template is kept for the life of the form, so later openings return here and can build
    // the list immediately.
    if (m_MatItemPrefab != nullptr) return;
    const std::string path = AssetUtility::GetUIItemAssets(MatItem);
    engine::Ref<BurgerForm> self(this);
    ItemResourceHelper::SharedInstance().LoadPrefab(
        path,
        [self](std::shared_ptr<const engine::Prefab> prefab) {
            if (!self) return;
            self->m_MatItemPrefab = std::move(prefab);
            // Needed only if a redraw has already been put off for want of the template; if it
            // arrives earlier, the next UpdateUI builds the list itself.
            if (self->m_MaterialsPending && self->Available()) self->UpdateMaterials(true, false);
        },
        [path](const std::string& errorMessage) {
            framework::Log::Error("Burger form: can not load the material item '{0}': {1}", path, errorMessage);
        });
}

// ---- template references ----

void BurgerForm::ReadFields(const nlohmann::json& fields, engine::PrefabReader& reader) {
    std::vector<std::string_view> known;
    // Only the result of ReadRef is checked here, not the reference itself; the other methods test
    // their references before use.
    auto require = [&](std::string_view key, auto& member) {
        known.push_back(key);
        if (!reader.ReadRef(fields, key, member))
            engine::PrefabReader::Fail(key, "the burger dialog needs this reference");
    };
    // Reads a list of "Atlas/Sprite" names and asks for each sprite. The position in the list is
    // the star index that StarSprite looks up, so the template's order matters.
    auto stars = [&](std::string_view key, bool enabled) {
        known.push_back(key);
        std::vector<std::string> names;
        if (!reader.Read(fields, key, names)) engine::PrefabReader::Fail(key, "the star sprites are required");
        auto& sprites = enabled ? BurgerStarEnableImages : BurgerStarDisableImages;
        // Sized before the first request, so an answer can be put at its own index whatever order
        // the sprites arrive in.
        sprites.assign(names.size(), nullptr);
        engine::Ref<BurgerForm> self(this);
        for (std::size_t i = 0; i < names.size(); ++i) {
            const std::size_t slash = names[i].find('/');
            // Both halves must be non-empty: "Stars/Lit1" gives "Stars" and "Lit1", while "/Lit1",
            // "Stars/" and "Lit1" are refused. The first slash divides, so a later one belongs to
            // the sprite's name.
            if (slash == 0 || slash == std::string::npos || slash + 1 == names[i].size())
                engine::PrefabReader::Fail(key, "expected \"Atlas/Sprite\", got \"" + names[i] + "\"");
            engine::SpriteAtlasManager::RequestSprite(names[i].substr(0, slash), names[i].substr(slash + 1),
                                                      [self, enabled, i](std::shared_ptr<const engine::Sprite> sprite) {
                                                          if (!self) return;
                                                          auto& list = enabled ? self->BurgerStarEnableImages
                                                                               : self->BurgerStarDisableImages;
                                                          if (i < list.size()) list[i] = std::move(sprite);
                                                      });
        }
    };
#define QUILLORY_FIELD(name) require(#name, name)
    QUILLORY_FIELD(BurgerNameText);
    QUILLORY_FIELD(BurgerLockedImage);
    QUILLORY_FIELD(LevelSlider);
    QUILLORY_FIELD(LevelText);
    QUILLORY_FIELD(PriceText);
    QUILLORY_FIELD(TimeText);
    QUILLORY_FIELD(ResourceListPanel);
    QUILLORY_FIELD(CloseButton);
    QUILLORY_FIELD(ButtonLevelUp);
    QUILLORY_FIELD(DisabledButton);
    QUILLORY_FIELD(MaxPanel);
    QUILLORY_FIELD(BurgerCont);
    QUILLORY_FIELD(DisableButtonCont);
    QUILLORY_FIELD(NoCoinButton);
    QUILLORY_FIELD(LevelCurrStarImage);
    QUILLORY_FIELD(LevelNextStarImage);
    QUILLORY_FIELD(LevelNextPriceText);
    QUILLORY_FIELD(LevelNextPriceArrowImage);
    QUILLORY_FIELD(LevelNextCDText);
    QUILLORY_FIELD(LevelNextCDArrowImage);
    QUILLORY_FIELD(LevelNextInfoText);
    QUILLORY_FIELD(PrevBurgerButton);
    QUILLORY_FIELD(NextBurgerButton);
#undef QUILLORY_FIELD
    known.push_back("MatItem");
    // LoadMatItem builds its path from this name, so an empty one is refused here.
    if (!reader.Read(fields, "MatItem", MatItem) || MatItem.empty())
        engine::PrefabReader::Fail("MatItem", "the name of the material item template is required");
    stars("BurgerStarEnableImages", true);
    stars("BurgerStarDisableImages", false);
    // Comes after all reads, since known is complete only then.
    engine::RejectUnknownFields(fields, {std::span<const std::string_view>(known)});
}

}  // namespace Quillory
