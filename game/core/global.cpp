// The run state's shared functions.
#include "game/core/global.h"

#include <fmt/format.h>

#include "engine/ui_event_system.h"

namespace Quillory {

// Resets the challenge counters and holds small shared helpers: a customer count kept from going
// negative, pointer hit tests through the current UI event system, and time formatting. Some of
// the functions answer with a fixed value whatever they are given.
void Global::StartChallenge() {
    s_ChallengeCommonUserCnt = 0;
    s_TaskCommonUserRealCnt = 0;
    s_ChallengeSuc = false;
    s_TaskProductCnt = {};
    s_TaskProductCnt.reserve(5);
}

int Global::AdvBurgerWanted() { return 3; }

int Global::StarCount(int) { return 0; }

const DRTask* Global::GetCurrentTask(TaskType) { return nullptr; }

void Global::CheckOfflineReward(int) {}

void Global::DecreaseCustomerCount() {
    // At 0 the count drops to -1 and is put back to 0, so surplus calls have no lasting effect.
    --customerCnt;
    if (customerCnt < 0) customerCnt = 0;
}

bool Global::IsPointerOverUIObject(engine::Vector2 screenPosition) {
    const engine::EventSystem* eventSystem = engine::EventSystem::Current();
    return eventSystem != nullptr && !eventSystem->RaycastAll(screenPosition).empty();
}

engine::GameObject* Global::ClickObject(engine::Vector2 screenPosition) {
    const engine::EventSystem* eventSystem = engine::EventSystem::Current();
    if (eventSystem == nullptr) return nullptr;
    const auto hits = eventSystem->RaycastAll(screenPosition);
    return hits.empty() ? nullptr : hits.front().gameObject;
}

std::string Global::FormatSeconds(int seconds) {
    // Whole days are dropped and negative input counts as 0: 90061 leaves 3661, shown as 01:01:01,
    // while 86400 shows as 00:00.
    const int secondsOfDay = seconds < 0 ? 0 : seconds % 86400;
    const int hours = secondsOfDay / 3600;
    const int minutes = secondsOfDay / 60 % 60;
    const int rest = secondsOfDay % 60;
    if (hours == 0) return fmt::format("{:02}:{:02}", minutes, rest);
    return fmt::format("{:02}:{:02}:{:02}", hours, minutes, rest);
}

}  // namespace Quillory
