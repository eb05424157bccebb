#pragma once

#include "game/board/kit/Booster.h"

namespace Tessan::Game::Common {

// Hits the 3 x 3 square round it, or with a reach "rx|ry" the (2 rx + 1) x (2 ry + 1)
// rectangle. Owned by its object; main thread only.
class Dynamite : public Booster {
public:
    static void RegisterComponent(Engine::ComponentRegistry& registry);

    TileList Resolve(GameSceneInfo& scene, int index) override;
    void ShowFx(Core::GamePools& pools, GameSceneInfo& scene, int index) override;
};

}  // namespace Tessan::Game::Common
