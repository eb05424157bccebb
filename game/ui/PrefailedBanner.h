#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"

namespace Engine {
class ComponentRegistry;
}

namespace Fenmark::Game {

// Marks the banner of a nearly lost level with its ad button; the panel drives it.
class PrefailedBanner : public Engine::Behaviour {
public:
    static void RegisterComponent(Engine::ComponentRegistry& registry);

    Engine::Ref<Engine::Button> AdShowButton;
};

}  // namespace Fenmark::Game
