// Frame rate, game speed and owner-held pauses over the engine clocks.
#include "framework/base_component.h"

#include "engine/application.h"
#include "engine/time.h"

namespace framework {

// Keeps the wanted speed apart from the engine's time scale, which is 0 while an owner holds a
// pause. The static's address serves as an owner key no other object can share.
const void* BaseComponent::DefaultOwner() {
    static const char token = 0;
    return &token;
}

void BaseComponent::SetFrameRate(int frameRate) {
    m_FrameRate = frameRate;
    if (auto* application = engine::Application::Current()) {
        application->SetTargetFrameRate(frameRate);
        m_FrameRate = application->TargetFrameRate();
    }
}

void BaseComponent::SetGameSpeed(float speed) {
    m_GameSpeed = speed < 0 ? 0 : speed;
    if (!IsPaused()) engine::Time::SetTimeScale(m_GameSpeed);
}

void BaseComponent::Pause(const void* owner) {
    // Must run before the insert: a second owner would otherwise save the paused scale of 0 as the
    // speed.
    if (!IsPaused()) m_GameSpeed = engine::Time::TimeScale();
    m_PauseOwners.insert(owner);
    engine::Time::SetTimeScale(0);
}

void BaseComponent::Resume(const void* owner) {
    if (m_PauseOwners.erase(owner) != 0 && !IsPaused()) engine::Time::SetTimeScale(m_GameSpeed);
}

}  // namespace framework
