// SwitchSceneItem: one restaurant's card in the scene-switching dialog (the template "Item_Button_Scene"). It
// shows the scene's picture, name and colours and whether it is the current scene, then either the scene's
// progress (opened work stations, stars, the three treasure boxes and the pictures of the super burgers,
// VIP customers and bosses met there) or its lock with the ways the player level offers to unlock it: coins
// from the scene's Level on; below it, from DiamondUnlockLevel, diamonds and, from AdUnlockLevel, rewarded
// videos (AdUnlockTimes of them, the count saved per scene). Below DiamondUnlockLevel only the level needed.
//
// The card reports what the player does with SceneItemEvent (queued): a tap on an unlocked card SwitchScene,
// an affordable unlock UnlockByCoins / UnlockByDiamond / UnlockByAd (then it plays its unlock at once), an
// opened box GetReward (sender: the box button's object). The dialog pays, saves and switches.
//
// - One unlock per card: the first accepted unlock (an affordable tap, or the last video needed) stops the
//   three unlock buttons and every later video answer; a tap it can not afford opens the toast
//   "Tips_NotEnoughCoins" / "Tips_NotEnoughDiamonds" and changes nothing.
// - Boxes: 7 stars make the copper box claimable, 15 the silver, 23 the golden, each once (its saved flag);
//   a claimable box wobbles ("Treasure_RotateL", "Treasure_RotateL2", "Treasure_RotateL3" on its button); an
//   opened box shows its open picture and hides the button's parent.
// - Videos are asked for through a requester that outlives the card: an answer that comes after the dialog
//   closed (the card destroyed) is dropped.
// - Unlock(): the lock panels play "Panel_Unlock" and are hidden when it ends; then "Board_In" plays on
//   PlateList.
//
// Template fields (references): "ImgLeftLocked", "ImgRightLocked" (lock panels), "SceneNameText",
// "StatusText", "TitleLevelText", "LevelText", "UnlockWSCountText", "StarCountText" (texts), "ImgScene",
// "ImgCurMark", "ImgShading", "ImgLabelL", "ImgLabelR" (images), "DiamondUnlockCont", "AdUnlockCont",
// "CoinUnlockCont" (objects, each with a text and a button below), "ItemButton", "CopperBoxButton",
// "SilverBoxButton", "GoldenBoxButton" (buttons), "CopperBoxOpen", "SilverBoxOpen", "GoldenBoxOpen",
// "PlateList", "Scene1PlateList" (objects), "AdvBurgerImage1", "Vip1Image", "Vip2Image", "BossImage1",
// "AdvBurgerImage", "VipImage", "BossImage" (images). All required.
#pragma once

#include <any>
#include <array>
#include <optional>
#include <string_view>

#include "engine/component.h"
#include "engine/ref.h"
#include "game/data/dr_types.h"
#include "game/data/scene_item_event.h"
#include "game/host/ad_source.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace Quillory {

class DRScene;
class DRTreasure;

class SwitchSceneItem : public engine::Component, public IAdSource {
public:
    static constexpr const char* TypeName = "Quillory.SwitchSceneItem";
    static constexpr int MaxWorkStations = 6;
    static constexpr int MaxStars = 23;
    // Stars from which the copper, silver and golden box can be claimed.
    static constexpr int CopperStars = 7;
    static constexpr int SilverStars = 15;
    static constexpr int GoldenStars = 23;
    static constexpr std::string_view PanelUnlockTween = "Panel_Unlock";
    static constexpr std::string_view BoardInTween = "Board_In";

    // Fills the card for the scene of that id (a missing row is logged and leaves the card as it is).
    void SetData(int sceneId);
    // The progress panel and the boxes: init true from the save data, false right after an unlock.
    void SetupUnlockMode(bool init);
    // The unlock animation; the card becomes tappable.
    void Unlock();
    // Opened stations counted from station 0 up to the first closed one, at most MaxWorkStations.
    int UnlockWorkStationCount() const;
    // The card is tappable when clickable and its scene unlocked.
    void SetItemButtonClickable(bool clickable);
    // A video answer: for UnlockScene and played, counts it (and unlocks with the last one needed).
    void AdEvent(bool played, AdType adType) override;

    // The scene shown, or null before SetData.
    const DRScene* Scene() const { return mScene; }
    // The box button of that type (null when the template has none).
    engine::Button* BoxButton(TreasureType type) const;

    void ReadFields(const nlohmann::json& fields, engine::PrefabReader& reader) override;

protected:
    void Start() override;

private:
    struct Box {
        TreasureType Type;
        engine::Ref<engine::Button> Button;
        engine::Ref<engine::GameObject> Open;
        std::string_view RotateTween;
    };

    bool IsUnlocked() const;
    void ShowLocked();
    // An evaluated box: claimable without its flag, else shown open.
    void EvaluateBox(Box& box);
    // A box the stars do not reach (or not yet evaluated): not tappable; hideOpen hides its open picture.
    void BlockBox(Box& box, bool hideOpen);
    void LoadPanelPictures();
    void OnItemClicked();
    void OnCoinUnlockClicked();
    void OnDiamondUnlockClicked();
    void OnAdUnlockClicked();
    void OnBoxClicked(TreasureType type);
    // Latches the card, stops the unlock buttons, fires the unlock (the amount paid beside the scene id) and
    // plays it.
    void AcceptUnlock(SceneItemEvent::SceneItemEventType type, std::any amount);
    void Fire(void* sender, SceneItemEvent::SceneItemEventType type, std::any data);
    // The diamond price now; none (logged) when the scene's cost list does not give one.
    std::optional<int> DiamondPrice() const;
    void ShowAdCount(int watched);

    engine::Ref<engine::GameObject> ImgLeftLocked, ImgRightLocked;
    engine::Ref<engine::Text> SceneNameText, StatusText;
    engine::Ref<engine::Image> ImgScene, ImgCurMark;
    engine::Ref<engine::Text> TitleLevelText, LevelText;
    engine::Ref<engine::GameObject> DiamondUnlockCont, AdUnlockCont, CoinUnlockCont;
    engine::Ref<engine::Button> ItemButton;
    engine::Ref<engine::Image> ImgShading, ImgLabelL, ImgLabelR;
    engine::Ref<engine::Text> UnlockWSCountText, StarCountText;
    engine::Ref<engine::Button> CopperBoxButton, SilverBoxButton, GoldenBoxButton;
    engine::Ref<engine::GameObject> CopperBoxOpen, SilverBoxOpen, GoldenBoxOpen;
    engine::Ref<engine::GameObject> PlateList, Scene1PlateList;
    engine::Ref<engine::Image> AdvBurgerImage1, Vip1Image, Vip2Image, BossImage1;
    engine::Ref<engine::Image> AdvBurgerImage, VipImage, BossImage;

    const DRScene* mScene = nullptr;
    bool imgLoaded = false;
    // Set by the first accepted unlock; the unlock buttons and video answers do nothing from then on.
    bool m_UnlockAccepted = false;
    std::array<Box, 3> m_Boxes{};
};

}  // namespace Quillory
