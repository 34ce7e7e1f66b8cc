// UGuiForm: the base of every form logic of the game.
//
// - First open (OnInit): the form's root gets a canvas that sorts on its own (OriginalDepth keeps the
//   template's sorting order), a canvas group and a raycaster (each added when the template lacks it), its
//   rectangle is stretched over the group, and every label below it is localized (LocalizeAllTexts).
// - Every open: all routines of the form stop and the canvas group fades from 0 to 1 over FadeTime. A
//   subclass calls this first and starts its own routines afterwards.
// - Drawing order (OnDepthChanged): every canvas of the form is shifted so that the root canvas sorts at
//   10000 x group depth + DepthFactor x depth in the group + OriginalDepth, nested canvases keeping their
//   offsets from it; a re-sort with the same depths changes nothing.
// - Close(): at once through the UI manager; Close(false) fades out over FadeTime first, open and visible
//   meanwhile. The UI manager keeps the closed instance for reuse.
// - The back key (Escape, engine::Input::BackKeyHeld): a press, i.e. the first frame the key is held, goes
//   to the topmost open form only (the top form of the highest UI group with a form) and runs its
//   AndroidBackButtonClicked once; holding the key does not repeat it, so one press closes one dialog or
//   toast. The base AndroidBackButtonClicked closes the form, except in the bottom UI group (depth 0, the
//   main screen's), which ignores the key; a form with its own answer overrides it.
//
// No template fields of its own; a subclass reads its editor references in ReadFields.
#pragma once

#include <any>
#include <optional>

#include "engine/ref.h"
#include "engine/routine.h"
#include "framework/ui_form_logic.h"
#include "game/core/localization/localize_format_helper.h"

namespace engine {
class Canvas;
class CanvasGroup;
}  // namespace engine

namespace Quillory {

class UGuiForm : public framework::UIFormLogic {
public:
    static constexpr int DepthFactor = 100;
    static constexpr float FadeTime = 0.3f;

    // The template's own sorting order, read on the first open.
    int OriginalDepth() const { return m_OriginalDepth; }
    // The current sorting order of the form's canvas (0 before the first open).
    int Depth() const;

    // The same as Close(true).
    void Close();
    // Stops every routine of the form; closes at once, or with ignoreFade false after fading out.
    void Close(bool ignoreFade);
    // The serial id of the sound played; none when the sound table has no such row.
    std::optional<int> PlaySound(int soundId);

    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnUpdate(float elapsed, float realElapsed) override;
    void OnDepthChanged(int uiGroupDepth, int depthInUIGroup) override;

    // Localizes every label on the form and below it, inactive ones included.
    virtual void LocalizeAllTexts();
    // A press of the back key while this form is on top (see the header comment).
    virtual void AndroidBackButtonClicked();

protected:
    UGuiForm() = default;

    // Fades out over the given seconds, then closes the form.
    engine::Routine CloseCo(float duration);

    engine::Ref<engine::Canvas> m_CachedCanvas;
    engine::Ref<engine::CanvasGroup> m_CanvasGroup;
    LocalizeFormatHelper m_Helper;

private:
    // Whether this form is the top form of the highest UI group that holds a form.
    bool IsTopmostForm() const;

    int m_OriginalDepth = 0;
};

}  // namespace Quillory
