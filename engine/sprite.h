// A sprite as data: a rectangle of a texture file with a pivot and a pixels-per-unit scale. Drawing is the
// window backend's business; the game reads names and sizes.
#pragma once

#include <string>
#include <utility>

#include "engine/math.h"

namespace engine {

class Sprite {
public:
    static constexpr float kDefaultPixelsPerUnit = 100.0f;

    // pixelsPerUnit must be > 0 (the atlas reader checks it).
    Sprite(std::string name, std::string textureFile, Rect rect, Vector2 pivot = {0.5f, 0.5f},
           float pixelsPerUnit = kDefaultPixelsPerUnit)
        : m_Name(std::move(name)),
          m_TextureFile(std::move(textureFile)),
          m_Rect(rect),
          m_Pivot(pivot),
          m_PixelsPerUnit(pixelsPerUnit) {}

    const std::string& Name() const { return m_Name; }
    // The image's asset path, such as "Assets/Game/Textures/UI/Coin.png".
    const std::string& TextureFile() const { return m_TextureFile; }
    // In pixels of the texture, origin bottom-left.
    const Rect& GetRect() const { return m_Rect; }
    // Normalised: (0, 0) bottom-left, (0.5, 0.5) centre of the rectangle.
    Vector2 Pivot() const { return m_Pivot; }
    float PixelsPerUnit() const { return m_PixelsPerUnit; }
    // Size in world units.
    Vector2 Size() const { return {m_Rect.width / m_PixelsPerUnit, m_Rect.height / m_PixelsPerUnit}; }

private:
    std::string m_Name;
    std::string m_TextureFile;
    Rect m_Rect;
    Vector2 m_Pivot;
    float m_PixelsPerUnit;
};

}  // namespace engine
