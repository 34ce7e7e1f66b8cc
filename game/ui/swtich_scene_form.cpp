// The scene-switching dialog: its cards, and the unlocks, treasures and switches they report.
#include "game/ui/swtich_scene_form.h"

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/game_object.h"
#include "engine/prefab.h"
#include "engine/rect_transform.h"
#include "engine/tween.h"
#include "engine/ui_button.h"
#include "engine/ui_field_reader.h"
#include "engine/ui_image.h"
#include "engine/ui_scroll_rect.h"
#include "engine/ui_text.h"
#include "framework/event_pool.h"
#include "framework/log.h"
#include "framework/reference_pool.h"
#include "game/core/asset_utility.h"
#include "game/core/big_integer.h"
#include "game/core/common_event.h"
#include "game/core/constant.h"
#include "game/core/game_entry.h"
#include "game/core/item_resource_helper.h"
#include "game/core/pair.h"
#include "game/data/dr_scene.h"
#include "game/data/guide_events.h"
#include "game/data/persistent_data_component.h"
#include "game/data/scene_item_event.h"
#include "game/data/table_lookup.h"
#include "game/data/ui_form_opener.h"
#include "game/host/mobile_sdk_component.h"
#include "game/ui/scene_item.h"

namespace Quillory {

namespace {

using Type = SceneItemEvent::SceneItemEventType;

constexpr std::string_view ShadowIn = "Shadow_In";
constexpr std::string_view FrameIn = "Frame_In";

// The pointer is dereferenced untested, so the persistent data component must exist whenever a
// card's report is handled.
PersistentDataComponent& Save() { return *GameEntry::PersistentData(); }

// The payload's type differs by caller: Unlock passes a text key as std::string, GetReward a
// shared ObjectPair with the amount. Without a UI component the tip is dropped and the caller
// carries on.
void OpenTip(std::any userData) {
    if (framework::UIComponent* ui = GameEntry::UI())
        UIExtension::OpenUIForm(*ui, UIFormId::TipMessageForm, std::move(userData));
}

// Names the way of payment for the analytics. Unlock passes only the three unlock types, so the
// default stands for UnlockByAd.
const char* UnlockMethod(Type type) {
    switch (type) {
    case Type::UnlockByCoins: return "coins";
    case Type::UnlockByDiamond: return "diamonds";
    default: return "AD";
    }
}

}  // namespace

// ---- lifecycle ----

void SwtichSceneForm::OnOpen(const std::any& userData) {
    StatusFormBase::OnOpen(userData);
    m_Items.clear();
    // Raised before LoadCards, because the load callbacks capture the number. If the dialog opens
    // as 1, closes and opens again as 2, a template still on its way from the first opening
    // carries 1 and is dropped.
    ++m_Opening;
    for (std::string_view tween : {ShadowIn, FrameIn}) engine::Tween::RestartInChildren(*GetGameObject(), tween);
    framework::EventPool* events = GameEntry::Event();
    // Subscribed before the cards are requested, so a card finds its handler in place. OnClose
    // must unsubscribe the same object and method pair.
    events->Subscribe(SceneItemEvent::EventId(), {this, &SwtichSceneForm::OnItemEvent});
    LoadCards();

    auto* shown = framework::ReferencePool::Acquire<CommonEvent>();
    shown->EventType = CommonEventType::SwitchFormShown;
    shown->ExtraData.reset();
    events->Fire(this, shown);
    auto* guide = framework::ReferencePool::Acquire<SendToGuideSystemEvent>();
    guide->Type = GuideEventType::MapFormOpen;
    // Sent as a UGuiForm pointer, the same type that the tasks dialog sends to the guide.
    guide->Data = static_cast<UGuiForm*>(this);
    guide->Count = 0;
    events->Fire(this, guide);
}

void SwtichSceneForm::OnClose(bool isShutdown, const std::any& userData) {
    StatusFormBase::OnClose(isShutdown, userData);
    engine::Tween::RewindAll(*GetGameObject());
    // The event pool is tested here, unlike in OnOpen: without one there is nothing to unsubscribe
    // from, and the cards below must still be destroyed.
    if (framework::EventPool* events = GameEntry::Event())
        events->Unsubscribe(SceneItemEvent::EventId(), {this, &SwtichSceneForm::OnItemEvent});
    for (const engine::Ref<engine::GameObject>& item : m_Items)
        if (item) engine::Destroy(item.Get());
    m_Items.clear();
}

// Asks for the template once per table row. The callbacks capture their values by copy, since they
// may run after this function has returned; each one makes a single card and appends it to
// m_Items. Without the table the dialog stays empty.
void SwtichSceneForm::LoadCards() {
    const auto* scenes = Table<DRScene>();
    if (scenes == nullptr) return;
    // A Ref instead of a bare this lets the callback find out that the form is gone.
    const engine::Ref<SwtichSceneForm> self = this;
    const int opening = m_Opening;
    const std::string path = AssetUtility::GetUIItemAssets(ItemTemplate);
    const std::vector<const DRScene*> rows = scenes->GetAllDataRows();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const int sceneId = rows[i]->Id();
        // With three rows only i = 2 gives 2 + 1 == 3, so one callback alone scrolls the list.
        const bool last = i + 1 == rows.size();
        ItemResourceHelper::SharedInstance().LoadPrefab(
            path,
            [self, opening, sceneId, last, path](std::shared_ptr<const engine::Prefab> prefab) {
                SwtichSceneForm* form = self.Get();
                // Nothing may be built when the form is gone, when it was opened again since the
                // request, when it is no longer available, or when no prefab came. The null test
                // must stay first, as the others read the form.
                if (form == nullptr || form->m_Opening != opening || !form->Available() || prefab == nullptr) return;
                engine::ScrollRect* list = form->ScrollView.Get();
                engine::Transform* content = list && list->Content() ? list->Content()->GetTransform() : nullptr;
                engine::Result<engine::GameObject*> made = engine::Instantiate(*prefab, content);
                if (!made.Ok()) {
                    framework::Log::Error("Scene card '{0}' can not be made: {1}", path, made.Error());
                    return;
                }
                engine::GameObject* item = made.Value();
                // The cards come after the form localized its labels: their fixed labels get the font and
                // their texts here.
                form->m_Helper.LocalizedTexts(item->GetComponentsInChildren<engine::Text>(true));
                // An object without the card component is logged but still stored below, so that
                // OnClose destroys it. Card and BoxOfSender pass over it.
                if (auto* card = item->GetComponent<SwitchSceneItem>())
                    card->SetData(sceneId);
                else
                    framework::Log::Error("Scene card '{0}' carries no {1}.", path, SwitchSceneItem::TypeName);
                form->m_Items.emplace_back(item);
                if (last && list) list->ScrollToTop();
            },
            [path](const std::string& errorMessage) {
                framework::Log::Error("Scene card '{0}' can not be loaded: {1}", path, errorMessage);
            });
    }
}

