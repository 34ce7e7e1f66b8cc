// The main screen's boss panel: the boss entry's cooldown clock, the door transition that swaps the normal
// screen areas for the challenge's panel and back, the panel's clock and remaining target driven by the
// scene's challenge events, the four tools with their counts and cooldowns, and the collection entrance.
#include <any>
#include <array>
#include <cmath>
#include <string>
#include <string_view>
#include <utility>

#include <fmt/format.h>

#include "engine/date_time.h"
#include "engine/game_object.h"
#include "engine/time.h"
#include "engine/transform.h"
#include "engine/tween.h"
#include "engine/ui_button.h"
#include "engine/ui_image.h"
#include "engine/ui_slider.h"
#include "engine/ui_text.h"
#include "framework/event_pool.h"
#include "framework/log.h"
#include "game/core/common_event.h"
#include "game/core/constant.h"
#include "game/core/game_entry.h"
#include "game/core/localization/localize_format_helper.h"
#include "game/core/pair.h"
#include "game/data/dr_challenge.h"
#include "game/data/dr_param.h"
#include "game/data/dr_scene.h"
#include "game/data/persistent_data_component.h"
#include "game/data/table_lookup.h"
#include "game/data/ui_form_opener.h"
#include "game/restaurant/boss.h"
#include "game/ui/countdown_text.h"
#include "game/ui/game_form.h"
#include "game/ui/game_form_paths.h"
#include "game/ui/guide_instance.h"
#include "game/ui/ui_extension.h"

