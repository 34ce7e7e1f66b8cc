// A restaurant's card: its look, its lock and unlock buttons, its progress panel and boxes, and the events it
// reports to the scene-switching dialog.
#include "game/ui/scene_item.h"

#include <exception>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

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
#include "game/core/big_integer.h"
#include "game/core/constant.h"
#include "game/core/game_entry.h"
#include "game/core/localization/localize_format_helper.h"
#include "game/core/pair.h"
#include "game/data/dr_scene.h"
#include "game/data/global.h"
#include "game/data/persistent_data_component.h"
#include "game/data/sound_extension.h"
#include "game/data/table_lookup.h"
#include "game/data/ui_form_opener.h"
#include "game/host/mobile_sdk_component.h"
#include "game/ui/ui_extension.h"

namespace Quillory {

namespace {

using Type = SceneItemEvent::SceneItemEventType;

// Fills a restaurant's card from its table row and the save, and turns taps into SceneItemEvents.
// SetData chooses between the locked look (ShowLocked) and the progress panel (SetupUnlockMode);
// Start wires the card and unlock buttons, SetData the box buttons. Coins, diamonds and videos all
// end in AcceptUnlock, which sets m_UnlockAccepted, fires the event and changes the look without
// waiting for the save. The card itself writes only the count of watched videos; paying, unlocking
// and granting rewards are left to whoever receives the events.
constexpr std::string_view VideoPlace = "sceneUnlock";

// The bridge keeps a plain pointer to the latest requester. Cards are destroyed with the dialog, so they ask
// through this one, which lives for the process and hands the answer on only to a card that still exists.
class CardVideoRequester : public IAdSource {
public:
    void Ask(SwitchSceneItem* card) {
        // A single requester serves all cards, so a new request replaces the card kept here and
        // the answer goes to the card that asked last.
        m_Card = card;
        if (MobileSDKComponent* sdk = GameEntry::MobileSDK()) sdk->ShowRewardVideo(this, AdType::UnlockScene);
    }
    void AdEvent(bool played, AdType adType) override {
        if (SwitchSceneItem* card = m_Card.Get()) card->AdEvent(played, adType);
    }

private:
    engine::Ref<SwitchSceneItem> m_Card;
};

CardVideoRequester& VideoRequester() {
    static CardVideoRequester requester;
    return requester;
}

// The save component must exist before any card is filled or tapped: it is dereferenced without a
// test, while the sound, the UI, the events and the SDK may be absent.
PersistentDataComponent& Save() { return *GameEntry::PersistentData(); }

void PlayTap() {
    if (framework::SoundComponent* sound = GameEntry::Sound())
        SoundExtension::PlaySound(*sound, Constant::Sound::ButtonTap);
}

void OpenTip(const char* key) {
    if (framework::UIComponent* ui = GameEntry::UI())
        UIExtension::OpenUIForm(*ui, UIFormId::TipMessageForm, std::any(std::string(key)));
}

template <class T>
void SetShown(const engine::Ref<T>& part, bool shown) {
    if (T* p = part.Get()) {
        // A game object is switched directly, a component through the object it sits on. The test
        // is made at compile time, so the branch that does not fit T is never compiled. An empty
        // reference is ignored.
        if constexpr (std::is_same_v<T, engine::GameObject>)
            p->SetActive(shown);
        else
            p->GetGameObject()->SetActive(shown);
    }
}

void SetText(const engine::Ref<engine::Text>& label, std::string text) {
    if (engine::Text* l = label.Get()) l->SetText(std::move(text));
}

void SetInteractable(const engine::Ref<engine::Button>& button, bool on) {
    if (engine::Button* b = button.Get()) b->SetInteractable(on);
}

// The label and the button below an unlock container.
engine::Text* ContainerText(const engine::Ref<engine::GameObject>& container) {
    // Gives null for an empty container as well as for one without a label, so callers have a
    // single case to test.
    return container ? container->GetComponentInChildren<engine::Text>(true) : nullptr;
}
engine::Button* ContainerButton(const engine::Ref<engine::GameObject>& container) {
    return container ? container->GetComponentInChildren<engine::Button>(true) : nullptr;
}

void Tint(const engine::Ref<engine::Image>& image, const std::string& html, int sceneId, const char* column) {
    engine::Image* target = image.Get();
    if (target == nullptr) return;
    if (const std::optional<engine::Color> colour = engine::Color::FromHtml(html))
        target->SetColor(*colour);
    else
        framework::Log::Warning("Scene {0}: {1} '{2}' is not an HTML colour; the card keeps its colour.", sceneId,
                                column, html);
}

}  // namespace

// ---- filling ----

void SwitchSceneItem::SetData(int sceneId) {
    // Both flags belong to the scene shown before. Left set, imgLoaded would keep the old scene's
    // pictures, and m_UnlockAccepted would make a locked scene's card clickable and block its
    // unlock buttons.
    imgLoaded = false;
    m_UnlockAccepted = false;
    const auto* scenes = Table<DRScene>();
    // A missing row leaves mScene null and the rest of the card as it was. The tap handlers and
    // AdEvent test for this, directly or through IsUnlocked.
    mScene = scenes ? scenes->GetDataRow(sceneId) : nullptr;
    if (mScene == nullptr) {
        framework::Log::Warning("Scene card: the table Scene has no row {0}.", sceneId);
        return;
    }
    SetText(StatusText, LocalizeFormatHelper::GetLocalizedString("Status"));
    Tint(ImgShading, mScene->ShadingColor(), sceneId, "ShadingColor");
    Tint(ImgLabelL, mScene->LabelColor(), sceneId, "LabelColor");
    Tint(ImgLabelR, mScene->LabelColor(), sceneId, "LabelColor");
    UIExtension::LoadUISprite(ImgScene, mScene->BackgroundImage(), "Scene card");
    SetText(SceneNameText, LocalizeFormatHelper::GetLocalizedString(mScene->Name()));
    SetShown(ImgCurMark, sceneId == Save().GetCurrentLevel());

    // The order golden, silver, copper is relied on in SetupUnlockMode, which matches its star
    // thresholds to the boxes by index.
    m_Boxes = {Box{TreasureType::Golden, GoldenBoxButton, GoldenBoxOpen, "Treasure_RotateL3"},
               Box{TreasureType::Silver, SilverBoxButton, SilverBoxOpen, "Treasure_RotateL2"},
               Box{TreasureType::Copper, CopperBoxButton, CopperBoxOpen, "Treasure_RotateL"}};
    // A card that is already unlocked goes straight to its panel, with the tweens below the plate
    // list switched off; the animated way there belongs to Unlock.
    if (IsUnlocked()) {
        SetShown(ImgLeftLocked, false);
        SetShown(ImgRightLocked, false);
        if (PlateList)
            for (engine::Tween* tween : engine::Tween::GetAllInChildren(*PlateList, true)) tween->SetEnabled(false);
        SetupUnlockMode(true);
    } else {
        ShowLocked();
    }
    SetItemButtonClickable(true);
    for (Box& box : m_Boxes)
        if (engine::Button* button = box.Button.Get()) {
            const TreasureType type = box.Type;
            // SetData can run again for another scene, so the old listener is removed first;
            // otherwise one tap would fire the reward event several times. The listener keeps only
            // the type and looks at mScene when the tap comes.
            button->onClick.RemoveAllListeners();
            button->onClick.AddListener([this, type] { OnBoxClicked(type); });
        }
}

bool SwitchSceneItem::IsUnlocked() const {
    // Scene 1 counts as unlocked whatever the save says. For the others the save reports the lock,
    // hence the negation. A card without a row counts as locked.
    return mScene != nullptr && (mScene->Id() == 1 || !Save().GetLevelLockState(mScene->Id(), true));
}

void SwitchSceneItem::ShowLocked() {
    SetShown(PlateList, false);
    SetShown(Scene1PlateList, false);
    SetShown(ImgLeftLocked, true);
    SetShown(ImgRightLocked, true);
    // An earlier unlock may have played these panels out; rewinding puts them back at the start of
    // their tweens, so that they cover the card again.
    for (const engine::Ref<engine::GameObject>& panel : {ImgLeftLocked, ImgRightLocked})
        if (panel) engine::Tween::RewindAll(*panel);
    const std::string level =
        LocalizeFormatHelper::FormatValue(LocalizeFormatHelper::GetLocalizedString("Level_Level"), mScene->Level());
    SetText(TitleLevelText, level);
    SetText(LevelText, level);
    SetShown(TitleLevelText, false);
    SetShown(LevelText, false);
    // Everything is hidden and every unlock button enabled before the level decides what to show.
    // This also undoes AcceptUnlock, which disables the buttons.
    for (const engine::Ref<engine::GameObject>& container : {CoinUnlockCont, DiamondUnlockCont, AdUnlockCont}) {
        SetShown(container, false);
        if (engine::Button* button = ContainerButton(container)) button->SetInteractable(true);
    }

    // Three stages by player level. Suppose Level is 10, DiamondUnlockLevel 6 and AdUnlockLevel 8:
    // a player at level 5 sees only the required level, at 7 the diamond price, at 9 the video
    // button as well, and from 10 on only the coin price. The coin test comes first, so the other
    // ways disappear once coins are allowed.
    const int playerLevel = Save().GetPlayerLevel();
    if (playerLevel >= mScene->Level()) {
        SetShown(CoinUnlockCont, true);
        if (engine::Text* price = ContainerText(CoinUnlockCont)) price->SetText(mScene->Price().CustomString());
        SetShown(TitleLevelText, true);
    } else if (playerLevel < mScene->DiamondUnlockLevel()) {
        SetShown(LevelText, true);
    } else {
        SetShown(TitleLevelText, true);
        const std::optional<int> price = DiamondPrice();
        // Without a readable price the diamond way is hidden, and the 0 written below lands on a
        // hidden label.
        SetShown(DiamondUnlockCont, price.has_value());
        if (engine::Text* label = ContainerText(DiamondUnlockCont)) label->SetText(std::to_string(price.value_or(0)));
        SetShown(AdUnlockCont, playerLevel >= mScene->AdUnlockLevel());
        ShowAdCount(Save().GetWatchUnlockAdCount(mScene->Id()));
    }
}

std::optional<int> SwitchSceneItem::DiamondPrice() const {
    // Reading the column can throw. The exception becomes an empty price here, so ShowLocked can
    // still finish the card and a diamond tap does nothing.
    try {
        return mScene->UnlockDiamondCount();
    } catch (const std::exception& error) {
        framework::Log::Warning("Scene {0} can not be unlocked with diamonds: {1}", mScene->Id(), error.what());
        return std::nullopt;
    }
}

void SwitchSceneItem::ShowAdCount(int watched) {
    if (engine::Text* label = ContainerText(AdUnlockCont))
        label->SetText(fmt::format("{}/{}", watched, mScene->AdUnlockTimes()));
}

// Counts the unbroken run from station 0 and stops at the first locked one: with 0, 1 and 3
// unlocked the result is 2. The bound is tested before the save is asked, so no station past the
// last is looked up.
int SwitchSceneItem::UnlockWorkStationCount() const {
    if (mScene == nullptr) return 0;
    int count = 0;
    while (count < MaxWorkStations && Save().WorkStationIsUnlock(count, mScene->Id())) ++count;
    return count;
}

// With init true the figures come from the save. With false the unlock has just been accepted and
// the save may not show it yet, so the card displays the starting figures, 1 work station and 1
// star, and blocks all boxes.
void SwitchSceneItem::SetupUnlockMode(bool init) {
    if (mScene == nullptr) return;
    if (init) {
        const int stars = Global::StarCount(mScene->Id());
        SetText(UnlockWSCountText, fmt::format("{}/{}", UnlockWorkStationCount(), MaxWorkStations));
        SetText(StarCountText, fmt::format("{}/{}", stars, MaxStars));
        // m_Boxes holds golden, silver, copper.
        const int thresholds[] = {GoldenStars, SilverStars, CopperStars};
        for (std::size_t i = 0; i < m_Boxes.size(); ++i) {
            if (stars >= thresholds[i])
                EvaluateBox(m_Boxes[i]);
            else
                BlockBox(m_Boxes[i], stars >= CopperStars);
        }
    } else {
        SetText(UnlockWSCountText, fmt::format("1/{}", MaxWorkStations));
        SetText(StarCountText, fmt::format("1/{}", MaxStars));
        for (Box& box : m_Boxes) BlockBox(box, true);
    }
    const bool first = mScene->Id() == 1;
    SetShown(Scene1PlateList, first);
    SetShown(PlateList, !first);
    LoadPanelPictures();
}

// For a box whose stars are reached. A reward already taken hides the button's parent and shows
// the open box; otherwise the closed box is shown, can be tapped and turns with its own tween.
void SwitchSceneItem::EvaluateBox(Box& box) {
    engine::Button* button = box.Button.Get();
    if (button == nullptr) return;
    engine::Transform* parent = button->GetTransform()->Parent();
    if (Save().GotBoxReward(box.Type, mScene->Id())) {
        button->SetInteractable(false);
        SetShown(box.Open, true);
        if (parent) parent->GetGameObject()->SetActive(false);
        return;
    }
    button->SetInteractable(true);
    SetShown(box.Open, false);
    if (parent) parent->GetGameObject()->SetActive(true);
    engine::Tween::RestartById(*button->GetGameObject(), box.RotateTween);
}

void SwitchSceneItem::BlockBox(Box& box, bool hideOpen) {
    SetInteractable(box.Button, false);
    if (hideOpen) SetShown(box.Open, false);
}

void SwitchSceneItem::LoadPanelPictures() {
    if (imgLoaded) return;
    // Set before the table is read, so the pictures are requested once per SetData even when the
    // table is missing. SetupUnlockMode can therefore run again after an unlock without loading
    // them twice.
    imgLoaded = true;
    const auto* markers = Table<DRMap>();
    if (markers == nullptr) return;
    PersistentDataComponent& save = Save();
    const int sceneId = mScene->Id();
    const bool first = sceneId == 1;
    // Only scene 1 has two VIP places. The first VIP the save reports as shown takes Vip1Image and
    // later ones Vip2Image; a VIP not yet shown does not use up the first place. If the first row
    // is not shown and the second is, the second gets Vip1Image.
    bool firstVip = true;
    for (const DRMap* marker : markers->GetDataRows([&](const DRMap& row) { return row.SceneId() == sceneId; })) {
        engine::Ref<engine::Image> picture;
        if (marker->Type() == 1) {
            if (save.AdvBurgerShown(marker->RefId())) picture = first ? AdvBurgerImage1 : AdvBurgerImage;
        } else if (marker->Type() == 2) {
            if (save.VipShown(marker->RefId())) {
                picture = !first ? VipImage : firstVip ? Vip1Image : Vip2Image;
                firstVip = false;
            }
        } else if (save.GetPrevBossId(sceneId) >= marker->RefId()) {
            picture = first ? BossImage1 : BossImage;
        }
        UIExtension::LoadUISprite(picture, marker->Icon(), "Scene card");
    }
}

// An accepted unlock counts: the dialog saves it in the next event dispatch, and the tap checks the save.
void SwitchSceneItem::SetItemButtonClickable(bool clickable) {
    // Asking for true is only a wish: a locked card without an accepted unlock stays disabled.
    // Unlock relies on the flag here, because the save may still say locked.
    SetInteractable(ItemButton, clickable && (IsUnlocked() || m_UnlockAccepted));
}

engine::Button* SwitchSceneItem::BoxButton(TreasureType type) const {
    switch (type) {
    case TreasureType::Copper: return CopperBoxButton.Get();
    case TreasureType::Silver: return SilverBoxButton.Get();
    case TreasureType::Golden: return GoldenBoxButton.Get();
    }
    return nullptr;
}

// ---- unlock ----

void SwitchSceneItem::Unlock() {
    SetItemButtonClickable(true);
    // The panel tween can complete after the card has been destroyed with its dialog, so the
    // callback holds a Ref and gives up when the card is gone.
    engine::Ref<SwitchSceneItem> self(this);
    const auto boardIn = [self] {
        SwitchSceneItem* card = self.Get();
        if (card == nullptr) return;
        SetShown(card->ImgLeftLocked, false);
        SetShown(card->ImgRightLocked, false);
        if (engine::GameObject* board = card->PlateList.Get()) engine::Tween::RestartById(*board, BoardInTween);
    };
    // Both panels move, but only the right one's tween is waited for; its completion hides both
    // and starts the board's tween. If that tween is missing, the same step runs at once, so the
    // panels can not stay in front of an unlocked card.
    engine::Tween* panelOut = ImgRightLocked ? engine::Tween::Get(*ImgRightLocked, PanelUnlockTween) : nullptr;
    if (ImgLeftLocked) engine::Tween::RestartById(*ImgLeftLocked, PanelUnlockTween);
    if (panelOut != nullptr) {
        panelOut->SetOnComplete(boardIn);
        panelOut->Restart();
    } else {
        boardIn();
    }
    SetupUnlockMode(false);
}

void SwitchSceneItem::AcceptUnlock(Type type, std::any amount) {
    // The flag comes first because Unlock, called last, needs it to enable the card button. It
    // also closes the time until the unlock is saved: a second tap or a late video answer finds it
    // set and can not fire a second purchase.
    m_UnlockAccepted = true;
    for (const engine::Ref<engine::GameObject>& container : {CoinUnlockCont, DiamondUnlockCont, AdUnlockCont})
        if (engine::Button* button = ContainerButton(container)) button->SetInteractable(false);
    // The event carries the scene id and the price. The price travels in a std::any, so a receiver
    // must ask for the exact type it was stored with: the type of Price() for coins, int for
    // diamonds and int 0 for videos.
    Fire(this, type, std::make_shared<ObjectPair>(mScene->Id(), std::move(amount)));
    Unlock();
}

void SwitchSceneItem::OnCoinUnlockClicked() {
    if (mScene == nullptr || m_UnlockAccepted || IsUnlocked()) return;
    PlayTap();
    // Only compares; no coins are taken here. A balance equal to the price is enough.
    if (Save().GetCoinCount() < mScene->Price()) {
        OpenTip("Tips_NotEnoughCoins");
        return;
    }
    AcceptUnlock(Type::UnlockByCoins, mScene->Price());
}

void SwitchSceneItem::OnDiamondUnlockClicked() {
    if (mScene == nullptr || m_UnlockAccepted || IsUnlocked()) return;
    PlayTap();
    const std::optional<int> price = DiamondPrice();
    // An unreadable price has already been logged by DiamondPrice, so the tap ends without a tip.
    if (!price) return;
    if (Save().GetDiamondCount() < *price) {
        OpenTip("Tips_NotEnoughDiamonds");
        return;
    }
    AcceptUnlock(Type::UnlockByDiamond, *price);
}

void SwitchSceneItem::OnAdUnlockClicked() {
    if (mScene == nullptr || m_UnlockAccepted || IsUnlocked()) return;
    PlayTap();
    // Asks for another video only while the saved count is below the number needed. The count goes
    // up in AdEvent, not here, so a video that is broken off costs the player nothing and counts
    // for nothing.
    if (Save().GetWatchUnlockAdCount(mScene->Id()) < mScene->AdUnlockTimes()) VideoRequester().Ask(this);
}

void SwitchSceneItem::AdEvent(bool played, AdType adType) {
    if (adType != AdType::UnlockScene || !played || mScene == nullptr || m_UnlockAccepted || IsUnlocked()) return;
    PersistentDataComponent& save = Save();
    // With 3 videos needed and 1 saved, this answer shows and saves 2/3 and the card stays locked;
    // the next one gives 3/3 and accepts the unlock. The count is saved each time, so progress is
    // kept between openings of the dialog.
    const int watched = save.GetWatchUnlockAdCount(mScene->Id()) + 1;
    ShowAdCount(watched);
    save.SetWatchUnlockAdCount(watched, mScene->Id());
    if (MobileSDKComponent* sdk = GameEntry::MobileSDK())
        sdk->SendEvent_RewardAd(std::string(VideoPlace), save.GetPlayerLevel());
    if (watched >= mScene->AdUnlockTimes()) AcceptUnlock(Type::UnlockByAd, 0);
}

// ---- taps ----

void SwitchSceneItem::Start() {
    // A button that is not there is skipped. Earlier listeners are cleared, so each tap runs its
    // handler once.
    const auto wire = [this](engine::Button* button, void (SwitchSceneItem::*handler)()) {
        if (button == nullptr) return;
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener(this, handler);
    };
    wire(ItemButton.Get(), &SwitchSceneItem::OnItemClicked);
    wire(ContainerButton(CoinUnlockCont), &SwitchSceneItem::OnCoinUnlockClicked);
    wire(ContainerButton(DiamondUnlockCont), &SwitchSceneItem::OnDiamondUnlockClicked);
    wire(ContainerButton(AdUnlockCont), &SwitchSceneItem::OnAdUnlockClicked);
}

void SwitchSceneItem::OnItemClicked() {
    PlayTap();
    // The save decides here, not m_UnlockAccepted: until the unlock has been saved, a tap makes
    // its sound but does not switch the scene.
    if (IsUnlocked()) Fire(this, Type::SwitchScene, mScene->Id());
}

void SwitchSceneItem::OnBoxClicked(TreasureType type) {
    engine::Button* button = BoxButton(type);
    if (mScene == nullptr || button == nullptr) return;
    for (Box& box : m_Boxes)
        if (box.Type == type) {
            if (engine::Transform* parent = button->GetTransform()->Parent()) parent->GetGameObject()->SetActive(false);
            SetShown(box.Open, true);
        }
    PlayTap();
    const auto* treasures = Table<DRTreasure>();
    // The treasure is the row that matches both this scene and the box's type. The event passes on
    // a pointer to that row, which the table owns, not a copy.
    const DRTreasure* row = treasures ? treasures->GetDataRow([&](const DRTreasure& r) {
        return r.SceneId() == mScene->Id() && r.TreasureType() == type;
    })
                                      : nullptr;
    if (row == nullptr) {
        framework::Log::Warning("Scene {0} has no treasure of type {1}; the box grants nothing.", mScene->Id(),
                                static_cast<int>(type));
        return;
    }
    // The sender is the box button's game object, while the other events name the card itself.
    Fire(button->GetGameObject(), Type::GetReward, std::make_shared<ObjectPair>(mScene->Id(), row));
}

void SwitchSceneItem::Fire(void* sender, Type type, std::any data) {
    framework::EventPool* events = GameEntry::Event();
    // Tested before an event is taken from the pool, so without an event component nothing is
    // acquired and the data is dropped. After Fire the event belongs to the event pool and is not
    // touched here again.
    if (events == nullptr) return;
    auto* e = framework::ReferencePool::Acquire<SceneItemEvent>();
    e->EventType = type;
    e->EventData = std::move(data);
    events->Fire(sender, e);
}

// ---- template references ----

void SwitchSceneItem::ReadFields(const nlohmann::json& fields, engine::PrefabReader& reader) {
    static constexpr std::string_view kFields[] = {
        "ImgLeftLocked",     "ImgRightLocked", "SceneNameText",   "StatusText",        "ImgScene",
        "ImgCurMark",        "TitleLevelText", "LevelText",       "DiamondUnlockCont", "AdUnlockCont",
        "CoinUnlockCont",    "ItemButton",     "ImgShading",      "ImgLabelL",         "ImgLabelR",
        "UnlockWSCountText", "StarCountText",  "CopperBoxButton", "SilverBoxButton",   "GoldenBoxButton",
        "CopperBoxOpen",     "SilverBoxOpen",  "GoldenBoxOpen",   "PlateList",         "Scene1PlateList",
        "AdvBurgerImage1",   "Vip1Image",      "Vip2Image",       "BossImage1",        "AdvBurgerImage",
        "VipImage",          "BossImage"};
    // A key that is not listed above is rejected as unknown, so a new reference needs an entry in
    // the list as well as a line below.
    engine::RejectUnknownFields(fields, {kFields});
    auto require = [&](std::string_view key, auto& member) {
        // A key that is present but leads to an empty reference fails the template just as a
        // missing one does.
        if (!reader.ReadRef(fields, key, member) || !member)
            engine::PrefabReader::Fail(key, "the scene card needs this reference");
    };
// The member's own name serves as the JSON key, so renaming a member also changes the key its
// template must use, and the list above has to follow.
#define QUILLORY_FIELD(name) require(#name, name)
    QUILLORY_FIELD(ImgLeftLocked);
    QUILLORY_FIELD(ImgRightLocked);
    QUILLORY_FIELD(SceneNameText);
    QUILLORY_FIELD(StatusText);
    QUILLORY_FIELD(ImgScene);
    QUILLORY_FIELD(ImgCurMark);
    QUILLORY_FIELD(TitleLevelText);
    QUILLORY_FIELD(LevelText);
    QUILLORY_FIELD(DiamondUnlockCont);
    QUILLORY_FIELD(AdUnlockCont);
    QUILLORY_FIELD(CoinUnlockCont);
    QUILLORY_FIELD(ItemButton);
    QUILLORY_FIELD(ImgShading);
    QUILLORY_FIELD(ImgLabelL);
    QUILLORY_FIELD(ImgLabelR);
    QUILLORY_FIELD(UnlockWSCountText);
    QUILLORY_FIELD(StarCountText);
    QUILLORY_FIELD(CopperBoxButton);
    QUILLORY_FIELD(SilverBoxButton);
    QUILLORY_FIELD(GoldenBoxButton);
    QUILLORY_FIELD(CopperBoxOpen);
    QUILLORY_FIELD(SilverBoxOpen);
    QUILLORY_FIELD(GoldenBoxOpen);
    QUILLORY_FIELD(PlateList);
    QUILLORY_FIELD(Scene1PlateList);
    QUILLORY_FIELD(AdvBurgerImage1);
    QUILLORY_FIELD(Vip1Image);
    QUILLORY_FIELD(Vip2Image);
    QUILLORY_FIELD(BossImage1);
    QUILLORY_FIELD(AdvBurgerImage);
    QUILLORY_FIELD(VipImage);
    QUILLORY_FIELD(BossImage);
#undef QUILLORY_FIELD
}

}  // namespace Quillory
