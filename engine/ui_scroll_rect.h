// ScrollRect: a scroll view whose content rectangle (the rows are created under it) moves inside a
// viewport. ScrollToTop puts the content's top edge on the viewport's top edge.
//
// Template fields: "content" and "viewport" (references to objects with rectangles; the viewport defaults to
// the scroll view's own object).
#pragma once

#include "engine/component.h"
#include "engine/ref.h"

namespace engine {

class RectTransform;

class ScrollRect : public Component {
public:
    // Null when not set.
    RectTransform* Content() const;
    void SetContent(GameObject* content) { m_Content = content; }
    RectTransform* Viewport() const;
    void SetViewport(GameObject* viewport) { m_Viewport = viewport; }

    void ScrollToTop();

    void ReadFields(const nlohmann::json& fields, PrefabReader& reader) override;

protected:
    void Awake() override;

private:
    Ref<GameObject> m_Content;
    Ref<GameObject> m_Viewport;
};

}  // namespace engine
