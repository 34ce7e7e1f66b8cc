// Reading JSON text from content files and records. Every failure of the JSON library - bad syntax, a number
// too large for a double ("1e999"), any other exception it throws - comes back as an error text naming the
// byte position, and so does nesting deeper than kMaxJsonDepth arrays and objects, refused before the
// library sees it so that no reader of the document recurses without bound.
#pragma once

#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/result.h"

namespace engine {

inline constexpr int kMaxJsonDepth = 128;

// The document, or "at byte N: <cause>" (N counted from 1).
Result<nlohmann::json> ReadJson(std::string_view text);

}  // namespace engine
