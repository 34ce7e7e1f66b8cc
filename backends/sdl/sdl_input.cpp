// Mouse, wheel and keyboard events to the engine's input snapshot.
#include "backends/sdl/sdl_input.h"

namespace backends {

// Collects mouse, wheel and Escape events between polls and turns them into one input snapshot per
// Poll. HandleEvent only updates flags; Poll reports them and clears the press, release, movement
// and wheel, while the pointer, the held button and the back key last. ToScreen flips y: at a
// screen height of 1920, y 100 becomes 1820.
engine::Vector2 SdlInput::ToScreen(int x, int y) const {
    return {static_cast<float>(x), static_cast<float>(m_ScreenHeight - y)};
}

void SdlInput::HandleEvent(const SDL_Event& event) {
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT) {
            m_Pointer = ToScreen(event.button.x, event.button.y);
            m_Held = true;
            m_Pressed = true;
            m_TouchBegin = true;
        }
        break;
    case SDL_MOUSEBUTTONUP:
        // A release counts only after a press seen here; one whose press went to a host panel is
        // ignored.
        if (event.button.button == SDL_BUTTON_LEFT && m_Held) {
            m_Pointer = ToScreen(event.button.x, event.button.y);
            m_Held = false;
            m_Released = true;
            m_TouchEnd = m_TouchActive || m_TouchBegin;
        }
        break;
    case SDL_MOUSEMOTION:
        m_Pointer = ToScreen(event.motion.x, event.motion.y);
        // Moving without the button held shifts the pointer but does not count as touch movement.
        m_Moved = m_Moved || m_Held;
        break;
    case SDL_MOUSEWHEEL: {
        const float sign = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
        m_Wheel += engine::Vector2{event.wheel.preciseX, event.wheel.preciseY} * sign;
        break;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        if (event.key.keysym.sym == SDLK_ESCAPE) m_BackKeyHeld = event.type == SDL_KEYDOWN;
        break;
    default: break;
    }
}

engine::InputFrame SdlInput::Poll() {
    engine::InputFrame frame;
    frame.pointerPosition = m_Pointer;
    frame.backKeyHeld = m_BackKeyHeld;
    frame.primaryPressed = m_Pressed;
    frame.primaryReleased = m_Released;
    frame.primaryHeld = m_Held;
    frame.wheelDelta = m_Wheel;
    m_Wheel = engine::Vector2();

    engine::Touch touch;
    touch.position = m_Pointer;
    // The running touch goes first: if it was released and the button pressed again before this
    // poll, it is reported as ended now and the new one begins at the next poll.
    if (m_TouchActive) {
        // Ending outranks moving, so a drag released before the poll reports Ended at its last
        // position.
        touch.phase = m_TouchEnd ? engine::TouchPhase::Ended
                      : m_Moved  ? engine::TouchPhase::Moved
                                 : engine::TouchPhase::Stationary;
        m_TouchActive = !m_TouchEnd;
        m_TouchEnd = false;
        frame.touches.push_back(touch);
    } else if (m_TouchBegin) {
        touch.phase = engine::TouchPhase::Began;
        m_TouchBegin = false;
        m_TouchActive = true;
        m_TouchEnd = !m_Held;  // released within the frame: the touch ends in the next one
        frame.touches.push_back(touch);
    }
    m_Pressed = m_Released = m_Moved = false;
    return frame;
}

}  // namespace backends
