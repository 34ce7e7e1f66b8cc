// CanvasGroup: alpha and flags inherited down the object tree.
#include "engine/canvas_group.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "engine/game_object.h"
#include "engine/ui_field_reader.h"

namespace engine {

// Combines the alpha and flags of the enabled groups on an object and its ancestors. The three
// queries share one walk up the tree and differ in how they fold the values: alphas multiply,
// while a flag must hold in every group visited. Results are not cached, so a change to a group
// shows in the next query.
void CanvasGroup::SetAlpha(float alpha) { m_Alpha = std::clamp(alpha, 0.0f, 1.0f); }

namespace {

template <class F>
void ForEachGroup(const GameObject* object, F&& visit) {
    // A null object visits nothing, so the queries return their starting values, 1 or true.
    for (const Transform* t = object != nullptr ? object->GetTransform() : nullptr; t != nullptr; t = t->Parent())
        for (CanvasGroup* group : t->GetGameObject()->GetComponents<CanvasGroup>())
            if (group->Enabled()) visit(*group);
}

}  // namespace

float CanvasGroup::EffectiveAlpha(const GameObject* object) {
    float alpha = 1.0f;
    // An alpha of 0.5 below a parent's 0.8 gives 1 * 0.5 * 0.8 = 0.4.
    ForEachGroup(object, [&](const CanvasGroup& g) { alpha *= g.m_Alpha; });
    return alpha;
}

bool CanvasGroup::AllowsInteraction(const GameObject* object) {
    bool allowed = true;
    ForEachGroup(object, [&](const CanvasGroup& g) { allowed = allowed && g.m_Interactable; });
    return allowed;
}

bool CanvasGroup::AllowsRaycasts(const GameObject* object) {
    bool allowed = true;
    ForEachGroup(object, [&](const CanvasGroup& g) { allowed = allowed && g.m_BlocksRaycasts; });
    return allowed;
}

void CanvasGroup::ReadFields(const nlohmann::json& fields, PrefabReader& reader) {
    static constexpr std::string_view kFields[] = {"alpha", "interactable", "blocksRaycasts"};
    RejectUnknownFields(fields, {kFields});
    float alpha = m_Alpha;
    if (reader.Read(fields, "alpha", alpha)) {
        // A template value out of range is reported as an error, where SetAlpha would clamp it.
        if (alpha < 0.0f || alpha > 1.0f) PrefabReader::Fail("alpha", "expected a number in [0, 1]");
        m_Alpha = alpha;
    }
    reader.Read(fields, "interactable", m_Interactable);
    reader.Read(fields, "blocksRaycasts", m_BlocksRaycasts);
}

}  // namespace engine
