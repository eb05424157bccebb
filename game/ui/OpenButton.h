#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/ui/EventHandlers.h"

namespace Engine {
class ComponentRegistry;
}

namespace Fenmark::Game {

// Reports presses and releases on the game's event bus (OnOpenTouchDown, OnOpenTouchUp).
// Main thread only.
class OpenButton : public Engine::Behaviour, public Engine::IPointerDownHandler, public Engine::IPointerUpHandler {
public:
    static void RegisterComponent(Engine::ComponentRegistry& registry);

    void OnPointerDown(Engine::PointerEventData& eventData) override;
    void OnPointerUp(Engine::PointerEventData& eventData) override;
};

}  // namespace Fenmark::Game
