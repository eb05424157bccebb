#pragma once

#include "engine/base/Math.h"
#include "engine/input/Input.h"

#include <string>
#include <string_view>

namespace Engine {

class HeadlessDriver;

// Pointer, key and keyboard-text injection for headless runs, on top of the frame
// driver: each call queues its input with the UI event system and the touch and key
// state of engine/input, and steps one frame,
// so its clicks, drags and edits have happened when it returns. Makes an event
// system (object "EventSystem") when the scene has none. Main thread only.
class HeadlessInput {
public:
    explicit HeadlessInput(HeadlessDriver& driver) : m_Driver(driver) {}

    // --- pointer, in screen pixels (origin bottom-left)
    void Press(Vector2 screenPosition, int pointerId = 0);
    void Move(Vector2 screenPosition, int pointerId = 0);
    void Release(Vector2 screenPosition, int pointerId = 0);
    // Press and release in the same frame.
    void TapAt(Vector2 screenPosition, int pointerId = 0);
    // Press at from, move to `to` in `frames` even steps (one frame each), release there.
    void Swipe(Vector2 from, Vector2 to, int frames, int pointerId = 0);
    void Scroll(Vector2 screenPosition, Vector2 delta);
    // Text for the focused input field (UTF-8; "\b" deletes, "\n" ends a one-line edit).
    void Type(std::string text);
    // Key down in one frame, up in the next (Escape is the back key).
    void PressKey(KeyCode key);

    // --- UI nodes by path ("Panel/Box/Ok"; the first name may be at any depth)
    // Taps the centre of the active UI node at the path; false, with an error line,
    // when there is no such node or it is not on a canvas.
    bool Tap(std::string_view path, int pointerId = 0);
    // The screen centre of the node; false when it is missing or not on a canvas.
    [[nodiscard]] static bool TryGetScreenCentre(std::string_view path, Vector2& centre);

private:
    static void EnsureEventSystem();

    HeadlessDriver& m_Driver;
};

}  // namespace Engine
