// Customer: look, walking, demand panel, burgers, leaving and the sorting offset.
#include "game/restaurant/customer.h"

#include <cmath>
#include <utility>

#include "engine/animation.h"
#include "engine/game_object.h"
#include "engine/prefab.h"
#include "engine/random.h"
#include "engine/sprite_renderer.h"
#include "engine/text_mesh.h"
#include "engine/transform.h"
#include "engine/tween.h"
#include "engine/ui_text.h"
#include "framework/base_component.h"
#include "framework/entity_component.h"
#include "framework/event_pool.h"
#include "framework/log.h"
#include "framework/reference_pool.h"
#include "game/core/asset_utility.h"
#include "game/core/constant_entity_data.h"
#include "game/core/game_entry.h"
#include "game/core/item_resource_helper.h"
#include "game/data/burger_utility.h"
#include "game/data/dr_burger.h"
#include "game/data/dr_challenge.h"
#include "game/data/dr_customer.h"
#include "game/data/dr_param.h"
#include "game/data/dr_parts.h"
#include "game/data/global.h"
#include "game/data/persistent_data_component.h"
#include "game/data/table_lookup.h"
#include "game/restaurant/boss_demand.h"
#include "game/restaurant/customer_names.h"
#include "game/restaurant/scene_paths.h"

