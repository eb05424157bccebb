#pragma once

#include "engine/base/Math.h"
#include "game/board/kit/BoardEnums.h"

#include <string>
#include <vector>

namespace Fenmark::Game {

// One block a clear destroyed, as it was then: its type (its colour) and where it broke.
struct ClearedBlock {
    Tessan::Game::Common::BlockType type = Tessan::Game::Common::BlockType::Block1;
    Engine::Vector3 position;
    bool operator==(const ClearedBlock&) const = default;
};

// Argument 0 of EventID::OnClearSuccess: the blocks of one clear in the order they were
// cleared. Values only, so the battle never reaches a tile that is already back in its pool.
struct ClearedBlocks {
    std::vector<ClearedBlock> blocks;

    [[nodiscard]] int Count(Tessan::Game::Common::BlockType type) const;
    // "Block1, Block1, Stone" for logs.
    [[nodiscard]] std::string ToString() const;
};

}  // namespace Fenmark::Game
