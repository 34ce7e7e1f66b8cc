// Burger parts: the entity that shows one material of a burger (a bun, a patty, a leaf of lettuce), either
// riding a station's line conveyor or stacked on a plate, its show data, and the event that ends a part's
// ride. A part never moves itself: the line moves it, the plate places it.
#pragma once

#include <any>
#include <cstdint>
#include <memory>

#include "engine/ref.h"
#include "framework/game_event_args.h"
#include "game/core/entity.h"
#include "game/core/entity_data.h"

namespace Quillory {

class LineConveyor;

// Show data of a part. The type id is the material id (the "Materail" row for the picture and the "Entity"
// row for the template).
class HamburgResourceDataBase : public EntityData {
public:
    // Scale = the screen adaptation's scales; the part sets its own scale when shown, so it has no effect.
    HamburgResourceDataBase(int entityId, int typeId, int parentId);

    // True for a part shown on a plate, false for a part on a line.
    bool ParentIsPlate = false;
    // Entity id of the plate that owns the part; 0 for a part on a line.
    int ParentEntityId = 0;
    // The line that carries the part; empty for a part on a plate.
    engine::Ref<LineConveyor> Conveyor;
};

class HamBurgResourceBase : public Entity {
public:
    // The material id of the current show.
    int ResourceTypeId() const;

    // userData must hold a std::shared_ptr<EntityData> that is a HamburgResourceDataBase. Sets the picture,
    // and a part on a plate announces itself to its plate (PlateChildShownArgs). Local scale (1.1, 1.1, 1).
    void OnShow(const std::any& userData) override;

protected:
    // Loads the material's picture from the "Burger" atlas and sets it; a part on a line then tells its line
    // (ChildResLoaded). An answer that arrives after the part was hidden or shown again is ignored.
    virtual void LoadTexture(int resTypeId);

    std::shared_ptr<HamburgResourceDataBase> m_Data;

private:
};

// The top bun 101 and the bottom bun 100: their behaviour is the base's; the plate stacks them by type.
class HamburgTop : public HamBurgResourceBase {};
class HamburgBottom : public HamBurgResourceBase {};

// A part reached the station end of its line; the sender is the LineConveyor.
class HRGotEndPoint : public framework::GameEventArgsOf<HRGotEndPoint> {
public:
    int ResTypeId = 0;
};

}  // namespace Quillory
