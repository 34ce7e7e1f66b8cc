// A UI group: a named layer of forms at a depth, with a helper object under the UI root. The newest form
// is on top; the ones below are covered, and paused while a pause-covered form is above them.
#pragma once

#include <list>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/ref.h"
#include "framework/ui_form_logic.h"

namespace framework {

// The component on a group's helper object; the manager creates the configured subclass per group and
// calls SetDepth at creation and whenever the group's depth changes.
class UIGroupHelperBase : public engine::Component {
public:
    virtual void SetDepth(int depth) { (void)depth; }
};

class UIGroup {
public:
    UIGroup(std::string name, int depth, UIGroupHelperBase* helper);
    UIGroup(const UIGroup&) = delete;
    UIGroup& operator=(const UIGroup&) = delete;

    const std::string& Name() const { return m_Name; }
    int Depth() const { return m_Depth; }
    // Tells the helper and re-sorts the forms.
    void SetDepth(int depth);
    // Null once destroyed.
    UIGroupHelperBase* Helper() const { return m_Helper.Get(); }

    int UIFormCount() const { return static_cast<int>(m_Forms.size()); }
    // The top form, or null.
    UIForm* CurrentUIForm() const { return m_Forms.empty() ? nullptr : m_Forms.front(); }
    bool HasUIForm(int serialId) const { return GetUIForm(serialId) != nullptr; }
    bool HasUIForm(const std::string& uiFormAssetName) const { return GetUIForm(uiFormAssetName) != nullptr; }
    UIForm* GetUIForm(int serialId) const;
    UIForm* GetUIForm(const std::string& uiFormAssetName) const;
    std::vector<UIForm*> GetUIForms(const std::string& uiFormAssetName) const;
    // Top first.
    std::vector<UIForm*> GetAllUIForms() const { return {m_Forms.begin(), m_Forms.end()}; }

private:
    friend class UIComponent;

    // On top, covered and paused until the next Refresh.
    void AddUIForm(UIForm* form);
    // Covers and pauses the form (hooks run), then takes it out.
    void RemoveUIForm(UIForm* form);
    void RefocusUIForm(UIForm* form);
    // Depths, then cover/pause from the top down: below a pause-covered form everything is paused.
    void Refresh();
    // Top down, stopping at the first paused form.
    void Update(float elapsed, float realElapsed);

    std::string m_Name;
    int m_Depth;
    engine::Ref<UIGroupHelperBase> m_Helper;
    std::list<UIForm*> m_Forms;          // top first
    std::vector<UIForm*> m_UpdateOrder;  // Update's copy of m_Forms, kept for its capacity
};

}  // namespace framework
