// Type names of the components that templates and scenes may name: cameras, world-space renderers and the
// presentation components.
#include "engine/ui_registration.h"

#include "engine/animation.h"
#include "engine/camera.h"
#include "engine/canvas.h"
#include "engine/canvas_group.h"
#include "engine/particle_system.h"
#include "engine/sprite_renderer.h"
#include "engine/text_mesh.h"
#include "engine/tween.h"
#include "engine/type_registry.h"
#include "engine/ui_button.h"
#include "engine/ui_content_size_fitter.h"
#include "engine/ui_event_system.h"
#include "engine/ui_image.h"
#include "engine/ui_layout_group.h"
#include "engine/ui_mask.h"
#include "engine/ui_raycaster.h"
#include "engine/ui_scroll_rect.h"
#include "engine/ui_slider.h"
#include "engine/ui_text.h"
#include "engine/ui_toggle.h"

namespace engine {

// Binds component classes to the strings by which templates and scenes name them. The calls use no
// results of one another, so they do not depend on each other's order here. A new presentation
// component needs its own line before data can name it.
void RegisterPresentationTypes() {
    // Each string is written out by hand and not derived from the class, so renaming a class
    // leaves existing data valid, while changing a string breaks the data that uses it.
    RegisterComponent<Camera>("engine.Camera");
    RegisterComponent<SpriteRenderer>("engine.SpriteRenderer");
    RegisterComponent<TextMesh>("engine.TextMesh");
    RegisterComponent<Canvas>("engine.Canvas");
    RegisterComponent<CanvasGroup>("engine.CanvasGroup");
    RegisterComponent<Image>("engine.Image");
    RegisterComponent<Text>("engine.Text");
    RegisterComponent<Button>("engine.Button");
    RegisterComponent<Toggle>("engine.Toggle");
    RegisterComponent<Slider>("engine.Slider");
    RegisterComponent<ScrollRect>("engine.ScrollRect");
    // Only the three concrete groups are listed: LayoutGroup and PaddedLayoutGroup leave Arrange
    // and PreferredSize pure virtual, so no object of either can be created.
    RegisterComponent<HorizontalLayoutGroup>("engine.HorizontalLayoutGroup");
    RegisterComponent<VerticalLayoutGroup>("engine.VerticalLayoutGroup");
    RegisterComponent<GridLayoutGroup>("engine.GridLayoutGroup");
    RegisterComponent<ContentSizeFitter>("engine.ContentSizeFitter");
    RegisterComponent<RectMask2D>("engine.RectMask2D");
    RegisterComponent<GraphicRaycaster>("engine.GraphicRaycaster");
    RegisterComponent<EventSystem>("engine.EventSystem");
    RegisterComponent<Tween>("engine.Tween");
    RegisterComponent<Animation>("engine.Animation");
    RegisterComponent<ParticleSystem>("engine.ParticleSystem");
}

}  // namespace engine
