#pragma once

#include "engine/scene/Behaviour.h"
#include "game/boot/ISceneCtrller.h"

namespace Engine {
class ComponentRegistry;
}

namespace Fenmark::Game {

// The level map's controller, placed in the level-map scene: introduces itself to the
// level map's logic when it wakes. The map's chapters and level nodes join it later.
class SceneLevelMapCtrller : public Engine::Behaviour, public ISceneCtrller {
public:
    static void RegisterComponent(Engine::ComponentRegistry& registry);

protected:
    void Awake() override;
};

}  // namespace Fenmark::Game
