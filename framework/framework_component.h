// Base of every framework service. A service is a plain object kept by the FrameworkRegistry, updated once
// per frame in the order of its fixed priority (lower first) and shut down in the reverse order.
#pragma once

namespace framework {

// Update priorities of the framework update: load completions first (so the events they fire are
// dispatched in the same update), then event dispatch, then the procedure, entities and forms.
namespace UpdatePriority {
inline constexpr int Resource = 0;
inline constexpr int Scene = 10;
inline constexpr int Event = 100;
inline constexpr int Procedure = 200;
inline constexpr int Entity = 300;
inline constexpr int UIForm = 400;
inline constexpr int Sound = 500;
// Services without per-frame work.
inline constexpr int Passive = 1000;
}  // namespace UpdatePriority

class FrameworkComponent {
public:
    explicit FrameworkComponent(int priority = UpdatePriority::Passive) : m_Priority(priority) {}
    virtual ~FrameworkComponent() = default;
    FrameworkComponent(const FrameworkComponent&) = delete;
    FrameworkComponent& operator=(const FrameworkComponent&) = delete;

    int Priority() const { return m_Priority; }

    // elapsed: scaled seconds of this frame; realElapsed: unscaled seconds. The registry stops calling a
    // service whose Update turns out to be this one, which does nothing.
    virtual void Update(float elapsed, float realElapsed) {
        (void)elapsed;
        (void)realElapsed;
        m_HasUpdate = false;
    }
    virtual void Shutdown() {}

    bool HasUpdate() const { return m_HasUpdate; }

private:
    int m_Priority;
    bool m_HasUpdate = true;
};

}  // namespace framework
