// A burger picture's sprites shown as UI images.
#include "game/ui/ui_burger_picture.h"

#include "engine/game_object.h"
#include "engine/rect_transform.h"
#include "engine/sprite_renderer.h"
#include "engine/ui_image.h"

namespace Quillory {

// Each sprite part is handled on its own object, so the tree keeps its shape and each image stands
// where its sprite stood.
void ShowSpritesAsImages(engine::GameObject* picture) {
    for (engine::SpriteRenderer* part : picture->GetComponentsInChildren<engine::SpriteRenderer>(true)) {
        part->SetEnabled(false);
        // The renderer is already off here, so a part without a sprite shows nothing and gets no
        // image.
        if (part->GetSprite() == nullptr) continue;
        engine::GameObject* object = part->GetGameObject();
        auto* image = object->AddComponent<engine::Image>();
        image->SetSprite(part->GetSprite());
        image->SetColor(part->GetColor());
        // The images are only for show, so they must not catch touches.
        image->SetRaycastTarget(false);
        engine::RectTransform::Of(object)->SetSizeDelta(part->Size());
    }
}

}  // namespace Quillory