// Searches the cards made so far, so it gives null for a scene whose card has not arrived yet.
// Destroyed objects and cards without a scene are skipped.
SwitchSceneItem* SwtichSceneForm::Card(int sceneId) const {
    for (const engine::Ref<engine::GameObject>& item : m_Items) {
        SwitchSceneItem* card = item ? item->GetComponent<SwitchSceneItem>() : nullptr;
        if (card != nullptr && card->Scene() != nullptr && card->Scene()->Id() == sceneId) return card;
    }
    return nullptr;
}

// ---- what the cards report ----

void SwtichSceneForm::OnItemEvent(void* sender, const framework::GameEventArgs& e) {
    // The cast holds because this handler is subscribed under SceneItemEvent's id only.
    const auto& item = static_cast<const SceneItemEvent&>(e);
    switch (item.EventType) {
    case Type::UnlockByCoins:
    case Type::UnlockByDiamond:
    case Type::UnlockByAd: Unlock(item); break;
    case Type::SwitchScene: SwitchScene(item); break;
    case Type::GetReward: GetReward(sender, item); break;
    case Type::ResourceLoaded: break;
    }
}

// All checks come before the first change, so a refused unlock leaves the save as it was. After
// them the order is sound, lock, payment, analytics.
void SwtichSceneForm::Unlock(const SceneItemEvent& e) {
    const std::optional<int> sceneId = e.SceneId();
    const ObjectPair* pair = e.Pair();
    const auto* scenes = Table<DRScene>();
    const DRScene* scene = scenes && sceneId ? scenes->GetDataRow(*sceneId) : nullptr;
    if (scene == nullptr || pair == nullptr) {
        framework::Log::Warning("A scene unlock without a known scene is ignored.");
        return;
    }
    PersistentDataComponent& save = Save();
    // A true lock state means locked. Scene 1 counts as unlocked whatever the save says, and
    // SwitchScene below makes the same exception.
    if (scene->Id() == 1 || !save.GetLevelLockState(scene->Id(), true)) {
        framework::Log::Warning("Scene {0} is unlocked already; the unlock is not paid again.", scene->Id());
        return;
    }
    // Ends a refused unlock: logs the cause, opens a tip only if one is given, and sets the card's
    // data again so that it shows the saved state. It returns nothing, which lets the cases below
    // leave Unlock with "return refuse(...)".
    const auto refuse = [&](const char* cause, std::any tip) {
        framework::Log::Warning("Unlock of scene {0} refused: {1}.", scene->Id(), cause);
        if (tip.has_value()) OpenTip(std::move(tip));
        if (SwitchSceneItem* card = Card(scene->Id())) card->SetData(scene->Id());
    };
    const BigInteger* coins = nullptr;
    const int* diamonds = nullptr;
    switch (e.EventType) {
    case Type::UnlockByCoins:
        // The pointer form of any_cast gives null on another type instead of throwing, so a price
        // of the wrong type is refused, not fatal.
        coins = std::any_cast<BigInteger>(&pair->Second());
        // A negative price has to stop here, because the payment negates it: -50 would become
        // AddCoins(50) and hand out coins.
        if (coins == nullptr || *coins < 0) return refuse("the price is not a coin amount", {});
        // A price equal to the balance passes: with 100 coins and a price of 100, 100 < 100 is
        // false and the balance ends at 0.
        if (save.GetCoinCount() < *coins) return refuse("not enough coins", std::string("Tips_NotEnoughCoins"));
        break;
    case Type::UnlockByDiamond:
        // Diamond prices must be stored as exactly int; a BigInteger here gives null and is
        // refused.
        diamonds = std::any_cast<int>(&pair->Second());
        if (diamonds == nullptr || *diamonds < 0) return refuse("the price is not a diamond amount", {});
        if (save.GetDiamondCount() < *diamonds)
            return refuse("not enough diamonds", std::string("Tips_NotEnoughDiamonds"));
        break;
    default:
        // With 3 videos required, a saved count of 2 is refused and 3 passes. Both price pointers
        // stay null on this path, so nothing is deducted below.
        if (save.GetWatchUnlockAdCount(scene->Id()) < scene->AdUnlockTimes())
            return refuse("not all its videos were watched", {});
        break;
    }
    PlaySound(Constant::Sound::SceneUnlcok);
    // The lock is cleared before the price is taken, so a repeated report handled from here on
    // stops at the lock test above.
    save.SetLevelLockState(scene->Id(), false);
    // The pointers also tell how the unlock is paid: at most one of them is set, by the case that
    // checked its price.
    if (coins != nullptr) {
        AddCoins(-*coins, false);
        // The main screen shows the spend too (it follows only gains by itself).
        auto* spent = framework::ReferencePool::Acquire<CommonEvent>();
        spent->EventType = CommonEventType::CoinsSpent;
        spent->ExtraData.reset();
        GameEntry::Event()->Fire(this, spent);
    }
    if (diamonds != nullptr) AddDiamond(-*diamonds);
    if (MobileSDKComponent* sdk = GameEntry::MobileSDK())
        sdk->SendEvent_SceneUnlock(save.GetPlayerLevel(), scene->Id(), UnlockMethod(e.EventType));
}

