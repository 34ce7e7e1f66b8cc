// Image: sprite, fill and their template fields.
#include "engine/ui_image.h"

#include <algorithm>
#include <optional>

#include "engine/sprite_field.h"
#include "engine/ui_field_reader.h"

namespace engine {

// Stores an image's sprite and fill settings and loads them from template fields. Loading checks
// the key names first, then reads the shared graphic fields, the sprite, and last the type and
// fill values. Those last values are validated while they are decoded, so a bad one fails before
// the type or fill members change.
void Image::SetSprite(std::shared_ptr<const Sprite> sprite) {
    m_Sprite = std::move(sprite);
    ++m_SpriteVersion;
}

void Image::SetFillAmount(float amount) { m_FillAmount = std::clamp(amount, 0.0f, 1.0f); }

void Image::ReadFields(const nlohmann::json& fields, PrefabReader& reader) {
    static constexpr std::string_view kImageFields[] = {"sprite", "type", "fillMethod", "fillAmount"};
    struct KnownImageFields {};
    // Both lists must be passed: without the graphic one, a template that sets "color" would fail
    // as having an unknown field.
    RejectUnknownFields<KnownImageFields>(reader, fields, {kGraphicFields, kImageFields});
    ReadGraphicFields(fields, reader);
    ReadSpriteField(fields, reader, *this, &Image::m_Sprite, &Image::m_SpriteVersion);
    struct ImageFields {
        std::optional<ImageType> type;
        std::optional<FillMethod> fillMethod;
        std::optional<float> fillAmount;
    };
    const ImageFields& read = reader.Decoded<ImageFields>(fields, [&] {
        ImageFields out;
        static constexpr std::pair<std::string_view, ImageType> kTypes[] = {{"Simple", ImageType::Simple},
                                                                            {"Filled", ImageType::Filled}};
        ImageType type = ImageType::Simple;
        // The starting value of the local is only a placeholder; it counts when the key is
        // present, and an absent key leaves the optional empty.
        if (ReadEnumField(reader, fields, "type", kTypes, type)) out.type = type;
        static constexpr std::pair<std::string_view, FillMethod> kMethods[] = {{"Horizontal", FillMethod::Horizontal},
                                                                               {"Vertical", FillMethod::Vertical},
                                                                               {"Radial360", FillMethod::Radial360}};
        FillMethod method = FillMethod::Horizontal;
        if (ReadEnumField(reader, fields, "fillMethod", kMethods, method)) out.fillMethod = method;
        float fill = 0.0f;
        if (reader.Read(fields, "fillAmount", fill)) {
            // Both ends are accepted. A template value of 1.2 fails the load, whereas
            // SetFillAmount(1.2) stores 1.
            if (fill < 0.0f || fill > 1.0f) PrefabReader::Fail("fillAmount", "expected a number in [0, 1]");
            out.fillAmount = fill;
        }
        return out;
    });
    if (read.type) m_Type = *read.type;
    if (read.fillMethod) m_FillMethod = *read.fillMethod;
    if (read.fillAmount) m_FillAmount = *read.fillAmount;
}

}  // namespace engine
