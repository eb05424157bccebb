#pragma once

#include "game/board/kit/Booster.h"

namespace Tessan::Game::Common {

// The line bombs: a horizontal bomb hits the cells of its row within its reach, a vertical
// one those of its column. Owned by its object; main thread only.
class Bomb : public Booster {
public:
    enum class Direction : int { Horizontal = 0, Vertical = 1 };
    ENGINE_ENUM_NAMES_IN_CLASS(Direction, Horizontal, Vertical)

    static void RegisterComponent(Engine::ComponentRegistry& registry);

    Direction direction = Direction::Horizontal;
    bool hasMatchingCombo = false;
    bool hasNonMatchingCombo = false;

    TileList Resolve(GameSceneInfo& scene, int index) override;
    void ShowFx(Core::GamePools& pools, GameSceneInfo& scene, int index) override;
    // The effect and its sound at a cell, when the cell is on the grid and an effect is named.
    void ShowFx(GameSceneInfo& scene, TileDef cell);
};

}  // namespace Tessan::Game::Common