void SwtichSceneForm::GetReward(void* sender, const SceneItemEvent& e) {
    const std::optional<int> sceneId = e.SceneId();
    const ObjectPair* pair = e.Pair();
    // The pair holds a pointer, so any_cast gives a pointer to that pointer. The first level is
    // null when the type differs, the second when a null row was stored; both are tested before
    // use.
    const DRTreasure* const* row = pair ? std::any_cast<const DRTreasure*>(&pair->Second()) : nullptr;
    if (!sceneId || row == nullptr || *row == nullptr) {
        framework::Log::Warning("A treasure without its scene and row is ignored.");
        return;
    }
    const DRTreasure& treasure = **row;
    PersistentDataComponent& save = Save();
    if (save.GotBoxReward(treasure.TreasureType(), *sceneId)) {
        framework::Log::Warning("Treasure {0} of scene {1} was claimed already; it is not paid again.",
                                static_cast<int>(treasure.TreasureType()), *sceneId);
        return;
    }
    // The flag is kept per treasure type and scene. It is saved before the event and the reward,
    // so a repeated report meanwhile ends at the test above.
    save.SetBoxReward(treasure.TreasureType(), *sceneId);
    auto* got = framework::ReferencePool::Acquire<CommonEvent>();
    got->EventType = CommonEventType::GotTreasureReward;
    got->ExtraData.reset();
    GameEntry::Event()->Fire(this, got);
    if (treasure.RewardType() == RewardType::Diamond) {
        PlaySound(Constant::Sound::GotDiamond);
        OpenTip(std::make_shared<ObjectPair>(false, treasure.RewardValue()));
        engine::Image* icon = DiamondIcon();
        // The particle positions are set before AddDiamond. Without the box or the counter icon
        // only this step is skipped; the diamonds are still added.
        if (const engine::GameObject* box = BoxOfSender(sender); box != nullptr && icon != nullptr)
            SetDiamondEffectPosition(box->GetTransform(), engine::RectTransform::Of(icon->GetGameObject()));
        AddDiamond(treasure.RewardValue());
    }
    if (MobileSDKComponent* sdk = GameEntry::MobileSDK())
        sdk->SendEvent_TreasureReward(*sceneId, static_cast<int>(treasure.TreasureType()), save.GetPlayerLevel());
}

