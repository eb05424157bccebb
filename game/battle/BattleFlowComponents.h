#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Fenmark::Game {

// Registers the battle manager and the wave timer of the battle scene for templates.
void RegisterBattleFlowComponents(Engine::ComponentRegistry& registry);

}  // namespace Fenmark::Game
