// SpriteRenderer data and its template fields.
#include "engine/sprite_renderer.h"

#include "engine/prefab.h"
#include "engine/ref.h"
#include "engine/sprite_atlas_manager.h"

namespace engine {

SpriteRenderer::SpriteRenderer()
{
    m_Materials.push_back(std::make_shared<Material>(kDefaultMaterialName));
}

void SpriteRenderer::SetSprite(std::shared_ptr<const Sprite> sprite)
{
    m_Sprite = std::move(sprite);
    ++m_SpriteVersion;
}

Vector2 SpriteRenderer::Size() const
{
    if (m_Size)
        return *m_Size;
    return m_Sprite != nullptr ? m_Sprite->Size() : Vector2::Zero();
}

std::shared_ptr<Material> SpriteRenderer::GetMaterial() const
{
    return m_Materials.empty() ? nullptr : m_Materials.front();
}

void SpriteRenderer::SetMaterial(std::shared_ptr<Material> material)
{
    if (m_Materials.empty())
        m_Materials.push_back(std::move(material));
    else
        m_Materials.front() = std::move(material);
}

void SpriteRenderer::ReadFields(const nlohmann::json& fields, PrefabReader& reader)
{
    std::string spritePath;
    if (reader.Read(fields, "sprite", spritePath)) {
        const std::size_t slash = spritePath.find('/');
        if (slash == 0 || slash == std::string::npos || slash + 1 == spritePath.size())
            PrefabReader::Fail("sprite", "expected \"Atlas/Sprite\", got \"" + spritePath + "\"");
        const std::uint64_t version = ++m_SpriteVersion;
        SpriteAtlasManager::RequestSprite(spritePath.substr(0, slash), spritePath.substr(slash + 1),
                                          [self = Ref<SpriteRenderer>(this), version](std::shared_ptr<const Sprite> sprite) {
                                              if (self && self->m_SpriteVersion == version)
                                                  self->m_Sprite = std::move(sprite);
                                          });
    }
    reader.Read(fields, "color", m_Color);
    Vector2 size;
    if (reader.Read(fields, "size", size))
        m_Size = size;
    reader.Read(fields, "flipX", m_FlipX);
    reader.Read(fields, "sortingLayer", m_SortingLayerName);
    reader.Read(fields, "sortingOrder", m_SortingOrder);
}

}  // namespace engine