namespace Quillory {

namespace {

using Category = DRParts::CustomerPartCategory;

// Runs one customer from show to hide on an object that is used again for later customers. OnShow
// clears the last show's state, then either readies a VIP or gives an ordinary customer a random
// look, a start side and a demand panel. While goSeat is set, OnUpdate moves it toward tagPos; on
// arrival goSeat drops and a CustomerReadyEvent goes out. GotAnBurger counts what it is given and
// GotEnough compares that with the demand. SetLeavingFlag sets a new tagPos and goSeat, so the way
// out uses the same walking code. OnHide undoes what the show changed on the object.
constexpr float Arrived = 0.001f;
// A VIP's coin label stands this much lower than the template places it.
constexpr float VipLabelDrop = 0.5f;
constexpr float FaceChangeSeconds = 0.1f;

// Without a base component the game counts as running.
bool GamePaused() {
    const framework::BaseComponent* base = GameEntry::Base();
    return base != nullptr && base->IsPaused();
}

// Gives null both for a missing child and for a child without a renderer. SetChildSprite warns
// about that, while SetFace passes over it.
engine::SpriteRenderer* ChildRenderer(const engine::Transform& root, std::string_view childPath) {
    const engine::Transform* child = root.Find(childPath);
    return child != nullptr ? child->GetGameObject()->GetComponent<engine::SpriteRenderer>() : nullptr;
}

void PlayTweenInChildren(const engine::GameObject& object, std::string_view id) {
    if (engine::Tween* tween = engine::Tween::GetInChildren(object, id, true)) tween->Play();
}

}  // namespace

// ---- show and hide ----

void Customer::OnShow(const std::any& userData) {
    Entity::OnShow(userData);

    sortingOrderCnt = 0;
    goSeat = false;
    burgerPanel.Reset();
    bossPanel.Reset();
    gotBurgerCount = 0;
    setOrderFlag = false;
    resetOrderFlag = false;
    isLeaving = false;
    mouth1.reset();
    mouth2.reset();
    mouthPart = nullptr;
    eye1.reset();
    eye2.reset();
    eyePart = nullptr;
    wantBurgerList.clear();

    // With the wrong kind of data the method ends here, before the customer is counted, given a
    // look or attached to a parent. goSeat is already false, so OnUpdate leaves it standing.
    const auto data = std::dynamic_pointer_cast<CustomerData>(m_EntityData);
    if (data == nullptr) {
        framework::Log::Error("Customer entity '{0}': the show data is not a CustomerData.", Id());
        return;
    }
    m_ChallengeTask = data->ChallengeTask;
    const auto* customers = Table<Quillory::DRCustomer>();
    m_DRCustomer = customers != nullptr ? customers->GetDataRow(data->DRCustomerId) : nullptr;
    if (m_DRCustomer == nullptr)
        framework::Log::Warning("Can not load customer id '{0}' from data table.", data->DRCustomerId);
    // Counts each task customer that is shown; OnHide does not lower this number.
    if (m_ChallengeTask != nullptr) Global::SetTaskCommonUserRealCnt(Global::TaskCommonUserRealCnt() + 1);

    m_Speed = DRParam::CustomerMovement();
    m_IsVip = data->IsVip;
    engine::Transform* transform = GetTransform();

    if (m_IsVip) {
        // orgPos.y is the base line of the walking bob and changes once the VIP has come down, so
        // the start position is kept apart for OnHide.
        orgPos = transform->Position();
        m_VipStartPos = orgPos;
        if (engine::Tween* vipIn = engine::Tween::GetInChildren(*GetGameObject(), CustomerNames::VipInTween, true)) {
            // The callback can run after this method has returned, so it holds a Ref and tests it
            // instead of relying on a bare this.
            engine::Ref<Customer> self(this);
            vipIn->SetOnComplete([self] {
                if (self) self->orgPos = self->GetTransform()->Position();
            });
            vipIn->Play();
        }
        if (engine::Animation* animation = CachedAnimation()) {
            // Poses the object on the first frame of each clip in turn: the state is enabled at
            // time 0, sampled into the object, and disabled again so that it does not go on
            // playing.
            for (engine::AnimationState* state : animation->States()) {
                animation->Play(state->Name());
                state->SetTime(0.0f);
                state->SetEnabled(true);
                animation->Sample();
                state->SetEnabled(false);
            }
        }
    } else {
        Global::IncreaseCustomerCount();
        // Remembers that this show raised the on-screen count, so that OnHide lowers it exactly
        // once, and not at all for a VIP or a show that ended early.
        m_CountedOnScreen = true;
        const int sex = engine::Random::Value() < 0.5f ? 1 : 2;
        PersistentDataComponent* saved = GameEntry::PersistentData();
        // The saved level serves as the scene id that limits which parts can be drawn; without
        // saved data it is 0.
        BuildLook(sex, saved != nullptr ? saved->GetCurrentLevel() : 0, data->TypeId());

        engine::Vector3 position = transform->Position();
        // Seats below VipSeat are entered from the left and the others from the right. A start on
        // the wrong side is mirrored: x = 6 becomes -6 for a left seat. This must come before
        // leftToRight and orgPos are taken from the position.
        const bool leftSeat = data->SeatIndex < ScenePaths::VipSeat;
        if ((leftSeat && position.x > 0) || (!leftSeat && position.x < 0)) {
            position.x = -position.x;
            transform->SetPosition(position);
        }
        leftToRight = position.x <= 0;
        orgPos = position;
        // For an ordinary customer tagPos is the x of the seat.
        tagPos = BurgerUtility::CustomerIndexToPos(data->SeatIndex);

        const bool withTask = m_ChallengeTask != nullptr;
        const std::string_view panelEffect =
            withTask ? CustomerNames::BossDemandEffect : CustomerNames::BurgerDemandEffect;
        // One callback serves both kinds of panel: withTask decides which member keeps the
        // instance and whether the task is handed to a BossDemand on it.
        LoadPrefabForThisShow(
            AssetUtility::GetEffectAssets(panelEffect), [this, withTask, panelEffect](const engine::Prefab& panel) {
                auto instance = engine::Instantiate(panel, GetTransform());
                if (!instance) {
                    framework::Log::Error("Can not instantiate effect '{0}': {1}", panelEffect, instance.Error());
                    return;
                }
                (withTask ? bossPanel : burgerPanel) = instance.Value();
                if (withTask)
                    if (auto* demand = instance.Value()->GetComponentInChildren<BossDemand>(true))
                        demand->InitChallengeData(m_ChallengeTask);
            });
    }

    m_CustomerIndex = data->SeatIndex;
    if (framework::EntityComponent* entities = GameEntry::Entity()) entities->AttachEntity(Id(), data->ParentId);
}

void Customer::OnHide(bool isShutdown, const std::any& userData) {
    Entity::OnHide(isShutdown, userData);
    // The icons are destroyed along with the panel, and the list is then emptied so that no
    // reference is carried into the next show.
    if (engine::GameObject* panel = burgerPanel.Get()) {
        for (const auto& icon : wantBurgerList) engine::Destroy(icon.Get());
        engine::Destroy(panel);
    }
    wantBurgerList.clear();
    burgerPanel.Reset();
    engine::Destroy(bossPanel.Get());
    bossPanel.Reset();
    for (const auto& label : m_CoinLabels) engine::Destroy(label.Get());
    m_CoinLabels.clear();
    // The tweens are rewound before the position is set below; in the other order a rewound tween
    // that moves this object could overwrite that position.
    for (engine::Tween* tween : engine::Tween::GetAllInChildren(*GetGameObject(), true)) {
        tween->Pause();
        tween->Rewind();
    }
    // A reused object starts where this show started; a VIP's orgPos is its seat by now, and a VIP put back
    // there would skip its descent in every later show.
    GetTransform()->SetPosition(m_IsVip ? m_VipStartPos : orgPos);
    // Back to the template's sorting orders, whatever part of the walk this show reached.
    AddToSortingOrders(-m_AppliedSortingOffset);
    setOrderFlag = false;
    if (m_CountedOnScreen) {
        Global::DecreaseCustomerCount();
        m_CountedOnScreen = false;
    }
}

// ---- look ----

const DRParts* Customer::DrawPart(int category, int sex, int sceneId) {
    const auto* parts = Table<DRParts>();
    if (parts == nullptr) return nullptr;
    // A part with Sex 0 fits both sexes. The scene id is an upper limit: in scene 3 the parts of
    // scene 3 and of lower ids can be drawn.
    const auto fitting = parts->GetDataRows([&](const DRParts& row) {
        return static_cast<int>(row.PartCategory()) == category && (row.Sex() == 0 || row.Sex() == sex) &&
               row.SceneId() <= sceneId;
    });
    if (fitting.empty()) return nullptr;
    return fitting[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(fitting.size())))];
}

