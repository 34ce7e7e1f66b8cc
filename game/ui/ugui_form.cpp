// The form base: canvas set-up, fade in and out, drawing order, localization and the back key.
#include "game/ui/ugui_form.h"

#include <cstdint>

#include "engine/canvas.h"
#include "engine/canvas_group.h"
#include "engine/game_object.h"
#include "engine/input.h"
#include "engine/rect_transform.h"
#include "engine/time.h"
#include "engine/ui_raycaster.h"
#include "engine/ui_text.h"
#include "framework/ui_component.h"
#include "framework/ui_group.h"
#include "game/core/game_entry.h"
#include "game/data/sound_extension.h"
#include "game/ui/ugui_group_helper.h"
#include "game/ui/ui_extension.h"

namespace Quillory {

namespace {

// The back key as the forms last saw it. Every form asks in its update; the first one in a frame reads the
// key, so all forms of the frame see the same press, and the form that answers it takes it.
struct BackKeyState {
    std::int64_t Frame = -1;
    bool Held = false;
    bool Pressed = false;
};

BackKeyState s_BackKey;

// Whether the key went down in this frame (held now, not held in the frame before) and nobody has taken
// the press yet.
bool BackKeyPressed() {
    const std::int64_t frame = engine::Time::FrameCount();
    if (s_BackKey.Frame != frame) {
        const bool held = engine::Input::BackKeyHeld();
        const bool heldBefore = s_BackKey.Held && s_BackKey.Frame == frame - 1;
        s_BackKey = {frame, held, held && !heldBefore};
    }
    return s_BackKey.Pressed;
}

}  // namespace

int UGuiForm::Depth() const {
    const engine::Canvas* canvas = m_CachedCanvas.Get();
    return canvas ? canvas->SortingOrder() : 0;
}

void UGuiForm::Close() { Close(true); }

void UGuiForm::Close(bool ignoreFade) {
    StopAllRoutines();
    if (ignoreFade) {
        if (framework::UIComponent* ui = GameEntry::UI()) UIExtension::CloseUIForm(*ui, this);
        return;
    }
    StartRoutine(CloseCo(FadeTime));
}

engine::Routine UGuiForm::CloseCo(float duration) {
    co_await UIExtension::FadeToAlpha(m_CanvasGroup, 0.0f, duration);
    Close(true);
}

std::optional<int> UGuiForm::PlaySound(int soundId) {
    framework::SoundComponent* sound = GameEntry::Sound();
    if (sound == nullptr) return std::nullopt;
    return SoundExtension::PlaySound(*sound, soundId);
}

void UGuiForm::OnInit(const std::any& userData) {
    framework::UIFormLogic::OnInit(userData);
    engine::GameObject* object = GetGameObject();

    engine::Canvas* canvas = GetComponent<engine::Canvas>();
    if (canvas == nullptr) canvas = object->AddComponent<engine::Canvas>();
    canvas->SetOverrideSorting(true);
    m_CachedCanvas = canvas;
    m_OriginalDepth = canvas->SortingOrder();

    engine::CanvasGroup* group = GetComponent<engine::CanvasGroup>();
    m_CanvasGroup = group ? group : object->AddComponent<engine::CanvasGroup>();

    engine::RectTransform::Of(object)->StretchToParent();
    if (GetComponent<engine::GraphicRaycaster>() == nullptr) object->AddComponent<engine::GraphicRaycaster>();

    m_Helper = LocalizeFormatHelper();
    LocalizeAllTexts();
}

void UGuiForm::OnOpen(const std::any& userData) {
    framework::UIFormLogic::OnOpen(userData);
    if (engine::CanvasGroup* group = m_CanvasGroup.Get()) group->SetAlpha(0.0f);
    StopAllRoutines();
    StartRoutine(UIExtension::FadeToAlpha(m_CanvasGroup, 1.0f, FadeTime));
}

void UGuiForm::OnUpdate(float elapsed, float realElapsed) {
    framework::UIFormLogic::OnUpdate(elapsed, realElapsed);
    if (!BackKeyPressed() || !IsTopmostForm()) return;
    s_BackKey.Pressed = false;
    AndroidBackButtonClicked();
}

bool UGuiForm::IsTopmostForm() const {
    framework::UIForm* form = UIForm();
    if (form == nullptr || form->UIGroup() == nullptr) return false;
    const framework::UIGroup* top = form->UIGroup();
    if (const framework::UIComponent* ui = GameEntry::UI()) {
        top = nullptr;
        // At equal depths the group added later is drawn over the other.
        for (const framework::UIGroup* group : ui->GetAllUIGroups())
            if (group->UIFormCount() > 0 && (top == nullptr || group->Depth() >= top->Depth())) top = group;
    }
    return top != nullptr && top->CurrentUIForm() == form;
}

void UGuiForm::AndroidBackButtonClicked() {
    const framework::UIForm* form = UIForm();
    if (form != nullptr && form->UIGroup() != nullptr && form->UIGroup()->Depth() > 0) Close();
}

void UGuiForm::OnDepthChanged(int uiGroupDepth, int depthInUIGroup) {
    const int oldDepth = Depth();
    framework::UIFormLogic::OnDepthChanged(uiGroupDepth, depthInUIGroup);
    const int shift =
        UGuiGroupHelper::DepthFactor * uiGroupDepth + DepthFactor * depthInUIGroup - oldDepth + m_OriginalDepth;
    for (engine::Canvas* canvas : GetComponentsInChildren<engine::Canvas>(true))
        canvas->SetSortingOrder(canvas->SortingOrder() + shift);
}

void UGuiForm::LocalizeAllTexts() { m_Helper.LocalizedTexts(GetComponentsInChildren<engine::Text>(true)); }

}  // namespace Quillory
