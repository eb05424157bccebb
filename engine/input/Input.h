#pragma once

#include "engine/base/Math.h"

#include <cstdint>
#include <vector>

namespace Engine {

// Keys the game reads. Escape is the phone's back key.
enum class KeyCode : std::uint16_t {
    kNone = 0,
    kEscape, kReturn, kSpace, kBackspace, kTab, kDelete,
    kUpArrow, kDownArrow, kLeftArrow, kRightArrow,
    kF1, kF2, kF3, kF4, kF5, kF6, kF7, kF8, kF9, kF10, kF11, kF12,
    kAlpha0, kAlpha1, kAlpha2, kAlpha3, kAlpha4, kAlpha5, kAlpha6, kAlpha7, kAlpha8, kAlpha9,
    kA, kB, kC, kD, kE, kF, kG, kH, kI, kJ, kK, kL, kM, kN, kO, kP, kQ, kR, kS, kT, kU, kV, kW, kX, kY, kZ,
    kCount,
};

// Where a finger is in its touch during this frame.
enum class TouchPhase : std::uint8_t { kBegan, kMoved, kStationary, kEnded };

// One finger on the screen this frame (screen pixels, origin bottom-left).
struct TouchPoint {
    int fingerId = 0;
    Vector2 position;
    Vector2 startPosition;
    Vector2 deltaPosition;  // moved since the last frame
    TouchPhase phase = TouchPhase::kBegan;
    float startTime = 0.f;  // real time of the press
};

// Keys and fingers as the game reads them during a frame. Drivers (the headless
// driver in tests, the desktop window) inject presses, moves and releases between
// frames; at the start of the next frame they are applied in order, so a key reads
// as down (GetKeyDown) only during the frame after its press, and the touch-gesture
// events fire then. With multi-touch off, a second finger is ignored while one is
// down. Main thread only; world resets clear it.
class Input {
public:
    // --- keys
    [[nodiscard]] static bool GetKey(KeyCode key);      // held
    [[nodiscard]] static bool GetKeyDown(KeyCode key);  // pressed this frame
    [[nodiscard]] static bool GetKeyUp(KeyCode key);    // released this frame

    // --- fingers and the mouse (the first finger doubles as mouse button 0)
    [[nodiscard]] static int GetTouchCount();
    [[nodiscard]] static std::vector<TouchPoint> GetTouches();
    [[nodiscard]] static Vector2 GetMousePosition();
    [[nodiscard]] static bool GetMouseButton(int button);
    [[nodiscard]] static bool GetMouseButtonDown(int button);
    [[nodiscard]] static bool GetMouseButtonUp(int button);
    [[nodiscard]] static bool IsMultiTouchEnabled();
    static void SetMultiTouchEnabled(bool isEnabled);

    // --- injection (drivers and tests); applied at the start of the next frame
    static void InjectKeyDown(KeyCode key);
    static void InjectKeyUp(KeyCode key);
    static void InjectPointerDown(Vector2 screenPosition, int fingerId = 0);
    static void InjectPointerMove(Vector2 screenPosition, int fingerId = 0);
    static void InjectPointerUp(Vector2 screenPosition, int fingerId = 0);
    [[nodiscard]] static int GetQueuedCount();
    // Joins the frame and the world resets now rather than at the first injection, so gesture
    // listeners added before any input are still dropped by a reset. The drivers call it.
    static void Install() { EnsureHooked(); }

private:
    static void EnsureHooked();
    static void ProcessFrame();
};

}  // namespace Engine
