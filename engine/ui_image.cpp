// Image: sprite, fill and their template fields.
#include "engine/ui_image.h"

#include <algorithm>

#include "engine/sprite_field.h"
#include "engine/ui_field_reader.h"

namespace engine {

void Image::SetSprite(std::shared_ptr<const Sprite> sprite) {
    m_Sprite = std::move(sprite);
    ++m_SpriteVersion;
}

void Image::SetFillAmount(float amount) { m_FillAmount = std::clamp(amount, 0.0f, 1.0f); }

void Image::ReadFields(const nlohmann::json& fields, PrefabReader& reader) {
    static constexpr std::string_view kImageFields[] = {"sprite", "type", "fillMethod", "fillAmount"};
    RejectUnknownFields(fields, {kGraphicFields, kImageFields});
    ReadGraphicFields(fields, reader);
    ReadSpriteField(fields, reader, *this, &Image::m_Sprite, &Image::m_SpriteVersion);
    static constexpr std::pair<std::string_view, ImageType> kTypes[] = {{"Simple", ImageType::Simple},
                                                                        {"Filled", ImageType::Filled}};
    ReadEnumField(reader, fields, "type", kTypes, m_Type);
    static constexpr std::pair<std::string_view, FillMethod> kMethods[] = {{"Horizontal", FillMethod::Horizontal},
                                                                           {"Vertical", FillMethod::Vertical},
                                                                           {"Radial360", FillMethod::Radial360}};
    ReadEnumField(reader, fields, "fillMethod", kMethods, m_FillMethod);
    float fill = m_FillAmount;
    if (reader.Read(fields, "fillAmount", fill)) {
        if (fill < 0.0f || fill > 1.0f) PrefabReader::Fail("fillAmount", "expected a number in [0, 1]");
        m_FillAmount = fill;
    }
}

}  // namespace engine
