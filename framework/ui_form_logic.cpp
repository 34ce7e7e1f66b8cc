// The framework's step of each form hook.
#include "framework/ui_form_logic.h"

#include "engine/game_object.h"
#include "framework/log.h"

namespace framework {

// Ties a form's visibility to its availability: the hooks below go through SetVisible, which acts
// only while the form is available and the flag really changes. OnOpen therefore sets m_Available
// before showing the form.
void UIFormLogic::SetVisible(bool visible) {
    if (!m_Available) {
        Log::Warning("UI form '{0}' is not available.", m_UIForm ? m_UIForm->UIFormAssetName() : Name());
        return;
    }
    if (m_Visible == visible) return;
    m_Visible = visible;
    InternalSetVisible(visible);
}

void UIFormLogic::InternalSetVisible(bool visible) { GetGameObject()->SetActive(visible); }

void UIFormLogic::OnInit(const std::any&) {}

void UIFormLogic::OnOpen(const std::any&) {
    m_Available = true;
    SetVisible(true);
}

void UIFormLogic::OnClose(bool, const std::any&) {
    // Hiding must come first: once m_Available is false, SetVisible would only warn and leave the
    // object active.
    SetVisible(false);
    m_Available = false;
}

void UIFormLogic::OnPause() { SetVisible(false); }

void UIFormLogic::OnResume() { SetVisible(true); }

void UIFormLogic::OnRefocus(const std::any&) {}

void UIFormLogic::OnUpdate(float, float) {}

void UIFormLogic::OnDepthChanged(int, int) {}

}  // namespace framework
