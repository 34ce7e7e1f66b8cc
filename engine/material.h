// A material as data: a name, named float parameters (such as "_GlowStrength") and the main texture's
// offset, which scrolls belts. Renderers share materials through std::shared_ptr; copying makes an
// independent material.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/math.h"

namespace engine {

class Material {
public:
    explicit Material(std::string name = "Material") : m_Name(std::move(name)) {}

    const std::string& Name() const { return m_Name; }
    void SetName(std::string name) { m_Name = std::move(name); }

    bool HasFloat(std::string_view parameter) const;
    // 0 for a parameter never set, as an unset shader property reads.
    float GetFloat(std::string_view parameter) const;
    void SetFloat(std::string_view parameter, float value);
    const std::map<std::string, float, std::less<>>& Floats() const { return m_Floats; }

    Vector2 MainTextureOffset() const { return m_MainTextureOffset; }
    void SetMainTextureOffset(Vector2 offset) { m_MainTextureOffset = offset; }

private:
    std::string m_Name;
    std::map<std::string, float, std::less<>> m_Floats;
    Vector2 m_MainTextureOffset;
};

}  // namespace engine
