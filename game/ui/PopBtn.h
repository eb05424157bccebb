#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/EventHandlers.h"

namespace Engine {
class ComponentRegistry;
}

namespace Fenmark::Game {

// Eases its element down while pressed and back on release, stopping (not completing) any
// tween of the element first. Main thread only.
class PopBtn : public Engine::Behaviour, public Engine::IPointerDownHandler, public Engine::IPointerUpHandler {
public:
    static void RegisterComponent(Engine::ComponentRegistry& registry);

    void OnPointerDown(Engine::PointerEventData& eventData) override;
    void OnPointerUp(Engine::PointerEventData& eventData) override;

private:
    void ScaleTo(Engine::Vector3 scale);

    Engine::Vector3 m_ClickDownScale{0.95f, 0.95f, 0.95f};
    Engine::Vector3 m_NormalScale{1.0f, 1.0f, 1.0f};
    float m_ScaleTime = 0.07f;
};

}  // namespace Fenmark::Game
