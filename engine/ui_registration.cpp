// Type names of the presentation components.
#include "engine/ui_registration.h"

#include "engine/animation.h"
#include "engine/canvas.h"
#include "engine/canvas_group.h"
#include "engine/particle_system.h"
#include "engine/tween.h"
#include "engine/type_registry.h"
#include "engine/ui_button.h"
#include "engine/ui_event_system.h"
#include "engine/ui_image.h"
#include "engine/ui_raycaster.h"
#include "engine/ui_scroll_rect.h"
#include "engine/ui_slider.h"
#include "engine/ui_text.h"
#include "engine/ui_toggle.h"

namespace engine {

void RegisterPresentationTypes() {
    RegisterComponent<Canvas>("engine.Canvas");
    RegisterComponent<CanvasGroup>("engine.CanvasGroup");
    RegisterComponent<Image>("engine.Image");
    RegisterComponent<Text>("engine.Text");
    RegisterComponent<Button>("engine.Button");
    RegisterComponent<Toggle>("engine.Toggle");
    RegisterComponent<Slider>("engine.Slider");
    RegisterComponent<ScrollRect>("engine.ScrollRect");
    RegisterComponent<GraphicRaycaster>("engine.GraphicRaycaster");
    RegisterComponent<EventSystem>("engine.EventSystem");
    RegisterComponent<Tween>("engine.Tween");
    RegisterComponent<Animation>("engine.Animation");
    RegisterComponent<ParticleSystem>("engine.ParticleSystem");
}

}  // namespace engine
