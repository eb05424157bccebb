#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace Engine {
class ComponentRegistry;
class Graphic;
}  // namespace Engine

namespace Halvern {

// Fades a UI graphic by its object's place among its siblings: the last is the
// clearest. Main thread only.
class AlphaGradient : public Engine::Behaviour {
public:
    static void RegisterComponent(Engine::ComponentRegistry& registry);

    // The alpha of sibling `index` of `count` with that step.
    [[nodiscard]] static float AlphaFor(int count, int index, float maxStep);

protected:
    void Update() override;

private:
    Engine::Ref<Engine::Graphic> m_Target;  // own graphic when not set
    float m_MaxStep = 0.2f;
};

}  // namespace Halvern
