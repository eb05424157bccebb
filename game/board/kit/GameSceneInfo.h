#pragma once

#include "engine/base/Math.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "game/board/kit/Level.h"

#include <vector>

namespace Tessan::Game::Common {

// A list of board objects kept across frames (a group, a booster's hits).
using TileList = std::vector<Engine::Ref<Engine::GameObject>>;

// The grid of one level as the controller and the boosters share it: one object slot per
// cell (empty between a clear and the refill, or under a stone nothing passes), the level,
// the board's anchor and the fixed centre of each cell. Created anew at each level start
// by the board controller, which owns it. Main thread only.
struct GameSceneInfo {
    TileList tileEntities;                     // by cell index
    Level level;
    Engine::Ref<Engine::Transform> levelLocation;
    std::vector<Engine::Vector2> tilePositions;  // world centre of each cell, by cell index

    // The object in a cell, or nullptr for an empty cell or an index off the grid.
    [[nodiscard]] Engine::GameObject* TileAt(int index) const {
        if (index < 0 || index >= static_cast<int>(tileEntities.size())) return nullptr;
        return tileEntities[static_cast<std::size_t>(index)].Get();
    }
    // The cell holding the object, or -1.
    [[nodiscard]] int IndexOf(const Engine::GameObject* object) const {
        if (!object) return -1;
        for (std::size_t i = 0; i < tileEntities.size(); ++i) {
            if (tileEntities[i].Get() == object) return static_cast<int>(i);
        }
        return -1;
    }
    [[nodiscard]] Engine::Vector3 CellPosition(int index) const {
        if (index < 0 || index >= static_cast<int>(tilePositions.size())) return {};
        const Engine::Vector2 p = tilePositions[static_cast<std::size_t>(index)];
        return {p.x, p.y, 0.f};
    }
};

}  // namespace Tessan::Game::Common
