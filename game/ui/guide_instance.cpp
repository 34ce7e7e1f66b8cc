// The tutorial guide: the saved steps, their completion, the start-up back-fill, the hands on forms and work
// stations, and the handlers of the events that complete steps or ask for hands.
#include "game/ui/guide_instance.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "engine/camera.h"
#include "engine/canvas.h"
#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/prefab.h"
#include "engine/transform.h"
#include "framework/event_pool.h"
#include "framework/log.h"
#include "framework/reference_pool.h"
#include "framework/ui_component.h"
#include "framework/ui_form_logic.h"
#include "game/core/asset_utility.h"
#include "game/core/game_entry.h"
#include "game/core/game_events.h"
#include "game/core/item_resource_helper.h"
#include "game/core/world_position_cache.h"
#include "game/data/ad_earning_event.h"
#include "game/data/persistent_data_component.h"
#include "game/data/save_keys.h"
#include "game/host/mobile_sdk_component.h"
#include "game/restaurant/game_background.h"
#include "game/restaurant/work_station.h"
#include "game/ui/game_form.h"
#include "game/ui/main_game_controller.h"
#include "game/ui/task_item_event.h"
#include "game/ui/ugui_form.h"

namespace Quillory {
namespace {

// Keeps a hand on its node: in the form at the node's world position plus the offset, or beside the node at
// its local position plus the offset. Layouts move buttons after the hand was placed (the navigation row
// centres the entries it shows), so the hand follows every frame. Placing reads the node's local position and
// its parents, and writes the hand's local position from the hand's parents; while these are as they were
// after the last placing (the node's and the hand's own local positions and parents compared, the parents'
// chains by their change stamps), placing again would write what the hand holds, so the frame's placing is
// skipped. A node's own scale (buttons pulse) does not move its position and does not count.
class HandAnchor final : public engine::Component {
public:
    // Takes the node to follow and places the hand at once, so it stands right before the first
    // Update. In beside mode the hand must share the node's parent, because the node's local
    // position is copied to it; _CreateGuideHandFormUI sees to that by choosing the parent.
    void Follow(engine::Transform* node, const engine::Vector3& offset, bool besideNode) {
        m_Node = node->GetGameObject();
        m_Offset = offset;
        m_BesideNode = besideNode;
        Place();
    }

protected:
    void Update() override {
        // The node is held by reference and looked up again each frame. Once it is gone the hand
        // stays where it was last put; nothing here removes it.
        const engine::GameObject* node = m_Node.Get();
        if (node == nullptr || StillPlaced(*node->GetTransform())) return;
        Place();
    }

private:
    // What a placing read and wrote, and the change counter just after it.
    struct Placement {
        const engine::Transform* NodeParent = nullptr;
        engine::Vector3 NodeLocal;
        const engine::Transform* HandParent = nullptr;
        engine::Vector3 HandLocal;
        std::uint64_t At = 0;
    };

    // A null parent means there is no chain above that could have moved, so it counts as
    // unchanged.
    static bool ChainUnchanged(const engine::Transform* parent, std::uint64_t at) {
        return parent == nullptr || !ChangedSince(*parent, at);
    }

    // The hand's own parent and position are compared as well, so a hand moved by other code is
    // put back on the next frame. The test of m_Placed must come first, since the later terms read
    // through it.
    bool StillPlaced(const engine::Transform& node) const {
        const engine::Transform* hand = GetTransform();
        return m_Placed && node.Parent() == m_Placed->NodeParent &&
               engine::detail::SameBits(node.LocalPosition(), m_Placed->NodeLocal) &&
               hand->Parent() == m_Placed->HandParent &&
               engine::detail::SameBits(hand->LocalPosition(), m_Placed->HandLocal) &&
               ChainUnchanged(node.Parent(), m_Placed->At) && ChainUnchanged(hand->Parent(), m_Placed->At);
    }