// Fills the child slots one by one from random parts that fit the sex and scene. The eye and the
// mouth are also kept as loaded sprites, because SetFace swaps them when a burger arrives. Where
// no part fits, a slot drawn without a chance roll keeps the sprite it had.
void Customer::BuildLook(int sex, int sceneId, int entityTypeId) {
    const auto draw = [&](Category category) {
        const DRParts* part = DrawPart(static_cast<int>(category), sex, sceneId);
        if (part == nullptr && category != Category::HeadWear)
            framework::Log::Warning("Customer: no part of category '{0}' fits sex {1} in scene {2}.",
                                    static_cast<int>(category), sex, sceneId);
        return part;
    };
    const auto always = [&](Category category, std::string_view child) {
        const DRParts* part = draw(category);
        if (part != nullptr) SetChildSprite(child, part->Image());
        return part;
    };
    const auto byChance = [&](Category category, std::string_view child) {
        // The slot is emptied before the roll; otherwise a reused object would keep the last
        // customer's accessory whenever the roll fails.
        SetChildSprite(child, "");
        if (engine::Random::Value() < 0.5f) always(category, child);
    };

    eyePart = draw(Category::Eye);
    if (eyePart != nullptr) {
        SetChildSprite(CustomerNames::EyeSlot, eyePart->Image());
        LoadSpriteForThisShow(eyePart->Image(), [this](auto sprite) { eye1 = std::move(sprite); });
        // Without a changed image eye2 stays null, and SetFace then leaves the eye as it is. The
        // mouth works the same way.
        if (!eyePart->ChangedImage().empty())
            LoadSpriteForThisShow(eyePart->ChangedImage(), [this](auto sprite) { eye2 = std::move(sprite); });
    }
    always(Category::Face, CustomerNames::FaceSlot);
    if (const DRParts* hair = draw(Category::Hair)) {
        SetChildSprite(CustomerNames::HairFrontSlot, hair->Image());
        // Only sex 2 with a second image gets back hair. In the other cases the empty name clears
        // the slot, which may still hold an earlier customer's hair.
        SetChildSprite(CustomerNames::HairBackSlot,
                       sex == 2 && hair->SecondImage() ? *hair->SecondImage() : std::string());
    }
    always(Category::EyeBrow, CustomerNames::EyeBrowSlot);
    mouthPart = draw(Category::Mouth);
    if (mouthPart != nullptr) {
        SetChildSprite(CustomerNames::MouthSlot, mouthPart->Image());
        LoadSpriteForThisShow(mouthPart->Image(), [this](auto sprite) { mouth1 = std::move(sprite); });
        if (!mouthPart->ChangedImage().empty())
            LoadSpriteForThisShow(mouthPart->ChangedImage(), [this](auto sprite) { mouth2 = std::move(sprite); });
    }
    // The body must match the entity type, which is why the type id is passed in along with sex
    // and scene.
    always(entityTypeId == Constant::EntityData::ShortCustomer ? Category::ShortBody : Category::TallBody,
           CustomerNames::BodySlot);
    always(Category::Clothes, CustomerNames::ClothesSlot);
    always(Category::Trousers, CustomerNames::TrousersSlot);
    byChance(Category::Neckless, CustomerNames::NecklessSlot);
    byChance(Category::Glass, CustomerNames::GlassesSlot);
    SetChildSprite(CustomerNames::HeadWearSlot, "");
    if (engine::Random::Value() < 0.5f) {
        if (const DRParts* headWear = draw(Category::HeadWear))
            SetChildSprite(CustomerNames::HeadWearSlot, headWear->Image());
    }
}

