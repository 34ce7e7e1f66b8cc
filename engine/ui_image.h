// Image: a sprite drawn on a UI rectangle, tinted by its colour, optionally filled only in part (bars and
// cooldowns). A disabled Image component is hidden and takes no raycasts.
//
// Template fields: those of Graphic, "sprite" ("Atlas/Sprite", resolved through SpriteAtlasManager),
// "type" ("Simple" | "Filled"), "fillMethod" ("Horizontal" | "Vertical" | "Radial360"), "fillAmount" (0..1).
#pragma once

#include <cstdint>
#include <memory>

#include "engine/sprite.h"
#include "engine/ui_graphic.h"

namespace engine {

enum class ImageType { Simple, Filled };
// Horizontal fills from the left, Vertical from the bottom, Radial360 clockwise from the top.
enum class FillMethod { Horizontal, Vertical, Radial360 };

class Image : public Graphic {
public:
    const std::shared_ptr<const Sprite>& GetSprite() const { return m_Sprite; }
    // Null clears the sprite; also cancels a sprite still waiting for its atlas.
    void SetSprite(std::shared_ptr<const Sprite> sprite);

    ImageType Type() const { return m_Type; }
    void SetType(ImageType type) { m_Type = type; }
    FillMethod GetFillMethod() const { return m_FillMethod; }
    void SetFillMethod(FillMethod method) { m_FillMethod = method; }
    float FillAmount() const { return m_FillAmount; }
    void SetFillAmount(float amount);  // clamped to [0, 1]

    void ReadFields(const nlohmann::json& fields, PrefabReader& reader) override;

private:
    std::shared_ptr<const Sprite> m_Sprite;
    ImageType m_Type = ImageType::Simple;
    FillMethod m_FillMethod = FillMethod::Horizontal;
    float m_FillAmount = 1.0f;
    // Bumped by every sprite change, so a late atlas answer never overrides a sprite set after the request.
    std::uint64_t m_SpriteVersion = 0;
};

}  // namespace engine
