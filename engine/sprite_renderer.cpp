// SpriteRenderer data and its template fields.
#include "engine/sprite_renderer.h"

#include <optional>
#include <string>

#include "engine/prefab.h"
#include "engine/sprite_field.h"

namespace engine {

SpriteRenderer::SpriteRenderer() { m_Materials.push_back(std::make_shared<Material>(kDefaultMaterialName)); }

void SpriteRenderer::SetSprite(std::shared_ptr<const Sprite> sprite) {
    m_Sprite = std::move(sprite);
    // Counts for null too. If a request recorded version 1, this makes it 2, and the late answer
    // no longer matches and is dropped.
    ++m_SpriteVersion;
}

Vector2 SpriteRenderer::Size() const {
    // A size that was set wins even when it is zero; only an unset one falls back to the sprite.
    if (m_Size) return *m_Size;
    return m_Sprite != nullptr ? m_Sprite->Size() : Vector2::Zero();
}

std::shared_ptr<Material> SpriteRenderer::GetMaterial() const {
    return m_Materials.empty() ? nullptr : m_Materials.front();
}

void SpriteRenderer::SetMaterial(std::shared_ptr<Material> material) {
    // front() on an empty vector is undefined, so the first material is appended. Otherwise the
    // elements after the first stay untouched.
    if (m_Materials.empty())
        m_Materials.push_back(std::move(material));
    else
        m_Materials.front() = std::move(material);
}

void SpriteRenderer::ReadFields(const nlohmann::json& fields, PrefabReader& reader) {
    // With a known atlas the sprite is set during this call; otherwise it arrives later through
    // the version check.
    ReadSpriteField(fields, reader, *this, &SpriteRenderer::m_Sprite, &SpriteRenderer::m_SpriteVersion);
    struct RendererFields {
        std::optional<Color> color;
        std::optional<Vector2> size;
        std::optional<bool> flipX;
        std::optional<std::string> sortingLayer;
        std::optional<int> sortingOrder;
    };
    // Optionals keep "not given" apart from a given default, so a template can set flipX to false
    // explicitly.
    const RendererFields& read = reader.Decoded<RendererFields>(fields, [&] {
        RendererFields out;
        reader.Read(fields, "color", out.color);
        reader.Read(fields, "size", out.size);
        reader.Read(fields, "flipX", out.flipX);
        reader.Read(fields, "sortingLayer", out.sortingLayer);
        reader.Read(fields, "sortingOrder", out.sortingOrder);
        return out;
    });
    if (read.color) m_Color = *read.color;
    // Copies the optional itself, so without the test an absent field would erase a size set
    // earlier.
    if (read.size) m_Size = read.size;
    if (read.flipX) m_FlipX = *read.flipX;
    if (read.sortingLayer) m_SortingLayerName = *read.sortingLayer;
    if (read.sortingOrder) m_SortingOrder = *read.sortingOrder;
}

}  // namespace engine