// Takes the old sprite off at once and sets the new one when it has loaded, so an earlier look
// does not show during the load or after a failed one. An empty name just leaves the slot empty.
void Customer::SetChildSprite(std::string_view childPath, const std::string& spriteName) {
    engine::SpriteRenderer* renderer = ChildRenderer(*GetTransform(), childPath);
    if (renderer == nullptr) {
        framework::Log::Warning("Customer: the child '{0}' with a sprite renderer is missing.", childPath);
        return;
    }
    renderer->SetSprite(nullptr);
    if (spriteName.empty()) return;
    engine::Ref<engine::SpriteRenderer> target(renderer);
    LoadSpriteForThisShow(spriteName, [target](std::shared_ptr<const engine::Sprite> sprite) {
        if (target) target->SetSprite(std::move(sprite));
    });
}

// Hands onLoaded a sprite only if one was found. A missing sprite ends in a warning, so the
// callbacks need no null test of their own.
void Customer::LoadSpriteForThisShow(const std::string& spriteName,
                                     std::function<void(std::shared_ptr<const engine::Sprite>)> onLoaded) {
    ItemResourceHelper::SharedInstance().LoadSpriteFromCustomer(
        spriteName, ForThisShow(this, [spriteName, onLoaded = std::move(onLoaded)](
                                          Customer&, std::shared_ptr<const engine::Sprite> sprite) {
            if (sprite == nullptr) {
                framework::Log::Warning("Customer: the sprite '{0}' is not in the atlas '{1}'.", spriteName,
                                        AssetUtility::SpriteAtlas_Customer);
                return;
            }
            onLoaded(std::move(sprite));
        }));
}

// A null sprite means "leave this slot alone", which covers parts without a changed image and
// sprites that have not loaded yet.
void Customer::SetFace(const std::shared_ptr<const engine::Sprite>& mouth,
                       const std::shared_ptr<const engine::Sprite>& eye) {
    if (mouth != nullptr)
        if (engine::SpriteRenderer* renderer = ChildRenderer(*GetTransform(), CustomerNames::MouthSlot))
            renderer->SetSprite(mouth);
    if (eye != nullptr)
        if (engine::SpriteRenderer* renderer = ChildRenderer(*GetTransform(), CustomerNames::EyeSlot))
            renderer->SetSprite(eye);
}

// ---- walking ----

