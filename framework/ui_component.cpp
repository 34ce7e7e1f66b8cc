// Form opening, closing, the pool of closed instances and the per-frame update of open forms.
#include "framework/ui_component.h"

#include "engine/canvas.h"
#include "engine/game_object.h"
#include "engine/prefab.h"
#include "engine/type_registry.h"
#include "framework/log.h"

namespace framework {

// Turns open requests into form instances, and keeps closed instances so that a later open of the
// same asset can reuse them. OpenUIForm hands each request to m_Pending, whose callbacks lead to
// MakeInstance, RemoveInstance, Fail or CompleteOpen. m_Instances owns the form records, open or
// closed, while the groups list plain pointers, so a form must leave its group before
// RemoveInstance frees it. m_InUse separates instances that are open or being opened from those
// waiting for reuse.
UIComponent::UIComponent(ResourceComponent& resource, EventPool& events, ObjectPoolComponent& objectPools)
    : FrameworkComponent(UpdatePriority::UIForm),
      m_Events(events),
      m_ObjectPools(objectPools),
      m_Pending(resource, "UI form asset",
                {[this](const PendingOpen& open, const engine::Prefab& prefab) { return MakeInstance(open, prefab); },
                 [this](const PendingOpen& open) { RemoveInstance(open.Instance); },
                 [this](const PendingOpen& open, const std::string& errorMessage) {
                     Fail(open.Id, open.AssetName, open.Group->Name(), open.PauseCoveredUIForm, errorMessage,
                          open.UserData);
                 },
                 [this](PendingOpen& open, float duration) { CompleteOpen(open, duration); }}) {
    // Makes the closed instances releasable through ReleaseAllUnused; Shutdown takes the
    // registration back.
    m_ObjectPools.AddObjectPool(this);
}

UIComponent::~UIComponent() = default;

bool UIComponent::AddUIGroup(const std::string& uiGroupName, int depth) {
    if (uiGroupName.empty() || HasUIGroup(uiGroupName)) {
        Log::Error("UI group '{0}' is invalid or already exists.", uiGroupName);
        return false;
    }
    // One root is shared by the groups. It is created with the first group, and again by a later
    // call if the reference has become null.
    if (!m_InstanceRoot) {
        m_InstanceRoot = engine::GameObject::Create("UI Form Instances");
        if (m_InstanceRoot) m_InstanceRoot->AddComponent<engine::Canvas>();
    }
    engine::GameObject* object = engine::GameObject::Create("UI Group - " + uiGroupName,
                                                            m_InstanceRoot ? m_InstanceRoot->GetTransform() : nullptr);
    UIGroupHelperBase* helper = nullptr;
    if (object != nullptr) {
        // The cast gives null both when no component was made and when it is not a group helper.
        // The plain helper below then stands in, so the group is still added.
        if (!m_HelperTypeName.empty()) {
            helper = dynamic_cast<UIGroupHelperBase*>(object->AddComponent(m_HelperTypeName));
            if (helper == nullptr)
                Log::Error("UI group helper type '{0}' is not a registered UI group helper.", m_HelperTypeName);
        }
        if (helper == nullptr) helper = object->AddComponent<UIGroupHelperBase>();
    }
    // Pending opens and forms keep UIGroup pointers. Holding each group by unique_ptr keeps its
    // address fixed when the vector grows.
    m_Groups.push_back(std::make_unique<UIGroup>(uiGroupName, depth, helper));
    return true;
}

UIGroup* UIComponent::GetUIGroup(const std::string& uiGroupName) const {
    for (const auto& group : m_Groups)
        if (group->Name() == uiGroupName) return group.get();
    return nullptr;
}

std::vector<UIGroup*> UIComponent::GetAllUIGroups() const {
    std::vector<UIGroup*> out;
    for (const auto& group : m_Groups) out.push_back(group.get());
    return out;
}

int UIComponent::OpenUIForm(const std::string& uiFormAssetName, const std::string& uiGroupName, int priority,
                            bool pauseCoveredUIForm, std::any userData) {
    // The id is used up even when the open fails, so a failure can be reported under it: if open 1
    // names an unknown group, the next open is 2.
    const int serialId = ++m_Serial;
    // After shutdown the caller still gets an id, but nothing is queued and no failure is
    // reported.
    if (m_IsShutdown) return serialId;
    UIGroup* group = GetUIGroup(uiGroupName);
    if (group == nullptr) {
        Fail(serialId, uiFormAssetName, uiGroupName, pauseCoveredUIForm,
             "UI group '" + uiGroupName + "' does not exist.", userData);
        return serialId;
    }
    PendingOpen open{{serialId, uiFormAssetName, std::move(userData)}, group, pauseCoveredUIForm};
    // The instance is reserved now, not on completion, so two opens cannot share it. With one
    // closed instance of an asset, the first of two opens takes it and the second gets null and
    // needs a new one.
    open.Instance = TakeUnused(uiFormAssetName);
    m_Pending.Request(std::move(open), priority);
    return serialId;
}

// Reports a failed open twice, in the log and as an event sent by this component. Both the direct
// failure in OpenUIForm and those found later pass through here.
void UIComponent::Fail(int serialId, const std::string& uiFormAssetName, const std::string& uiGroupName,
                       bool pauseCoveredUIForm, const std::string& errorMessage, const std::any& userData) {
    Log::Error("Open UI form failure, serial id '{0}', asset name '{1}', UI group '{2}', error message '{3}'.",
               serialId, uiFormAssetName, uiGroupName, errorMessage);
    auto* e = ReferencePool::Acquire<OpenUIFormFailureEventArgs>();
    e->m_SerialId = serialId;
    e->m_UIFormAssetName = uiFormAssetName;
    e->m_UIGroupName = uiGroupName;
    e->m_PauseCoveredUIForm = pauseCoveredUIForm;
    e->m_ErrorMessage = errorMessage;
    e->m_UserData = userData;
    m_Events.Fire(this, e);
}

// Instantiates the template under the group's helper and records it in m_Instances. OnInit and
// OnOpen are left to CompleteOpen.
engine::Result<UIForm*> UIComponent::MakeInstance(const PendingOpen& open, const engine::Prefab& prefab) {
    using Made = engine::Result<UIForm*>;
    UIGroupHelperBase* helper = open.Group->Helper();
    if (helper == nullptr) return Made::Failure("UI group '" + open.Group->Name() + "' has lost its helper object.");
    engine::Result<engine::GameObject*> made = engine::Instantiate(prefab, helper->GetTransform());
    if (!made.Ok()) return Made::Failure(made.Error());
    auto* logic = made.Value()->GetComponent<UIFormLogic>();
    if (logic == nullptr) {
        // Without form logic no record will own the new object, so it is destroyed here.
        engine::Destroy(made.Value());
        return Made::Failure("UI form asset '" + open.AssetName + "' carries no UI form logic.");
    }
    auto instance = std::make_unique<UIForm>();
    instance->m_UIFormAssetName = open.AssetName;
    instance->m_Handle = made.Value();
    instance->m_Logic = logic;
    // Marked in use from the start, so TakeUnused and ReleaseAllUnused pass over it before its
    // open completes.
    instance->m_InUse = true;
    logic->m_UIForm = instance.get();
    m_Instances.push_back(std::move(instance));
    return Made::Success(m_Instances.back().get());
}

void UIComponent::CompleteOpen(PendingOpen& open, float duration) {
    UIForm* form = open.Instance;
    UIFormLogic* logic = form->Logic();
    // The object, its logic or the group's helper may have been destroyed since the request.
    // RemoveInstance frees the form, so the failure below is built from the request alone.
    if (form->Handle() == nullptr || logic == nullptr || open.Group->Helper() == nullptr) {
        RemoveInstance(form);
        return Fail(open.Id, open.AssetName, open.Group->Name(), open.PauseCoveredUIForm,
                    "The instance of UI form asset '" + open.AssetName + "' was destroyed.", open.UserData);
    }
    form->m_SerialId = open.Id;
    form->m_UIGroup = open.Group;
    form->m_PauseCoveredUIForm = open.PauseCoveredUIForm;
    // A reused instance may last have been open in another group; a new one was already created
    // under this helper.
    if (!open.IsNewInstance) form->Handle()->GetTransform()->SetParent(open.Group->Helper()->GetTransform(), false);
    if (open.IsNewInstance) logic->OnInit(open.UserData);
    // AddUIForm lists the form as paused and covered, OnOpen makes it available, and Refresh then
    // resumes and reveals it. With Refresh before OnOpen, the base OnResume would call SetVisible
    // on an unavailable form and only log a warning.
    open.Group->AddUIForm(form);
    logic->OnOpen(open.UserData);
    open.Group->Refresh();
    auto* e = ReferencePool::Acquire<OpenUIFormSuccessEventArgs>();
    e->m_UIForm = form;
    e->m_Duration = duration;
    e->m_UserData = open.UserData;
    m_Events.Fire(this, e);
}

void UIComponent::CloseUIForm(int serialId, const std::any& userData) {
    // A loading form is in no group yet, so its request is dropped and InternalClose, with its
    // hooks, is not run.
    if (IsLoadingUIForm(serialId)) return m_Pending.Remove(serialId);
    UIForm* form = GetUIForm(serialId);
    if (form == nullptr) {
        Log::Warning("Can not find UI form '{0}'.", serialId);
        return;
    }
    InternalClose(form, false, userData);
}

void UIComponent::CloseUIForm(UIForm* uiForm, const std::any& userData) {
    // m_UIGroup keeps its value after a close, so it does not prove that the form is open. The
    // group must still return this very form for its serial id.
    if (uiForm == nullptr || uiForm->UIGroup() == nullptr || !uiForm->UIGroup()->HasUIForm(uiForm->SerialId()) ||
        uiForm->UIGroup()->GetUIForm(uiForm->SerialId()) != uiForm) {
        Log::Warning("UI form '{0}' is not open.", uiForm ? uiForm->UIFormAssetName() : std::string("(null)"));
        return;
    }
    InternalClose(uiForm, false, userData);
}

// RemoveUIForm runs the cover and pause hooks while the form is still available; OnClose then
// makes it unavailable. Refresh comes last, so the forms left in the group are resumed or revealed
// without it.
void UIComponent::InternalClose(UIForm* uiForm, bool isShutdown, const std::any& userData) {
    UIGroup* group = uiForm->UIGroup();
    group->RemoveUIForm(uiForm);
    if (UIFormLogic* logic = uiForm->Logic()) logic->OnClose(isShutdown, userData);
    group->Refresh();
    // A hook may have destroyed the object. Such a record cannot be reopened, so it is dropped and
    // OnRecycle is skipped.
    if (uiForm->Handle() == nullptr || uiForm->Logic() == nullptr) return RemoveInstance(uiForm);
    uiForm->m_InUse = false;
    uiForm->Logic()->OnRecycle();
}

void UIComponent::CloseAllLoadedUIForms(const std::any& userData) {
    // Works on a copy, since closing changes the groups' lists. The check skips a form that the
    // hooks of an earlier one have already closed.
    for (UIForm* form : GetAllLoadedUIForms())
        if (form->UIGroup()->GetUIForm(form->SerialId()) == form) InternalClose(form, m_IsShutdown, userData);
}

void UIComponent::CloseAllLoadingUIForms() { m_Pending.RemoveAll(); }

void UIComponent::RefocusUIForm(UIForm* uiForm, const std::any& userData) {
    if (uiForm == nullptr || uiForm->UIGroup() == nullptr ||
        uiForm->UIGroup()->GetUIForm(uiForm->SerialId()) != uiForm) {
        Log::Warning("UI form '{0}' is not open.", uiForm ? uiForm->UIFormAssetName() : std::string("(null)"));
        return;
    }
    uiForm->UIGroup()->RefocusUIForm(uiForm);
    // Refresh runs first, so the form is already on top with its new depth when OnRefocus is
    // called.
    uiForm->UIGroup()->Refresh();
    if (UIFormLogic* logic = uiForm->Logic()) logic->OnRefocus(userData);
}

UIForm* UIComponent::GetUIForm(int serialId) const {
    for (const auto& group : m_Groups)
        if (UIForm* form = group->GetUIForm(serialId)) return form;
    return nullptr;
}

// With several open forms of the asset, the first group added wins, and within it the topmost
// form.
UIForm* UIComponent::GetUIForm(const std::string& uiFormAssetName) const {
    for (const auto& group : m_Groups)
        if (UIForm* form = group->GetUIForm(uiFormAssetName)) return form;
    return nullptr;
}

std::vector<UIForm*> UIComponent::GetUIForms(const std::string& uiFormAssetName) const {
    std::vector<UIForm*> out;
    for (const auto& group : m_Groups)
        for (UIForm* form : group->GetUIForms(uiFormAssetName)) out.push_back(form);
    return out;
}

std::vector<UIForm*> UIComponent::GetAllLoadedUIForms() const {
    std::vector<UIForm*> out;
    for (const auto& group : m_Groups)
        for (UIForm* form : group->GetAllUIForms()) out.push_back(form);
    return out;
}

bool UIComponent::IsLoadingUIForm(int serialId) const { return m_Pending.Contains(serialId); }

bool UIComponent::IsLoadingUIForm(const std::string& uiFormAssetName) const {
    return m_Pending.ContainsAsset(uiFormAssetName);
}

// Reserves the first closed instance of the asset, or returns null. Records whose object or logic
// is gone are passed over.
UIForm* UIComponent::TakeUnused(const std::string& uiFormAssetName) {
    for (const auto& instance : m_Instances)
        if (!instance->m_InUse && instance->m_UIFormAssetName == uiFormAssetName && instance->Handle() != nullptr &&
            instance->Logic() != nullptr) {
            instance->m_InUse = true;
            return instance.get();
        }
    return nullptr;
}

// Frees the record only, not the engine object. A null or unknown pointer removes nothing.
void UIComponent::RemoveInstance(UIForm* instance) {
    std::erase_if(m_Instances, [&](const std::unique_ptr<UIForm>& held) { return held.get() == instance; });
}

// Instances reserved for a pending open count as in use and are kept, like those of open forms.
void UIComponent::ReleaseAllUnused() {
    std::erase_if(m_Instances, [](const std::unique_ptr<UIForm>& instance) {
        if (instance->m_InUse) return false;
        engine::Destroy(instance->Handle());
        return true;
    });
}

void UIComponent::Update(float elapsed, float realElapsed) {
    // Pending opens go first, so a form completed here is already in its group and can get
    // OnUpdate in the same frame.
    m_Pending.Update(realElapsed);
    for (const auto& group : m_Groups) group->Update(elapsed, realElapsed);
}

void UIComponent::Shutdown() {
    // Set before the closes, so an open requested by a close hook queues nothing and OnClose
    // receives isShutdown as true.
    m_IsShutdown = true;
    CloseAllLoadingUIForms();
    CloseAllLoadedUIForms();
    m_ObjectPools.RemoveObjectPool(this);
}

}  // namespace framework
