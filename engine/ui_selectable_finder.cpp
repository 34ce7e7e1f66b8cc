// FindSelectable and ScreenCentre: a path match over the live object tree and a rectangle's centre.
#include "engine/ui_selectable_finder.h"

#include <vector>

#include "engine/camera.h"
#include "engine/canvas.h"
#include "engine/game_object.h"
#include "engine/rect_transform.h"
#include "engine/transform.h"
#include "engine/ui_selectable.h"
#include "engine/world.h"

namespace engine {

namespace {

// Finds a control by the tail of its path and gives the screen point to press. FindSelectable
// splits the path and walks each root depth first through FindIn, which calls PathEndsWith only on
// objects whose own name matches. ScreenCentre works separately, on a control already found.
bool PathEndsWith(const GameObject& object, const std::vector<std::string_view>& names) {
    const Transform* t = object.GetTransform();
    for (std::size_t k = names.size(); k-- > 0; t = t->Parent())
        if (t == nullptr || t->GetGameObject()->Name() != names[k]) return false;
    return true;
}

Selectable* FindIn(const GameObject& object, const std::vector<std::string_view>& names) {
    // An inactive or dead object ends the search of its whole subtree.
    if (!object.IsAlive() || !object.ActiveInHierarchy()) return nullptr;
    // Needs at least one name, which FindSelectable ensures. A match without an interactable
    // control does not stop the search; its children are tried next.
    if (object.Name() == names.back() && PathEndsWith(object, names))
        for (Selectable* control : object.GetComponents<Selectable>())
            if (control->IsInteractable()) return control;
    const Transform* t = object.GetTransform();
    for (int i = 0; i < t->ChildCount(); ++i)
        if (Selectable* found = FindIn(*t->GetChild(i)->GetGameObject(), names)) return found;
    return nullptr;
}

}  // namespace

Selectable* FindSelectable(const World& world, std::string_view path) {
    const std::vector<std::string_view> names = detail::SplitPath(path);
    if (names.empty()) return nullptr;
    for (const GameObject* root : world.Roots())
        if (Selectable* found = FindIn(*root, names)) return found;
    return nullptr;
}

std::optional<Vector2> ScreenCentre(const Selectable& control) {
    Vector3 corners[4];
    RectTransform::Of(control.GetGameObject())->GetWorldCorners(corners);
    // Corners 0 and 2 are diagonal opposites: (100, 50) and (300, 150) give (200, 100).
    const Vector3 centre = (corners[0] + corners[2]) * 0.5f;
    const Canvas* canvas = Canvas::Of(control.GetGameObject());
    // Without a canvas, or on an overlay one, world coordinates already are screen pixels; other
    // render modes go through the camera.
    if (canvas == nullptr || canvas->GetRenderMode() == RenderMode::ScreenSpaceOverlay) return Vector2(centre);
    const Camera* camera = Camera::Main();
    if (camera == nullptr) return std::nullopt;
    return Vector2(camera->WorldToScreenPoint(centre));
}

}  // namespace engine