void Customer::OnUpdate(float elapsed, float /*realElapsed*/) {
    if (!goSeat || GamePaused()) return;
    // A VIP moves down to its seat but walks out sideways like the others, so isLeaving chooses
    // the kind of movement.
    if (m_IsVip && !isLeaving) {
        ComeDown(elapsed);
    } else {
        WalkWithBob();
    }
}

// Takes one step per call. The x comes from MoveTowards, with m_Speed as the longest step, while
// its y is dropped and replaced by a fixed BobStep up or down. The bob swings between orgPos.y +
// BobHeight and orgPos.y - BobHeight, and uping flips when the y comes within Arrived of the
// current end.
void Customer::WalkWithBob() {
    if (isLeaving) {
        if (!m_IsVip) {
            // Called on each step of the way out; resetOrderFlag makes only the first call count.
            ResetOrder();
        } else if (engine::Animation* animation = CachedAnimation(); animation != nullptr && m_DRCustomer != nullptr) {
            animation->PlayQueued(m_DRCustomer->GetPtAnimation());
        }
    }
    engine::Transform* transform = GetTransform();
    const engine::Vector3 position = transform->Position();
    const float baseLine = orgPos.y + (uping ? BobHeight : -BobHeight);
    const engine::Vector3 moved =
        engine::Vector3::MoveTowards(position, engine::Vector3(tagPos, baseLine, position.z), m_Speed);
    const engine::Vector3 next(moved.x, uping ? position.y + BobStep : position.y - BobStep, position.z);
    transform->SetPosition(next);
    if (std::fabs(next.y - baseLine) < Arrived) uping = !uping;

    if (std::fabs(next.x - tagPos) >= Arrived) return;
    // A VIP gets here only at the exit, since ComeDown handles its way to the seat. It needs no
    // sorting change and no panel.
    if (m_IsVip) {
        goSeat = false;
        FireReady();
        return;
    }
    SetOrder();
    // Arrival can fall anywhere in the bob, so the y is put back on the base line.
    transform->SetPosition(engine::Vector3(next.x, orgPos.y, next.z));
    // goSeat is dropped before the event is fired, so a SetLeavingFlag call made in answer to it
    // is not undone here.
    goSeat = false;
    FireReady();
    if (!isLeaving) OnArrivedAtSeat();
}

// Here tagPos is a y, the height of the seat; SetLeavingFlag later overwrites it with the x of the
// exit. The step is scaled by the elapsed time: with VipComingSpeed v and 0.5 s it is at most v /
// 2.
void Customer::ComeDown(float elapsed) {
    engine::Transform* transform = GetTransform();
    const engine::Vector3 position = transform->Position();
    const engine::Vector3 next = engine::Vector3::MoveTowards(position, engine::Vector3(position.x, tagPos, position.z),
                                                              VipComingSpeed * elapsed);
    transform->SetPosition(next);
    if (std::fabs(next.y - tagPos) < Arrived) {
        // The seat is the base line of the bob when the VIP walks out, also when its entrance tween ended
        // before it got there.
        orgPos = next;
        goSeat = false;
        FireReady();
    }
}

// The burger panel zooms in first and gets its icons when that tween completes. A task panel
// already had its progress set by InitChallengeData, so it only has to zoom in.
void Customer::OnArrivedAtSeat() {
    if (engine::GameObject* panel = burgerPanel.Get()) {
        if (engine::Tween* zoomIn = engine::Tween::GetInChildren(*panel, CustomerNames::DemandZoomInTween, true)) {
            zoomIn->SetOnComplete(ForThisShow(this, [](Customer& customer) { customer.ShowDemandIcons(); }));
            zoomIn->Play();
        }
    }
    if (m_ChallengeTask != nullptr)
        if (engine::GameObject* panel = bossPanel.Get()) PlayTweenInChildren(*panel, CustomerNames::DemandZoomInTween);
}

