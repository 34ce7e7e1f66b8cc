// Customer: the person the customer flow brings to a seat. A common customer gets a random look from the
// parts table, walks with a slight bob from the side of the restaurant to its seat, shows a demand panel
// with one icon per wanted burger, answers each burger with a coin label and a short face change, and
// walks out at the far side. A VIP customer uses its own template, comes down to seat 3, plays its eating
// clip per burger and leaves to a random side. A challenge customer counts only the burgers its task asks
// for. Customers are pooled: every show starts afresh and nothing requested during an earlier show acts on
// a later one.
#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math.h"
#include "engine/ref.h"
#include "engine/routine.h"
#include "game/core/entity_data.h"
#include "game/restaurant/person.h"

namespace engine {
class GameObject;
class Prefab;
class Sprite;
}  // namespace engine

namespace Quillory {

class DRChallengeTask;
class DRCustomer;
class DRParts;

// Show data of a customer (entity type 30 or 34 for common customers, the row's EntityId for a VIP).
class CustomerData : public EntityData {
public:
    CustomerData(int entityId, int typeId, int parentId, bool isVip, int drCustomerId, int seat)
        : EntityData(entityId, typeId), ParentId(parentId), IsVip(isVip), DRCustomerId(drCustomerId), SeatIndex(seat) {}

    // The scene entity the customer attaches to.
    int ParentId = 0;
    bool IsVip = false;
    // DRCustomer row id.
    int DRCustomerId = 0;
    // 0 to 6; 3 for a VIP.
    int SeatIndex = 0;
    // The demand of a challenge customer; rows belong to the data table.
    const DRChallengeTask* ChallengeTask = nullptr;
};

class Customer : public Person {
public:
    static constexpr float DefaultSpeed = 0.02f;
    // Units per second of frame time at which a VIP comes down to its seat.
    static constexpr float VipComingSpeed = 8.0f;
    // The x a customer walks out to (left: the negative).
    static constexpr float ExitX = 7.0f;
    // Height of the walking bob around the base line, and its step per frame.
    static constexpr float BobHeight = 0.1f;
    static constexpr float BobStep = 0.01f;
    // Sorting-order offset per customer on screen.
    static constexpr int SortingOrderPerCustomer = 30;

    // userData must hold a std::shared_ptr<EntityData> that is a CustomerData.
    void OnShow(const std::any& userData) override;
    void OnHide(bool isShutdown, const std::any& userData) override;
    // Walks while goSeat is set and the game is not paused.
    void OnUpdate(float elapsed, float realElapsed) override;

    // Starts walking (the scene calls it when it has seated the customer).
    void GoSeat() { goSeat = true; }
    void SetGoSeat() { goSeat = true; }
    void ResetGoSeat() { goSeat = false; }
    // The target coordinate: the x of the seat or exit, or for a VIP the y it comes down to.
    void SetTargetPosition(float p) { tagPos = p; }
    float TargetPosition() const { return tagPos; }
    // Turns and walks out.
    void SetLeavingFlag();
    bool GetLeavingFlag() const { return isLeaving; }
    bool IsMoving() const { return goSeat; }

    void GotAnBurger(const DRBurger* burger, bool isGolden) override;
    bool GotEnough() const override;
    const DRChallengeTask* GetChallengeTask() const override { return m_ChallengeTask; }

    const DRChallengeTask* ChallengeTask() const { return m_ChallengeTask; }
    int CustomerIndex() const { return m_CustomerIndex; }
    bool IsVip() const { return m_IsVip; }
    // Null when the show's row id has no row.
    const Quillory::DRCustomer* DRCustomer() const { return m_DRCustomer; }
    // Walking step per frame.
    float Speed() const { return m_Speed; }
    // The start position and the base line of the bob.
    const engine::Vector3& OrgPos() const { return orgPos; }
    // The burger icons of the demand panel.
    const std::vector<engine::Ref<engine::GameObject>>& WantBurgerList() const { return wantBurgerList; }
    engine::GameObject* BurgerPanel() const { return burgerPanel.Get(); }

private:
    void BuildLook(int sex, int sceneId, int entityTypeId);
    // Draws a fitting row of the category, or null when none fits.
    static const DRParts* DrawPart(int category, int sex, int sceneId);
    // Loads a "Customer" atlas sprite and hands it over unless the customer was hidden or shown again since.
    void LoadSpriteForThisShow(const std::string& spriteName,
                               std::function<void(std::shared_ptr<const engine::Sprite>)> onLoaded);
    // Sets the sprite on the child's renderer; an empty name clears it.
    void SetChildSprite(std::string_view childPath, const std::string& spriteName);
    void SetFace(const std::shared_ptr<const engine::Sprite>& mouth, const std::shared_ptr<const engine::Sprite>& eye);

    void WalkWithBob();
    void ComeDown(float elapsed);
    void OnArrivedAtSeat();
    void ShowDemandIcons();
    void ShowCoinLabel(const DRBurger* burger, bool isGolden);
    void FireReady();

    void SetOrder();
    void ResetOrder();
    void AddToSortingOrders(int delta);

    engine::Routine ChangeImageCo();

    const DRChallengeTask* m_ChallengeTask = nullptr;
    float tagPos = 0.0f;
    bool goSeat = false;
    int sortingOrderCnt = 0;
    bool isLeaving = false;
    float m_Speed = DefaultSpeed;
    engine::Ref<engine::GameObject> burgerPanel;
    engine::Ref<engine::GameObject> bossPanel;
    std::vector<engine::Ref<engine::GameObject>> wantBurgerList;
    int m_CustomerIndex = 0;
    bool m_IsVip = false;
    const Quillory::DRCustomer* m_DRCustomer = nullptr;
    engine::Vector3 orgPos;
    // Where a VIP stood when its show began.
    engine::Vector3 m_VipStartPos;
    std::shared_ptr<const engine::Sprite> mouth1;
    std::shared_ptr<const engine::Sprite> mouth2;
    const DRParts* mouthPart = nullptr;
    std::shared_ptr<const engine::Sprite> eye1;
    std::shared_ptr<const engine::Sprite> eye2;
    const DRParts* eyePart = nullptr;
    bool uping = false;
    bool leftToRight = false;
    bool setOrderFlag = false;
    bool resetOrderFlag = false;
    // Sorting offset added to the renderers in this show, so the hide restores the template's orders.
    int m_AppliedSortingOffset = 0;
    // This show counted itself in Global's customer count.
    bool m_CountedOnScreen = false;
    // Coin labels still showing; they go with the customer when it is hidden.
    std::vector<engine::Ref<engine::GameObject>> m_CoinLabels;
};

}  // namespace Quillory
