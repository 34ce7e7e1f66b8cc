// The untyped read of the JSON adapter, which the game does not support.
#include "game/core/localization/json_helper.h"

#include <stdexcept>

namespace Quillory {

void JsonHelper::ToObject(std::type_index, const std::string&) {
    throw std::logic_error("ToObject(Type objectType, string json)");
}

}  // namespace Quillory
