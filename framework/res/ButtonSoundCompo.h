#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

#include <string>

namespace Engine {
class Button;
class ComponentRegistry;
}  // namespace Engine

namespace Halvern {

// Plays a click sound (its own, else the default click sound) on each click of the
// button beside it while enabled. Owned by its game object; main thread only.
class ButtonSoundCompo : public Engine::Behaviour {
public:
    static void RegisterComponent(Engine::ComponentRegistry& registry);

    std::string soundName;  // set in the template

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnClick();

    Engine::Ref<Engine::Button> m_Button;  // the button it listens to while enabled
};

}  // namespace Halvern
