// BurgerForm: the burger dialog a tap on a work station's board opens, with the station's burger and the
// station index as user data (Pair<const DRBurger*, int>). It shows the burger's name, its picture for its
// level, its level and the bar toward the next star, the making time and the selling price now and after the
// next level, and its materials (each unlocked at a burger level and adding to the price). The level-up
// button pays the next level with coins; the arrows step to the neighbouring burgers of the scene.
//
// - Opening: the shade and the frame come in ("Shadow_In" with "Frame_In"; the end of "Frame_In" tells the
//   tutorial guide the dialog is open); Global::BurgerFormOpened is set while it is open, so the scene
//   ignores station taps. Coin income (BurgerOutEvent) redraws prices and the button's state. While the
//   tutorial's burger level-up step is open, the arrow to the next burger shows only from the first level-up
//   click on.
// - A level-up reads the saved level and coins afresh, saves both, and fires GotNewStar when a material is
//   reached, BurgerReachMaxLevel at the top level, CoinsSpent and BurgerUpgradeEvent (the form is the
//   sender); the new picture shows 0.8 s later (another BurgerUpgradeEvent), a new material zooms in after
//   0.8 s and the current star changes after 0.9 s. At the top level, or for a locked station, it takes
//   nothing.
// - Closing: the close button (and the back key) tell the guide, play "Frame_Out" with "Shadow_Out" and close
//   the form when "Shadow_Out" ends; OnClose rewinds every tween, puts the format texts back, destroys the
//   material items and the picture and fires BurgerFormClosed.
//
// The engine's templates can not chain tweens, so the form plays "Frame_In" itself with "Shadow_In" and
// "Shadow_Out" with "Frame_Out" (the template delays them as it wants them to follow each other). A missing
// "Frame_In" tells the guide at once; a missing "Shadow_Out" closes at once.
//
// The burger pictures (Entities/UIBurger) are world-space sprite trees made for the station boards; under the
// dialog's screen-space canvas each of their sprites is shown as a UI image of the same sprite, size and place.
//
// Template fields: references to the objects below (all required), "MatItem" (the name of the material item
// template in UI/UIItems) and "BurgerStarEnableImages" / "BurgerStarDisableImages" (arrays of "Atlas/Sprite",
// index 0 for the first star; material item i, counted from 1, uses entry i). The names looked up below them
// are in burger_form_paths.h.
#pragma once

#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ref.h"
#include "engine/routine.h"
#include "framework/game_event_args.h"
#include "game/core/common_event.h"
#include "game/data/guide_events.h"
#include "game/ui/ugui_form.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Prefab;
class Slider;
class Sprite;
class Text;
class Transform;
class Tween;
}  // namespace engine

namespace Quillory {

class DRBurger;
class DRBurgerPrefab;
class DRMaterail;

class BurgerForm : public UGuiForm {
public:
    static constexpr const char* TypeName = "Quillory.BurgerForm";
    // Seconds from a level-up to the new picture and to a material's zoom, and to the star's change.
    static constexpr float PictureDelaySeconds = 0.8f;
    static constexpr float MaterialZoomSeconds = 0.8f;
    static constexpr float StarChangeSeconds = 0.9f;

    // BurgerOutEvent while open: prices and the button follow the coins.
    void OnCoinLevelChanged(void* sender, const framework::GameEventArgs& e);
    // The burger's name; each arrow shows exactly when its neighbour exists.
    void SetTitleAndNavigationButton();
    // Redraws everything: (true, false) at opening and after a burger change, (false, true) after a level-up,
    // (false, false) on coin income.
    void UpdateUI(bool isInit, bool buttonClicked);
    // Shows another burger of the scene (null: nothing); its station is workStationIndex.
    void ChangeBurger(const DRBurger* burger);
    // With delay the picture changes after PictureDelaySeconds, else at once.
    void LoadBurgerImage(const DRBurgerPrefab& pb, bool delay, bool isInit);
    // Replaces the picture by the template of pb; unless isInit, fires BurgerUpgradeEvent once it is shown.
    void LoadBurgerImg(const DRBurgerPrefab& pb, bool isInit);
    void DestroyDynamicBurger();
    // Fills material item i (counted from 1) for its lock state.
    void UnlockMat(engine::GameObject* item, const DRMaterail& m, bool isLock, int i);
    engine::Routine MatZoomInCo(engine::Ref<engine::GameObject> item, const DRMaterail* m, bool isLock, int i);
    engine::Routine ChangeStarImageCo(int level);
    void PlayPriceLevelUpAnim();

    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;
    // The back key closes the dialog as its close button does.
    void AndroidBackButtonClicked() override;

