/*
 * Answers questions about one clear's list of blocks: Count tallies a type, and ToString joins the
 * type names with commas, giving empty text for no blocks.
 */
#include "game/board/ClearedBlocks.h"

#include <algorithm>

namespace Fenmark::Game {

int ClearedBlocks::Count(Tessan::Game::Common::BlockType type) const {
    return static_cast<int>(std::count_if(blocks.begin(), blocks.end(), [type](const ClearedBlock& b) { return b.type == type; }));
}

std::string ClearedBlocks::ToString() const {
    std::string text;
    for (const ClearedBlock& block : blocks) {
        if (!text.empty()) text += ", ";
        text += Engine::EnumName(block.type);
    }
    return text;
}

}  // namespace Fenmark::Game
