// ScrollRect: content and viewport, scrolling to the top.
#include "engine/ui_scroll_rect.h"

#include <nlohmann/json.hpp>

#include "engine/game_object.h"
#include "engine/prefab.h"
#include "engine/rect_transform.h"
#include "engine/ui_field_reader.h"

namespace engine {

RectTransform* ScrollRect::Content() const { return RectTransform::Of(m_Content.Get()); }

RectTransform* ScrollRect::Viewport() const {
    return RectTransform::Of(m_Viewport ? m_Viewport.Get() : GetGameObject());
}

void ScrollRect::ScrollToTop() {
    RectTransform* content = Content();
    RectTransform* viewport = Viewport();
    if (content == nullptr || viewport == nullptr) return;
    // Both top edges in world space; move the content by the difference.
    Vector3 contentCorners[4];
    Vector3 viewportCorners[4];
    content->GetWorldCorners(contentCorners);
    viewport->GetWorldCorners(viewportCorners);
    Transform* t = content->GetTransform();
    t->SetPosition(t->Position() + Vector3{0.0f, viewportCorners[1].y - contentCorners[1].y, 0.0f});
}

void ScrollRect::Awake() { RectTransform::Of(GetGameObject()); }

void ScrollRect::ReadFields(const nlohmann::json& fields, PrefabReader& reader) {
    static constexpr std::string_view kFields[] = {"content", "viewport"};
    RejectUnknownFields(fields, {kFields});
    RectTransform::ValidateTree(*GetGameObject());
    reader.ReadRef(fields, "content", m_Content);
    reader.ReadRef(fields, "viewport", m_Viewport);
}

}  // namespace engine
