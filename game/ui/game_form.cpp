// The main game screen's opening and challenge transitions.
#include "game/ui/game_form.h"

#include "framework/event_pool.h"
#include "framework/reference_pool.h"
#include "game/core/common_event.h"
#include "game/core/game_entry.h"
#include "game/ui/main_game_controller.h"

namespace Quillory {

void GameForm::OnOpen(const std::any& userData) {
    framework::UIFormLogic::OnOpen(userData);
    const auto* procedure = std::any_cast<IMainGameController*>(&userData);
    m_ProcedureMain = procedure ? *procedure : nullptr;

    auto* shown = framework::ReferencePool::Acquire<CommonEvent>();
    shown->EventType = CommonEventType::GameFormShown;
    shown->ExtraData.reset();
    GameEntry::Event()->Fire(this, shown);

    if (m_ProcedureMain) m_ProcedureMain->UnloadPreviousScene();
}

void GameForm::StartChallenge(const std::function<void()>& callback) {
    if (callback) callback();
}

void GameForm::EndChallenge(const std::function<void()>& callback) {
    if (callback) callback();
}

}  // namespace Quillory
