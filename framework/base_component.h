// The base service: the engine's target frame rate, the game speed (engine time scale) and pausing.
// Pausing is held per owner: the game is paused while any owner holds a pause, and the last resume
// restores the speed that was in effect when the first pause began. The plain Pause()/Resume() use one
// default owner.
#pragma once

#include <set>

#include "framework/framework_component.h"

namespace framework {

class BaseComponent : public FrameworkComponent {
public:
    int FrameRate() const { return m_FrameRate; }
    // Applied to the current engine application.
    void SetFrameRate(int frameRate);

    // The speed the game runs at while not paused.
    float GameSpeed() const { return m_GameSpeed; }
    // Negative speeds become 0. While paused, the speed waits for the last resume.
    void SetGameSpeed(float speed);
    void ResetNormalGameSpeed() { SetGameSpeed(1.0f); }

    // A second pause by the same owner changes nothing; a resume by an owner that holds none is ignored.
    void Pause(const void* owner = DefaultOwner());
    void Resume(const void* owner = DefaultOwner());
    bool IsPaused() const { return !m_PauseOwners.empty(); }

    // Assets always come from the asset source, never from an editor's project folder.
    bool EditorResourceMode() const { return false; }

private:
    static const void* DefaultOwner();

    std::set<const void*> m_PauseOwners;
    int m_FrameRate = 30;
    float m_GameSpeed = 1.0f;
};

}  // namespace framework