void Customer::ShowDemandIcons() {
    const std::string itemPath = AssetUtility::GetUIItemAssets(CustomerNames::DemandIconItem);
    LoadPrefabForThisShow(itemPath, [this](const engine::Prefab& item) {
        // The panel is looked up again inside the callback, because OnHide may have cleared it
        // since the load was asked for.
        engine::GameObject* panel = burgerPanel.Get();
        if (panel == nullptr) return;
        engine::Transform* parent = panel->GetTransform()->Find(CustomerNames::DemandIconParent);
        if (parent == nullptr) {
            framework::Log::Warning("Customer: the demand panel has no child '{0}'.", CustomerNames::DemandIconParent);
            return;
        }
        for (int i = 0; i < WantBurgerCount(); ++i) {
            auto icon = engine::Instantiate(item, parent);
            if (!icon) {
                framework::Log::Error("Can not instantiate UI item '{0}': {1}", CustomerNames::DemandIconItem,
                                      icon.Error());
                return;
            }
            if (engine::Transform* finished = icon.Value()->GetTransform()->Find(CustomerNames::DemandIconFinished))
                finished->GetGameObject()->SetActive(false);
            // The list keeps the order of creation, and GotAnBurger uses the number of burgers
            // received as the index into it. If an icon fails, the list stays shorter, but
            // GotEnough still goes by WantBurgerCount.
            wantBurgerList.emplace_back(icon.Value());
        }
    });
}

// Fired on arrival at the seat and again at the exit. The event carries no data set here, so a
// receiver must tell the two apart by other means.
void Customer::FireReady() {
    if (framework::EventPool* events = GameEntry::Event())
        events->Fire(static_cast<Person*>(this), framework::ReferencePool::Acquire<CustomerReadyEvent>());
}

// An ordinary customer goes on in the direction it came, so one that entered from the left leaves
// at +ExitX. A VIP came from above and picks a side at random. Both flags are needed: goSeat
// starts the movement again, and isLeaving selects the walk and keeps the arrival from opening the
// panel again.
void Customer::SetLeavingFlag() {
    if (m_IsVip) {
        tagPos = engine::Random::Value() > 0.5f ? -ExitX : ExitX;
    } else {
        tagPos = leftToRight ? ExitX : -ExitX;
    }
    isLeaving = true;
    goSeat = true;
    if (engine::GameObject* panel = burgerPanel.Get()) PlayTweenInChildren(*panel, CustomerNames::DemandFinishTween);
    if (engine::GameObject* panel = bossPanel.Get()) PlayTweenInChildren(*panel, CustomerNames::DemandZoomOutTween);
}

// ---- burgers ----

void Customer::GotAnBurger(const DRBurger* burger, bool isGolden) {
    // A task customer only counts and updates its panel; the return skips the eating animation,
    // the face change and the coin label.
    if (m_ChallengeTask != nullptr) {
        // A golden-burger task skips plain burgers. For the other kinds each call counts, and a
        // star task's SpecialValue is not compared here.
        if (m_ChallengeTask->Type() != ChallengeType::GoldenBurgerCount || isGolden) ++gotBurgerCount;
        if (engine::GameObject* panel = bossPanel.Get())
            if (auto* demand = panel->GetComponentInChildren<BossDemand>(true)) demand->UpdateValue(gotBurgerCount);
        return;
    }
    if (m_IsVip) {
        engine::Animation* animation = CachedAnimation();
        if (animation != nullptr && m_DRCustomer != nullptr) {
            const std::string& eat = m_DRCustomer->EatAnimation();
            // The running clip is stopped first so that the queued one need not wait for its end.
            if (animation->IsPlaying(eat)) animation->Stop(eat);
            animation->PlayQueued(eat);
        }
    } else if (gotBurgerCount < static_cast<int>(wantBurgerList.size())) {
        // gotBurgerCount is raised only further down, so it is still the index of the icon to
        // tick: the first burger ticks icon 0. Burgers beyond the last icon tick nothing but are
        // still counted.
        if (engine::GameObject* icon = wantBurgerList[static_cast<std::size_t>(gotBurgerCount)].Get())
            if (engine::Transform* finished = icon->GetTransform()->Find(CustomerNames::DemandIconFinished))
                finished->GetGameObject()->SetActive(true);
        // With three icons the first two burgers change the face briefly, and the third sets the
        // changed face without switching it back.
        if (gotBurgerCount + 1 < static_cast<int>(wantBurgerList.size())) {
            StartRoutine(ChangeImageCo());
        } else {
            SetFace(mouth2, eye2);
        }
    }
    ++gotBurgerCount;
    ShowCoinLabel(burger, isGolden);
}

