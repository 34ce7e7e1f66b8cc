// StatusFormBase: the base of the full-screen dialogs with a status bar (shop, achievements, tasks, scene
// switching): the player's level, the coin and diamond totals and a close button.
//
// - Every opening fills the bar, follows the restaurant's income (BurgerOutEvent) until the close, and
//   loads the reward effects "P_GetReward_Coin" and "P_GetReward_Diamond" (AssetUtility::GetEffectAssets,
//   through the asset cache), three instances of each under the form; the close destroys them.
// - Rewards and spending go through AddCoins and AddDiamond: the label counts from the old total to the new
//   one over CountUpDuration (a newer add of the same currency restarts the count from the saved total, so
//   the label always ends on the saved value). A gain also lets a free effect's particles fly to the icon
//   that the last SetCoinEffectPosition / SetDiamondEffectPosition named (none before the first such call,
//   none while all three effects of that kind play or before their template arrived).
//
// Template fields (references): "CloseButton" (button), "CoinText", "DiamondText", "LevelTitleText" (texts);
// the first image below CoinText (DiamondText) is the coin (diamond) icon, which carries the tween
// "Coin_Zoom" that a gain restarts. A subclass's ReadFields calls ReadStatusBarFields and accepts
// kStatusBarFields.
#pragma once

#include <any>
#include <array>
#include <string_view>

#include "engine/ref.h"
#include "engine/routine.h"
#include "framework/game_event_args.h"
#include "game/core/big_integer.h"
#include "game/ui/ipx_layout.h"

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

namespace Quillory {

class StatusFormBase : public IPxLayout {
public:
    static constexpr std::string_view CoinEffectName = "P_GetReward_Coin";
    static constexpr std::string_view DiamondEffectName = "P_GetReward_Diamond";
    static constexpr std::string_view ZoomTween = "Coin_Zoom";
    static constexpr float CountUpDuration = 0.5f;
    static constexpr int EffectCount = 3;

    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;

    // Level line, coin total, then UpdateDiamondText.
    virtual void InitStatusBarText();
    // Adds diff (negative to spend) to the saved diamonds, counts the label, fires DiamondChanged.
    virtual void AddDiamond(int diff);
    // Counts the coin label by diff; saved false also adds diff to the saved coins now, saved true means the
    // saved total already holds it (no particles and no sound then).
    virtual void AddCoins(const BigInteger& diff, bool saved);
    virtual void UpdateDiamondText();

    // Moves a free effect of that kind to the source's world position and makes `icon` the particles'
    // target; nothing when all three play.
    void SetCoinEffectPosition(const engine::Transform* source, engine::RectTransform* icon);
    void SetDiamondEffectPosition(const engine::Transform* source, engine::RectTransform* icon);
    // The first effect of that kind (in slot order) whose particle system does not play; null when none.
    engine::GameObject* PickCoinEffect() const;
    engine::GameObject* PickDiamondEffect() const;

    void ReadFields(const nlohmann::json& fields, engine::PrefabReader& reader) override;

protected:
    StatusFormBase() = default;

    static constexpr std::string_view kStatusBarFields[] = {"CloseButton", "CoinText", "DiamondText", "LevelTitleText"};
    using EffectSlots = std::array<engine::Ref<engine::GameObject>, EffectCount>;

    void ReadStatusBarFields(const nlohmann::json& fields, engine::PrefabReader& reader);

    // The icons below the labels (null without one).
    engine::Image* CoinIcon() const;
    engine::Image* DiamondIcon() const;

    engine::Ref<engine::Button> CloseButton;
    engine::Ref<engine::Text> CoinText;
    engine::Ref<engine::Text> DiamondText;
    engine::Ref<engine::Text> LevelTitleText;

    engine::RoutineHandle diamondCoroutine;
    engine::RoutineHandle coinCoroutine;
    EffectSlots coinEffects;
    EffectSlots diamondEffects;
    engine::Ref<engine::RectTransform> tagTransform;

private:
    void OnBurgerOut(void* sender, const framework::GameEventArgs& e);
    void OnCloseButtonClick();
    // Asks the asset cache for the effect template; its arrival fills the slots, unless the form was
    // closed (or closed and opened again) meanwhile.
    void LoadEffects(std::string_view effectName, EffectSlots StatusFormBase::*slots);
    void PlaceEffect(engine::GameObject* effect, const engine::Transform* source, engine::RectTransform* icon);
    // Sends the particles of a free effect to tagTransform; false when none was free.
    bool PlayEffect(engine::GameObject* effect);
    engine::Routine CoinCountUp(BigInteger start, BigInteger diff);
    engine::Routine DiamondCountUp(int start, int diff);

    int m_Openings = 0;  // tells a late effect template which opening asked for it
};

}  // namespace Quillory
