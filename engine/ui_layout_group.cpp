// Row layout of UI children.
#include "engine/ui_layout_group.h"

#include <algorithm>
#include <vector>

#include "engine/game_object.h"
#include "engine/rect_transform.h"
#include "engine/transform.h"
#include "engine/ui_field_reader.h"

namespace engine {

void HorizontalLayoutGroup::SetSpacing(float spacing) { m_Spacing = std::max(0.0f, spacing); }

void HorizontalLayoutGroup::Arrange() {
    Transform* transform = GetTransform();
    std::vector<RectTransform*> row;
    float width = 0.0f;
    for (int i = 0; i < transform->ChildCount(); ++i) {
        GameObject* child = transform->GetChild(i)->GetGameObject();
        if (!child->IsAlive() || !child->ActiveSelf()) continue;
        RectTransform* rect = RectTransform::Of(child);
        if (rect == nullptr) continue;
        width += rect->GetRect().width;
        row.push_back(rect);
    }
    if (row.empty()) return;
    width += m_Spacing * static_cast<float>(row.size() - 1);
    const float available = RectTransform::Of(GetGameObject())->GetRect().width;
    const float fit = width > available && available > 0.0f ? available / width : 1.0f;
    float left = -width * fit / 2.0f;
    for (RectTransform* rect : row) {
        rect->GetTransform()->SetLocalScale({fit, fit, 1.0f});
        const float childWidth = rect->GetRect().width * fit;
        // The child's pivot sits where its share of the row puts it; anchors are taken as the parent's centre.
        rect->SetAnchorMin({0.5f, 0.5f});
        rect->SetAnchorMax({0.5f, 0.5f});
        rect->SetAnchoredPosition({left + childWidth * rect->Pivot().x, rect->AnchoredPosition().y});
        left += childWidth + m_Spacing * fit;
    }
}

void HorizontalLayoutGroup::ReadFields(const nlohmann::json& fields, PrefabReader& reader) {
    static constexpr std::string_view kFields[] = {"spacing"};
    RejectUnknownFields(fields, {kFields});
    float spacing = m_Spacing;
    if (reader.Read(fields, "spacing", spacing)) {
        if (spacing < 0.0f) PrefabReader::Fail("spacing", "expected a number of 0 or more");
        m_Spacing = spacing;
    }
}

}  // namespace engine
