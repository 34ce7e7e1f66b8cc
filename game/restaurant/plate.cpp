// The plate: stacking the parts, the flag drop, the squash, the golden border and the clean-up on hide.
#include "game/restaurant/plate.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/particle_system.h"
#include "engine/prefab.h"
#include "engine/sprite_renderer.h"
#include "engine/time.h"
#include "engine/transform.h"
#include "engine/tween.h"
#include "framework/entity_component.h"
#include "framework/log.h"
#include "framework/reference_pool.h"
#include "framework/resource_component.h"
#include "game/core/asset_utility.h"
#include "game/core/constant.h"
#include "game/core/constant_entity_data.h"
#include "game/core/game_entry.h"
#include "game/core/game_events.h"
#include "game/core/item_resource_helper.h"
#include "game/data/achievement_instance.h"
#include "game/data/dr_burger.h"
#include "game/data/dr_scene.h"
#include "game/data/entity_extension.h"
#include "game/data/global.h"
#include "game/data/persistent_data_component.h"
#include "game/data/table_lookup.h"
#include "game/restaurant/flag.h"
#include "game/restaurant/hamburg_resource_base.h"
#include "game/restaurant/plate_names.h"

namespace Quillory {

namespace {

// Builds one burger per show. OnShow clears the state and subscribes to the parts' announcements;
// AddResource requests a part, and OnChildShown stacks it when it reports in. Once a top bun is
// last, OnUpdate requests the flag, waits for it to join by the same event, drops it and starts
// PressCo, which reports the burger. Golden plates load the border when the flag joins. Loads and
// routines outlast single calls, so they are tied to the current show, and OnHide must stop the
// routines and restore the materials before the parts leave.
constexpr std::array<int, 8> StationBurgerTops = {101, 201, 301, 401, 501, 601, 701, 801};
// IsBurgerTop accepts these as well, so 90031 starts the flag drop like 401 does, but it also
// clears the golden state in AddResource.
constexpr std::array<int, 8> SuperBurgerTops = {90001, 90011, 90021, 90031, 90041, 90051, 90061, 90071};

// The "Scene" row of the current scene, or null (with a warning) when there is none.
const DRScene* CurrentScene() {
    // Without saved data the lookup falls back to id 0. A missing table and a missing row both end
    // in the warning and null, which OnShow tests before it asks for a picture.
    PersistentDataComponent* saved = GameEntry::PersistentData();
    const auto* scenes = Table<DRScene>();
    const int sceneId = saved != nullptr ? saved->GetCurrentLevel() : 0;
    const DRScene* scene = scenes != nullptr ? scenes->GetDataRow(sceneId) : nullptr;
    if (scene == nullptr) framework::Log::Warning("Can not load scene id '{0}' from data table.", sceneId);
    return scene;
}

// Takes null because callers pass the result of Ref::Get(), which is null when a part or the flag
// is gone.
engine::SpriteRenderer* RendererOf(const engine::Component* component) {
    return component != nullptr ? component->GetComponent<engine::SpriteRenderer>() : nullptr;
}

// The rectangle in pixels of the object's sprite; empty without one.
engine::Rect SpriteRect(const engine::Component* component) {
    // The empty rectangle lets GetVec go on with a size of 0 when a sprite has not arrived yet.
    const engine::SpriteRenderer* renderer = RendererOf(component);
    return renderer != nullptr && renderer->GetSprite() != nullptr ? renderer->GetSprite()->GetRect() : engine::Rect();
}

}  // namespace

bool Plate::IsBurgerTop(int typeId) {
    return std::find(StationBurgerTops.begin(), StationBurgerTops.end(), typeId) != StationBurgerTops.end() ||
           IsSuperBurgerTop(typeId);
}

bool Plate::IsSuperBurgerTop(int typeId) {
    return std::find(SuperBurgerTops.begin(), SuperBurgerTops.end(), typeId) != SuperBurgerTops.end();
}

Flag* Plate::GetFlag() const { return flag.Get(); }

void Plate::OnInit(const std::any& userData) {
    Entity::OnInit(userData);
    // The container is made once and kept through later shows, so OnShow and OnHide use Cont
    // without a test. Its offset counts for the stack: with unscaled parents, a part at local y
    // 0.15 sits at plate y - 0.05.
    if (!Cont) {
        engine::GameObject* cont = engine::GameObject::Create(std::string(PlateNames::Container), GetTransform());
        cont->GetTransform()->SetLocalPosition({0.0f, -0.2f, -1.0f});
        Cont = cont;
    }
}

void Plate::OnShow(const std::any& userData) {
    Entity::OnShow(userData);
    const auto data = std::dynamic_pointer_cast<PlateData>(m_EntityData);
    if (data == nullptr) {
        if (m_EntityData != nullptr) framework::Log::Error("Plate '{0}' was shown without plate data.", Id());
        return;
    }
    // Dropped before anything new is requested: until the effect has loaded again,
    // PlayReleaseEffect finds null and does nothing.
    releaseParticle.Reset();
    customerIndex = -1;
    flagPlayAnim = false;
    pressCor = {};
    glowCor = {};
    // A plate hidden in the middle of its squash must not keep a squashed stack.
    Cont->GetTransform()->SetLocalScale(engine::Vector3::One());

    // The picture arrives through a callback, so the sprite is cleared first; otherwise a reused
    // plate would show its former picture until then.
    if (engine::SpriteRenderer* renderer = RendererOf(this)) {
        renderer->SetSprite(nullptr);
        if (const DRScene* scene = CurrentScene()) {
            ItemResourceHelper::SharedInstance().LoadSpriteFromBurger(
                scene->PlateImage(), ForThisShow(this, [](Plate& plate, std::shared_ptr<const engine::Sprite> sprite) {
                    if (engine::SpriteRenderer* r = RendererOf(&plate)) r->SetSprite(std::move(sprite));
                }));
        }
    }

    // Subscribed before PlateShownEvent is fired, so that a part requested in answer to that event
    // is heard. Check keeps the handler from being added twice.
    const framework::EventHandler childShown(this, &Plate::OnChildShown);
    if (!GameEntry::Event()->Check(PlateChildShownArgs::EventId(), childShown))
        GameEntry::Event()->Subscribe(PlateChildShownArgs::EventId(), childShown);

    engine::Vector3 position = GetTransform()->Position();
    position.z = -1.0f;
    GetTransform()->SetPosition(position);

    // Must come before the event too: emptying the stack afterwards would forget parts that a
    // listener had already added. The seat is set in between, so listeners can read it.
    ResetPlate();
    customerIndex = data->CustomerIndex;
    GameEntry::Event()->Fire(this, framework::ReferencePool::Acquire<PlateShownEvent>());

    addedGlowMat = false;
    m_IsGolden = data->IsGolden;

    const std::string release = AssetUtility::GetEffectAssets(PlateNames::ReleaseEffect);
    // The effect is created ahead of time as a child of the plate and kept in releaseParticle, so
    // PlayReleaseEffect only has to start it.
    LoadPrefabForThisShow(release, [this](const engine::Prefab& effect) {
        auto instance = engine::Instantiate(effect, GetTransform());
        if (!instance) {
            framework::Log::Error("Can not instantiate effect '{0}': {1}", PlateNames::ReleaseEffect, instance.Error());
            return;
        }
        instance.Value()->GetTransform()->SetLocalPosition(engine::Vector3::Zero());
        releaseParticle = instance.Value();
    });

    engine::Tween::RestartById(*GetGameObject(), PlateNames::BurgerMakeTween);
}

// Forgets the references without hiding any entity; hiding the parts is the work of OnHide. The
// count returns to 0 so that heights start from the bottom again.
void Plate::ResetPlate() {
    ChildResources.clear();
    ChildResources.reserve(10);
    flagShown = false;
    flag.Reset();
    resourceAddedCount = 0;
}

// Only requests the part. The count rises at once, while ChildResources grows later in
// OnChildShown, so the two can differ while a part is being shown.
void Plate::AddResource(int typeId) {
    framework::EntityComponent* entities = GameEntry::Entity();
    // The plate's own id goes along as the parent; OnChildShown compares the announced ParentId
    // with it.
    auto data = std::make_shared<HamburgResourceDataBase>(EntityExtension::GenerateSerialId(entities), typeId, Id());
    const engine::Vector3 plate = GetTransform()->Position();
    // A first, provisional world height, replaced by a local one when the part joins. With the
    // bottom bun already added the count is 1, so the next part starts at plate.y + 0.11.
    const float y = typeId == Constant::EntityData::HamburgBottom
                        ? plate.y + 0.06f
                        : plate.y + static_cast<float>(resourceAddedCount) * 0.05f + 0.06f;
    data->SetPosition({plate.x, y, -1.0f});
    data->ParentIsPlate = true;
    ++resourceAddedCount;
    EntityExtension::ShowPlateHamburgRes(*entities, data);
    // Golden is cleared before the flag can join, so a super burger gets neither border nor
    // sparkle and is reported as not golden.
    if (IsBurgerTop(typeId)) {
        // A super burger is never golden.
        if (IsSuperBurgerTop(typeId)) m_IsGolden = false;
        // Set when the bun is requested, not when it is stacked; OnUpdate keeps waiting until the
        // bun is the last entry of ChildResources.
        flagPlayAnim = true;
    }
}

void Plate::InitHamburgBottom() { AddResource(Constant::EntityData::HamburgBottom); }

// Positions are multiplied by 100 to match the pixel sizes. Example: a plate at y -2 with a 100
// pixel sprite has its lower edge at -250; a top part at y -1 with 60 pixels ends at -70, which
// gives height 180 and centre -160.
engine::Vector4 Plate::GetVec() const {
    const engine::Rect plate = SpriteRect(this);
    const float bottom = GetTransform()->Position().y * 100.0f - plate.height / 2.0f;
    // With nothing stacked yet the plate is its own top.
    const engine::Component* top = flag.Get();
    if (top == nullptr && !ChildResources.empty()) top = ChildResources.back().Get();
    if (top == nullptr) top = this;
    const float height = top->GetTransform()->Position().y * 100.0f + SpriteRect(top).height / 2.0f - bottom;
    return {0.0f, bottom + height / 2.0f, plate.width, height};
}

void Plate::OnChildShown(void* sender, const framework::GameEventArgs& e) {
    const auto& shown = static_cast<const PlateChildShownArgs&>(e);
    // Each subscribed plate receives the announcements of all plates' children, so those of other
    // plates are dropped here.
    if (shown.ParentId != Id()) return;
    // The sender is a child's logic; it is only used while it is still a shown entity (the scene may have
    // hidden it since it fired).
    Entity* child = nullptr;
    // The sender is compared as a bare address and not dereferenced, since its object may be gone.
    // The match relies on the sender having been passed as a framework::EntityLogic*, because
    // another base pointer could have a different address.
    for (framework::Entity* entity : GameEntry::Entity()->GetAllLoadedEntities()) {
        framework::EntityLogic* logic = entity->Logic();
        if (logic != nullptr && static_cast<void*>(logic) == sender) child = dynamic_cast<Entity*>(logic);
    }
    if (child == nullptr || !child->Available()) {
        framework::Log::Warning("Plate '{0}' ignores a child that is not a shown entity.", Id());
        return;
    }
    // Keeps the world position while changing the parent. Parts get a new local position below,
    // but the flag needs its place above the bun as the start of its drop.
    child->GetTransform()->SetParent(Cont->GetTransform(), true);
    if (engine::SpriteRenderer* renderer = RendererOf(child)) {
        renderer->SetSortingLayerName(std::string(Constant::Layer::DefaultLayerName));
        // Read before the part is appended: the first part gets order 1, the second 2, and a flag
        // on three parts gets 4, so later arrivals are drawn in front.
        renderer->SetSortingOrder(static_cast<int>(ChildResources.size()) + 1);
    }
    if (auto* part = dynamic_cast<HamBurgResourceBase*>(child)) {
        // The bottom bun always lies at 0.06. For other parts the count already includes the part
        // itself: the second one requested has count 2 and goes to 0.06 + 0.09 = 0.15.
        const float y = dynamic_cast<HamburgBottom*>(part) != nullptr
                            ? 0.06f
                            : 0.06f + static_cast<float>(resourceAddedCount - 1) * 0.09f;
        part->GetTransform()->SetLocalPosition({0.0f, y, -1.0f});
        ChildResources.emplace_back(part);
        // Top buns are left out because they need not carry the make tween; for other parts a
        // result of 0 means that no tween was found.
        if (dynamic_cast<HamburgTop*>(part) == nullptr &&
            engine::Tween::RestartById(*part->GetGameObject(), PlateNames::BurgerMakeTween) == 0) {
            framework::Log::Warning("Burger part '{0}' has no tween '{1}'.", part->ResourceTypeId(),
                                    PlateNames::BurgerMakeTween);
        }
    } else if (auto* joined = dynamic_cast<Quillory::Flag*>(child)) {
        // This assignment ends the wait in OnUpdate, which moves the flag from the next update on.
        flag = joined;
        if (m_IsGolden) {
            // The answer may come after the plate object is destroyed, so the callback holds a Ref
            // and tests it. ShowSerial travels as user data and lets MatLoadSuccess reject the
            // answer to an earlier show.
            engine::Ref<Plate> self(this);
            framework::LoadAssetCallbacks callbacks;
            callbacks.Success = [self](const std::string& assetName, const std::any& asset, float duration,
                                       const std::any& userData) {
                if (self) self->MatLoadSuccess(assetName, asset, duration, userData);
            };
            callbacks.Failure = [](const std::string& assetName, framework::LoadResourceStatus,
                                   const std::string& errorText, const std::any&) {
                framework::Log::Error("Can not load material '{0}' with error message '{1}'.", assetName, errorText);
            };
            GameEntry::Resource()->LoadAsset(std::string(PlateNames::BorderMaterial), framework::AssetKind::Material,
                                             Constant::AssetPriority::CommonAsset, std::move(callbacks), ShowSerial());
        }
    }
}

void Plate::OnUpdate(float elapsed, float /*realElapsed*/) {
    // A time scale of 0 holds the flag where it is and also delays requesting it.
    if (!flagPlayAnim || engine::Time::TimeScale() <= 0.0f) return;
    if (!flagShown) {
        const HamBurgResourceBase* top = ChildResources.empty() ? nullptr : ChildResources.back().Get();
        if (top == nullptr || !IsBurgerTop(top->ResourceTypeId())) return;
        framework::EntityComponent* entities = GameEntry::Entity();
        auto data =
            std::make_shared<FlagData>(EntityExtension::GenerateSerialId(entities), Constant::EntityData::FlagId, Id());
        const engine::Vector3 p = top->GetTransform()->Position();
        const engine::SpriteRenderer* renderer = RendererOf(top);
        const float height = renderer != nullptr ? renderer->Size().y : 0.0f;
        // The target lies 1.1 sprite heights above the bun's position. For a bun 0.3 units high
        // that is 0.33 above it, so a flag starting 1 unit above falls 0.67.
        flagTarget = p + engine::Vector3(0.0f, height * 1.1f, 0.0f);
        data->SetPosition(p + engine::Vector3(0.0f, 1.0f, 0.0f));
        EntityExtension::ShowFlag(*entities, data);
        flagShown = true;
        flagSpeed = 1.0f;
    }
    Quillory::Flag* dropping = flag.Get();
    if (dropping == nullptr) return;
    // Amounts to a factor of 1.15 per update, starting once the flag has joined. The first step
    // uses speed 1.15, so with 0.02 s elapsed the flag moves 0.115 units.
    flagSpeed = engine::Mathf::Lerp(flagSpeed, flagSpeed * 1.5f, 0.3f);
    engine::Transform* transform = dropping->GetTransform();
    transform->SetPosition(engine::Vector3::MoveTowards(transform->Position(), flagTarget, flagSpeed * elapsed * 5.0f));
    // MoveTowards stops at the target without passing it, so this small tolerance is enough to
    // detect the landing.
    if (std::fabs(transform->Position().y - flagTarget.y) > 0.001f) return;
    flagPlayAnim = false;
    pressCor = StartRoutine(PressCo(0.1f, 0.1f));
    if (m_IsGolden) {
        const std::string sparkle = AssetUtility::GetEffectAssets(PlateNames::PerfectEffect);
        // The flag may have been hidden while the effect loaded, so it is looked up again. The
        // sparkle has no parent and would stay in the scene unless OnHide destroyed it.
        LoadPrefabForThisShow(sparkle, [this](const engine::Prefab& effect) {
            Quillory::Flag* landed = flag.Get();
            if (landed == nullptr || !landed->Available()) return;
            auto instance = engine::Instantiate(effect);
            if (!instance) {
                framework::Log::Error("Can not instantiate effect '{0}': {1}", PlateNames::PerfectEffect,
                                      instance.Error());
                return;
            }
            instance.Value()->GetTransform()->SetPosition(landed->GetTransform()->Position());
            goldenParticle = instance.Value();
            if (auto* particles = instance.Value()->GetComponent<engine::ParticleSystem>()) particles->Play();
        });
    }
}

// Presses the container to 0.8 of its height in d1 seconds and back in d2, then reports the
// burger. OnHide stops the routine, so a plate hidden during the squash reports and counts
// nothing.
engine::Routine Plate::PressCo(float d1, float d2) {
    engine::Transform* cont = Cont->GetTransform();
    float t = 0.0f;
    while (t < d1) {
        t += engine::Time::DeltaTime();
        cont->SetLocalScale({1.0f, engine::Mathf::Lerp(1.0f, 0.8f, t / d1), 1.0f});
        co_await engine::EndOfFrame();
    }
    // The last step can carry t past d1, so the exact scale is written here. A duration of 0 skips
    // the loop and its division.
    cont->SetLocalScale({1.0f, 0.8f, 1.0f});
    t = 0.0f;
    while (t < d2) {
        t += engine::Time::DeltaTime();
        cont->SetLocalScale({1.0f, engine::Mathf::Lerp(0.8f, 1.0f, t / d2), 1.0f});
        co_await engine::EndOfFrame();
    }
    cont->SetLocalScale(engine::Vector3::One());

    // The row and the golden state are read now, at the end of the squash, so changes made up to
    // this point count.
    auto* done = framework::ReferencePool::Acquire<BurgerDoneEvent>();
    done->DRBurger = m_Burger;
    done->IsGolden = m_IsGolden;
    GameEntry::Event()->Fire(this, done);
    if (!Global::InChallenge()) CountMadeBurger();
}

void Plate::CountMadeBurger() const {
    AchievementType type = m_IsGolden ? AchievementType::TotalGoldBurgerCount : AchievementType::TotalBurgerCount;
    if (m_Burger != nullptr && m_Burger->IsAdvBurger() == 1) {
        const int id = m_Burger->Id();
        // Index 0 is not accepted: with N entries the valid ids are 1 to N - 1. The kind of a
        // super burger replaces the golden or plain one, so each burger is counted once.
        if (id < 1 || id >= static_cast<int>(AchievementInstance::_SuperBurgerTypes.size())) {
            framework::Log::Warning("Super burger '{0}' has no achievement type; it is not counted.", id);
            return;
        }
        type = AchievementInstance::_SuperBurgerTypes[id];
    }
    AchievementInstance::Instance()._AddAchievementCount(type, BigInteger(1));
}

void Plate::MatLoadSuccess(const std::string& assetName, const std::any& asset, float /*duration*/,
                           const std::any& userData) {
    const auto* serial = std::any_cast<std::uint64_t>(&userData);
    // Rejects an answer that reaches a hidden plate or belongs to an earlier show; a reused plate
    // that is not golden would otherwise get the border.
    if (!IsActiveAndEnabled() || serial == nullptr || *serial != ShowSerial()) return;
    const auto* loaded = std::any_cast<std::shared_ptr<engine::Material>>(&asset);
    if (loaded == nullptr || *loaded == nullptr) {
        framework::Log::Error("Asset '{0}' is not a material.", assetName);
        return;
    }
    const std::shared_ptr<engine::Material>& border = *loaded;
    curGlowStrength = 0.05f;
    border->SetFloat(PlateNames::GlowStrengthParameter, curGlowStrength);
    if (engine::SpriteRenderer* renderer = RendererOf(this)) {
        std::vector<std::shared_ptr<engine::Material>> materials = renderer->Materials();
        // Remembered once, before the border replaces it, and kept for later shows. Reading it
        // after the replacement would make ResetMat restore the border itself.
        if (defaultMat == nullptr && !materials.empty()) defaultMat = materials[0];
        if (materials.empty())
            materials.push_back(border);
        else
            materials[0] = border;
        renderer->SetMaterials(std::move(materials));
    }
    // The plate's own renderer is skipped because its first slot was set above with its other
    // materials kept.
    for (engine::SpriteRenderer* renderer : BorderRenderers())
        if (renderer != RendererOf(this)) renderer->SetMaterial(border);
    addedGlowMat = true;
    glowCor = StartRoutine(MatStrengthCo(0.5f, 0.5f));
}

engine::Routine Plate::MatStrengthCo(float duration, float strength) {
    float t = 0.0f;
    while (t < duration) {
        t += engine::Time::DeltaTime();
        // SetGlowStrength also stores the value, so each step starts from the last one and the
        // glow rises faster than evenly. With frames of 0.1 s, 0.05 becomes 0.14 and then 0.284 on
        // the way to 0.5.
        SetGlowStrength(engine::Mathf::Lerp(curGlowStrength, strength, t / duration));
        co_await engine::EndOfFrame();
    }
    curGlowStrength = strength;
    SetGlowStrength(strength);
}

void Plate::SetGlowStrength(float strength) {
    curGlowStrength = strength;
    for (engine::SpriteRenderer* renderer : BorderRenderers())
        if (const std::shared_ptr<engine::Material> material = renderer->GetMaterial())
            material->SetFloat(PlateNames::GlowStrengthParameter, strength);
}

// Gives the plate's remembered material to the parts and the flag as well. Without a border in
// this show nothing is touched, as defaultMat may still be null.
void Plate::ResetMat() {
    if (!addedGlowMat) return;
    for (engine::SpriteRenderer* renderer : BorderRenderers()) renderer->SetMaterial(defaultMat);
}

// Collected anew for each call, so a part or flag that has gone since the last glow step is left
// out.
std::vector<engine::SpriteRenderer*> Plate::BorderRenderers() const {
    std::vector<engine::SpriteRenderer*> renderers;
    if (engine::SpriteRenderer* own = RendererOf(this)) renderers.push_back(own);
    for (const engine::Ref<HamBurgResourceBase>& part : ChildResources)
        if (engine::SpriteRenderer* renderer = RendererOf(part.Get())) renderers.push_back(renderer);
    if (engine::SpriteRenderer* renderer = RendererOf(flag.Get())) renderers.push_back(renderer);
    return renderers;
}

void Plate::PlayReleaseEffect() {
    if (engine::GameObject* effect = releaseParticle.Get())
        if (auto* particles = effect->GetComponent<engine::ParticleSystem>()) particles->Play();
}

void Plate::LoadVipBurger(const std::string& path) {
    LoadPrefabForThisShow(AssetUtility::GetVipBurgerAsset(path), [this, path](const engine::Prefab& burger) {
        auto instance = engine::Instantiate(burger, GetTransform());
        if (!instance) {
            framework::Log::Error("Can not instantiate VIP burger '{0}': {1}", path, instance.Error());
            return;
        }
        m_VipBurgerObject = instance.Value();
    });
}

void Plate::OnHide(bool isShutdown, const std::any& userData) {
    Entity::OnHide(isShutdown, userData);
    // Stopped first, so that neither routine can scale the container or set the glow during the
    // clean-up.
    StopRoutine(pressCor);
    StopRoutine(glowCor);
    pressCor = {};
    glowCor = {};
    engine::Destroy(m_VipBurgerObject.Get());
    m_VipBurgerObject.Reset();
    // Must run while the parts and the flag are still referenced and before they are hidden, or
    // they would carry the border into their next use.
    ResetMat();
    engine::Destroy(goldenParticle.Get());
    goldenParticle.Reset();

    framework::EntityComponent* entities = GameEntry::Entity();
    engine::Transform* cont = Cont->GetTransform();
    const int childCount = cont->ChildCount();
    for (int i = 0; i < childCount; ++i) {
        engine::Transform* child = cont->GetChild(i);
        auto* entity = child != nullptr ? child->GetGameObject()->GetComponent<Entity>() : nullptr;
        // The flag is passed over here and hidden below through its own reference, after checking
        // that its entity still exists.
        if (entity != nullptr && dynamic_cast<Quillory::Flag*>(entity) == nullptr && entity->Available())
            entities->HideEntity(entity->Id());
    }
    if (Quillory::Flag* joined = flag.Get(); joined != nullptr && entities->HasEntity(joined->Id()))
        entities->HideEntity(joined->Id());

    engine::Destroy(releaseParticle.Get());
    releaseParticle.Reset();
    GameEntry::Event()->Unsubscribe(PlateChildShownArgs::EventId(),
                                    framework::EventHandler(this, &Plate::OnChildShown));
}

}  // namespace Quillory
