#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Fenmark::Game {

// Registers the battle's camera rig, effect and bullet components for templates.
void RegisterBattleEffectComponents(Engine::ComponentRegistry& registry);

}  // namespace Fenmark::Game
