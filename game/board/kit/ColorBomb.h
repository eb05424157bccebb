#pragma once

#include "game/board/kit/Booster.h"

namespace Tessan::Game::Common {

// Hits every block of one colour, drawn from the level's palette, among the first n cells
// (n its reach), and its own cell. Owned by its object; main thread only.
class ColorBomb : public Booster {
public:
    static void RegisterComponent(Engine::ComponentRegistry& registry);

    TileList Resolve(GameSceneInfo& scene, int index) override;
    void ShowFx(Core::GamePools& pools, GameSceneInfo& scene, int index) override;
};

}  // namespace Tessan::Game::Common
