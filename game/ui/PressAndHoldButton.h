#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIEvent.h"
#include "framework/ui/ObjectEvent.h"

namespace Engine {
class ComponentRegistry;
}

namespace Fenmark::Game {

// A button that reports a click, a release and, once per press, a hold that lasted
// m_RequireHoldTime; a fill image shows the hold's progress and the element shrinks while
// pressed. A completed hold keeps the pressed scale until the finger lifts. Main thread only.
class PressAndHoldButton : public Engine::Behaviour,
                           public Engine::IPointerDownHandler,
                           public Engine::IPointerUpHandler,
                           public Engine::IPointerClickHandler {
public:
    static void RegisterComponent(Engine::ComponentRegistry& registry);

    void OnPointerDown(Engine::PointerEventData& eventData) override;
    void OnPointerUp(Engine::PointerEventData& eventData) override;
    void OnPointerClick(Engine::PointerEventData& eventData) override;
    // Stops timing: not pressed, timer and fill back to 0.
    void Reset();

    [[nodiscard]] bool isPointDown() const { return m_IsPointDown; }

    Halvern::ObjectEvent onHoldEnough;
    Halvern::ObjectEvent onClick;
    Engine::UIEvent<> onPointerUp{"PressAndHoldButton.onPointerUp"};
    bool interactable = true;

protected:
    void Awake() override;
    void Update() override;

private:
    bool m_IsPointDown = false;
    float m_PointDownTimer = 0.0f;
    float m_RequireHoldTime = 0.4f;
    Engine::Ref<Engine::Image> m_ImgTarget;   // own image when not set
    Engine::Sprite m_SprDisable;              // the look while not interactable
    Engine::Ref<Engine::Image> m_ImgFill;     // optional hold progress
    float m_PressScale = 0.95f;
    Engine::Vector3 m_ScaleOrigin{1, 1, 1};
    Engine::Sprite m_SprOrigin;
    bool m_LastInterState = true;
};

}  // namespace Fenmark::Game
