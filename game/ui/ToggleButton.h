#pragma once

#include <functional>

#include "engine/base/Event.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Toggle.h"

namespace Engine {
class ComponentRegistry;
}

namespace Fenmark::Game {

// A toggle drawn as a bar that slides to x = 25 (on) or -25 (off) in 0.15 s, then tells
// every handler the new value. Main thread only.
class ToggleButton : public Engine::Behaviour {
public:
    static void RegisterComponent(Engine::ComponentRegistry& registry);

    [[nodiscard]] Engine::Toggle* Toggle() const { return m_Toggle.Get(); }
    void SetToggle(Engine::Toggle* toggle) { m_Toggle = toggle; }

    Engine::Event<bool> EventHandler;

protected:
    void Awake() override;

private:
    void OnValueChanged(bool isOn);

    Engine::Ref<Engine::Toggle> m_Toggle;
    Engine::Ref<Engine::Transform> m_Bar;
};

}  // namespace Fenmark::Game
