// The final boss's introduction: its picture over its shade, its name, the introduction clip and the report
// of its end to the scene.
#include "game/ui/boss_show_form.h"

#include <memory>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/animation.h"
#include "engine/game_object.h"
#include "engine/object.h"
#include "engine/prefab.h"
#include "engine/transform.h"
#include "engine/tween.h"
#include "engine/ui_field_reader.h"
#include "engine/ui_text.h"
#include "framework/event_pool.h"
#include "framework/log.h"
#include "framework/reference_pool.h"
#include "game/core/asset_utility.h"
#include "game/core/game_entry.h"
#include "game/core/item_resource_helper.h"
#include "game/core/localization/localize_format_helper.h"
#include "game/data/dr_challenge.h"
#include "game/restaurant/boss.h"

namespace Quillory {

namespace {

// Plays a final boss's introduction once per opening and reports its end. OnOpen empties the two
// picture containers, asks for the new pictures, sets the name and restarts the clip; the pictures
// appear whenever their loads finish, without holding up the clip. The clip, or OnOpen itself when
// there is none, calls OnBossShrinkCompleted, which closes the form before firing the event that
// the scene waits for.
constexpr std::string_view ShadowIn = "Shadow_In";

}  // namespace

void BossShowForm::ReadFields(const nlohmann::json& fields, engine::PrefabReader& reader) {
    static constexpr std::string_view kFields[] = {"BossShadeContainer", "BossContainer", "TxtBossName"};
    // The field list is fixed here, so a new reference needs both an entry in kFields and a
    // require call below.
    engine::RejectUnknownFields(fields, {kFields});
    auto require = [&](std::string_view key, auto& member) {
        if (!reader.ReadRef(fields, key, member) || !member)
            engine::PrefabReader::Fail(key, "the boss introduction needs this reference");
    };
    require("BossShadeContainer", BossShadeContainer);
    require("BossContainer", BossContainer);
    require("TxtBossName", TxtBossName);
}

void BossShowForm::OnOpen(const std::any& userData) {
    UGuiForm::OnOpen(userData);
    const DRChallenge* challenge = DRChallenge::CurrentChallenge();
    // The pictures of an earlier opening (another final boss) would show behind the new ones.
    for (engine::GameObject* container : {BossShadeContainer.Get(), BossContainer.Get()}) {
        // The index runs forward against the live child count, so it reaches every child only as
        // long as Destroy does not take children out of the list during the loop.
        engine::Transform* transform = container->GetTransform();
        for (int i = 0; i < transform->ChildCount(); ++i) engine::Destroy(transform->GetChild(i)->GetGameObject());
    }
    if (challenge != nullptr) {
        // The shade is optional: a row without one shows just the boss picture.
        if (const auto shade = challenge->GetBossShadePrefab()) ShowPicture(*shade, BossShadeContainer);
        ShowPicture(challenge->UIPrefab(), BossContainer);
    }
    engine::GameObject& root = *GetGameObject();
    engine::Tween::RestartInChildren(root, ShadowIn);
    // Without a current challenge the name is emptied, since a reused dialog would still carry the
    // last one.
    TxtBossName->SetText(challenge ? LocalizeFormatHelper::GetLocalizedString(challenge->BossName()) : "");
    // A clip plays by itself only at its component's first start; a reused dialog plays it again here.
    if (auto* intro = root.GetComponent<engine::Animation>()) {
        // Stopping first makes Play begin from the start even if the clip is still running.
        intro->Stop();
        intro->Play();
    } else {
        framework::Log::Warning("Boss introduction '{0}' has no clip; it closes at once.", Name());
        // The scene waits for the event that this call fires, so a template without a clip must
        // still report the end.
        OnBossShrinkCompleted();
    }
}

void BossShowForm::OnClose(bool isShutdown, const std::any& userData) {
    UGuiForm::OnClose(isShutdown, userData);
    engine::Tween::RewindAll(*GetGameObject(), true);
}

void BossShowForm::OnBossShrinkCompleted() {
    // A closed form ignores the call, so a repeated clip event cannot report the end twice.
    if (!Available()) return;
    Close();
    auto* e = framework::ReferencePool::Acquire<BossShowEvent>();
    e->EventType = BossShowType::BossAnimationCompleted;
    GameEntry::Event()->Fire(this, e);
}

// The container is passed as a Ref by value, because the callback outlives this call and may run
// after the container is destroyed.
void BossShowForm::ShowPicture(const std::string& assetName, engine::Ref<engine::GameObject> container) {
    const std::string path = AssetUtility::GetUIItemAssets(assetName);
    ItemResourceHelper::SharedInstance().LoadPrefab(
        path,
        [container, path](std::shared_ptr<const engine::Prefab> prefab) {
            engine::GameObject* parent = container.Get();
            if (parent == nullptr) return;
            engine::Result<engine::GameObject*> created = engine::Instantiate(*prefab, parent->GetTransform());
            if (!created)
                framework::Log::Error("Boss introduction: can not create the picture '{0}': {1}", path,
                                      created.Error());
        },
        [path](const std::string& errorMessage) {
            framework::Log::Error("Boss introduction: can not load the picture '{0}': {1}", path, errorMessage);
        });
}

}  // namespace Quillory
