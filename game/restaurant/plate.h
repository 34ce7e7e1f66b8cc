// The plate: the entity on which a work station builds one burger. It stacks the parts that arrive in its
// container "Cont", shows a flag once the top bun is on, drops it onto the stack, squashes the stack and
// reports the finished burger (BurgerDoneEvent). A golden plate gets a glowing border material and a
// sparkle. Plates are pooled: every show starts afresh, and nothing requested or started during an earlier
// show (a picture, an effect, the border, the squash or the glow) acts on a later one.
#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/game_object.h"
#include "engine/material.h"
#include "engine/math.h"
#include "engine/ref.h"
#include "engine/routine.h"
#include "framework/event_pool.h"
#include "framework/game_event_args.h"
#include "game/core/entity.h"
#include "game/core/entity_data.h"
#include "game/core/world_position_cache.h"

namespace engine {
class Prefab;
class SpriteRenderer;
}  // namespace engine

namespace Quillory {

class DRBurger;
class Flag;
class HamBurgResourceBase;

// Show data of a plate (entity type id 102).
class PlateData : public EntityData {
public:
    PlateData(int entityId, int typeId, int parentEntityId, bool isGolden)
        : EntityData(entityId, typeId), ParentEntityId(parentEntityId), IsGolden(isGolden) {}

    // Always 0 in the game; the plate does not read it.
    int ParentEntityId = 0;
    // Seat the burger is made for (0 to 6; 3 is the VIP or boss seat).
    int CustomerIndex = 0;
    bool IsGolden = false;
    // A VIP plate of a challenge; the plate does not read it.
    bool IsVip = false;
};

// A part or the flag of a plate was shown. The sender is the child's logic as a framework::EntityLogic*.
class PlateChildShownArgs : public framework::GameEventArgsOf<PlateChildShownArgs> {
public:
    // Entity id of the plate the sender belongs to.
    int ParentId = 0;
};

// A plate was shown; the sender is the Plate*.
class PlateShownEvent : public framework::GameEventArgsOf<PlateShownEvent> {};

class Plate : public Entity {
public:
    // The top buns: 101, 201, ..., 801 of the station burgers and 90001, 90011, ..., 90071 of the super
    // burgers.
    static bool IsBurgerTop(int typeId);
    static bool IsSuperBurgerTop(int typeId);

    // Creates the container (PlateNames::Container) at local (0, -0.2, -1); it lives as long as the plate object.
    void OnInit(const std::any& userData) override;
    // userData must hold a std::shared_ptr<EntityData> that is a PlateData. Resets the plate, subscribes
    // to PlateChildShownArgs and fires PlateShownEvent.
    void OnShow(const std::any& userData) override;
    // Stops every routine, restores the border's material, hides the stacked parts and the flag, and
    // destroys the effects and the VIP burger picture.
    void OnHide(bool isShutdown, const std::any& userData) override;
    // Shows and drops the flag once the top bun is stacked.
    void OnUpdate(float elapsed, float realElapsed) override;

    // Shows a part of material typeId on the plate; it is stacked when it announces itself.
    void AddResource(int typeId);
    // Handler of PlateChildShownArgs: takes a part or the flag of this plate into the stack.
    void OnChildShown(void* sender, const framework::GameEventArgs& e);
    // Plays the release effect under the plate when it leaves its station.
    void PlayReleaseEffect();
    // Instantiates the picture of a whole super burger (template at AssetUtility::GetVipBurgerAsset(path))
    // as a child of the plate.
    void LoadVipBurger(const std::string& path);

    // Shows the bottom bun 100 on the plate, as AddResource(100).
    void InitHamburgBottom();
    // Drops the flag (again): it is shown once a top bun is the last stacked part, and a flag that has
    // landed lands at once, so the stack is squashed and the burger reported once more.
    void PlaySuccessEffect() { flagPlayAnim = true; }
    // Shows nothing: the plate has no display of points.
    void ShowPoints(int /*points*/) {}
    // The stack's extent in hundredths of a unit, from the sprites' rectangles in pixels: (0, centre y,
    // plate width, height), from the plate's lower edge to the upper edge of the flag once it has joined,
    // else of the last stacked part, else of the plate itself.
    engine::Vector4 GetVec() const;

    int GetCustomerIndex() const { return customerIndex; }
    // The parts stacked so far, bottom first.
    const std::vector<engine::Ref<HamBurgResourceBase>>& GetChildResources() const { return ChildResources; }
    // The stack's container.
    engine::GameObject* GetCont() const { return Cont.Get(); }
    // The flag once it has joined, else null.
    Quillory::Flag* GetFlag() const;

    // The burger being made; rows belong to the data table.
    const DRBurger* Burger() const { return m_Burger; }
    void SetBurger(const DRBurger* burger) { m_Burger = burger; }
    bool IsGolden() const { return m_IsGolden; }
    void SetIsGolden(bool isGolden) { m_IsGolden = isGolden; }
    // The plate is fully on the vertical conveyor; kept by the main conveyor.
    bool MainConveyorFlag() const { return m_MainConveyorFlag; }
    void SetMainConveyorFlag(bool onVertical) { m_MainConveyorFlag = onVertical; }
    engine::GameObject* VipBurgerObject() const { return m_VipBurgerObject.Get(); }
    // The plate's world position, computed again only after the plate or one of its ancestors changed (the
    // vertical conveyor compares every waiting plate with every plate on it each frame; the conveyors read it
    // before and after each move, so the read after a move serves the next frame's reads).
    engine::Vector3 WorldPosition() { return m_WorldPosition.Position(*GetTransform()); }

private:
    void ResetPlate();
    // Loads a template through the asset cache and calls onLoaded with it, unless the plate was hidden or
    // shown again since the request.
    // Resource-service answer of the border material.
    void MatLoadSuccess(const std::string& assetName, const std::any& asset, float duration, const std::any& userData);
    void ResetMat();
    void SetGlowStrength(float strength);
    // Renderers that wear the border: the plate's, every stacked part's and the flag's.
    std::vector<engine::SpriteRenderer*> BorderRenderers() const;

    engine::Routine PressCo(float d1, float d2);
    // One more burger of its kind for the achievements: a super burger by its id, else a golden or a plain one.
    void CountMadeBurger() const;
    engine::Routine MatStrengthCo(float duration, float strength);

    int resourceAddedCount = 0;
    std::vector<engine::Ref<HamBurgResourceBase>> ChildResources;
    engine::Ref<engine::GameObject> Cont;
    float flagSpeed = 1.0f;
    engine::Ref<Quillory::Flag> flag;
    bool flagShown = false;
    engine::Vector3 flagTarget;
    bool flagPlayAnim = false;
    bool addedGlowMat = false;
    std::shared_ptr<engine::Material> defaultMat;
    float curGlowStrength = 0.0f;
    int customerIndex = -1;
    engine::Ref<engine::GameObject> goldenParticle;
    engine::Ref<engine::GameObject> releaseParticle;
    bool m_MainConveyorFlag = false;
    bool m_IsGolden = false;
    engine::RoutineHandle pressCor;
    engine::RoutineHandle glowCor;
    engine::Ref<engine::GameObject> m_VipBurgerObject;
    const DRBurger* m_Burger = nullptr;
    WorldPositionCache m_WorldPosition;
};

}  // namespace Quillory