    void Place() {
        engine::GameObject* node = m_Node.Get();
        if (node == nullptr) return;
        engine::Transform* hand = GetTransform();
        engine::Transform* at = node->GetTransform();
        if (m_BesideNode) {
            // Only x and y are taken from the node; the hand keeps its own z and the offset's z is
            // ignored. A node at local (40, 10) with offset (0, -110, 0) puts the hand at (40,
            // -100).
            const engine::Vector3& local = at->LocalPosition();
            hand->SetLocalPosition({local.x + m_Offset.x, local.y + m_Offset.y, hand->LocalPosition().z});
        } else {
            hand->SetPosition(at->Position() + m_Offset);
        }
        // Everything is read back after the write, and the stamp is taken last. Taken before the
        // write, the stamp could make the hand's own move look like a later change, and the skip
        // in Update might not take effect.
        m_Placed = Placement{at->Parent(), at->LocalPosition(), hand->Parent(), hand->LocalPosition(),
                             engine::Transform::LatestStamp()};
    }

    engine::Ref<engine::GameObject> m_Node;
    engine::Vector3 m_Offset;
    bool m_BesideNode = false;
    // Empty until the first placing that finds its node.
    std::optional<Placement> m_Placed;
};

// The steps a first start writes as open, in this order; 10, 11 and 66 are not written and read as open.
constexpr std::array<GuideStepEnum, 11> OpenedAtFirstStart = {
    GuideStepEnum::ClickConveyor,          GuideStepEnum::BurgerLevelUp,     GuideStepEnum::PlayerLevelTo3,
    GuideStepEnum::PropertyLevelUp,        GuideStepEnum::PlayerToTask,      GuideStepEnum::PlayerToAd,
    GuideStepEnum::WorkStationOpen,        GuideStepEnum::PlayerToMap,       GuideStepEnum::PlayerToShop,
    GuideStepEnum::BurgerLevelUp_OpenForm, GuideStepEnum::PlayerToTask_Done,
};

// The form of a dialog's event, carried in Data; null (logged) when Data holds none.
UGuiForm* EventForm(const SendToGuideSystemEvent& e) {
    // The pointer form of any_cast gives null on a type mismatch instead of throwing. The match is
    // exact: a sender has to store the form as UGuiForm*, because a pointer to a derived form
    // class would not be recognised.
    if (const auto* form = std::any_cast<UGuiForm*>(&e.Data); form != nullptr && *form != nullptr) return *form;
    framework::Log::Warning("SendToGuideSystemEvent of type {0} carries no form; no hand is shown.",
                            static_cast<int>(e.Type));
    return nullptr;
}

}  // namespace

GuideInstance& GuideInstance::Instance() {
    static GuideInstance instance;
    return instance;
}

// The step's number becomes part of the saved key. Renumbering GuideStepEnum would therefore make
// existing saves answer for other steps.
std::string GuideInstance::_GuideSaveKey(GuideStepEnum step) {
    return fmt::format(fmt::runtime(SaveKeys::GuidePassed), static_cast<int>(step));
}

// ---- steps ----

void GuideInstance::Start(IMainGameController* procedure) {
    // The pointer is stored as given and used by later events and level checks, so the controller
    // has to stay valid that long.
    _procedureMain = procedure;
    _Param_1 = 0;
    // This forgets the hands without destroying their objects. Raising every counter in the next
    // statement makes loads still under way from before this call drop their result when they
    // arrive; ShowHand creates a step's counter before it starts a load, so each such load has one
    // here.
    _GuideHands.clear();
    for (auto& [step, removals] : m_HandRemovals) ++removals;

    if (PersistentDataComponent* save = GameEntry::PersistentData()) {
        // The presence of this key, not its value, marks a save the guide has already set up. The
        // open states are written before the back-fill, because the other order would reset the
        // steps the back-fill has just completed.
        if (!save->HasKey(_GuideSaveKey(GuideStepEnum::ClickConveyor))) {
            for (GuideStepEnum step : OpenedAtFirstStart) SetGuideState(step, false);
            _CheckOldPlayerData();
        }
    } else {
        framework::Log::Error("The tutorial guide starts without save data; no step is read or saved.");
    }

    framework::EventPool* events = GameEntry::Event();
    if (events == nullptr) return;
    const std::array<std::pair<int, framework::EventHandler>, 5> handlers = {{
        {AdEarningEvent::EventId(), {this, &GuideInstance::OnAdEarning}},
        {BurgerCheckOutEvent::EventId(), {this, &GuideInstance::OnBurgerCheckOut}},
        {BurgerUpgradeEvent::EventId(), {this, &GuideInstance::OnBurgerUpgrade}},
        {SendToGuideSystemEvent::EventId(), {this, &GuideInstance::OnSendToGuideSystem}},
        {TaskItemEvent::EventId(), {this, &GuideInstance::OnTaskItem}},
    }};
    // Start can run more than once on the same instance. Without the check a second run would
    // subscribe the handlers again, and one burger would be counted twice.
    for (const auto& [id, handler] : handlers)
        if (!events->Check(id, handler)) events->Subscribe(id, handler);
}

// Completes the steps that a save's player level shows to be behind the player. The levels build
// on each other: level 4 passes the two burger steps, the two of level 3 and the two task steps,
// then stops before the ad steps. Each goes through PassGuide, so it is also reported and
// announced. Save data must exist, which Start has checked.
void GuideInstance::_CheckOldPlayerData() {
    const int level = GameEntry::PersistentData()->GetPlayerLevel();
    if (level <= 0) return;
    PassGuide(GuideStepEnum::BurgerLevelUp);
    PassGuide(GuideStepEnum::BurgerLevelUp_OpenForm);
    if (level < 3) return;
    PassGuide(GuideStepEnum::PlayerLevelTo3);
    PassGuide(GuideStepEnum::PropertyLevelUp);
    if (level < 4) return;
    PassGuide(GuideStepEnum::PlayerToTask);
    PassGuide(GuideStepEnum::PlayerToTask_Done);
    if (level < 5) return;
    PassGuide(GuideStepEnum::PlayerToAd);
    PassGuide(GuideStepEnum::PlayerToAd_Done);
    PassGuide(GuideStepEnum::WorkStationOpen);
    if (level < 6) return;
    PassGuide(GuideStepEnum::PlayerToMap);
    PassGuide(GuideStepEnum::PlayerToShop);
    PassGuide(GuideStepEnum::PlayerToAchievement);
}

// A step with no saved key reads as open, and so does every step when there is no save data.
bool GuideInstance::HasPassGuide(GuideStepEnum step) {
    PersistentDataComponent* save = GameEntry::PersistentData();
    return save != nullptr && save->GetBoolValue(_GuideSaveKey(step), false);
}

void GuideInstance::SetGuideState(GuideStepEnum step, bool hasPass) {
    if (PersistentDataComponent* save = GameEntry::PersistentData()) save->SetBoolValue(_GuideSaveKey(step), hasPass);
}

// Completes a step: reports it, saves it, removes its hand and tells the game. Calling it for a
// step already passed skips only the report; the hand removal and the event happen again, which is
// why the handlers test the step first.
void GuideInstance::PassGuide(GuideStepEnum step) {
    // This has to be asked before the state is saved below, or the report would never be sent
    // while save data exists.
    if (!HasPassGuide(step))
        if (MobileSDKComponent* sdk = GameEntry::MobileSDK()) sdk->SendEvent_Guide(static_cast<int>(step));
    SetGuideState(step, true);
    _DestoryGuideHand(step);
    if (framework::EventPool* events = GameEntry::Event()) {
        auto* done = framework::ReferencePool::Acquire<GuideSystemToGameEvent>();
        // Only the type is filled in, so the event does not say which step was completed. The
        // state is already saved at this point, and a listener that asks HasPassGuide gets the new
        // answer.
        done->Type = GuideEventType::SystemToGame_StepDone;
        events->Fire(this, done);
    }
}

// ---- the main screen ----

std::optional<int> GuideInstance::MainFormSerialId() {
    // The main screen may not be there yet or may lack its UI form. Both cases give an empty
    // result, and callers then skip the hand while the step stays open.
    GameForm* form = _procedureMain ? _procedureMain->GetGameForm() : nullptr;
    if (form == nullptr || form->UIForm() == nullptr) {
        framework::Log::Warning("The tutorial guide finds no main screen; its hands are not shown.");
        return std::nullopt;
    }
    return form->UIForm()->SerialId();
}

void GuideInstance::_CheckGameFormShow() {
    if (!HasPassGuide(GuideStepEnum::ClickConveyor)) {
        // While the conveyor step is open, each showing of the main screen starts the burger count
        // again from zero. The count lives only in memory.
        _Param_1 = 0;
        if (const std::optional<int> mainForm = MainFormSerialId())
            _CreateGuideHandFormWorkStation(GuideStepEnum::ClickConveyor, *mainForm, 0, engine::Vector3());
    }
    _CheckLevelUp();
}

// Asks for the hands that the current level allows and whose steps are still open. One call can
// ask for several: at level 4 with nothing passed these are task, boss, ad and work station.
// Calling it again does not stack hands, since ShowHand drops a result for a step that already has
// one.
void GuideInstance::_CheckLevelUp() {
    PersistentDataComponent* save = GameEntry::PersistentData();
    if (save == nullptr) return;
    const int level = save->GetPlayerLevel();
    // The main screen, looked up once and only when a hand needs it.
    std::optional<std::optional<int>> mainForm;
    // The outer optional tells whether the lookup was made, the inner one what it found. A failed
    // lookup is remembered too, so its warning is logged at most once per call.
    auto main = [&] {
        if (!mainForm) mainForm = MainFormSerialId();
        return *mainForm;
    };
    // A hand on a button of the main screen, placed in the form.
    auto hand = [&](GuideStepEnum step, std::string_view node) {
        if (const std::optional<int> id = main()) _CreateGuideHandFormUI(step, *id, node, engine::Vector3(), false);
    };

    if (!HasPassGuide(GuideStepEnum::PlayerToTask) && level >= 3) hand(GuideStepEnum::PlayerToTask, TaskButtonNode);
    if (!HasPassGuide(GuideStepEnum::BossChallenge) && level >= 2) hand(GuideStepEnum::BossChallenge, BossButtonNode);
    if (!HasPassGuide(GuideStepEnum::PlayerToAd)) {
        // The ad hand belongs to level 4 alone. From level 5 on the step is completed without the
        // player having used it, and a hand left from level 4 is taken away.
        if (level == 4) {
            hand(GuideStepEnum::PlayerToAd, IncomeButtonNode);
        } else if (level >= 5) {
            _DestoryGuideHand(GuideStepEnum::PlayerToAd);
            PassGuide(GuideStepEnum::PlayerToAd);
            PassGuide(GuideStepEnum::PlayerToAd_Done);
        }
    }
    // The offset is in canvas units and is scaled to pixels when the hand is placed.
    if (!HasPassGuide(GuideStepEnum::WorkStationOpen) && level >= 4)
        if (const std::optional<int> id = main())
            _CreateGuideHandFormWorkStation(GuideStepEnum::WorkStationOpen, *id, 1, engine::Vector3(190, 150, 0));
    framework::Log::Info("Player Level:{0}", level);
    if (!HasPassGuide(GuideStepEnum::PlayerToMap) && level >= 5) hand(GuideStepEnum::PlayerToMap, SceneButtonNode);
    if (!HasPassGuide(GuideStepEnum::PlayerToShop) && level >= 5) hand(GuideStepEnum::PlayerToShop, ShopButtonNode);
    if (!HasPassGuide(GuideStepEnum::PlayerToAchievement) && level >= 5)
        hand(GuideStepEnum::PlayerToAchievement, AchievementButtonNode);
}

// ---- hands ----

engine::GameObject* GuideInstance::GuideHand(GuideStepEnum step) const {
    // Null means either that no hand was recorded or that the recorded object has since been
    // destroyed, for instance together with its form. In the second case the old entry does not
    // block a new hand.
    const auto found = _GuideHands.find(step);
    return found == _GuideHands.end() ? nullptr : found->second.Get();
}

void GuideInstance::_DestoryGuideHand(GuideStepEnum step) {
    // Counted even when no hand exists, because one may still be loading. The raised count makes
    // that load discard its result.
    ++m_HandRemovals[step];
    const auto found = _GuideHands.find(step);
    if (found == _GuideHands.end()) return;
    if (engine::GameObject* hand = found->second.Get()) engine::Destroy(hand);
    _GuideHands.erase(found);
}

// Loads the hand prefab and, when it arrives, makes the hand under the parent, lets the caller's
// function position it and records it for the step. The parent must not be null. Since the result
// may come later, everything it depends on is checked again in the callback.
void GuideInstance::ShowHand(GuideStepEnum step, engine::Transform* parent,
                             std::function<void(engine::GameObject*)> place) {
    // The count at the time of the request identifies it. If it is 2 here and the dialog closes
    // before the prefab arrives, _DestoryGuideHand makes it 3, and the callback sees the
    // difference and makes nothing. Using operator[] also creates the counter that Start relies
    // on.
    const unsigned removals = m_HandRemovals[step];
    // A reference is kept in place of the pointer, so the callback can tell that the parent was
    // destroyed while the prefab loaded.
    const engine::Ref<engine::GameObject> parentObject = parent->GetGameObject();
    const std::string path = AssetUtility::GetEffectAssets(HandEffectName);
    ItemResourceHelper::SharedInstance().LoadPrefab(
        path,
        [this, step, removals, parentObject, path,
         place = std::move(place)](std::shared_ptr<const engine::Prefab> prefab) {
            // Two requests for one step can be under way with the same count. The first to arrive
            // makes the hand, and the second finds it and stops here.
            if (prefab == nullptr || GuideHand(step) != nullptr || m_HandRemovals[step] != removals) return;
            engine::GameObject* under = parentObject.Get();
            if (under == nullptr) return;
            engine::Result<engine::GameObject*> made = engine::Instantiate(*prefab, under->GetTransform());
            if (!made.Ok()) {
                framework::Log::Error("Guide hand '{0}' can not be made: {1}", path, made.Error());
                return;
            }
            place(made.Value());
            _GuideHands[step] = made.Value();
        },
        [path](const std::string& errorMessage) {
            framework::Log::Error("Guide hand '{0}' can not be loaded: {1}", path, errorMessage);
        });
}

// Puts a hand on a named node of an open form. A form that is not open or a node that is not found
// is logged and leaves the step open, so a later request can try again.
void GuideInstance::_CreateGuideHandFormUI(GuideStepEnum stepEnum, int uiFormId, std::string_view nodeName,
                                           const engine::Vector3& offset, bool toNodeChild) {
    framework::UIForm* form = GameEntry::UI() ? GameEntry::UI()->GetUIForm(uiFormId) : nullptr;
    engine::GameObject* root = form ? form->Handle() : nullptr;
    if (root == nullptr) {
        framework::Log::Warning("Guide step {0}: form {1} is not open; no hand is shown.", static_cast<int>(stepEnum),
                                uiFormId);
        return;
    }
    engine::Transform* node = root->GetTransform()->Find(nodeName);
    if (node == nullptr) {
        framework::Log::Warning("Guide step {0}: form '{1}' has no object '{2}'; no hand is shown.",
                                static_cast<int>(stepEnum), form->UIFormAssetName(), nodeName);
        return;
    }
    // With toNodeChild the hand becomes a sibling of the node, not its child, so both share one
    // local space as HandAnchor's beside mode needs. Otherwise it hangs under the form's root and
    // is placed by world position.
    engine::Transform* parent = toNodeChild ? node->Parent() : root->GetTransform();
    const engine::Ref<engine::GameObject> target = node->GetGameObject();
    ShowHand(stepEnum, parent, [target, offset, toNodeChild](engine::GameObject* hand) {
        if (engine::GameObject* at = target.Get())
            hand->AddComponent<HandAnchor>()->Follow(at->GetTransform(), offset, toNodeChild);
        else
            engine::Destroy(hand);  // the button went while the hand loaded
    });
}

// Puts a hand over a work station of the restaurant, which is seen through the camera while the
// hand belongs to a form. The station's position therefore has to be converted from the scene to
// the screen.
void GuideInstance::_CreateGuideHandFormWorkStation(GuideStepEnum stepEnum, int uiFormId, int workStationId,
                                                    const engine::Vector3& offset) {
    framework::UIForm* form = GameEntry::UI() ? GameEntry::UI()->GetUIForm(uiFormId) : nullptr;
    engine::GameObject* root = form ? form->Handle() : nullptr;
    GameBackground* scene = _procedureMain ? _procedureMain->GetGameBackground() : nullptr;
    const WorkStation* station = nullptr;
    // Holds the first reason why no hand can be shown. Later checks run only while it is empty, so
    // one warning names the earliest cause, and past the return below the form, scene, canvas and
    // camera are all present.
    std::string missing;
    if (root == nullptr) {
        missing = fmt::format("form {0} is not open", uiFormId);
    } else if (scene == nullptr) {
        missing = "no restaurant scene is shown";
    } else {
        try {
            // An unknown id is reported by an exception. It is caught here so that a restaurant
            // without that station costs only the hand.
            station = scene->GetWorkStation(workStationId);
        } catch (const std::out_of_range&) {
            missing = fmt::format("the restaurant has no work station {0}", workStationId);
        }
    }
    const engine::Canvas* canvas = root ? engine::Canvas::Of(root) : nullptr;
    const engine::Camera* camera = engine::Camera::Main();
    if (missing.empty() && canvas == nullptr) missing = "the form has no canvas";
    if (missing.empty() && camera == nullptr) missing = "no camera shows the restaurant";
    if (!missing.empty()) {
        framework::Log::Warning("Guide step {0}: {1}; no hand is shown.", static_cast<int>(stepEnum), missing);
        return;
    }
    // The station's place on the screen, taken now: the hand does not follow the station.
    const engine::Canvas* screen = canvas->RootCanvas();
    // The viewport position is a fraction of the screen. With (0.5, 0.25) on 1080 by 1920 pixels
    // the station is at (540, 480); an offset of (190, 150) at scale factor 2 adds (380, 300), so
    // the hand goes to (920, 780). Scaling the offset keeps the hand's distance in proportion to
    // the rest of the canvas at other resolutions.
    const engine::Vector3 viewport = camera->WorldToViewportPoint(station->GetTransform()->Position());
    const engine::Rect pixels = screen->PixelRect();
    const engine::Vector3 onScreen(viewport.x * pixels.width, viewport.y * pixels.height, viewport.z);
    const engine::Vector3 position = onScreen + offset * screen->ScaleFactor();
    ShowHand(stepEnum, root->GetTransform(),
             [position](engine::GameObject* hand) { hand->GetTransform()->SetPosition(position); });
}

// ---- handlers ----

void GuideInstance::OnBurgerCheckOut(void*, const framework::GameEventArgs&) {
    // Every checked-out burger counts, whatever steps are open. Both tests below compare for
    // equality, so each matches at a single burger after a reset, not at every burger beyond it.
    ++_Param_1;
    if (!HasPassGuide(GuideStepEnum::ClickConveyor) && _Param_1 == ClickConveyorBurgers)
        PassGuide(GuideStepEnum::ClickConveyor);
    // The first burger since the reset brings up the hand for the upgrade, to the left of station
    // 0 because of the negative x offset.
    if (!HasPassGuide(GuideStepEnum::BurgerLevelUp) && _Param_1 == 1)
        if (const std::optional<int> mainForm = MainFormSerialId())
            _CreateGuideHandFormWorkStation(GuideStepEnum::BurgerLevelUp, *mainForm, 0, engine::Vector3(-190, 150, 0));
}

void GuideInstance::OnBurgerUpgrade(void*, const framework::GameEventArgs&) {
    // Later upgrades stop here, so they do not announce the step again. The dialog's step is
    // passed together with the main one, which removes both hands.
    if (HasPassGuide(GuideStepEnum::BurgerLevelUp)) return;
    PassGuide(GuideStepEnum::BurgerLevelUp);
    PassGuide(GuideStepEnum::BurgerLevelUp_OpenForm);
}

void GuideInstance::OnAdEarning(void*, const framework::GameEventArgs&) {
    // The first ad earning completes the button's step and the dialog's step as a pair; the first
    // alone decides whether there is anything left to do.
    if (HasPassGuide(GuideStepEnum::PlayerToAd)) return;
    PassGuide(GuideStepEnum::PlayerToAd);
    PassGuide(GuideStepEnum::PlayerToAd_Done);
}

void GuideInstance::OnTaskItem(void*, const framework::GameEventArgs&) {
    // Works like the ad pair: one task event closes both the main screen's step and the dialog's.
    if (HasPassGuide(GuideStepEnum::PlayerToTask)) return;
    PassGuide(GuideStepEnum::PlayerToTask);
    PassGuide(GuideStepEnum::PlayerToTask_Done);
}

void GuideInstance::OnSendToGuideSystem(void*, const framework::GameEventArgs& args) {
    // The cast is valid because this handler is subscribed only under SendToGuideSystemEvent's id.
    const auto& e = static_cast<const SendToGuideSystemEvent&>(args);
    // A dialog's hand, on the node of the form the event carries.
    auto dialogHand = [&](GuideStepEnum step, std::string_view node, const engine::Vector3& offset, bool beside) {
        // The serial id is taken from the form in the event, so the hand goes to the very dialog
        // that was opened. A form without a UI form yields no hand.
        const UGuiForm* form = EventForm(e);
        if (form != nullptr && form->UIForm() != nullptr)
            _CreateGuideHandFormUI(step, form->UIForm()->SerialId(), node, offset, beside);
    };
    // Completes the step when it is open.
    auto complete = [&](GuideStepEnum step) {
        if (!HasPassGuide(step)) PassGuide(step);
    };
    switch (e.Type) {
    case GuideEventType::BurgerFormOpen:
        // The test is on the main step, while the hand belongs to the dialog's step. The dialog
        // thus shows its hand at each opening until an upgrade completes the pair.
        if (!HasPassGuide(GuideStepEnum::BurgerLevelUp))
            dialogHand(GuideStepEnum::BurgerLevelUp_OpenForm, BurgerLevelUpNode, engine::Vector3(0, -80, 0), false);
        break;
    case GuideEventType::BurgerFormClose:
        // Closing removes the hand without completing anything, so the next opening can show it
        // again. It also cancels a hand still loading for the closed dialog. The task and ad
        // dialogs follow the same pattern.
        if (!HasPassGuide(GuideStepEnum::BurgerLevelUp)) _DestoryGuideHand(GuideStepEnum::BurgerLevelUp_OpenForm);
        break;
    case GuideEventType::PlayerCanLevelUP:
        if (!HasPassGuide(GuideStepEnum::PlayerLevelTo3))
            if (const std::optional<int> mainForm = MainFormSerialId())
                _CreateGuideHandFormUI(GuideStepEnum::PlayerLevelTo3, *mainForm, LevelUpButtonNode, engine::Vector3(),
                                       false);
        break;
    case GuideEventType::TaskFormOpen:
        if (!HasPassGuide(GuideStepEnum::PlayerToTask))
            dialogHand(GuideStepEnum::PlayerToTask_Done, FirstTaskButtonNode, engine::Vector3(), true);
        break;
    case GuideEventType::TaskFormClose:
        if (!HasPassGuide(GuideStepEnum::PlayerToTask)) _DestoryGuideHand(GuideStepEnum::PlayerToTask_Done);
        break;
    case GuideEventType::AdFormOpen:
        if (!HasPassGuide(GuideStepEnum::PlayerToAd))
            dialogHand(GuideStepEnum::PlayerToAd_Done, AdButtonNode, engine::Vector3(0, -110, 0), true);
        break;
    case GuideEventType::AdFormClose:
        if (!HasPassGuide(GuideStepEnum::PlayerToAd)) _DestoryGuideHand(GuideStepEnum::PlayerToAd_Done);
        break;
    // For this and the next three types the event itself completes the step, with no second step
    // for a dialog. PassGuide also takes away the hand that _CheckLevelUp put up for it.
    case GuideEventType::OpenWorkStation: complete(GuideStepEnum::WorkStationOpen); break;
    case GuideEventType::MapFormOpen: complete(GuideStepEnum::PlayerToMap); break;
    case GuideEventType::ShopFormOpen: complete(GuideStepEnum::PlayerToShop); break;
    case GuideEventType::AchievementFormOpen: complete(GuideStepEnum::PlayerToAchievement); break;
    default:
        // No sender fires another type; one that does is refused here rather than ending the game.
        framework::Log::Error("SendToGuideSystemEvent of type {0} is out of range (0 to 10); it is ignored.",
                              static_cast<int>(e.Type));
        break;
    }
}

}  // namespace Quillory
