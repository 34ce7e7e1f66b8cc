// GraphicRaycaster: hit tests over the graphics of one canvas.
#include "engine/ui_raycaster.h"

#include <algorithm>

#include "engine/camera.h"
#include "engine/canvas.h"
#include "engine/canvas_group.h"
#include "engine/game_object.h"
#include "engine/ui_field_reader.h"
#include "engine/ui_graphic.h"

namespace engine {

namespace {

// Keeps the list of enabled raycasters and walks one canvas's hierarchy depth first, recording the
// raycast targets under a point. OnEnable and OnDisable maintain the list, and a raycaster's place
// in it goes into its hits. A counter over the visited targets supplies their depth.
std::vector<GraphicRaycaster*> s_Raycasters;

// A canvas whose raycasters are all disabled does not count, so its graphics stay with the outer
// raycaster.
bool HasOwnRaycaster(const GameObject& object) {
    if (object.GetComponent<Canvas>() == nullptr) return false;
    for (GraphicRaycaster* r : object.GetComponents<GraphicRaycaster>())
        if (r->Enabled()) return true;
    return false;
}

bool BlocksNothing(const GameObject& object) {
    for (CanvasGroup* g : object.GetComponents<CanvasGroup>())
        if (g->Enabled() && !g->BlocksRaycasts()) return true;
    return false;
}

}  // namespace

const std::vector<GraphicRaycaster*>& GraphicRaycaster::All() { return s_Raycasters; }

void GraphicRaycaster::ReadFields(const nlohmann::json& fields, PrefabReader&) { RejectUnknownFields(fields, {}); }

void GraphicRaycaster::OnEnable() { s_Raycasters.push_back(this); }

void GraphicRaycaster::OnDisable() { std::erase(s_Raycasters, this); }

void GraphicRaycaster::Raycast(Vector2 screen, std::vector<RaycastResult>& out) const {
    const Canvas* canvas = Canvas::Of(GetGameObject());
    if (canvas == nullptr || !canvas->IsActiveAndEnabled()) return;
    GameObject* root = canvas->GetGameObject();
    // The walk exempts the root from its own group test, so the root is settled here.
    if (!CanvasGroup::AllowsRaycasts(root)) return;
    const bool screenSpace = canvas->GetRenderMode() == RenderMode::ScreenSpaceOverlay;
    const Camera* camera = screenSpace ? nullptr : Camera::Main();
    const auto index = std::find(s_Raycasters.begin(), s_Raycasters.end(), this) - s_Raycasters.begin();
    int depth = 0;
    auto visit = [&](auto& self, GameObject& object) -> void {
        if (!object.IsAlive() || !object.ActiveInHierarchy()) return;
        // Without the exemption for the root, this raycaster's own canvas would end the walk at
        // once.
        if (&object != root && (HasOwnRaycaster(object) || BlocksNothing(object))) return;
        for (Graphic* graphic : object.GetComponents<Graphic>()) {
            if (!graphic->Enabled() || !graphic->RaycastTarget()) continue;
            // Counted before the hit test, so misses use up a number: if the second of three
            // targets is missed, the hits have depths 1 and 3.
            ++depth;
            if (graphic->ContainsScreenPoint(screen, camera))
                out.push_back({&object, graphic, screenSpace, graphic->GetCanvas()->EffectiveSortingOrder(),
                               static_cast<int>(index), depth});
        }
        Transform* t = object.GetTransform();
        // Children come after their parent's graphics and so get greater depths.
        for (int i = 0; i < t->ChildCount(); ++i) self(self, *t->GetChild(i)->GetGameObject());
    };
    visit(visit, *root);
}

}  // namespace engine
