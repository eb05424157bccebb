#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Fenmark::Game {

// Registers the battle scene's components for templates: the camera rig, effects and bullets,
// the battle manager and its wave timer.
void RegisterBattleEffectComponents(Engine::ComponentRegistry& registry);

}  // namespace Fenmark::Game
