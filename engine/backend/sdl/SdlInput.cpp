/*
 * Translates SDL events into pointer, key, text and scroll input plus focus, pause and quit
 * notifications. Handle is the entry point. Mouse and touch positions are first converted with the
 * sizes last given to SetViewport, then go through the Pointer functions to both the UI event
 * queue and the Input state. The mouse button flag and the finger map decide which pointer id an
 * event carries, and they keep moves and releases without a matching press from being passed on.
 * The return value concerns only the window's size, not whether the event was used.
 */
#include "engine/backend/sdl/SdlInput.h"

#include "engine/platform/Application.h"
#include "engine/scene/World.h"
#include "engine/ui/UIEventSystem.h"

#include <SDL.h>

#include <algorithm>

namespace Engine {

// Sizes below 1 are raised to 1, because FromWindow divides by the window size and a window can
// report zero. Call this after each size change, or positions are scaled with the old sizes.
void SdlInput::SetViewport(int windowWidth, int windowHeight, int pixelWidth, int pixelHeight) {
    m_WindowWidth = std::max(windowWidth, 1);
    m_WindowHeight = std::max(windowHeight, 1);
    m_PixelWidth = std::max(pixelWidth, 1);
    m_PixelHeight = std::max(pixelHeight, 1);
}

// Scales window units to output pixels and turns y over, since SDL counts y from the top. With an
// 800x600 window and a 1600x1200 output, (100, 50) becomes (200, 1200 - 100) = (200, 1100).
Vector2 SdlInput::FromWindow(float x, float y) const {
    const float sx = static_cast<float>(m_PixelWidth) / static_cast<float>(m_WindowWidth);
    const float sy = static_cast<float>(m_PixelHeight) / static_cast<float>(m_WindowHeight);
    return {x * sx, static_cast<float>(m_PixelHeight) - y * sy};
}

// SDL gives touch positions as fractions of the window, so only the pixel size matters here. On a
// 1600x1200 output, (0.25, 0.1) becomes (400, 1080).
Vector2 SdlInput::FromTouch(float x, float y) const {
    return {x * static_cast<float>(m_PixelWidth), (1.f - y) * static_cast<float>(m_PixelHeight)};
}

// The UI queue and the Input state must see the same sequence of events with the same ids, so each
// of the three Pointer functions feeds both.
void SdlInput::PointerDown(Vector2 position, int pointerId) {
    UIEventSystem::QueuePointerDown(position, pointerId);
    Input::InjectPointerDown(position, pointerId);
}

void SdlInput::PointerMove(Vector2 position, int pointerId) {
    UIEventSystem::QueuePointerMove(position, pointerId);
    Input::InjectPointerMove(position, pointerId);
}

void SdlInput::PointerUp(Vector2 position, int pointerId) {
    UIEventSystem::QueuePointerUp(position, pointerId);
    Input::InjectPointerUp(position, pointerId);
}

int SdlInput::FingerIdFor(long long sdlFinger, bool isNew) {
    // A finger that is already down keeps its id until its release erases it, even if SDL reports
    // it as new again.
    if (auto it = m_Fingers.find(sdlFinger); it != m_Fingers.end()) return it->second;
    // A motion or release of a finger whose press was not seen gets -1, and Handle then ignores
    // it.
    if (!isNew) return -1;
    int id = 0;
    // Tries 0, 1, 2 and so on until an id is free. With the mouse button down, the first finger
    // gets 1. With fingers 0 and 1 down, lifting finger 0 frees its id for the next touch while
    // the other keeps 1.
    auto isTaken = [this](int candidate) {
        if (candidate == 0 && m_IsMouseDown) return true;
        return std::any_of(m_Fingers.begin(), m_Fingers.end(), [candidate](const auto& f) { return f.second == candidate; });
    };
    while (isTaken(id)) ++id;
    m_Fingers.emplace(sdlFinger, id);
    return id;
}

KeyCode SdlInput::MapKey(int sdlKeyCode) {
    // SDL's letter codes are consecutive, so the distance from the first one is carried over to
    // KeyCode. This holds only while KeyCode lists its letters consecutively in the same order;
    // the digits and function keys below depend on the same rule.
    if (sdlKeyCode >= SDLK_a && sdlKeyCode <= SDLK_z) {
        return static_cast<KeyCode>(static_cast<int>(KeyCode::kA) + (sdlKeyCode - SDLK_a));
    }
    if (sdlKeyCode >= SDLK_0 && sdlKeyCode <= SDLK_9) {
        return static_cast<KeyCode>(static_cast<int>(KeyCode::kAlpha0) + (sdlKeyCode - SDLK_0));
    }
    // The range stops at F12, because SDL's codes for F13 and above do not follow on from it.
    if (sdlKeyCode >= SDLK_F1 && sdlKeyCode <= SDLK_F12) {
        return static_cast<KeyCode>(static_cast<int>(KeyCode::kF1) + (sdlKeyCode - SDLK_F1));
    }
    switch (sdlKeyCode) {
        // The back button of Android devices arrives as SDLK_AC_BACK and shares the Escape key, so
        // game code has one key to test.
        case SDLK_ESCAPE: case SDLK_AC_BACK: return KeyCode::kEscape;
        case SDLK_RETURN: case SDLK_KP_ENTER: return KeyCode::kReturn;
        case SDLK_SPACE: return KeyCode::kSpace;
        case SDLK_BACKSPACE: return KeyCode::kBackspace;
        case SDLK_TAB: return KeyCode::kTab;
        case SDLK_DELETE: return KeyCode::kDelete;
        case SDLK_UP: return KeyCode::kUpArrow;
        case SDLK_DOWN: return KeyCode::kDownArrow;
        case SDLK_LEFT: return KeyCode::kLeftArrow;
        case SDLK_RIGHT: return KeyCode::kRightArrow;
        default: return KeyCode::kNone;
    }
}

// Returns true only for window events after which the size must be read again. Quitting is only
// requested here, and the event loop goes on until the application acts on it.
bool SdlInput::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            Application::Quit();
            return false;
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_CLOSE:
                    Application::Quit();
                    return false;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    World::Get().NotifyFocus(true);
                    return false;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    World::Get().NotifyFocus(false);
                    return false;
                case SDL_WINDOWEVENT_MINIMIZED:
                    m_IsMinimized = true;
                    // The flag lets only the first of several minimise events send a pause, so
                    // pause and resume notifications stay paired.
                    if (!m_IsPaused) {
                        m_IsPaused = true;
                        World::Get().NotifyPause(true);
                    }
                    return false;
                // Any of these three events means the window is visible again. The resume goes out
                // only if a pause did, so the SHOWN event of a window that was never minimised
                // notifies nobody.
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_MAXIMIZED:
                case SDL_WINDOWEVENT_SHOWN:
                    m_IsMinimized = false;
                    if (m_IsPaused) {
                        m_IsPaused = false;
                        World::Get().NotifyPause(false);
                    }
                    // Restoring or maximising can change the size, so the driver is told to read
                    // it again; merely being shown does not count as a change.
                    return event.window.event != SDL_WINDOWEVENT_SHOWN;
                // SDL sends SIZE_CHANGED for any size change and adds RESIZED when the user or the
                // system caused it, so one resize can return true twice.
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                case SDL_WINDOWEVENT_RESIZED:
                    return true;
                default:
                    return false;
            }
        case SDL_MOUSEBUTTONDOWN:
            // Touches arrive as their own events; the mouse copies SDL makes of them are dropped.
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) return false;
            m_MousePosition = FromWindow(static_cast<float>(event.button.x), static_cast<float>(event.button.y));
            // A second press without a release between, for example from another mouse, moves the
            // stored position but starts no second pointer.
            if (!m_IsMouseDown) {
                m_IsMouseDown = true;
                PointerDown(m_MousePosition, 0);
            }
            return false;
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID) return false;
            // The position is stored even while no button is held, because wheel events use it.
            // Only a drag is passed on as a pointer move, so hovering produces no pointer events.
            m_MousePosition = FromWindow(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y));
            if (m_IsMouseDown) PointerMove(m_MousePosition, 0);
            return false;
        case SDL_MOUSEBUTTONUP:
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) return false;
            m_MousePosition = FromWindow(static_cast<float>(event.button.x), static_cast<float>(event.button.y));
            // A release counts only if its press was seen here, so listeners get no release
            // without a press.
            if (m_IsMouseDown) {
                m_IsMouseDown = false;
                PointerUp(m_MousePosition, 0);
            }
            return false;
        case SDL_MOUSEWHEEL:
            if (event.wheel.which == SDL_TOUCH_MOUSEID) return false;
            // The scroll is aimed at the last known mouse position, which is the origin of
            // Vector2's default until the mouse first moves or clicks.
            UIEventSystem::QueueScroll(m_MousePosition,
                                       {static_cast<float>(event.wheel.x), static_cast<float>(event.wheel.y)});
            return false;
        case SDL_FINGERDOWN: {
            // The id is reserved in m_Fingers here and stays taken until the matching
            // SDL_FINGERUP.
            const int id = FingerIdFor(static_cast<long long>(event.tfinger.fingerId), true);
            PointerDown(FromTouch(event.tfinger.x, event.tfinger.y), id);
            return false;
        }
        case SDL_FINGERMOTION: {
            const int id = FingerIdFor(static_cast<long long>(event.tfinger.fingerId), false);
            if (id >= 0) PointerMove(FromTouch(event.tfinger.x, event.tfinger.y), id);
            return false;
        }
        case SDL_FINGERUP: {
            const int id = FingerIdFor(static_cast<long long>(event.tfinger.fingerId), false);
            if (id < 0) return false;
            // Erasing the finger makes its id available to the next touch. The id was copied
            // beforehand, so the release still carries the right one.
            m_Fingers.erase(static_cast<long long>(event.tfinger.fingerId));
            PointerUp(FromTouch(event.tfinger.x, event.tfinger.y), id);
            return false;
        }
        case SDL_KEYDOWN: {
            // A held key counts as a single press, so neither the key state nor the editing text
            // below is sent again for SDL's automatic repeats.
            if (event.key.repeat != 0) return false;
            const KeyCode key = MapKey(event.key.keysym.sym);
            if (key != KeyCode::kNone) Input::InjectKeyDown(key);
            // Editing keys reach a focused input field as text.
            if (key == KeyCode::kBackspace) UIEventSystem::QueueText("\b");
            // SDL's text events carry no line break for the Enter keys, so it is added here. The
            // keypad's Enter gives one too, as MapKey joins both.
            if (key == KeyCode::kReturn) UIEventSystem::QueueText("\n");
            return false;
        }
        case SDL_KEYUP: {
            const KeyCode key = MapKey(event.key.keysym.sym);
            // Uses the same mapping as the press, so each down and up refer to the same engine
            // key.
            if (key != KeyCode::kNone) Input::InjectKeyUp(key);
            return false;
        }
        case SDL_TEXTINPUT:
            // The text is UTF-8 and may hold several characters, for instance from an input
            // method.
            UIEventSystem::QueueText(event.text.text);
            return false;
        default:
            return false;
    }
}

}  // namespace Engine
