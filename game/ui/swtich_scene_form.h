// SwtichSceneForm: the scene-switching dialog (form SwitchScene), a status-bar dialog with one card
// (SwitchSceneItem, template "Item_Button_Scene" in UI/UIItems) per row of the table Scene, in table order,
// in a scroll list. It carries out what the cards report (SceneItemEvent):
//
// - UnlockByCoins / UnlockByDiamond / UnlockByAd: sound SceneUnlcok, the scene's lock cleared, the price paid
//   through the status bar (AddCoins / AddDiamond, which count the labels; CommonEvent CoinsSpent, so that the
//   main screen shows a coin spend as well), the "scene_unlock" analytics.
//   Paid once: an unlock of a scene that is already unlocked, of an unknown scene, of a negative amount, or
//   one the balance (or, by video, the saved count) does not cover when it is handled is refused with a
//   warning; the card then shows its lock again. Coins and diamonds never go below zero.
// - GetReward: the box's flag saved, CommonEvent GotTreasureReward; a diamond reward (sound GotDiamond, the
//   toast with "+amount", particles from the box to the diamond counter, AddDiamond); any other reward type
//   pays nothing; the "TreasureReward" analytics. Paid once: a box whose flag is already set is ignored.
// - SwitchScene: CommonEvent SwitchScene with the scene id when it is not the current scene (and is
//   unlocked); the dialog closes in every case.
//
// Every opening plays "Shadow_In" and "Frame_In", builds the cards afresh (closing destroys them and rewinds
// every tween), fires CommonEvent SwitchFormShown and tells the guide (MapFormOpen). The back key and the
// close button close the dialog at once.
//
// Template fields: those of StatusFormBase, and "ScrollView" (reference to the scroll view whose content
// holds the cards).
#pragma once

#include <any>
#include <string_view>
#include <vector>

#include "engine/ref.h"
#include "framework/game_event_args.h"
#include "game/ui/status_form_base.h"

namespace engine {
class GameObject;
class ScrollRect;
}  // namespace engine

namespace Quillory {

class SceneItemEvent;
class SwitchSceneItem;

class SwtichSceneForm : public StatusFormBase {
public:
    static constexpr const char* TypeName = "Quillory.SwtichSceneForm";
    static constexpr std::string_view ItemTemplate = "Item_Button_Scene";

    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;

    // Handler of SceneItemEvent while the dialog is open.
    void OnItemEvent(void* sender, const framework::GameEventArgs& e);

    // The cards made in this opening, in table order (those whose template has arrived).
    const std::vector<engine::Ref<engine::GameObject>>& Items() const { return m_Items; }
    // The card of that scene, or null.
    SwitchSceneItem* Card(int sceneId) const;

    void ReadFields(const nlohmann::json& fields, engine::PrefabReader& reader) override;

private:
    void LoadCards();
    void Unlock(const SceneItemEvent& e);
    void GetReward(void* sender, const SceneItemEvent& e);
    void SwitchScene(const SceneItemEvent& e);
    // The card's box button whose object sent the event, or null.
    engine::GameObject* BoxOfSender(const void* sender) const;

    engine::Ref<engine::ScrollRect> ScrollView;
    std::vector<engine::Ref<engine::GameObject>> m_Items;
    int m_Opening = 0;  // tells a late card template which opening asked for it
};

}  // namespace Quillory
