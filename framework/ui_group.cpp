// Form order inside a UI group: depths, covering, pausing and the top-down update.
#include "framework/ui_group.h"

#include <algorithm>

namespace framework {
namespace {
// True when the form is still listed (a hook may have closed it).
bool Listed(const std::list<UIForm*>& forms, const UIForm* form) {
    // Compares pointer values only, so the form itself is not read and its record may already be
    // freed.
    return std::find(forms.begin(), forms.end(), form) != forms.end();
}
}  // namespace

UIGroup::UIGroup(std::string name, int depth, UIGroupHelperBase* helper)
    : m_Name(std::move(name)), m_Depth(depth), m_Helper(helper) {
    if (helper != nullptr) helper->SetDepth(depth);
}

void UIGroup::SetDepth(int depth) {
    if (m_Depth == depth) return;
    m_Depth = depth;
    if (UIGroupHelperBase* helper = Helper()) helper->SetDepth(depth);
    // Needed even though the order is unchanged, because OnDepthChanged also passes the group's
    // depth.
    Refresh();
}

UIForm* UIGroup::GetUIForm(int serialId) const {
    for (UIForm* form : m_Forms)
        if (form->SerialId() == serialId) return form;
    return nullptr;
}

UIForm* UIGroup::GetUIForm(const std::string& uiFormAssetName) const {
    for (UIForm* form : m_Forms)
        if (form->UIFormAssetName() == uiFormAssetName) return form;
    return nullptr;
}

std::vector<UIForm*> UIGroup::GetUIForms(const std::string& uiFormAssetName) const {
    std::vector<UIForm*> out;
    for (UIForm* form : m_Forms)
        if (form->UIFormAssetName() == uiFormAssetName) out.push_back(form);
    return out;
}

void UIGroup::AddUIForm(UIForm* form) {
    // Only the flags are set, with no hooks. The next Refresh sees the difference and calls
    // OnResume and OnReveal.
    form->m_Paused = true;
    form->m_Covered = true;
    m_Forms.push_front(form);
}

void UIGroup::RemoveUIForm(UIForm* form) {
    // Each flag is set before its hook, so a nested call from the hook does not run it again.
    if (!form->m_Covered) {
        form->m_Covered = true;
        if (UIFormLogic* logic = form->Logic()) logic->OnCover();
    }
    if (!form->m_Paused) {
        form->m_Paused = true;
        if (UIFormLogic* logic = form->Logic()) logic->OnPause();
    }
    m_Forms.remove(form);
}

void UIGroup::RefocusUIForm(UIForm* form) {
    m_Forms.remove(form);
    m_Forms.push_front(form);
}

// Hooks run only when a flag changes, except OnDepthChanged, which runs on each pass. With A, B, C
// from the top and B pausing what it covers, depths are 3, 2, 1: A is active and revealed, B
// active but covered, C covered and paused.
void UIGroup::Refresh() {
    bool pause = false;
    bool cover = false;
    int depth = UIFormCount();
    // Hooks may open or close forms, so the loop walks a copy and checks each form against the
    // live list.
    std::vector<UIForm*> forms(m_Forms.begin(), m_Forms.end());
    for (UIForm* form : forms) {
        if (!Listed(m_Forms, form)) continue;
        UIFormLogic* logic = form->Logic();
        // A form whose logic is gone uses up no depth number.
        if (logic == nullptr) continue;
        form->m_DepthInUIGroup = depth;
        logic->OnDepthChanged(m_Depth, depth--);
        if (pause) {
            if (!form->m_Covered) {
                form->m_Covered = true;
                logic->OnCover();
            }
            if (!form->m_Paused) {
                form->m_Paused = true;
                logic->OnPause();
            }
            continue;
        }
        if (form->m_Paused) {
            form->m_Paused = false;
            logic->OnResume();
        }
        // Set after this form's own resume, so it affects only the forms below.
        if (form->PauseCoveredUIForm()) pause = true;
        if (cover) {
            if (!form->m_Covered) {
                form->m_Covered = true;
                logic->OnCover();
            }
        } else {
            if (form->m_Covered) {
                form->m_Covered = false;
                logic->OnReveal();
            }
            cover = true;
        }
    }
}

void UIGroup::Update(float elapsed, float realElapsed) {
    if (m_Forms.empty()) return;
    // The forms listed now, in a list kept between frames (taken while in use, so a nested update makes its
    // own); a form closed by an earlier one's update is skipped.
    std::vector<UIForm*> forms = std::move(m_UpdateOrder);
    forms.assign(m_Forms.begin(), m_Forms.end());
    for (UIForm* form : forms) {
        if (!Listed(m_Forms, form)) continue;
        // Refresh pauses everything below a pausing form, so no form after the first paused one is
        // due an update.
        if (form->m_Paused) break;
        if (UIFormLogic* logic = form->Logic()) logic->OnUpdate(elapsed, realElapsed);
    }
    // Hands the buffer back, so the next frame can reuse its capacity.
    m_UpdateOrder = std::move(forms);
}

}  // namespace framework
