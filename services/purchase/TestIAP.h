#pragma once

#include "engine/scene/Behaviour.h"

namespace Engine {
class ComponentRegistry;
}

namespace Halvern {

// A purchase test component with no behaviour of its own. Owned by its scene object.
class TestIAP : public Engine::Behaviour {
public:
    static void RegisterComponent(Engine::ComponentRegistry& registry);
};

}  // namespace Halvern
