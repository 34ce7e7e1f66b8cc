// The easing curves a tween can use, and their names as templates write them ("Linear", "OutBack", ...).
#pragma once

#include <optional>
#include <string_view>

namespace engine {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InBack,
    OutBack,
    InOutBack,
};

// Eased progress for t in [0, 1]; 0 maps to 0 and 1 to 1 exactly (the back curves overshoot in between).
float Evaluate(Ease ease, float t);

// The ease named `name` (the enumerator's own name), or no value for an unknown name.
std::optional<Ease> ParseEase(std::string_view name);

}  // namespace engine
