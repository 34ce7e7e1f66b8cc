// The boss album: the pictures of the bosses beaten, shades and blocked pictures of the others, filled one
// boss per frame.
#include "game/ui/collection_form.h"

#include <memory>
#include <span>
#include <string_view>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/game_object.h"
#include "engine/object.h"
#include "engine/prefab.h"
#include "engine/transform.h"
#include "engine/ui_field_reader.h"
#include "engine/ui_scroll_rect.h"
#include "framework/log.h"
#include "game/core/asset_utility.h"
#include "game/core/game_entry.h"
#include "game/core/item_resource_helper.h"
#include "game/data/dr_challenge.h"
#include "game/data/dr_scene.h"
#include "game/data/persistent_data_component.h"
#include "game/data/table_lookup.h"

namespace Quillory {

namespace {

// The first object of that name below the transform in tree order, inactive ones included.
engine::GameObject* FindBelow(const engine::Transform& parent, std::string_view name) {
    // Depth first: a child is tested before its own children, and its whole subtree before the
    // next sibling. With two objects of the same name, the one met first in that order wins, even
    // if the other lies nearer the top.
    for (int i = 0; i < parent.ChildCount(); ++i) {
        engine::Transform* child = parent.GetChild(i);
        if (child->GetGameObject()->Name() == name) return child->GetGameObject();
        if (engine::GameObject* found = FindBelow(*child, name)) return found;
    }
    return nullptr;
}

// Compares ids, so it holds only while the challenge ids of a scene rise in the order the bosses
// are fought. With a saved id of 12, bosses 10 to 12 of that scene count as beaten and 13 does
// not.
bool Beaten(const DRChallenge& boss) { return GameEntry::PersistentData()->GetPrevBossId(boss.SceneId()) >= boss.Id(); }

}  // namespace

// Every key goes through the slots lambda, which also records it in known for the check at the
// end.
void CollectionForm::ReadFields(const nlohmann::json& fields, engine::PrefabReader& reader) {
    std::vector<std::string_view> known;
    auto slots = [&](std::string_view key, std::vector<engine::Ref<engine::GameObject>>& members) {
        known.push_back(key);
        std::vector<engine::GameObject*> objects;
        if (!reader.ReadRefs(fields, key, objects)) engine::PrefabReader::Fail(key, "the album needs these slots");
        // Cleared first, so a second read replaces the slots instead of adding to them.
        members.clear();
        for (engine::GameObject* object : objects) {
            if (object == nullptr) engine::PrefabReader::Fail(key, "a slot is missing");
            members.emplace_back(object);
        }
    };
    slots("BigBosses", BigBosses);
    static constexpr std::string_view kSmall[SceneSlots] = {"SmallBosses1", "SmallBosses2", "SmallBosses3",
                                                            "SmallBosses4", "SmallBosses5", "SmallBosses6",
                                                            "SmallBosses7", "SmallBosses8"};
    // Index i holds the slots of scene id i + 1: "SmallBosses1" fills SmallBosses[0].
    for (int i = 0; i < SceneSlots; ++i) slots(kSmall[i], SmallBosses[i]);
    engine::RejectUnknownFields(fields, {std::span<const std::string_view>(known)});
}

void CollectionForm::OnOpen(const std::any& userData) {
    UGuiForm::OnOpen(userData);
    // Raised before the routines start, because LoadBossAsset copies the number into each request.
    // The first opening gets 1, its close makes it 2 and the next opening 3, so a picture
    // requested under 1 no longer matches.
    ++m_Opening;
    // The dialog is reused: each opening shows the album from its first scene.
    if (auto* list = GetComponentInChildren<engine::ScrollRect>(true)) list->ScrollToTop();
    InitAllBossesStatus();
}

void CollectionForm::OnClose(bool isShutdown, const std::any& userData) {
    UGuiForm::OnClose(isShutdown, userData);
    // The references may have gone empty when a picture was destroyed along with its slot, hence
    // the test before each Destroy.
    for (auto it = mCachedObjects.rbegin(); it != mCachedObjects.rend(); ++it)
        if (engine::GameObject* picture = it->Get()) engine::Destroy(picture);
    mCachedObjects.clear();
    ++m_Opening;
}

void CollectionForm::InitAllBossesStatus() {
    StartRoutine(LoadBigBossesCo());
    StartRoutine(LoadSmallBossesCo());
}

engine::Routine CollectionForm::LoadBigBossesCo() {
    const auto* challenges = Table<DRChallenge>();
    if (challenges == nullptr) co_return;
    for (const DRChallenge* boss : challenges->GetAllDataRows()) {
        // Rows skipped here or for want of a slot do not reach the co_await, so they cost no
        // frame.
        if (!boss->FinalBoss()) continue;
        // Scene 3 uses index 2. A scene id of 0 gives -1, which the check below refuses before the
        // vector is indexed.
        const int slot = boss->SceneId() - 1;
        if (slot < 0 || slot >= static_cast<int>(BigBosses.size())) {
            framework::Log::Warning("Boss album: the final boss '{0}' of scene '{1}' has no slot.", boss->Id(),
                                    boss->SceneId());
            continue;
        }
        LoadBossAsset(BigBosses[slot].Get(), boss->UIPrefab(), Beaten(*boss), true);
        co_await engine::EndOfFrame();
    }
}

engine::Routine CollectionForm::LoadSmallBossesCo() {
    const auto* scenes = Table<DRScene>();
    const auto* challenges = Table<DRChallenge>();
    if (scenes == nullptr || challenges == nullptr) co_return;
    for (const DRScene* scene : scenes->GetAllDataRows()) {
        const int sceneId = scene->Id();
        // Read once per scene, so all its regular bosses are judged by the same saved id although
        // filling them takes several frames.
        const int prevBossId = GameEntry::PersistentData()->GetPrevBossId(sceneId);
        int index = 0;
        for (const DRChallenge* boss : challenges->GetAllDataRows()) {
            if (boss->FinalBoss() || boss->SceneId() != sceneId) continue;
            // Counts each regular boss of the scene, with or without a slot, so the position
            // depends on the table's row order alone.
            const int i = index++;
            // The scene id is tested before SmallBosses is indexed; the order of the conditions
            // keeps scene 9 from reading past the array of 8.
            if (sceneId < 1 || sceneId > SceneSlots || i >= static_cast<int>(SmallBosses[sceneId - 1].size())) {
                framework::Log::Warning("Boss album: the boss '{0}' of scene '{1}' has no slot.", boss->Id(), sceneId);
                continue;
            }
            LoadBossAsset(SmallBosses[sceneId - 1][i].Get(), boss->UIPrefab(), prevBossId >= boss->Id(), false);
            co_await engine::EndOfFrame();
        }
    }
}

// The name is taken by value because the suffix is appended to it.
void CollectionForm::LoadBossAsset(engine::GameObject* slot, std::string assetName, bool isActive, bool isBigBoss) {
    if (slot == nullptr) return;
    if (!isActive) assetName += isBigBoss ? "_Block" : "_Shade";
    const std::string path = AssetUtility::GetUIItemAssets(assetName);
    // The load may finish after the form or the slot is gone, so the callback holds references it
    // can test instead of plain pointers.
    engine::Ref<CollectionForm> self(this);
    const std::uint64_t opening = m_Opening;
    ItemResourceHelper::SharedInstance().LoadPrefab(
        path,
        [self, opening, path,
         target = engine::Ref<engine::GameObject>(slot)](std::shared_ptr<const engine::Prefab> prefab) {
            engine::GameObject* parent = target.Get();
            // The picture is made only if the form still exists and is available, no close or new
            // opening came in between, and the slot is still there.
            if (!self || !self->Available() || opening != self->m_Opening || parent == nullptr) return;
            engine::Result<engine::GameObject*> created = engine::Instantiate(*prefab, parent->GetTransform());
            if (!created) {
                framework::Log::Error("Boss album: can not create the picture '{0}': {1}", path, created.Error());
                return;
            }
            // Remembered so that OnClose can destroy it; a picture left out of this list would
            // stay in the slot at the next opening.
            self->mCachedObjects.emplace_back(created.Value());
        },
        [path](const std::string& errorMessage) {
            framework::Log::Error("Boss album: can not load the picture '{0}': {1}", path, errorMessage);
        });
    if (!isBigBoss) return;
    // The plates are searched from the slot's parent, as they need not be children of the slot.
    // Both are set each time, since the reused dialog may still show the state of an earlier
    // opening.
    if (engine::Transform* parent = slot->GetTransform()->Parent()) {
        if (engine::GameObject* name = FindBelow(*parent, NameNode)) name->SetActive(isActive);
        if (engine::GameObject* blocked = FindBelow(*parent, BlockedNameNode)) blocked->SetActive(!isActive);
    }
}

}  // namespace Quillory
