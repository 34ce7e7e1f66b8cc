// Registers the components templates and scenes name (the camera, sprite and text renderers, UI widgets,
// tweens, keyframe animation, particles) under their type names: "engine.Camera", "engine.SpriteRenderer",
// "engine.TextMesh", "engine.Canvas", "engine.CanvasGroup", "engine.Image", "engine.Text", "engine.Button",
// "engine.Toggle", "engine.Slider", "engine.ScrollRect", "engine.HorizontalLayoutGroup",
// "engine.VerticalLayoutGroup", "engine.GridLayoutGroup", "engine.ContentSizeFitter", "engine.RectMask2D",
// "engine.GraphicRaycaster", "engine.EventSystem", "engine.Tween", "engine.Animation",
// "engine.ParticleSystem". Rectangles come from the nodes' "rectTransform" blocks (rect_transform.h), not from
// a component entry. Call once at start-up; calling again is harmless.
#pragma once

namespace engine {

void RegisterPresentationTypes();

}  // namespace engine