namespace Quillory {

namespace Tweens = GameFormPaths::Tween;

namespace {

// A challenge started at this player level or below passes the tutorial's steps (the player has been shown
// enough to be left alone).
constexpr int GuideLevelLimit = 10;
// StartChallenge passes each of these that is still open. A step already passed is skipped there,
// so PassGuide is not called on it again.
constexpr GuideStepEnum ChallengeGuideSteps[] = {
    GuideStepEnum::BurgerLevelUp,       GuideStepEnum::ClickConveyor, GuideStepEnum::PlayerLevelTo3,
    GuideStepEnum::PlayerToAchievement, GuideStepEnum::PlayerToAd,    GuideStepEnum::PlayerToMap,
    GuideStepEnum::PlayerToShop,        GuideStepEnum::PlayerToTask,  GuideStepEnum::PropertyLevelUp,
    GuideStepEnum::WorkStationOpen,
};
// StartChallenge resets the tools in this list and InitChallengeTools wires their buttons. A tool
// type left out would get neither, and each entry needs a case in Tool and a slot in
// m_ToolCooldowns.
constexpr PropertyType Tools[] = {PropertyType::SpeedUpMaking, PropertyType::GolderBuger, PropertyType::VIPBurger,
                                  PropertyType::SpeedUpConveyor};
// The panel's bars move to a new value over this long.
constexpr float BarSeconds = 0.3f;
// A bar at or below this share plays its warning.
constexpr float LowShare = 0.1f;

void SetActive(engine::GameObject* object, bool active) {
    if (object != nullptr) object->SetActive(active);
}

// Switches the component's whole object, children included, not just the component. As with the
// overload above, a null reference is skipped, so callers pass Get() unchecked.
void SetActive(engine::Component* component, bool active) {
    if (component != nullptr) component->GetGameObject()->SetActive(active);
}

// Whole seconds since the saved boss time, truncated toward zero.
int WholeSecondsSinceBossTime() {
    // Needs a saved boss time: SetupCDMode checks HasBossTime before it starts the countdown that
    // calls this. Dropping the fraction rounds the time left up: with a cooldown of 600 and 599.9
    // seconds gone this gives 599, so 1 second is still left and the start mark does not come
    // early.
    const engine::DateTime bossTime = GameEntry::PersistentData()->GetPrevBossTime();
    return static_cast<int>((engine::Clock::Now() - bossTime).TotalSeconds());
}

// Null when the table is not loaded or has no row of this type. UseTool checks for that before it
// spends anything.
const DRChallengeItem* ToolRow(PropertyType type) {
    const auto* items = Table<DRChallengeItem>();
    return items ? items->GetDataRow([type](const DRChallengeItem& item) { return item.Type() == type; }) : nullptr;
}

// Tool values must run from 1 to 4 to fit the four cooldown slots. A value of 0 would wrap around
// to a huge index.
std::size_t ToolIndex(PropertyType type) { return static_cast<std::size_t>(type) - 1; }

}  // namespace

// The objects of one tool.
struct GameForm::ChallengeTool {
    // Tool fills these fields by position, so their order must match its braced lists. Any of them
    // may be null.
    engine::Button* Button = nullptr;
    engine::GameObject* CountPanel = nullptr;
    engine::GameObject* CooldownPanel = nullptr;
    engine::GameObject* NoneLeftPanel = nullptr;
    engine::Image* CooldownFill = nullptr;
    engine::Text* CooldownText = nullptr;
};

// Reads the references anew on each call, so a routine that waits between frames should call it
// again rather than keep the pointers. A type without a case gives a tool with all pointers null,
// which the callers' null checks turn into no effect.
GameForm::ChallengeTool GameForm::Tool(PropertyType type) const {
    switch (type) {
    case PropertyType::SpeedUpMaking:
        return {QuickMakingButton.Get(), QMToolPanel.Get(),  QMCDPanel.Get(),
                QMNonePanel.Get(),       QMCDProgress.Get(), QMCDProgressText.Get()};
    case PropertyType::GolderBuger:
        return {GoldBurgerButton.Get(), GBToolPanel.Get(),  GBCDPanel.Get(),
                GBNonePanel.Get(),      GBCDProgress.Get(), GBCDProgressText.Get()};
    case PropertyType::VIPBurger:
        return {VIPBurgerButton.Get(), VBToolPanel.Get(),  VBCDPanel.Get(),
                VBNonePanel.Get(),     VBCDProgress.Get(), VBCDProgressText.Get()};
    case PropertyType::SpeedUpConveyor:
        return {SpeedUpButton.Get(), SUToolPanel.Get(),  SUCDPanel.Get(),
                SUNonePanel.Get(),   SUCDProgress.Get(), SUCDProgressText.Get()};
    }
    return {};
}

// ---- the boss entry ----

void GameForm::SetupCDMode() {
    PersistentDataComponent& saveData = *GameEntry::PersistentData();
    const int cooldown = DRParam::ChallengeColdTime();
    // Stops the countdown of an earlier call first, or two routines would write the same clock and
    // switch the same marks.
    StopRoutine(CountDownCoroutine);
    CountDownCoroutine = {};
    // With no boss time saved there is nothing to count from: the clock stands still at the full
    // cooldown and no routine is started.
    if (!saveData.HasBossTime()) {
        SetActive(BtnBossCD.Get(), true);
        SetActive(BtnBossStart.Get(), false);
        if (engine::Text* clock = TxtBossCD.Get()) clock->SetText(CountdownText::Format(cooldown));
        return;
    }
    const double elapsed = (engine::Clock::Now() - saveData.GetPrevBossTime()).TotalSeconds();
    // At exactly the cooldown the test fails and the countdown starts, but CDTimeCo then finds 0
    // seconds left and shows the start mark without a wait.
    if (elapsed > cooldown) {
        SetActive(BtnBossCD.Get(), false);
        SetActive(BtnBossStart.Get(), true);
        return;
    }
    SetActive(BtnBossCD.Get(), true);
    SetActive(BtnBossStart.Get(), false);
    CountDownCoroutine = StartRoutine(CDTimeCo(cooldown));
}

engine::Routine GameForm::CDTimeCo(int seconds) {
    // The time left is worked out from the saved moment on every pass, not summed up from frames,
    // so slow frames or time spent elsewhere cannot make it drift. If the clock is set back behind
    // the saved time, the difference is negative and more than the full cooldown is shown.
    int left = seconds - WholeSecondsSinceBossTime();
    CountdownText shown;
    while (left > 0) {
        // Shows the value of the pass before; the new one is computed below and tested by the loop
        // before it is shown, so 0 is never drawn.
        if (engine::Text* clock = TxtBossCD.Get()) shown.Show(*clock, left);
        left = seconds - WholeSecondsSinceBossTime();
        co_await engine::EndOfFrame();
    }
    SetActive(BtnBossCD.Get(), false);
    SetActive(BtnBossStart.Get(), true);
}

void GameForm::UpdateChallengeButton() {
    SetActive(BossButton.Get(), DRChallenge::NextAvailableChallenge() != nullptr);
}

// One scene with a saved boss id above 0 is enough. Without the scene table the entrance is
// hidden.
void GameForm::ShowCollectionEntrance() {
    bool beaten = false;
    if (const auto* scenes = Table<DRScene>())
        for (const DRScene* scene : scenes->GetAllDataRows())
            beaten = beaten || GameEntry::PersistentData()->GetPrevBossId(scene->Id()) > 0;
    SetActive(BtnCollection.Get(), beaten);
}

void GameForm::OnCollectionClicked() { UIExtension::OpenUIForm(*GameEntry::UI(), UIFormId::CollectionForm); }

// ---- into and out of challenge mode ----

void GameForm::StartChallenge(const std::function<void()>& callback) {
    if (GameEntry::PersistentData()->GetPlayerLevel() <= GuideLevelLimit) {
        GuideInstance& guide = GuideInstance::Instance();
        for (GuideStepEnum step : ChallengeGuideSteps)
            if (!guide.HasPassGuide(step)) guide.PassGuide(step);
    }
    // A cooldown may still be running from an earlier challenge. It is stopped before the panels
    // are reset, or it would go on writing the tool's fill and text and switch the panels again
    // when it ends.
    for (PropertyType type : Tools) {
        StopRoutine(m_ToolCooldowns[ToolIndex(type)]);
        ShowToolCount(type);
    }

    SetActive(PanelTransition.Get(), true);
    RewindChallengeAnims();
    // The callback is copied into the lambda because the doors normally finish closing after this
    // method has returned. The order inside matters: the controller's work and the swap of the
    // panels happen behind closed doors, and only then does OpenDoors uncover the result.
    CloseDoors([this, callback] {
        if (callback) callback();
        SetActive(TopBonus.Get(), false);
        SetActive(PanelTop.Get(), false);
        // The bottom panel is scaled to nothing instead of being deactivated, so its object stays
        // active during the challenge. EndChallenge must set the scale back to 1 to show it again.
        if (engine::GameObject* bottom = PanelBottom.Get()) bottom->GetTransform()->SetLocalScale({0, 0, 0});
        SetActive(PanelBoss.Get(), true);
        OpenDoors();
        // The frames slide in from the start, once their panel is active. RewindChallengeAnims has
        // already put these tweens back before the doors closed.
        if (engine::GameObject* boss = PanelBoss.Get())
            for (std::string_view id : {Tweens::TopFrameIn, Tweens::BottomFrameIn})
                engine::Tween::RestartInChildren(*boss, id);
    });

    // Kept for the BossValueUpdate events, which need its target. When it is null the door
    // transition still runs, and only the name and the target below stay unset.
    CurChallenge = DRChallenge::CurrentChallenge();
    if (CurChallenge == nullptr) {
        framework::Log::Warning("Main screen: the current scene has no boss left; the boss panel shows none.");
        return;
    }
    if (engine::Text* name = BossNameText.Get()) {
        if (CurChallenge->FinalBoss()) {
            name->SetText(CurChallenge->BossName());
        } else {
            // CurrentChallengeIndex requires this out parameter, but the title uses only the
            // index. The index counts from 0, so index 0 of a scene is shown as the scene's name
            // followed by " - 1".
            int total = 0;
            const int index = CurChallenge->CurrentChallengeIndex(total);
            name->SetText(
                LocalizeFormatHelper::GetLocalizedString(fmt::format("Scene_Name_Stage{}", CurChallenge->SceneId())) +
                " - " + std::to_string(index + 1));
        }
    }
    // Nothing has been eaten yet: the bar starts full and the text shows the whole target.
    // BossValueUpdate events then lower both.
    if (engine::Slider* value = BossValueSlider.Get()) value->SetValue(1.0f);
    if (engine::Text* value = BossValueText.Get()) value->SetText(CurChallenge->Target().CustomString());
}

void GameForm::EndChallenge(const std::function<void()>& callback) {
    RewindChallengeAnims();
    // Mirrors StartChallenge: the callback runs first, then the normal areas return behind the
    // closed doors. CurChallenge and the tools' cooldowns are left as they are; the next
    // StartChallenge replaces or stops them.
    CloseDoors([this, callback] {
        if (callback) callback();
        SetActive(TopBonus.Get(), true);
        SetActive(PanelTop.Get(), true);
        if (engine::GameObject* bottom = PanelBottom.Get()) bottom->GetTransform()->SetLocalScale({1, 1, 1});
        SetActive(PanelBoss.Get(), false);
        // The dialogs are in another UI group, so their closing does not reveal this screen: a boss beaten
        // now shows the entrance here.
        ShowCollectionEntrance();
        OpenDoors();
    });
}

// The left door's tween alone decides when the doors count as closed. Without it nothing could
// report completion, so onClosed runs at once and the screen still switches, just without the
// transition.
void GameForm::CloseDoors(std::function<void()> onClosed) {
    engine::GameObject* transition = PanelTransition.Get();
    engine::Tween* leftDoor =
        transition ? engine::Tween::GetInChildren(*transition, Tweens::LeftDoorIn, true) : nullptr;
    if (leftDoor == nullptr) {
        framework::Log::Warning("Main screen: the transition has no tween '{0}'; the screen switches at once.",
                                Tweens::LeftDoorIn);
        if (onClosed) onClosed();
        return;
    }
    // The panel is hidden once its doors have opened; it shows while they close.
    transition->SetActive(true);
    // Set before the restart below, so this run completes with this call's continuation and not
    // one from an earlier transition.
    leftDoor->SetOnComplete(std::move(onClosed));
    engine::Tween::RestartById(*transition, Tweens::DoorIn);
    // A tween plays only on its own object: the doors are started with the panel's tween.
    if (engine::Tween* rightDoor = engine::Tween::GetInChildren(*transition, Tweens::RightDoorIn, true))
        rightDoor->Restart();
    leftDoor->Restart();
}

void GameForm::OpenDoors() {
    engine::GameObject* transition = PanelTransition.Get();
    if (transition == nullptr) return;
    engine::Tween* doorOut = engine::Tween::Get(*transition, Tweens::DoorOut);
    // Without the fade there is no completion to wait for, so the transition is hidden right away.
    if (doorOut == nullptr) {
        transition->SetActive(false);
        return;
    }
    // The panel's canvas group would block every touch while it stays, clear, over the screen.
    doorOut->SetOnComplete([transition = engine::Ref<engine::GameObject>(transition)] {
        // The lambda holds a Ref and checks it again, since the panel may be gone by the time the
        // fade completes.
        if (engine::GameObject* panel = transition.Get()) panel->SetActive(false);
    });
    doorOut->Restart();
}

// The clock's warning and the time-up zoom are started with Play, not Restart, so this rewind is
// what returns them to their beginning between two challenges.
void GameForm::RewindChallengeAnims() {
    if (engine::GameObject* transition = PanelTransition.Get()) engine::Tween::RewindAll(*transition);
    if (engine::Tween* zoom = TimeUpTween()) zoom->Rewind();
    if (engine::Tween* warning = TimeOutTween()) warning->Rewind();
    if (engine::GameObject* boss = PanelBoss.Get()) engine::Tween::RewindAll(*boss);
}

// ---- the challenge's clock and target ----

engine::Tween* GameForm::TimeOutTween() const {
    engine::Slider* clock = BossTimeSlider.Get();
    return clock ? engine::Tween::GetInChildren(*clock->GetGameObject(), Tweens::TimeOut, true) : nullptr;
}

engine::Tween* GameForm::TimeUpTween() const {
    engine::Text* finish = TxtFinish.Get();
    engine::Transform* parent = finish ? finish->GetTransform()->Parent() : nullptr;
    return parent ? engine::Tween::GetInChildren(*parent->GetGameObject(), Tweens::TimeUpZoom, true) : nullptr;
}

void GameForm::OnBossChallengeEvent(void* /*sender*/, const framework::GameEventArgs& e) {
    // The cast is unchecked, so this handler must be subscribed to BossChallengeEvent only. In
    // each case a return means the event was handled, while a break leads to the error log at the
    // end; any_cast on a pointer gives null when the stored type is not exactly the expected one.
    const auto& challenge = static_cast<const BossChallengeEvent&>(e);
    switch (challenge.EventType) {
    case ChallengeEventType::TimeInit: {
        const int* seconds = std::any_cast<int>(&challenge.ExtraData);
        if (seconds == nullptr) break;
        if (engine::Slider* clock = BossTimeSlider.Get()) clock->SetValue(1.0f);
        if (engine::Text* clock = BossTimeText.Get()) clock->SetText(ChallengeTime(*seconds, 0.0f));
        return;
    }
    case ChallengeEventType::TimeTick: {
        // The pair holds the seconds elapsed first and the challenge's total second.
        const auto* tick = std::any_cast<Pair<float, int>>(&challenge.ExtraData);
        if (tick == nullptr) break;
        const float elapsed = tick->First();
        const int seconds = tick->Second();
        if (engine::Text* clock = BossTimeText.Get()) clock->SetText(ChallengeTime(seconds, elapsed));
        if (engine::Slider* clock = BossTimeSlider.Get()) {
            // With 60 seconds in all and 15 elapsed this is 45 / 60 = 0.75. A total of 0 gives an
            // empty bar instead of a division by zero.
            const float share = seconds > 0 ? (seconds - elapsed) / seconds : 0.0f;
            StartRoutine(UIExtension::SmoothValue(engine::Ref<engine::Slider>(clock), share, BarSeconds));
            // Tests where the bar stands now, not the share it is moving to, so the warning can
            // start a little after the share itself falls to 0.1. Later ticks call Play again,
            // which, unlike Restart, does not ask for the warning to begin anew.
            if (clock->Value() <= LowShare)
                if (engine::Tween* warning = TimeOutTween()) warning->Play();
        }
        // In effect a test for equality: the zoom needs a tick whose elapsed time is the total
        // itself. With a total of 60, a tick of 60.01 does not play it.
        if (std::abs(seconds - elapsed) <= 0.000001f)
            if (engine::Tween* zoom = TimeUpTween()) zoom->Play();
        return;
    }
    case ChallengeEventType::BossValueUpdate: {
        const auto* eaten = std::any_cast<BigInteger>(&challenge.ExtraData);
        if (eaten == nullptr) break;
        // Returns instead of breaking: the event has its value, and a missing challenge was
        // already logged by StartChallenge.
        if (CurChallenge == nullptr) return;
        const BigInteger& target = CurChallenge->Target();
        BigInteger rest = target - *eaten;
        // The last bite may overshoot: with a target of 500 and 520 eaten the rest would be -20,
        // and 0 is shown instead.
        if (rest < BigInteger::Zero) rest = BigInteger::Zero;
        if (engine::Text* value = BossValueText.Get()) value->SetText(rest.CustomString());
        if (engine::Slider* value = BossValueSlider.Get()) {
            const float share = target > BigInteger::Zero ? rest.DivideFloatLessOne(target) : 0.0f;
            StartRoutine(UIExtension::SmoothValue(engine::Ref<engine::Slider>(value), share, BarSeconds));
            // Reads the bar's present position, like the clock above. Restart makes the effect run
            // from its beginning on every update while the bar is low.
            if (value->Value() <= LowShare)
                if (engine::GameObject* boss = PanelBoss.Get())
                    if (engine::Transform* data = boss->GetTransform()->Find(GameFormPaths::BossDataPanel))
                        if (engine::Tween* hit = engine::Tween::Get(*data->GetGameObject(), Tweens::BloodOut))
                            hit->Restart();
        }
        return;
    }
    }
    framework::Log::Error("Main screen: a boss challenge event of type {0} without its value is ignored.",
                          static_cast<int>(challenge.EventType));
}

std::string GameForm::ChallengeTime(int seconds, float tick) {
    // Nothing has elapsed yet, so the full time is shown: 45 gives "45" and 90 gives "01:30.00".
    if (tick < 0.001f) {
        if (seconds < 60) return fmt::format("{:02}", seconds);
        return fmt::format("{:02}:{:02}.{:02}", seconds / 60, seconds % 60, 0);
    }
    // Rounding the elapsed time up leaves the whole seconds, and the hundredths make up the rest.
    // For 90 seconds and a tick of 0.25, 90 - 1 = 89 whole seconds and 100 - 25 = 75 hundredths
    // give "01:29.75". A tick beyond the total is held at 0 and, with the test below, gives
    // "00.00".
    const int left = std::max(0, seconds - static_cast<int>(std::ceil(tick)));
    int hundredths = 0;
    if (seconds - tick >= 0.001f) {
        hundredths = 100 - static_cast<int>((tick - std::floor(tick)) * 100.0f);
        // A whole number of seconds elapsed: the seconds left are whole too.
        if (hundredths >= 100) hundredths = 0;
    }
    if (left < 60) return fmt::format("{:02}.{:02}", left % 60, hundredths);
    return fmt::format("{:02}:{:02}.{:02}", left / 60, left % 60, hundredths);
}

// ---- the tools ----

void GameForm::InitChallengeTools() {
    for (PropertyType type : Tools)
        if (engine::Button* button = Tool(type).Button) {
            // Clears earlier listeners so that a repeated call does not leave two on a button,
            // which would use up two tools with one tap.
            button->onClick.RemoveAllListeners();
            button->onClick.AddListener([this, type] { UseTool(type); });
        }
}

void GameForm::UseTool(PropertyType type) {
    PersistentDataComponent& saveData = *GameEntry::PersistentData();
    const int count = saveData.GetPropertyCount(type);
    if (count <= 0) return;
    // Looked up before the count is touched, so a missing row costs the player nothing.
    const DRChallengeItem* row = ToolRow(type);
    if (row == nullptr) {
        framework::Log::Warning(
            "Main screen: the table 'ChallengeItem' has no row of tool type {0}; the tool is "
            "not used.",
            static_cast<int>(type));
        return;
    }
    PlaySound(Constant::Sound::ButtonTap);
    saveData.SetPropertyCount(type, count - 1);
    const ChallengeTool tool = Tool(type);
    SetActive(tool.CooldownPanel, true);
    SetActive(tool.CountPanel, false);
    SetActive(tool.NoneLeftPanel, false);
    // A reference, so the new handle is stored in the tool's slot, where the next use or
    // StartChallenge can stop it.
    engine::RoutineHandle& cooldown = m_ToolCooldowns[ToolIndex(type)];
    StopRoutine(cooldown);
    cooldown = StartRoutine(ToolCDCo(type, row->CDTime()));
    // Fired last, so whoever handles it finds the saved count already lowered and the cooldown
    // started.
    FirePropertyEvent(type);
}

void GameForm::FirePropertyEvent(PropertyType type) { FireCommonEvent(CommonEventType::PropertyUsed, type); }

engine::Routine GameForm::ToolCDCo(PropertyType type, int seconds) {
    for (float time = 0.0f; time < seconds;) {
        // Taken before the frame's time is added, so the first pass shows the full cooldown and a
        // full fill. With a cooldown of 0 the loop is skipped and the division by seconds is never
        // reached.
        const float left = seconds - time;
        time += engine::Time::DeltaTime();
        const ChallengeTool tool = Tool(type);
        if (tool.CooldownFill) tool.CooldownFill->SetFillAmount(left / seconds);
        if (tool.CooldownText) tool.CooldownText->SetText(fmt::format("{:.1f}s", left));
        co_await engine::EndOfFrame();
    }
    const ChallengeTool tool = Tool(type);
    if (tool.CooldownFill) tool.CooldownFill->SetFillAmount(0.0f);
    if (tool.CooldownText) tool.CooldownText->SetText("0s");
    // Leaves the empty fill and "0s" in place for a frame before the panels are switched.
    co_await engine::EndOfFrame();
    ShowToolCount(type);
}

void GameForm::ShowToolCount(PropertyType type) {
    const int count = GameEntry::PersistentData()->GetPropertyCount(type);
    const ChallengeTool tool = Tool(type);
    SetActive(tool.CooldownPanel, false);
    // Exactly one of these two panels shows: the count above 0, the other at 0 or below.
    SetActive(tool.CountPanel, count > 0);
    SetActive(tool.NoneLeftPanel, count <= 0);
    if (tool.CountPanel != nullptr)
        if (auto* label = tool.CountPanel->GetComponentInChildren<engine::Text>(true))
            label->SetText(std::to_string(count));
}

}  // namespace Quillory
