// Material parameters.
#include "engine/material.h"

namespace engine {

// Reads and writes named float parameters in a map searched by string_view: a read never adds an
// entry, and a write builds a key string only for a new name.
bool Material::HasFloat(std::string_view parameter) const { return m_Floats.find(parameter) != m_Floats.end(); }

float Material::GetFloat(std::string_view parameter) const {
    const auto it = m_Floats.find(parameter);
    return it != m_Floats.end() ? it->second : 0.0f;
}

void Material::SetFloat(std::string_view parameter, float value) {
    const auto it = m_Floats.find(parameter);
    if (it != m_Floats.end())
        it->second = value;
    else
        m_Floats.emplace(std::string(parameter), value);
}

}  // namespace engine
