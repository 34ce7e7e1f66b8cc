// The UI form record and the base of every form logic (the component a form template carries). The base
// hooks are the framework's step that overrides call first: open makes the form available and visible,
// close makes it invisible and unavailable, pause hides it and resume shows it again. Visibility switches
// the object's active flag, so a hidden form's routines end.
#pragma once

#include <any>
#include <string>

#include "engine/component.h"
#include "engine/ref.h"

namespace framework {

class UIGroup;
class UIFormLogic;

class UIForm {
public:
    int SerialId() const { return m_SerialId; }
    const std::string& UIFormAssetName() const { return m_UIFormAssetName; }
    // The instance's root object (null once destroyed).
    engine::GameObject* Handle() const { return m_Handle.Get(); }
    framework::UIGroup* UIGroup() const { return m_UIGroup; }
    int DepthInUIGroup() const { return m_DepthInUIGroup; }
    bool PauseCoveredUIForm() const { return m_PauseCoveredUIForm; }
    UIFormLogic* Logic() const { return m_Logic.Get(); }

private:
    friend class UIComponent;
    friend class UIGroup;
    template <class Record>
    friend class PendingLoads;
    int m_SerialId = 0;
    std::string m_UIFormAssetName;
    engine::Ref<engine::GameObject> m_Handle;
    framework::UIGroup* m_UIGroup = nullptr;
    int m_DepthInUIGroup = 0;
    bool m_PauseCoveredUIForm = false;
    engine::Ref<UIFormLogic> m_Logic;
    bool m_InUse = false;  // open or being opened; else waiting in the pool
    bool m_Paused = true;
    bool m_Covered = true;
};

class UIFormLogic : public engine::Component {
public:
    framework::UIForm* UIForm() const { return m_UIForm; }
    bool Available() const { return m_Available; }
    bool Visible() const { return m_Visible; }
    // Ignored (with a warning) while the form is not available.
    void SetVisible(bool visible);

    // Once per instance, before its first open.
    virtual void OnInit(const std::any& userData);
    // When the closed instance goes back to the pool.
    virtual void OnRecycle() {}
    virtual void OnOpen(const std::any& userData);
    virtual void OnClose(bool isShutdown, const std::any& userData);
    virtual void OnPause();
    virtual void OnResume();
    virtual void OnCover() {}
    virtual void OnReveal() {}
    virtual void OnRefocus(const std::any& userData);
    // Every framework update while open and not paused.
    virtual void OnUpdate(float elapsed, float realElapsed);
    virtual void OnDepthChanged(int uiGroupDepth, int depthInUIGroup);

protected:
    // Activates or deactivates the object.
    virtual void InternalSetVisible(bool visible);

private:
    friend class UIComponent;
    framework::UIForm* m_UIForm = nullptr;
    bool m_Available = false;
    bool m_Visible = false;
};

}  // namespace framework