// Finds the box by comparing addresses: the sender is expected to be the game object of a box
// button, not the card. The sender is only compared, never dereferenced, so an unknown one gives
// null.
engine::GameObject* SwtichSceneForm::BoxOfSender(const void* sender) const {
    for (const engine::Ref<engine::GameObject>& item : m_Items) {
        const SwitchSceneItem* card = item ? item->GetComponent<SwitchSceneItem>() : nullptr;
        if (card == nullptr) continue;
        for (TreasureType type : {TreasureType::Copper, TreasureType::Silver, TreasureType::Golden})
            if (engine::Button* box = card->BoxButton(type); box != nullptr && box->GetGameObject() == sender)
                return box->GetGameObject();
    }
    return nullptr;
}

// Only announces the wish to switch: the current level is read here, but not written.
void SwtichSceneForm::SwitchScene(const SceneItemEvent& e) {
    const std::optional<int> sceneId = e.SceneId();
    PersistentDataComponent& save = Save();
    if (sceneId && *sceneId != save.GetCurrentLevel()) {
        // Scene 1 is let through without asking for its lock state, in line with Unlock.
        if (*sceneId != 1 && save.GetLevelLockState(*sceneId, true)) {
            framework::Log::Warning("Scene {0} is locked; the dialog does not switch to it.", *sceneId);
        } else {
            auto* change = framework::ReferencePool::Acquire<CommonEvent>();
            change->EventType = CommonEventType::SwitchScene;
            change->ExtraData = *sceneId;
            GameEntry::Event()->Fire(this, change);
        }
    }
    Close();
}

// ---- template references ----

void SwtichSceneForm::ReadFields(const nlohmann::json& fields, engine::PrefabReader& reader) {
    static constexpr std::string_view kOwnFields[] = {"ScrollView"};
    // The names allowed are the status bar's and this form's own together. A new field must join
    // kOwnFields, or templates that use it are rejected.
    engine::RejectUnknownFields(fields, {kStatusBarFields, kOwnFields});
    ReadStatusBarFields(fields, reader);
    if (!reader.ReadRef(fields, "ScrollView", ScrollView) || !ScrollView)
        engine::PrefabReader::Fail("ScrollView", "the scene dialog needs its scroll list");
}

}  // namespace Quillory
