// SpriteRenderer data and its template fields.
#include "engine/sprite_renderer.h"

#include "engine/prefab.h"
#include "engine/sprite_field.h"

namespace engine {

SpriteRenderer::SpriteRenderer() { m_Materials.push_back(std::make_shared<Material>(kDefaultMaterialName)); }

void SpriteRenderer::SetSprite(std::shared_ptr<const Sprite> sprite) {
    m_Sprite = std::move(sprite);
    ++m_SpriteVersion;
}

Vector2 SpriteRenderer::Size() const {
    if (m_Size) return *m_Size;
    return m_Sprite != nullptr ? m_Sprite->Size() : Vector2::Zero();
}

std::shared_ptr<Material> SpriteRenderer::GetMaterial() const {
    return m_Materials.empty() ? nullptr : m_Materials.front();
}

void SpriteRenderer::SetMaterial(std::shared_ptr<Material> material) {
    if (m_Materials.empty())
        m_Materials.push_back(std::move(material));
    else
        m_Materials.front() = std::move(material);
}

void SpriteRenderer::ReadFields(const nlohmann::json& fields, PrefabReader& reader) {
    ReadSpriteField(fields, reader, *this, &SpriteRenderer::m_Sprite, &SpriteRenderer::m_SpriteVersion);
    reader.Read(fields, "color", m_Color);
    Vector2 size;
    if (reader.Read(fields, "size", size)) m_Size = size;
    reader.Read(fields, "flipX", m_FlipX);
    reader.Read(fields, "sortingLayer", m_SortingLayerName);
    reader.Read(fields, "sortingOrder", m_SortingOrder);
}

}  // namespace engine
