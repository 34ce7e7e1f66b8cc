// ShopFreeDiamondItem: the shop's offer of free diamonds for a rewarded video, a few times a calendar day
// with a cooldown after each. The item shows the diamonds per video, and either the offer (PanelGet, with a
// cooldown bar and clock while the cooldown runs and the button disabled meanwhile) or, once today's videos
// are used up, TxtMore with the button disabled. The shop asks for the video and pays; the item only shows.
//
// - The cooldown starts at the saved moment of the last reward ("FreeDiamondTime") and is derived from it on
//   every show and every CheckInterval + 1 frames while it runs, so it survives closing the shop and the
//   game. The button is usable again one second before the full cooldown has passed; a first-time player
//   (nothing saved) can use it at once. Disabling the item's object ends the cooldown display.
// - Parameters, each replacing its default when the row exists: "Shop_FreeDiamonds_Quantity" (diamonds per
//   video, 50), "Shop_FreeDiamonds_ColdTime" (minutes, 10), "Shop_FreeDiamonds_TimePerDay" (5).
//
// Template fields (references, all required): "TxtDiamonds", "TxtProgress", "TxtMore" (texts), "ProgressBar"
// (slider), "PanelGet" (object). The item's own object carries its button.
#pragma once

#include <functional>

#include "engine/component.h"
#include "engine/ref.h"

namespace engine {
class Button;
class GameObject;
class Slider;
class Text;
}  // namespace engine

namespace Quillory {

class ShopFreeDiamondItem : public engine::Component {
public:
    static constexpr const char* TypeName = "Quillory.ShopFreeDiamondItem";
    // Frames between two cooldown checks, counted from 0: the check runs every 16th frame.
    static constexpr int CheckInterval = 15;

    // Takes the button on the item's object, adds the click action to it, reads the parameters and shows
    // the diamonds per video.
    void OnInit(std::function<void()> clickedEvent);
    // The offer or today's end, and the cooldown from the saved moment.
    void OnShow();
    // After a rewarded video that made `times` today's count: a cooldown from `total` seconds (the shop
    // passes 0, a full cooldown), or today's end when the count reached the daily limit.
    void TryStartCountDown(int times, int total);

    bool CountingDown() const { return m_CountingDown; }
    int Diamonds() const { return m_Dimaonds; }
    // Cooldown in seconds.
    int CD() const { return m_CD; }
    int MaxTimesPerDay() const { return m_MaxTimesPerDay; }

    void ReadFields(const nlohmann::json& fields, engine::PrefabReader& reader) override;

protected:
    void Update() override;
    void OnDisable() override;

private:
    void Counting();
    void StartCountDown(float total);
    void StopCountDown();
    void UpdateProgress(float current);
    // Hides the offer, shows TxtMore and disables the button.
    void ShowNoMoreToday();

    engine::Ref<engine::Text> TxtDiamonds;
    engine::Ref<engine::Slider> ProgressBar;
    engine::Ref<engine::Text> TxtProgress;
    engine::Ref<engine::GameObject> PanelGet;
    engine::Ref<engine::Text> TxtMore;

    engine::Ref<engine::Button> m_MainButton;
    bool m_CountingDown = false;
    int m_Dimaonds = 50;
    int m_CD = 600;
    int m_MaxTimesPerDay = 5;
    int m_Interval = 0;
};

}  // namespace Quillory
