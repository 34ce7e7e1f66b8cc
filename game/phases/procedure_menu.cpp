// The menu phase.
#include "game/phases/procedure_menu.h"

#include "framework/event_pool.h"
#include "framework/event_subscriptions.h"
#include "framework/ui_component.h"
#include "game/core/game_entry.h"
#include "game/phases/procedure_change_scene.h"

namespace Quillory {

// Waits in the menu until StartGame sets a flag, which the next update turns into the move to the
// scene change. Entering clears the flag, so a request made before the phase is entered is
// dropped. Subscribing and unsubscribing read the same EventHandlers list, so an event added there
// is covered on enter and on leave.
void ProcedureMenu::OnEnter(ProcedureOwner& owner) {
    ProcedureBase::OnEnter(owner);
    framework::SubscribeAll(*GameEntry::Event(), EventHandlers());
    m_StartGame = false;
}

void ProcedureMenu::OnUpdate(ProcedureOwner& owner, float elapsed, float realElapsed) {
    ProcedureBase::OnUpdate(owner, elapsed, realElapsed);
    if (m_StartGame) ChangeState<ProcedureChangeScene>(owner);
}

void ProcedureMenu::OnLeave(ProcedureOwner& owner, bool isShutdown) {
    ProcedureBase::OnLeave(owner, isShutdown);
    framework::UnsubscribeAll(*GameEntry::Event(), EventHandlers());
}

framework::EventSubscriptions ProcedureMenu::EventHandlers() {
    return {{framework::OpenUIFormSuccessEventArgs::EventId(), {this, &ProcedureMenu::OnOpenUIFormSuccess}}};
}

// The menu has no form of its own to wait for.
void ProcedureMenu::OnOpenUIFormSuccess(void*, const framework::GameEventArgs&) {}

}  // namespace Quillory