    void ReadFields(const nlohmann::json& fields, engine::PrefabReader& reader) override;

private:
    void OnCloseClicked();
    void OnLevelUpClicked();
    void StepBurger(int step);
    // Step 5 of UpdateUI: builds the items (isInit) or updates them; false when the item template has not
    // arrived yet (the items are built when it does).
    bool UpdateMaterials(bool isInit, bool buttonClicked);
    void LoadMatItem();
    // Restarts every tween of that id that can run on the form and below it; the first one's completion runs
    // onComplete once, at once when none can run.
    void RestartTweens(std::string_view id, std::function<void()> onComplete = {});
    void FireCommonEvent(CommonEventType eventType);
    void FireGuideEvent(GuideEventType guideType);
    void FireUpgradeEvent();
    void StartBurgerRoutine(engine::Routine routine);
    engine::Routine LoadBurgerImageCo(int prefabId);
    // The star sprite of that index from one of the arrays; null (logged) when the array has none.
    std::shared_ptr<const engine::Sprite> StarSprite(bool enabled, int index) const;

    // References set in the template.
    engine::Ref<engine::Text> BurgerNameText;
    engine::Ref<engine::Image> BurgerLockedImage;
    engine::Ref<engine::Slider> LevelSlider;
    engine::Ref<engine::Text> LevelText, PriceText, TimeText;
    engine::Ref<engine::GameObject> ResourceListPanel;
    engine::Ref<engine::Button> CloseButton;
    std::string MatItem;
    engine::Ref<engine::Button> ButtonLevelUp, DisabledButton;
    engine::Ref<engine::Image> MaxPanel, BurgerCont, DisableButtonCont;
    engine::Ref<engine::Button> NoCoinButton;
    std::vector<std::shared_ptr<const engine::Sprite>> BurgerStarEnableImages, BurgerStarDisableImages;
    engine::Ref<engine::Image> LevelCurrStarImage, LevelNextStarImage;
    engine::Ref<engine::Text> LevelNextPriceText;
    engine::Ref<engine::Image> LevelNextPriceArrowImage;
    engine::Ref<engine::Text> LevelNextCDText;
    engine::Ref<engine::Image> LevelNextCDArrowImage;
    engine::Ref<engine::Text> LevelNextInfoText;
    engine::Ref<engine::Button> PrevBurgerButton, NextBurgerButton;

    // State.
    int _LevelCurrStar = 0;
    bool _PlayAnimation = false;
    int prevDynBurgerPrefabId = 0;
    const DRBurger* mBurger = nullptr;
    bool burgerUnlocked = false;
    std::string levelFormat;
    std::vector<engine::Ref<engine::GameObject>> materials;
    std::string unlockBurgerLevelFormat;
    engine::Ref<engine::Text> disableButtonText;
    std::vector<engine::Ref<engine::GameObject>> dynamicBurgerList;
    int workStationIndex = 0;

    // The material item template once loaded, and whether the items wait for it.
    std::shared_ptr<const engine::Prefab> m_MatItemPrefab;
    bool m_MaterialsPending = false;
    // Counts picture requests and removals: an answer to an earlier one is dropped.
    int m_PictureRequest = 0;
    // The delayed picture, zooms and star change of the burger shown; a burger change stops them.
    std::vector<engine::RoutineHandle> m_BurgerRoutines;
};

}  // namespace Quillory
