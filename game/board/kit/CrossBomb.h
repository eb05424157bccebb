#pragma once

#include "game/board/kit/Booster.h"

namespace Tessan::Game::Common {

// Hits the cells of its row and then of its column within its reach; shows one or two
// effects ("VerticalRemoveLV3|HorizontalRemoveLV3"). Owned by its object; main thread only.
class CrossBomb : public Booster {
public:
    static void RegisterComponent(Engine::ComponentRegistry& registry);

    TileList Resolve(GameSceneInfo& scene, int index) override;
    void ShowFx(Core::GamePools& pools, GameSceneInfo& scene, int index) override;
    void ShowFx(GameSceneInfo& scene, TileDef cell);
};

}  // namespace Tessan::Game::Common
