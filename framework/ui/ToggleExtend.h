#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace Engine {
class ComponentRegistry;
class GameObject;
class Toggle;
}  // namespace Engine

namespace Halvern {

// Shows one of two state objects after a toggle's value. Main thread only.
class ToggleExtend : public Engine::Behaviour {
public:
    static void RegisterComponent(Engine::ComponentRegistry& registry);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnValueChanged(bool isOn);

    Engine::Ref<Engine::Toggle> m_Toggle;  // the toggle on the same object when not set
    Engine::Ref<Engine::GameObject> m_EnableStateRoot;
    Engine::Ref<Engine::GameObject> m_DisableStateRoot;
};

}  // namespace Halvern
