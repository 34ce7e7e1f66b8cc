// A task row: its filling by task type, its progress and claim button, the burger model of a burger task,
// and the claim it reports to the tasks dialog.
#include "game/ui/task_list_item.h"

#include <memory>
#include <string>
#include <utility>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/game_object.h"
#include "engine/prefab.h"
#include "engine/rect_transform.h"
#include "engine/transform.h"
#include "engine/tween.h"
#include "engine/ui_button.h"
#include "engine/ui_field_reader.h"
#include "engine/ui_image.h"
#include "engine/ui_slider.h"
#include "engine/ui_text.h"
#include "framework/event_pool.h"
#include "framework/log.h"
#include "framework/reference_pool.h"
#include "game/core/asset_utility.h"
#include "game/core/constant.h"
#include "game/core/game_entry.h"
#include "game/core/item_resource_helper.h"
#include "game/core/localization/localize_format_helper.h"
#include "game/data/dr_burger.h"
#include "game/data/dr_scene.h"
#include "game/data/dr_task.h"
#include "game/data/persistent_data_component.h"
#include "game/data/sound_extension.h"
#include "game/data/table_lookup.h"
#include "game/ui/task_item_event.h"
#include "game/ui/ui_burger_picture.h"
#include "game/ui/ui_extension.h"

