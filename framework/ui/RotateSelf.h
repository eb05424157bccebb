#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/tween/Tween.h"

namespace Engine {
class ComponentRegistry;
}

namespace Halvern {

// Spins its object about z, one turn per half second, until told to stop. Main thread only.
class RotateSelf : public Engine::Behaviour {
public:
    static void RegisterComponent(Engine::ComponentRegistry& registry);

    void StartRotate();  // nothing while one runs
    void EndRotate();    // kills every tween on the transform

private:
    Engine::Tween m_Anim;  // the running turn, inactive when none
};

}  // namespace Halvern
