// Quote: a name or a value as error messages show it, in single quotes ("unknown key 'actve'").
#pragma once

#include <string>
#include <string_view>

namespace engine {

// Appended piece by piece: GCC 12 falsely warns (-Wrestrict) about a literal prefixed to a temporary string.
inline std::string Quote(std::string_view text) { return std::string("'").append(text).append("'"); }

}  // namespace engine