namespace Quillory {

namespace {

constexpr const char* CoinSprite = "U_Icon_Coin_1";
constexpr const char* DiamondSprite = "U_Icon_Diamond_1";

// The label plate of each chain: its tint and its key.
struct ChainLabel {
    // The tint is an HTML colour string that SetData parses; a string that does not parse leaves
    // the plate's tint as it was.
    std::string_view Colour;
    const char* Key;
};
// The special type leaves the switch and shares the final return, so a value outside the
// enumeration also gets the red special plate and a usable key.
ChainLabel LabelOf(TaskType type) {
    switch (type) {
    case TaskType::PlayerLevelTask: return {"#6497f4", "Task_Label_Player"};
    case TaskType::FunctionLevelTask: return {"#6497f4", "Task_Label_Upgrade"};
    case TaskType::BurgerLevelTask: return {"#6497f4", "Task_Label_Burger"};
    case TaskType::SpecialTask: break;
    }
    return {"#F86060", "Task_Label_Special"};
}

std::string Localized(const std::string& key) { return LocalizeFormatHelper::GetLocalizedString(key); }

// Accepts null, so callers can pass a reference's Get() unchecked. It switches the whole game
// object, not just the one component.
void SetShown(engine::Component* part, bool shown) {
    if (part != nullptr) part->GetGameObject()->SetActive(shown);
}

// Changes only the alpha and keeps the image's tint. The burger model is made under ImgIcon, so
// the icon is hidden this way: deactivating its object would hide the model too.
void SetAlpha(engine::Image* image, float alpha) {
    if (image == nullptr) return;
    engine::Color colour = image->GetColor();
    colour.a = alpha;
    image->SetColor(colour);
}

// The localized name of a scene or burger row, or empty (logged) when the table has no such row.
template <class Row>
std::string RowName(int id, const char* table, int taskId) {
    // A missing table and a missing row end the same way: a warning and an empty name, so the
    // description is still filled in.
    const auto* rows = Table<Row>();
    const Row* row = rows ? rows->GetDataRow(id) : nullptr;
    if (row != nullptr) return Localized(row->Name());
    framework::Log::Warning("Task {0}: the table {1} has no row {2}; the description names none.", taskId, table, id);
    return {};
}

}  // namespace

// ---- progress ----

int TaskListItem::ProgressValue(const DRTask& task) {
    // The save data component must exist before a row is filled, as it is dereferenced at once.
    PersistentDataComponent& save = *GameEntry::PersistentData();
    switch (task.TaskType()) {
    case TaskType::PlayerLevelTask: return save.GetPlayerLevel();
    case TaskType::FunctionLevelTask:
        // Type 1 is the price line and type 2 the speed line; any other value reads the customer
        // line. Each level is kept per scene.
        switch (task.FunctionType()) {
        case 1: return save.GetBurgerPriceLevel(task.SceneId());
        case 2: return save.GetSpeedLevel(task.SceneId());
        default: return save.GetCustomerUpgradeLevel(task.SceneId());
        }
    // For a burger task the tag type is the burger's id, while for a special task (below) it
    // selects the counter: 1 for VIP customers, anything else for super burgers.
    case TaskType::BurgerLevelTask: return save.GetBurgerLevel(task.TaskTagType());
    case TaskType::SpecialTask: break;
    }
    return task.TaskTagType() == 1 ? save.GetVipShownCount() : save.GetSuperBurgerShownCnt();
}

// ---- filling ----

void TaskListItem::SetData(const DRTask& task) {
    // Only the pointer is kept, so the task must outlive its use by this row, up to the event
    // fired at the end of the claim.
    mTask = &task;
    m_Claimed = false;
    RewardText->SetText(task.RewardAmount().CustomString());
    // Hidden first for every type, because a refilled row may still show the scene picture of an
    // earlier function-level task.
    SetShown(ImgScene.Get(), false);
    // Any reward type other than Coin gets the diamond icon.
    UIExtension::LoadUISprite(ImgReward, task.RewardType() == TaskRewardType::Coin ? CoinSprite : DiamondSprite,
                              "Task row");

    const ChainLabel label = LabelOf(task.TaskType());
    if (const std::optional<engine::Color> tint = engine::Color::FromHtml(label.Colour)) ImgType->SetColor(*tint);
    if (auto* plateText = ImgType->GetComponentInChildren<engine::Text>(true)) plateText->SetText(Localized(label.Key));

    // The burger model of an earlier fill goes; a burger task brings its own.
    DestroyBurgerModel();
    // An earlier model may have turned the icon clear. It must be opaque again before
    // ShowBurgerModel runs, whose load callback sets the alpha to 0 once the new model is there.
    SetAlpha(ImgIcon.Get(), 1.0f);
    UIExtension::LoadUISprite(ImgIcon, task.TaskIcon(), "Task row");
    const std::string desc = Localized(task.TaskDesc());
    switch (task.TaskType()) {
    case TaskType::FunctionLevelTask:
        // A name of one character counts as no picture, just like an empty one.
        if (task.SceneIcon().size() > 1) {
            SetShown(ImgScene.Get(), true);
            UIExtension::LoadUISprite(ImgScene, task.SceneIcon(), "Task row");
        }
        // The arguments fill the description in order: the scene's name first, then the target
        // level.
        TextDesc->SetText(LocalizeFormatHelper::FormatValue(desc, RowName<DRScene>(task.SceneId(), "Scene", task.Id()),
                                                            task.TaskTagValue()));
        break;
    case TaskType::BurgerLevelTask:
        ShowBurgerModel(task);
        TextDesc->SetText(LocalizeFormatHelper::FormatValue(
            desc, RowName<DRBurger>(task.TaskTagType(), "Burger", task.Id()), task.TaskTagValue()));
        break;
    case TaskType::PlayerLevelTask:
    case TaskType::SpecialTask: TextDesc->SetText(LocalizeFormatHelper::FormatValue(desc, task.TaskTagValue())); break;
    }

    const int target = task.TaskTagValue();
    const int value = ProgressValue(task);
    engine::Text* progress = Slider->GetComponentInChildren<engine::Text>(true);
    // With a target of 5, a value of 3 sets the bar to 0.6 and the text to "3/5"; a value of 7
    // takes the other branch and shows a full bar with "5/5".
    if (value < target) {
        // The check on the target keeps the division away from zero.
        Slider->SetValue(target > 0 ? static_cast<float>(value) / static_cast<float>(target) : 0.0f);
        if (progress) progress->SetText(fmt::format("{0}/{1}", value, target));
        // Set explicitly, since a refilled row may still have a usable button from its previous
        // task.
        BtnGet->SetInteractable(false);
    } else {
        Slider->SetValue(1.0f);
        if (progress) progress->SetText(fmt::format("{0}/{1}", target, target));
        EnableButton();
    }

    if (auto* claimText = BtnGet->GetComponentInChildren<engine::Text>(true))
        claimText->SetText(Localized("Button_Claim"));
    // SetData can run many times on one row; without the removal each fill would add another
    // listener. It also drops listeners added by others, so those have to be added after SetData.
    BtnGet->onClick.RemoveAllListeners();
    BtnGet->onClick.AddListener(this, &TaskListItem::OnClaimClicked);
}

void TaskListItem::EnableButton() {
    BtnGet->SetInteractable(true);
    // The pulse sits on the button's parent, not on the button. Without a parent the button
    // becomes usable but nothing pulses.
    if (engine::Transform* parent = BtnGet->GetTransform()->Parent())
        engine::Tween::RestartById(*parent->GetGameObject(), ButtonZoomTween);
}

engine::RectTransform* TaskListItem::GetDiamondOrCoinTransform() const {
    return ImgReward ? engine::RectTransform::Of(ImgReward->GetGameObject()) : nullptr;
}

// ---- the burger model ----

void TaskListItem::ShowBurgerModel(const DRTask& task) {
    const auto* prefabs = Table<DRBurgerPrefab>();
    // The level sought is the task's target, not the level reached: a task to bring burger 3 to
    // level 5 needs the row with BurgerId 3 and Level 5.
    const DRBurgerPrefab* row = prefabs ? prefabs->GetDataRow([&](const DRBurgerPrefab& r) {
        return r.BurgerId() == task.TaskTagType() && r.Level() == task.TaskTagValue();
    })
                                        : nullptr;
    // Without a row the icon simply stays visible as the picture.
    if (row == nullptr) return;
    // SetData has already raised the counter through DestroyBurgerModel, so this number stands for
    // the current fill. If it is 4 and a refill makes it 5, the model arriving for 4 no longer
    // matches and is dropped.
    const int request = m_ModelRequest;
    const std::string path = AssetUtility::GetUIBurgerAssets(row->Prefab());
    // The load can finish after the row is gone, so the callback holds a Ref and asks it again
    // instead of capturing this.
    const engine::Ref<TaskListItem> self(this);
    ItemResourceHelper::SharedInstance().LoadPrefab(
        path,
        [self, request, path](std::shared_ptr<const engine::Prefab> prefab) {
            TaskListItem* item = self.Get();
            // The null check on the item has to come first, as the later conditions read its
            // members.
            if (item == nullptr || item->m_ModelRequest != request || prefab == nullptr || !item->ImgIcon) return;
            engine::Result<engine::GameObject*> made = engine::Instantiate(*prefab, item->ImgIcon->GetTransform());
            if (!made.Ok()) {
                framework::Log::Error("Task row: the burger model '{0}' can not be made: {1}", path, made.Error());
                return;
            }
            engine::GameObject* model = made.Value();
            ShowSpritesAsImages(model);
            model->GetTransform()->SetLocalScale({BurgerModelScale, BurgerModelScale, 1.0f});
            // Remembered so that the next refill or the row's destruction can remove the model.
            item->dynBurger = model;
            // Done last: while the model loads, or if loading or making it fails, the icon remains
            // as the picture.
            SetAlpha(item->ImgIcon.Get(), 0.0f);
        },
        [path](const std::string& errorMessage) {
            framework::Log::Error("Task row: the burger model '{0}' can not be loaded: {1}", path, errorMessage);
        });
}

// The counter rises even when no model is shown, because one may still be loading; destroying the
// present model alone would let the late one appear on the refilled row.
void TaskListItem::DestroyBurgerModel() {
    ++m_ModelRequest;
    if (engine::GameObject* model = dynBurger.Get()) engine::Destroy(model);
    dynBurger.Reset();
}

void TaskListItem::OnDestroy() {
    engine::Tween::RewindAll(*GetGameObject());
    // Besides removing the model, this makes a load still under way miss its request number.
    DestroyBurgerModel();
}

// ---- the claim ----

void TaskListItem::OnClaimClicked() {
    // The flag is checked as well as the button's state, and it is set before anything else
    // happens, so a repeated call cannot start a second claim. Only SetData clears it.
    if (mTask == nullptr || m_Claimed) return;
    m_Claimed = true;
    if (framework::SoundComponent* sound = GameEntry::Sound())
        SoundExtension::PlaySound(*sound, Constant::Sound::ButtonTap);
    BtnGet->SetInteractable(false);
    // This must come before "Task_Zoom" is restarted below, or the rewind would undo the claim
    // animation as well.
    for (engine::Tween* tween : engine::Tween::GetAllInChildren(*GetGameObject(), true))
        if (!tween->Id().starts_with(GuideTweenPrefix)) tween->Rewind();
    // Looked up on the row's own object. Without this tween the claim is fired at once, so a
    // template lacking the animation still pays out its event.
    engine::Tween* zoom = engine::Tween::Get(*GetGameObject(), TaskZoomTween);
    if (zoom == nullptr) {
        FireClaimed();
        return;
    }
    // The row may be destroyed while the zoom plays; the callback then finds no item and fires
    // nothing.
    const engine::Ref<TaskListItem> self(this);
    zoom->SetOnComplete([self] {
        if (TaskListItem* item = self.Get()) item->FireClaimed();
    });
    // Started only after the callback is set, so the completion cannot be missed.
    zoom->Restart();
}

void TaskListItem::FireClaimed() {
    framework::EventPool* events = GameEntry::Event();
    // Both checks precede Acquire, so no record is taken from the pool without being fired.
    if (events == nullptr || mTask == nullptr) return;
    auto* claimed = framework::ReferencePool::Acquire<TaskItemEvent>();
    claimed->Task = mTask;
    events->Fire(this, claimed);
}

// ---- template references ----

void TaskListItem::ReadFields(const nlohmann::json& fields, engine::PrefabReader& reader) {
    static constexpr std::string_view kFields[] = {"ImgIcon",   "TextDesc", "Slider",     "BtnGet",
                                                   "ImgReward", "ImgType",  "RewardText", "ImgScene"};
    // A misspelt key in the template is rejected here instead of being silently ignored.
    engine::RejectUnknownFields(fields, {kFields});
    // Fails both when the key is absent and when it yields an empty reference. SetData relies on
    // this and uses most of the references without checking them.
    auto require = [&](std::string_view key, auto& member) {
        if (!reader.ReadRef(fields, key, member) || !member)
            engine::PrefabReader::Fail(key, "the task row needs this reference");
    };
    require("ImgIcon", ImgIcon);
    require("TextDesc", TextDesc);
    require("Slider", Slider);
    require("BtnGet", BtnGet);
    require("ImgReward", ImgReward);
    require("ImgType", ImgType);
    require("RewardText", RewardText);
    require("ImgScene", ImgScene);
}

}  // namespace Quillory
