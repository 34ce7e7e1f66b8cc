// The input of one frame, snapshotted in the pre-frame step (step 1 of the main loop) so that every hook of
// the frame sees the same touches, pointer and keys.
//
// Screen pixels: origin at the bottom-left corner of the screen, x to the right, y up, as Screen::Width() x
// Screen::Height() (1080 x 1920 on the design screen). A backend converts its window's coordinates into these.
//
// On a touch device the pointer follows the first touch, and the primary button mirrors it: down in the frame
// the touch began, held while it lasts, up in the frame it ended.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "engine/math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended };

struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vector2 position;  // screen pixels
};

// What a backend reports for one frame.
struct InputFrame {
    std::vector<Touch> touches;
    // The primary mouse button: went down during the frame (also when it came up again within it), is held
    // at the frame's end, came up during the frame.
    bool primaryPressed = false;
    bool primaryHeld = false;
    bool primaryReleased = false;
    Vector2 pointerPosition;
    // Mouse wheel turns during the frame, in notches: y above 0 away from the player, x above 0 to the right.
    Vector2 wheelDelta;
    bool backKeyHeld = false;
};

class IInputSource {
public:
    virtual ~IInputSource() = default;
    virtual bool TouchSupported() const = 0;
    // Called once per frame, in the pre-frame step.
    virtual InputFrame Poll() = 0;
};

class Input {
public:
    Input() = delete;

    // The source is not owned; null (the default) gives a device without touch and no input at all.
    static void SetSource(IInputSource* source);
    static IInputSource* Source();
    // Takes this frame's snapshot from the source.
    static void BeginFrame();

    static bool TouchSupported();
    static int TouchCount();
    // Throws std::out_of_range for an index outside [0, TouchCount()).
    static const Touch& GetTouch(int index);
    static bool PrimaryButtonDown();
    static bool PrimaryButtonHeld();
    static bool PrimaryButtonUp();
    static Vector2 PointerPosition();
    // The mouse wheel's turns in this frame (InputFrame::wheelDelta).
    static Vector2 WheelDelta();
    // Escape, the back key of a phone; true in every frame while it is held.
    static bool BackKeyHeld();

private:
    static IInputSource* s_Source;
    static InputFrame s_Frame;
};

// Input a test or an input script writes: taps and back-key presses queued for a given frame
// (Time::FrameCount() of the frame whose snapshot delivers them) or for the next snapshot, held presses
// that move (drags) and mouse wheel turns. A tap is down in its frame and up in the next; on a touch device
// it is a touch that begins in its frame and ends in the next. Without touch every press shares the one mouse
// button.
class ScriptedInput : public IInputSource {
public:
    explicit ScriptedInput(bool touchSupported = false) : m_TouchSupported(touchSupported) {}

    bool TouchSupported() const override { return m_TouchSupported; }
    InputFrame Poll() override;

    void Tap(Vector2 position);
    void TapAtFrame(Vector2 position, std::int64_t frame);
    // Held from the next snapshot on until released.
    void SetBackKeyHeld(bool held) { m_BackKeyHeld = held; }
    // Held in the next snapshot only.
    void PressBackKey() { m_BackKeyOnce = true; }
    // Mouse wheel notches (InputFrame::wheelDelta) added to the next snapshot.
    void TurnWheel(Vector2 notches) { m_Wheel += notches; }

    // A press that begins at the position in the next snapshot and lasts until EndHold; returns its id.
    int BeginHold(Vector2 position);
    // Moves a held press; it shows as moved in the next snapshot. Unknown ids are ignored.
    void MoveHold(int hold, Vector2 position);
    // Lifts a held press at the position: it ends in the next snapshot, or in the one after its beginning
    // when it has not begun yet. Unknown ids are ignored.
    void EndHold(int hold, Vector2 position);

private:
    struct Press {
        Vector2 position;
        int fingerId = 0;
    };
    struct Hold {
        int id = 0;
        int fingerId = 0;
        Vector2 position;
        bool begun = false;   // reported as begun
        bool moved = false;   // moved since the last snapshot
        bool ending = false;  // lifted
        Vector2 endPosition;  // where it was lifted
    };

    Hold* FindHold(int hold);

    bool m_TouchSupported;
    bool m_BackKeyHeld = false;
    bool m_BackKeyOnce = false;
    Vector2 m_Wheel;
    std::vector<Vector2> m_Now;
    std::multimap<std::int64_t, Vector2> m_Scheduled;
    std::vector<Press> m_Active;
    std::vector<Hold> m_Holds;
    int m_NextHoldId = 1;
    int m_NextFingerId = 0;
    Vector2 m_Pointer;
};

// The input of two sources as one, for a script playing next to a device (the window's mouse): the touches
// of both (the second's finger ids moved up by kSecondFingerIds so they never meet the first's), either's
// button and back key, the sum of their wheel turns, and the pointer of the second while it presses, else
// the first's. The first may be null. Neither source is owned.
class CombinedInput : public IInputSource {
public:
    static constexpr int kSecondFingerIds = 100;

    CombinedInput(IInputSource* first, IInputSource& second) : m_First(first), m_Second(second) {}

    bool TouchSupported() const override;
    InputFrame Poll() override;

private:
    IInputSource* m_First;
    IInputSource& m_Second;
};

}  // namespace engine
