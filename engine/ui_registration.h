// Registers the presentation components (UI widgets, tweens, keyframe animation, particles) under the type
// names templates use: "engine.Canvas", "engine.CanvasGroup", "engine.Image", "engine.Text",
// "engine.Button", "engine.Toggle", "engine.Slider", "engine.ScrollRect", "engine.GraphicRaycaster",
// "engine.EventSystem", "engine.Tween", "engine.Animation", "engine.ParticleSystem". Rectangles come from the
// nodes' "rectTransform" blocks (rect_transform.h), not from a component entry. Call once at start-up;
// calling again is harmless.
#pragma once

namespace engine {

void RegisterPresentationTypes();

}  // namespace engine
