// CanvasGroup: alpha, interactability and raycast blocking for an object and everything below it. Groups
// nest: the alpha is the product of all groups above a graphic, and any group above that is not interactable
// (or does not block raycasts) makes its whole subtree so.
//
// Template fields: "alpha" (0..1), "interactable", "blocksRaycasts".
#pragma once

#include "engine/component.h"

namespace engine {

class CanvasGroup : public Component {
public:
    float Alpha() const { return m_Alpha; }
    void SetAlpha(float alpha);  // clamped to [0, 1]
    bool Interactable() const { return m_Interactable; }
    void SetInteractable(bool on) { m_Interactable = on; }
    bool BlocksRaycasts() const { return m_BlocksRaycasts; }
    void SetBlocksRaycasts(bool on) { m_BlocksRaycasts = on; }

    // Over the live, enabled groups on an object and its ancestors.
    static float EffectiveAlpha(const GameObject* object);
    static bool AllowsInteraction(const GameObject* object);
    static bool AllowsRaycasts(const GameObject* object);

    void ReadFields(const nlohmann::json& fields, PrefabReader& reader) override;

private:
    float m_Alpha = 1.0f;
    bool m_Interactable = true;
    bool m_BlocksRaycasts = true;
};

}  // namespace engine
