#pragma once

#include "engine/base/Math.h"
#include "engine/input/Input.h"

#include <map>

union SDL_Event;

namespace Engine {

// Turns the window's SDL events into the engine's input and application
// notifications:
//   left mouse button, SDL touches   -> UI pointer events and the touch-gesture fingers
//                                      (the mouse is finger 0, as the phone's first finger)
//   mouse wheel, typed text          -> UI scroll and text
//   keys (Escape is the back key)    -> key state
//   focus gained / lost              -> focus notifications
//   minimised / restored             -> pause notifications
//   window closed, quit              -> the application's quit request
// Positions become screen pixels (origin bottom-left) of the drawing output, which
// may be larger than the window on dense displays. Main thread only.
class SdlInput {
public:
    // Window size in SDL's window units and the drawing output in pixels.
    void SetViewport(int windowWidth, int windowHeight, int pixelWidth, int pixelHeight);

    // Handles one event; true when it changed the window's size (the driver re-reads it).
    bool Handle(const SDL_Event& event);

    [[nodiscard]] bool IsMinimized() const { return m_IsMinimized; }
    [[nodiscard]] bool IsMouseDown() const { return m_IsMouseDown; }
    // The engine key of an SDL key code; kNone for keys the game never reads.
    [[nodiscard]] static KeyCode MapKey(int sdlKeyCode);

private:
    [[nodiscard]] Vector2 FromWindow(float x, float y) const;
    [[nodiscard]] Vector2 FromTouch(float x, float y) const;
    static void PointerDown(Vector2 position, int pointerId);
    static void PointerMove(Vector2 position, int pointerId);
    static void PointerUp(Vector2 position, int pointerId);
    // A small id for an SDL finger: the lowest one free (0 when no other finger or the mouse holds it).
    int FingerIdFor(long long sdlFinger, bool isNew);

    int m_WindowWidth = 1;
    int m_WindowHeight = 1;
    int m_PixelWidth = 1;
    int m_PixelHeight = 1;
    bool m_IsMinimized = false;
    bool m_IsPaused = false;   // a pause notification went out for the minimised window
    bool m_IsMouseDown = false;
    Vector2 m_MousePosition;
    std::map<long long, int> m_Fingers;  // SDL finger id -> pointer id
};

}  // namespace Engine
