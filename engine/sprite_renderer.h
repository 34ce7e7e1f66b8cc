// SpriteRenderer: draws a sprite in world space (the window backend does the drawing; this is the data).
// Sorting: renderers draw by sorting layer, then by order within it, lower first.
//
// Template fields: "sprite" ("Atlas/Sprite": the sprite of a known atlas, or resolved once the atlas is
// delivered through SpriteAtlasManager's late request), "color", "size" ([w, h] world units), "flipX",
// "sortingLayer", "sortingOrder".
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/material.h"
#include "engine/math.h"
#include "engine/sprite.h"

namespace engine {

class SpriteRenderer : public Component {
public:
    static constexpr const char* kDefaultSortingLayer = "Default";
    static constexpr const char* kDefaultMaterialName = "Sprites-Default";

    // Starts with one material of its own, so a change to it (a scrolling offset) stays on this renderer.
    SpriteRenderer();

    const std::shared_ptr<const Sprite>& GetSprite() const { return m_Sprite; }
    // Null clears the sprite. Also cancels a sprite still waiting for its atlas.
    void SetSprite(std::shared_ptr<const Sprite> sprite);

    const Color& GetColor() const { return m_Color; }
    void SetColor(const Color& color) { m_Color = color; }

    // The drawn size in world units: the size set on the renderer, else the sprite's size, else zero.
    Vector2 Size() const;
    void SetSize(Vector2 size) { m_Size = size; }

    bool FlipX() const { return m_FlipX; }
    void SetFlipX(bool flip) { m_FlipX = flip; }

    const std::string& SortingLayerName() const { return m_SortingLayerName; }
    void SetSortingLayerName(std::string layer) { m_SortingLayerName = std::move(layer); }
    int SortingOrder() const { return m_SortingOrder; }
    void SetSortingOrder(int order) { m_SortingOrder = order; }

    // The material array (read, change, write back).
    const std::vector<std::shared_ptr<Material>>& Materials() const { return m_Materials; }
    void SetMaterials(std::vector<std::shared_ptr<Material>> materials) { m_Materials = std::move(materials); }
    // Element 0; null when the array is empty.
    std::shared_ptr<Material> GetMaterial() const;
    // Replaces element 0 (or makes it the only one of an empty array).
    void SetMaterial(std::shared_ptr<Material> material);

    void ReadFields(const nlohmann::json& fields, PrefabReader& reader) override;

private:
    std::shared_ptr<const Sprite> m_Sprite;
    Color m_Color = Color::White();
    std::optional<Vector2> m_Size;
    bool m_FlipX = false;
    std::string m_SortingLayerName = kDefaultSortingLayer;
    int m_SortingOrder = 0;
    std::vector<std::shared_ptr<Material>> m_Materials;
    // Bumped by every sprite change, so a late atlas answer never overrides a sprite set after the request.
    std::uint64_t m_SpriteVersion = 0;
};

}  // namespace engine
