// Input snapshot, the scripted source and the combined one.
#include "engine/input.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/time.h"

namespace engine {

// Holds one static snapshot of the frame's input, taken from a replaceable source. BeginFrame
// polls the source and, if there are touches, derives the pointer and primary button from the
// first one; the touch, button, pointer, wheel and back-key getters then read that snapshot until
// it is replaced. ScriptedInput turns queued taps and held presses into begin and end reports over
// successive polls, and CombinedInput merges the polls of two sources. A scripted Poll consumes
// what was queued, so a second poll in the same frame would already end its taps.
IInputSource* Input::s_Source = nullptr;
InputFrame Input::s_Frame;

void Input::SetSource(IInputSource* source) {
    s_Source = source;
    // Clears the old source's touches and buttons, so they cannot be read before the next
    // BeginFrame.
    s_Frame = InputFrame();
}

IInputSource* Input::Source() { return s_Source; }

void Input::BeginFrame() {
    s_Frame = s_Source != nullptr ? s_Source->Poll() : InputFrame();
    // Overwrites the button state the source reported; wheel and back key stay. Began gives
    // pressed and held, Ended gives released and not held.
    if (!s_Frame.touches.empty()) {
        const Touch& first = s_Frame.touches.front();
        s_Frame.pointerPosition = first.position;
        s_Frame.primaryPressed = first.phase == TouchPhase::Began;
        s_Frame.primaryReleased = first.phase == TouchPhase::Ended;
        s_Frame.primaryHeld = first.phase != TouchPhase::Ended;
    }
}

bool Input::TouchSupported() { return s_Source != nullptr && s_Source->TouchSupported(); }
int Input::TouchCount() { return static_cast<int>(s_Frame.touches.size()); }

// The reference points into the snapshot, so it must not be kept past the next BeginFrame or
// SetSource.
const Touch& Input::GetTouch(int index) {
    if (index < 0 || index >= TouchCount())
        throw std::out_of_range("Touch index " + std::to_string(index) + " is outside the " +
                                std::to_string(TouchCount()) + " touches of this frame");
    return s_Frame.touches[static_cast<std::size_t>(index)];
}

bool Input::PrimaryButtonDown() { return s_Frame.primaryPressed; }
bool Input::PrimaryButtonHeld() { return s_Frame.primaryHeld; }
bool Input::PrimaryButtonUp() { return s_Frame.primaryReleased; }
Vector2 Input::PointerPosition() { return s_Frame.pointerPosition; }
Vector2 Input::WheelDelta() { return s_Frame.wheelDelta; }
bool Input::BackKeyHeld() { return s_Frame.backKeyHeld; }

void ScriptedInput::Tap(Vector2 position) { m_Now.push_back(position); }

void ScriptedInput::TapAtFrame(Vector2 position, std::int64_t frame) { m_Scheduled.emplace(frame, position); }

int ScriptedInput::BeginHold(Vector2 position) {
    Hold hold;
    // Ids count up and are not reused, so the id of a finished hold cannot reach a later one.
    hold.id = m_NextHoldId++;
    hold.position = position;
    m_Holds.push_back(hold);
    return hold.id;
}

// The pointer is valid only until m_Holds grows or loses an element.
ScriptedInput::Hold* ScriptedInput::FindHold(int hold) {
    const auto it = std::find_if(m_Holds.begin(), m_Holds.end(), [hold](const Hold& h) { return h.id == hold; });
    return it != m_Holds.end() ? &*it : nullptr;
}

void ScriptedInput::MoveHold(int hold, Vector2 position) {
    Hold* found = FindHold(hold);
    // A lifted hold no longer moves, and a shift within Vector2's equality tolerance leaves it
    // stationary.
    if (found == nullptr || found->ending || found->position == position) return;
    found->position = position;
    found->moved = true;
}

void ScriptedInput::EndHold(int hold, Vector2 position) {
    if (Hold* found = FindHold(hold)) {
        // Only marks the hold; Poll reports the end and removes it.
        found->ending = true;
        found->endPosition = position;
    }
}

InputFrame ScriptedInput::Poll() {
    InputFrame frame;
    frame.backKeyHeld = m_BackKeyHeld || m_BackKeyOnce;
    m_BackKeyOnce = false;
    frame.wheelDelta = m_Wheel;
    // Cleared once reported, so each notch counts in one snapshot.
    m_Wheel = Vector2();

    // Presses that began last frame end now.
    for (const Press& press : m_Active) {
        if (m_TouchSupported)
            frame.touches.push_back({press.fingerId, TouchPhase::Ended, press.position});
        else
            frame.primaryReleased = true;
        m_Pointer = press.position;
    }
    // Must be emptied before new taps are added, or the old presses would end again next frame
    // and, without touch, block a new tap.
    m_Active.clear();

    // Held presses begin, move or stay, and end once lifted (not in the snapshot they begin in).
    for (auto it = m_Holds.begin(); it != m_Holds.end();) {
        Hold& hold = *it;
        TouchPhase phase = hold.moved ? TouchPhase::Moved : TouchPhase::Stationary;
        // Tested before the lift: a hold begun and ended between two polls reports Began now and
        // Ended in the next poll.
        if (!hold.begun) {
            phase = TouchPhase::Began;
            hold.begun = true;
            hold.fingerId = m_TouchSupported ? m_NextFingerId++ : 0;
            frame.primaryPressed = frame.primaryPressed || !m_TouchSupported;
        } else if (hold.ending) {
            phase = TouchPhase::Ended;
            hold.position = hold.endPosition;
            frame.primaryReleased = frame.primaryReleased || !m_TouchSupported;
        }
        hold.moved = false;
        if (m_TouchSupported) frame.touches.push_back({hold.fingerId, phase, hold.position});
        m_Pointer = hold.position;
        it = phase == TouchPhase::Ended ? m_Holds.erase(it) : it + 1;
    }

    std::vector<Vector2> beginning = std::move(m_Now);
    m_Now.clear();
    const std::int64_t current = Time::FrameCount();
    // Taps scheduled for frames already past are delivered now rather than lost.
    const auto due = m_Scheduled.upper_bound(current);
    // At frame 5, entries for frames 3 and 5 are delivered and one for frame 6 stays queued.
    for (auto it = m_Scheduled.begin(); it != due; ++it) beginning.push_back(it->second);
    m_Scheduled.erase(m_Scheduled.begin(), due);

    for (const Vector2& position : beginning) {
        if (m_TouchSupported) {
            const int fingerId = m_NextFingerId++;
            frame.touches.push_back({fingerId, TouchPhase::Began, position});
            m_Active.push_back({position, fingerId});
        } else if (m_Active.empty() && m_Holds.empty()) {
            // One mouse button: a second tap in the same frame, or one while a press is held, is the same press.
            frame.primaryPressed = true;
            m_Active.push_back({position, 0});
        }
        m_Pointer = position;
    }
    // Live holds and taps each put a touch in the frame, so with none listed no finger id is in
    // use and numbering can restart.
    if (frame.touches.empty()) m_NextFingerId = 0;

    frame.primaryHeld = !m_TouchSupported && (!m_Active.empty() || !m_Holds.empty());
    frame.pointerPosition = m_Pointer;
    return frame;
}

bool CombinedInput::TouchSupported() const {
    return (m_First != nullptr && m_First->TouchSupported()) || m_Second.TouchSupported();
}

InputFrame CombinedInput::Poll() {
    InputFrame frame = m_First != nullptr ? m_First->Poll() : InputFrame();
    const InputFrame second = m_Second.Poll();
    for (Touch touch : second.touches) {
        // Finger 3 of the second source becomes 103.
        touch.fingerId += kSecondFingerIds;
        frame.touches.push_back(touch);
    }
    // Includes the release frame, so the pointer is still at the second source's position when its
    // button comes up.
    if (second.primaryPressed || second.primaryHeld || second.primaryReleased || !second.touches.empty())
        frame.pointerPosition = second.pointerPosition;
    frame.primaryPressed = frame.primaryPressed || second.primaryPressed;
    frame.primaryHeld = frame.primaryHeld || second.primaryHeld;
    frame.primaryReleased = frame.primaryReleased || second.primaryReleased;
    frame.backKeyHeld = frame.backKeyHeld || second.backKeyHeld;
    frame.wheelDelta += second.wheelDelta;
    return frame;
}

}  // namespace engine
