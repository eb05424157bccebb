#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Easing.h"

namespace Engine {
class ComponentRegistry;
class Transform;
}  // namespace Engine

namespace Halvern {

// Turns a card over: the front folds to nothing on x, then the back unfolds; each call turns the other way.
// Main thread only.
class FlipAnim : public Engine::Behaviour {
public:
    static void RegisterComponent(Engine::ComponentRegistry& registry);

    static constexpr float kDefaultDuration = 0.3f;

    void FlipPage();  // default ease, 0.3 s per half
    void FlipPage(Engine::Ease easeType, float duration = kDefaultDuration);

    void SetPages(Engine::Transform* front, Engine::Transform* back) {
        m_FrontPage = front;
        m_BackPage = back;
    }
    [[nodiscard]] Engine::Transform* GetFrontPage() const { return m_FrontPage.Get(); }

private:
    void Flip(Engine::Ease easeType, float duration);

    Engine::Ref<Engine::Transform> m_FrontPage;
    Engine::Ref<Engine::Transform> m_BackPage;
};

}  // namespace Halvern
