// AchievementForm: the achievements dialog (form AchievementForm), a status-bar dialog with three tabs (1
// burgers, 2 income, 3 challenges). The shown tab lists its enabled rows of the table "Acheive" in Id order,
// one row (AchievementItem, template "Item_Achieve" in UI/UIItems) each, in a scroll list; a row claims its
// levels through the achievement system and the dialog pays the rewards into the status bar's balances.
//
// - Every opening shows tab 1, plays "Shadow_In" and "Frame_In" and builds the rows once the row template has
//   arrived. A tap on a tab button (sound ButtonTap) shows that tab unless it is shown already; every build
//   tells the guide (SendToGuideSystemEvent AchievementFormOpen), colours the tab buttons, sets their markers
//   and scrolls the list to its top.
// - Tab markers: each tab button's child "Image_Tips" shows while the tab has a claimable level; they follow
//   every RefreshAchievement of the achievement system while the dialog is open.
// - Closing destroys the rows and rewinds every tween. The back key and the close button close at once.
//
// Template fields: those of StatusFormBase, and (references, all required) "BurgerButton", "IncomeButton",
// "ChallengeButton" (the tab buttons, each with a child image "Image_Color", a text and the marker) and
// "ContentScrollRect" (the scroll view whose content holds the rows).
#pragma once

#include <any>
#include <array>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/ref.h"
#include "framework/game_event_args.h"
#include "game/ui/status_form_base.h"

namespace engine {
class Button;
class GameObject;
class Prefab;
class ScrollRect;
class Transform;
}  // namespace engine

namespace Quillory {

class AchievementForm : public StatusFormBase {
public:
    static constexpr const char* TypeName = "Quillory.AchievementForm";
    static constexpr std::string_view ItemTemplate = "Item_Achieve";
    static constexpr std::string_view TabTipsImage = "Image_Tips";
    static constexpr int TabCount = 3;

    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;

    // Starts a free reward effect at the source, aimed at the coin (diamond) counter.
    using StatusFormBase::SetCoinEffectPosition;
    using StatusFormBase::SetDiamondEffectPosition;
    void SetCoinEffectPosition(const engine::Transform* source);
    void SetDiamondEffectPosition(const engine::Transform* source);

    // Shows each tab button's marker exactly when its tab has a claimable level.
    void _RefreshButtonTips();
    // A tap on the button of tab 1 to 3.
    void OnMenuClicked(int tab);
    void _OnAchievementSystemEvent(void* sender, const framework::GameEventArgs& e);

    // The tab shown, 1 to 3.
    int MenuIndex() const { return _MenuIndex; }
    // The row objects of the shown tab, in Id order (none before the row template has arrived).
    const std::vector<engine::Ref<engine::GameObject>>& Items() const { return _ItemList; }

    void ReadFields(const nlohmann::json& fields, engine::PrefabReader& reader) override;

private:
    void LoadItemTemplate();
    // Replaces the rows by those of the shown tab.
    void _InitUI();
    void DestroyItems();
    void ColourTabs();

    std::shared_ptr<const engine::Prefab> _ItemInstance;
    std::vector<engine::Ref<engine::GameObject>> _ItemList;
    // The tab buttons by tab number - 1.
    std::array<engine::Ref<engine::Button>, TabCount> _MenuButtons;
    int _MenuIndex = 1;
    engine::Ref<engine::ScrollRect> ContentScrollRect;
    int m_Opening = 0;  // tells a late row template which opening asked for it
};

}  // namespace Quillory
