// The pure destructor of the record base needs a body: every derived record's destructor calls it.
#include "game/core/entity_data.h"

namespace Quillory {

EntityData::~EntityData() = default;

}  // namespace Quillory
