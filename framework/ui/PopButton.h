#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/EventHandlers.h"

namespace Engine {
class ComponentRegistry;
}

namespace Halvern {

// Shrinks its object while a pointer holds it down and restores it on release (also a
// release outside the object: the release goes to the object that took the press).
// No tween. Main thread only.
class PopButton : public Engine::Behaviour, public Engine::IPointerDownHandler, public Engine::IPointerUpHandler {
public:
    static void RegisterComponent(Engine::ComponentRegistry& registry);

    void OnPointerDown(Engine::PointerEventData& eventData) override;
    void OnPointerUp(Engine::PointerEventData& eventData) override;

private:
    Engine::Vector3 m_ClickDownScale{0.95f, 0.95f, 0.95f};
    Engine::Vector3 m_NormalScale{1.f, 1.f, 1.f};
};

}  // namespace Halvern
