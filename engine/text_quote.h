// Quote: a name or a value as error messages show it, in single quotes ("unknown key 'actve'").
#pragma once

#include <string>
#include <string_view>

namespace engine {

inline std::string Quote(std::string_view text) { return "'" + std::string(text) + "'"; }

}  // namespace engine