// The task's Target counts only while a challenge is running; otherwise WantBurgerCount decides,
// even if a task is set.
bool Customer::GotEnough() const {
    if (Global::InChallenge() && m_ChallengeTask != nullptr) return gotBurgerCount >= m_ChallengeTask->Target();
    return gotBurgerCount >= WantBurgerCount();
}

// Resumes after the wait and restores the normal sprites.
engine::Routine Customer::ChangeImageCo() {
    SetFace(mouth2, eye2);
    co_await engine::WaitSeconds(FaceChangeSeconds);
    SetFace(mouth1, eye1);
}

void Customer::ShowCoinLabel(const DRBurger* burger, bool isGolden) {
    if (burger == nullptr) return;
    // The text is made before the load, so the callback does not depend on the burger row.
    const std::string text = BurgerUtility::CheckOutCoin(*burger, isGolden).CustomString();
    const std::string pointPath = AssetUtility::GetEffectAssets(CustomerNames::BurgerPointEffect);
    LoadPrefabForThisShow(pointPath, [this, text](const engine::Prefab& point) {
        auto instance = engine::Instantiate(point, GetTransform());
        if (!instance) {
            framework::Log::Error("Can not instantiate effect '{0}': {1}", CustomerNames::BurgerPointEffect,
                                  instance.Error());
            return;
        }
        engine::GameObject* label = instance.Value();
        if (m_IsVip) {
            engine::Vector3 local = label->GetTransform()->LocalPosition();
            local.y -= VipLabelDrop;
            label->GetTransform()->SetLocalPosition(local);
        }
        if (auto* mesh = label->GetComponentInChildren<engine::TextMesh>(true)) {
            mesh->SetText(text);
        } else if (auto* uiText = label->GetComponentInChildren<engine::Text>(true)) {
            uiText->SetText(text);
        }
        // Labels destroy themselves after their zoom-out, so references that have gone empty are
        // dropped here. The rest stay listed for OnHide to destroy if the customer goes first.
        std::erase_if(m_CoinLabels, [](const auto& shown) { return !shown; });
        m_CoinLabels.emplace_back(label);
        if (engine::Tween* zoomOut = engine::Tween::GetInChildren(*label, CustomerNames::PointZoomOutTween, true)) {
            engine::Ref<engine::GameObject> self(label);
            // A label without this tween stays until OnHide destroys it.
            zoomOut->SetOnComplete([self] { engine::Destroy(self.Get()); });
        }
        PlayTweenInChildren(*label, CustomerNames::PointInTween);
    });
}

// ---- sorting order ----

void Customer::SetOrder() {
    if (m_IsVip || setOrderFlag) return;
    setOrderFlag = true;
    if (sortingOrderCnt == 0) sortingOrderCnt = Global::GetCustomerCount() * SortingOrderPerCustomer;
    AddToSortingOrders(sortingOrderCnt);
}

void Customer::ResetOrder() {
    if (m_IsVip || resetOrderFlag) return;
    resetOrderFlag = true;
    // Taking the offset off twice puts the customer as far below the template's orders as it stood
    // above them: with an offset of 200, +200 becomes -200.
    AddToSortingOrders(-2 * sortingOrderCnt);
}

void Customer::AddToSortingOrders(int delta) {
    if (delta == 0) return;
    for (engine::SpriteRenderer* renderer : GetComponentsInChildren<engine::SpriteRenderer>(true))
        renderer->SetSortingOrder(renderer->SortingOrder() + delta);
    // Keeps the running sum of the offsets, which OnHide takes off again: after +200 and -400 it
    // is -200, so OnHide adds 200 and the sum is back at 0.
    m_AppliedSortingOffset += delta;
}

}  // namespace Quillory
