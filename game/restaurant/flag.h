// The flag: a small entity that drops onto a finished burger. Its only work is to join the plate it
// belongs to (PlateChildShownArgs) and show the current scene's flag picture.
#pragma once

#include <any>
#include <cstdint>

#include "game/core/entity.h"
#include "game/core/entity_data.h"

namespace Quillory {

class FlagData : public EntityData {
public:
    FlagData(int entityId, int typeId, int parentId) : EntityData(entityId, typeId), ParentId(parentId) {}

    // Entity id of the plate.
    int ParentId = 0;
};

class Flag : public Entity {
public:
    // userData must hold a std::shared_ptr<EntityData> that is a FlagData.
    void OnShow(const std::any& userData) override;
};

}  // namespace Quillory
