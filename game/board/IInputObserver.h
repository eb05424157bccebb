#pragma once

namespace Engine {
struct Gesture;
}

namespace Fenmark::Game {

// What the input manager passes on from the touch-gesture package. The board controller
// is the one observer.
class IInputObserver {
public:
    virtual ~IInputObserver() = default;
    virtual void On_TouchStart(const Engine::Gesture& gesture) = 0;
    virtual void On_TouchDown(const Engine::Gesture& gesture) = 0;
    virtual void On_TouchUp(const Engine::Gesture& gesture) = 0;
    virtual void On_Swipe(const Engine::Gesture& gesture) = 0;
    virtual void On_Drag(const Engine::Gesture& gesture, bool isTouchStartFromUI) = 0;
    virtual void On_LongTap(const Engine::Gesture& gesture) = 0;
};

}  // namespace Fenmark::Game
