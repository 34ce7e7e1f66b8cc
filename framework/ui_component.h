// The UI form manager: opens form templates in named groups (by serial id, newest on top), closes them into
// a pool of closed instances, and updates open forms each framework update. An open completes in a later
// framework update: a closed instance of the same asset is reused (OnOpen only) or the template is loaded
// through the resource service and instantiated (OnInit, then OnOpen). The pool of closed instances is an
// object pool named "UI Instance Pool"; releasing it destroys them, so the next open runs OnInit again.
#pragma once

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "framework/event_pool.h"
#include "framework/framework_component.h"
#include "framework/object_pool_component.h"
#include "framework/pending_loads.h"
#include "framework/resource_component.h"
#include "framework/ui_form_logic.h"
#include "framework/ui_group.h"

namespace framework {

class OpenUIFormSuccessEventArgs : public GameEventArgsOf<OpenUIFormSuccessEventArgs> {
public:
    framework::UIForm* UIForm() const { return m_UIForm; }
    float Duration() const { return m_Duration; }
    const std::any& UserData() const { return m_UserData; }

private:
    friend class UIComponent;
    framework::UIForm* m_UIForm = nullptr;
    float m_Duration = 0;
    std::any m_UserData;
};

class OpenUIFormFailureEventArgs : public GameEventArgsOf<OpenUIFormFailureEventArgs> {
public:
    int SerialId() const { return m_SerialId; }
    const std::string& UIFormAssetName() const { return m_UIFormAssetName; }
    const std::string& UIGroupName() const { return m_UIGroupName; }
    bool PauseCoveredUIForm() const { return m_PauseCoveredUIForm; }
    const std::string& ErrorMessage() const { return m_ErrorMessage; }
    const std::any& UserData() const { return m_UserData; }

private:
    friend class UIComponent;
    int m_SerialId = 0;
    std::string m_UIFormAssetName;
    std::string m_UIGroupName;
    bool m_PauseCoveredUIForm = false;
    std::string m_ErrorMessage;
    std::any m_UserData;
};

class UIComponent : public FrameworkComponent, public IObjectPool {
public:
    UIComponent(ResourceComponent& resource, EventPool& events, ObjectPoolComponent& objectPools);
    ~UIComponent() override;

    // The helper component type (engine::ComponentRegistry name) created for each group added later; by
    // default a plain UIGroupHelperBase.
    void SetUIGroupHelperTypeName(const std::string& typeName) { m_HelperTypeName = typeName; }
    // False (with an error) when the name is taken or empty.
    bool AddUIGroup(const std::string& uiGroupName, int depth = 0);
    bool HasUIGroup(const std::string& uiGroupName) const { return GetUIGroup(uiGroupName) != nullptr; }
    UIGroup* GetUIGroup(const std::string& uiGroupName) const;
    std::vector<UIGroup*> GetAllUIGroups() const;

    // Returns the new serial id (1, 2, ...). Failures (unknown group, a template that fails or carries no
    // form logic) are logged and reported by an OpenUIFormFailureEventArgs.
    int OpenUIForm(const std::string& uiFormAssetName, const std::string& uiGroupName, int priority,
                   bool pauseCoveredUIForm = false, std::any userData = {});
    // A loading form's open is cancelled; a form no longer open is left alone (logged as a warning).
    void CloseUIForm(int serialId, const std::any& userData = {});
    void CloseUIForm(UIForm* uiForm, const std::any& userData = {});
    void CloseAllLoadedUIForms(const std::any& userData = {});
    void CloseAllLoadingUIForms();
    // Brings an open form to the top of its group.
    void RefocusUIForm(UIForm* uiForm, const std::any& userData = {});

    bool HasUIForm(int serialId) const { return GetUIForm(serialId) != nullptr; }
    bool HasUIForm(const std::string& uiFormAssetName) const { return GetUIForm(uiFormAssetName) != nullptr; }
    // Open forms only; null otherwise.
    UIForm* GetUIForm(int serialId) const;
    UIForm* GetUIForm(const std::string& uiFormAssetName) const;
    std::vector<UIForm*> GetUIForms(const std::string& uiFormAssetName) const;
    std::vector<UIForm*> GetAllLoadedUIForms() const;
    bool IsLoadingUIForm(int serialId) const;
    bool IsLoadingUIForm(const std::string& uiFormAssetName) const;

    std::string FullName() const override { return "UI Instance Pool"; }
    void ReleaseAllUnused() override;

    void Update(float elapsed, float realElapsed) override;
    void Shutdown() override;

private:
    struct PendingOpen : PendingLoad<UIForm> {
        UIGroup* Group;
        bool PauseCoveredUIForm;
    };

    void Fail(int serialId, const std::string& uiFormAssetName, const std::string& uiGroupName, bool pauseCoveredUIForm,
              const std::string& errorMessage, const std::any& userData);
    engine::Result<UIForm*> MakeInstance(const PendingOpen& open, const engine::Prefab& prefab);
    void CompleteOpen(PendingOpen& open, float duration);
    void InternalClose(UIForm* uiForm, bool isShutdown, const std::any& userData);
    UIForm* TakeUnused(const std::string& uiFormAssetName);
    void RemoveInstance(UIForm* instance);

    EventPool& m_Events;
    ObjectPoolComponent& m_ObjectPools;
    std::string m_HelperTypeName;
    engine::Ref<engine::GameObject> m_InstanceRoot;
    std::vector<std::unique_ptr<UIGroup>> m_Groups;
    std::vector<std::unique_ptr<UIForm>> m_Instances;
    PendingLoads<PendingOpen> m_Pending;
    int m_Serial = 0;
    bool m_IsShutdown = false;
};

}  // namespace framework
