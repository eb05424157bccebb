#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Sequence.h"

namespace Engine {
class ComponentRegistry;
}

namespace Fenmark::Game {

// A floating bob and swing started on every enable (restarted, never stacked); disabling
// leaves them running. Main thread only.
class SequenceAnim : public Engine::Behaviour {
public:
    static void RegisterComponent(Engine::ComponentRegistry& registry);

    // Kills both motions.
    void Kill();

    [[nodiscard]] const Engine::Sequence& bob() const { return m_Sequene; }
    [[nodiscard]] const Engine::Sequence& swing() const { return m_Sequene2; }

protected:
    void OnEnable() override;

private:
    Engine::Ref<Engine::Transform> m_TrsPlay;  // own transform when not set
    float m_Duration = 0.3f;
    float m_Angle = 0.0f;                      // degrees, set in the template
    Engine::Sequence m_Sequene;
    Engine::Sequence m_Sequene2;
};

}  // namespace Fenmark::Game
