// SdlInput: the engine's input source fed from SDL events. The mouse acts as one touch (finger 0) and as the
// primary button: pressing begins the touch, moving while pressed moves it, releasing ends it. A press and
// release within one frame still give a frame with the touch begun and then a frame with it ended, as a
// tap. The wheel's turns since the last poll (SDL's precise amounts, in notches, turned back when the system
// reverses the wheel) are the frame's wheel delta. Escape is the back key. Event positions are in
// design-canvas pixels from the top-left (the window maps them so); the snapshot flips them to the engine's
// bottom-left origin.
#pragma once

#include <SDL.h>

#include "engine/input.h"

namespace backends {

class SdlInput : public engine::IInputSource {
public:
    explicit SdlInput(int screenHeight) : m_ScreenHeight(screenHeight) {}

    void HandleEvent(const SDL_Event& event);

    bool TouchSupported() const override { return true; }
    engine::InputFrame Poll() override;

private:
    engine::Vector2 ToScreen(int x, int y) const;

    int m_ScreenHeight;
    engine::Vector2 m_Pointer;
    bool m_Held = false;      // the button is down now
    bool m_Pressed = false;   // went down since the last poll
    bool m_Released = false;  // came up since the last poll
    bool m_Moved = false;     // moved while held since the last poll
    // The touch: a press not yet reported as begun, a release not yet reported as ended, a touch reported
    // as begun and not yet as ended.
    bool m_TouchBegin = false;
    bool m_TouchEnd = false;
    bool m_TouchActive = false;
    bool m_BackKeyHeld = false;
    engine::Vector2 m_Wheel;  // turned since the last poll
};

}  // namespace backends
