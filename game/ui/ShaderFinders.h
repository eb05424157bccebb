#pragma once

#include "engine/scene/Behaviour.h"

namespace Engine {
class ComponentRegistry;
}

namespace Fenmark::Game {

// Markers that panel and effect assets may carry on their objects; they hold nothing and
// do nothing, and are registered only so such assets load without an unknown component.
class CustomShaderFinder : public Engine::Behaviour {
public:
    static void RegisterComponent(Engine::ComponentRegistry& registry);
};

class SkeletonUIShaderFinder : public Engine::Behaviour {
public:
    static void RegisterComponent(Engine::ComponentRegistry& registry);
};

}  // namespace Fenmark::Game
