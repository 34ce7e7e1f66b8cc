// The achievements dialog: its tabs, the rows of the shown tab and the tab markers.
#include "game/ui/achievement_form.h"

#include <algorithm>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/game_object.h"
#include "engine/math.h"
#include "engine/prefab.h"
#include "engine/rect_transform.h"
#include "engine/transform.h"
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
#include "game/core/constant.h"
#include "game/core/game_entry.h"
#include "game/core/item_resource_helper.h"
#include "game/data/achievement_events.h"
#include "game/data/achievement_instance.h"
#include "game/data/dr_acheive.h"
#include "game/data/guide_events.h"
#include "game/data/table_lookup.h"
#include "game/ui/achievement_item.h"
#include "game/ui/ui_extension.h"

namespace Quillory {

namespace {

// Shows the achievements of one tab at a time. OnOpen wires the tab buttons, subscribes to
// achievement events and requests the row template; once that has arrived, _InitUI builds the
// list, and a click on another tab runs _InitUI again. Each run destroys the former rows, makes
// new ones from the data table and refreshes tab colours and markers. Tabs are numbered from 1 in
// _MenuIndex, while the button arrays start at 0. OnClose ends the subscription and destroys the
// rows.
constexpr std::string_view ShadowIn = "Shadow_In";
constexpr std::string_view FrameIn = "Frame_In";
// The order is fixed by the data: entry 0 is tab 1, which lists the rows whose AchievementType is
// 1, and so on.
constexpr std::string_view kTabFields[AchievementForm::TabCount] = {"BurgerButton", "IncomeButton", "ChallengeButton"};

engine::RectTransform* RectOf(engine::Image* icon) {
    return icon ? engine::RectTransform::Of(icon->GetGameObject()) : nullptr;
}

}  // namespace

// ---- lifecycle ----

void AchievementForm::OnOpen(const std::any& userData) {
    StatusFormBase::OnOpen(userData);
    for (std::string_view tween : {ShadowIn, FrameIn}) engine::Tween::RestartInChildren(*GetGameObject(), tween);
    _MenuIndex = 1;
    DestroyItems();
    for (int tab = 1; tab <= TabCount; ++tab) {
        // ReadFields refuses a dialog that lacks a tab button, so the pointer is used without a
        // check.
        engine::Button* button = _MenuButtons[static_cast<std::size_t>(tab - 1)].Get();
        // The form can be opened more than once. Without this, a second opening would add a second
        // listener and one click would run OnMenuClicked twice.
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener([this, tab] { OnMenuClicked(tab); });
    }
    // Must be raised before the load is requested, because LoadItemTemplate captures the number to
    // recognise its own opening.
    ++m_Opening;
    LoadItemTemplate();
    if (framework::EventPool* events = GameEntry::Event())
        events->Subscribe(AchievementSystemEvent::EventId(), {this, &AchievementForm::_OnAchievementSystemEvent});
}

void AchievementForm::OnClose(bool isShutdown, const std::any& userData) {
    StatusFormBase::OnClose(isShutdown, userData);
    if (framework::EventPool* events = GameEntry::Event())
        events->Unsubscribe(AchievementSystemEvent::EventId(), {this, &AchievementForm::_OnAchievementSystemEvent});
    DestroyItems();
    engine::Tween::RewindAll(*GetGameObject());
}

void AchievementForm::LoadItemTemplate() {
    // The load may finish after the form was destroyed, so the callback holds a reference it can
    // test instead of a bare this.
    const engine::Ref<AchievementForm> self = this;
    const int opening = m_Opening;
    const std::string path = AssetUtility::GetUIItemAssets(ItemTemplate);
    ItemResourceHelper::SharedInstance().LoadPrefab(
        path,
        [self, opening](std::shared_ptr<const engine::Prefab> prefab) {
            AchievementForm* form = self.Get();
            // A late result is dropped. If the form is closed and reopened during the load, the
            // first callback still carries 1 while m_Opening is 2, and only the second one builds
            // the list.
            if (form == nullptr || form->m_Opening != opening || !form->Available() || prefab == nullptr) return;
            form->_ItemInstance = std::move(prefab);
            form->_InitUI();
        },
        [path](const std::string& errorMessage) {
            framework::Log::Error("Achievement row '{0}' can not be loaded: {1}", path, errorMessage);
        });
}

void AchievementForm::DestroyItems() {
    for (const engine::Ref<engine::GameObject>& item : _ItemList)
        if (item) engine::Destroy(item.Get());
    _ItemList.clear();
}

// ---- the list ----

void AchievementForm::OnMenuClicked(int tab) {
    PlaySound(Constant::Sound::ButtonTap);
    // A click on the shown tab plays the sound but keeps the rows and the scroll position.
    if (tab == _MenuIndex) return;
    _MenuIndex = tab;
    _InitUI();
}

void AchievementForm::_InitUI() {
    DestroyItems();
    engine::ScrollRect* list = ContentScrollRect.Get();
    engine::Transform* content = list->Content() ? list->Content()->GetTransform() : nullptr;
    std::vector<const DRAcheive*> rows;
    // The list holds pointers to the table's own rows, not copies. Without the table it stays
    // empty and the dialog shows no rows.
    if (const auto* table = Table<DRAcheive>())
        for (const DRAcheive& row : *table)
            if (row.isEnable() && row.AchievementType() == _MenuIndex) rows.push_back(&row);
    // Rows appear by ascending id, whatever order the table yields them in.
    std::sort(rows.begin(), rows.end(), [](const DRAcheive* a, const DRAcheive* b) { return a->Id() < b->Id(); });
    // A tab can be clicked before the template has arrived. Then no rows are made, but the tab is
    // still coloured, and the load callback later fills the list for the tab chosen by then.
    if (_ItemInstance != nullptr) {
        const std::string path = AssetUtility::GetUIItemAssets(ItemTemplate);
        for (const DRAcheive* row : rows) {
            engine::Result<engine::GameObject*> made = engine::Instantiate(*_ItemInstance, content);
            if (!made.Ok()) {
                framework::Log::Error("Achievement row '{0}' can not be made: {1}", path, made.Error());
                // Every row comes from the same template, so the first failure ends the loop; rows
                // made before it stay in the list.
                break;
            }
            engine::GameObject* item = made.Value();
            // The rows come after the form localized its labels: their labels get the font here.
            m_Helper.LocalizedTexts(item->GetComponentsInChildren<engine::Text>(true));
            if (auto* rowItem = item->GetComponent<AchievementItem>())
                rowItem->SetData(this, row);
            else
                framework::Log::Error("Achievement row '{0}' carries no {1}.", path, AchievementItem::TypeName);
            // An item without the row component is kept here too, so that DestroyItems removes it
            // with the others.
            _ItemList.emplace_back(item);
        }
    }

    if (framework::EventPool* events = GameEntry::Event()) {
        // Sent on each rebuild, so a change of tab reports it as well as the opening. The
        // arguments come from a pool of reused objects, so every field is set, even to zero or
        // empty, to leave nothing from an earlier use.
        auto* guide = framework::ReferencePool::Acquire<SendToGuideSystemEvent>();
        guide->Type = GuideEventType::AchievementFormOpen;
        guide->Count = 0;
        guide->Data.reset();
        events->Fire(this, guide);
    }
    ColourTabs();
    _RefreshButtonTips();
    // Comes after the rows are made, so a tab opened from a scrolled list starts at its first row.
    list->ScrollToTop();
}

void AchievementForm::ColourTabs() {
    for (int tab = 1; tab <= TabCount; ++tab)
        UIExtension::ColourTab(_MenuButtons[static_cast<std::size_t>(tab - 1)].Get(), tab == _MenuIndex);
}

void AchievementForm::_RefreshButtonTips() {
    for (int tab = 1; tab <= TabCount; ++tab) {
        engine::Button* button = _MenuButtons[static_cast<std::size_t>(tab - 1)].Get();
        // Each tab gets its marker switched on or off, not just the shown one. A button without a
        // marker object is passed over.
        if (engine::Transform* tips = button ? button->GetTransform()->Find(TabTipsImage) : nullptr)
            tips->GetGameObject()->SetActive(AchievementInstance::Instance().CheckAchievementTypeHasLevelUp(tab));
    }
}

void AchievementForm::_OnAchievementSystemEvent(void* /*sender*/, const framework::GameEventArgs& e) {
    // The cast relies on this handler being subscribed to AchievementSystemEvent alone. Only the
    // markers are refreshed here; the rows are not rebuilt.
    if (static_cast<const AchievementSystemEvent&>(e).Type == AchievementEventType::RefreshAchievement)
        _RefreshButtonTips();
}

// ---- rewards ----

void AchievementForm::SetCoinEffectPosition(const engine::Transform* source) {
    // The caller gives only the start of the effect; the form adds its own coin icon as the other
    // end, or null when it has none.
    StatusFormBase::SetCoinEffectPosition(source, RectOf(CoinIcon()));
}

void AchievementForm::SetDiamondEffectPosition(const engine::Transform* source) {
    StatusFormBase::SetDiamondEffectPosition(source, RectOf(DiamondIcon()));
}

// ---- template references ----

void AchievementForm::ReadFields(const nlohmann::json& fields, engine::PrefabReader& reader) {
    // Every field read below must be listed here or among the status bar fields, otherwise
    // RejectUnknownFields turns down a template that uses it.
    static constexpr std::string_view kOwnFields[] = {"BurgerButton", "IncomeButton", "ChallengeButton",
                                                      "ContentScrollRect"};
    engine::RejectUnknownFields(fields, {kStatusBarFields, kOwnFields});
    ReadStatusBarFields(fields, reader);
    // A field that can't be read and a reference that is empty are both refused, which is what
    // lets OnOpen use the buttons unchecked.
    for (std::size_t tab = 0; tab < _MenuButtons.size(); ++tab)
        if (!reader.ReadRef(fields, kTabFields[tab], _MenuButtons[tab]) || !_MenuButtons[tab])
            engine::PrefabReader::Fail(kTabFields[tab], "the achievements dialog needs its tab buttons");
    // _InitUI uses the scroll list without a check, so a dialog without one is refused here.
    if (!reader.ReadRef(fields, "ContentScrollRect", ContentScrollRect) || !ContentScrollRect)
        engine::PrefabReader::Fail("ContentScrollRect", "the achievements dialog needs its scroll list");
}

}  // namespace Quillory
