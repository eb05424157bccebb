#pragma once

#include "game/board/kit/BoardEnums.h"

#include <map>
#include <string_view>
#include <vector>

namespace Fenmark::Game {
class TDLevelConfig;
}

namespace Tessan::Game::Common {

// The tallies of one level on the board: blocks destroyed per type, covers broken per
// type, and the level row's monsters. Only the goals' completion tests read them. Owned by
// the board controller, reset at each level start.
class GameState {
public:
    // --- fields (the kit's names)
    int score = 0;
    std::map<BlockType, int> collectedBlocks;      // every block type, from the reset on
    std::map<BlockerType, int> collectedBlockers;  // every cover type, from the reset on
    int defeatEnemy = 0;
    int m_LevelMonsterCount = 0;             // parts of the row's monster text split at "|"
    std::vector<int> LevelMonsterArray;      // each part as an integer (0 when it is not one)

    // Zeroes the tallies and reads the row's monster text.
    void Reset(const Fenmark::Game::TDLevelConfig& levelConfig);
    void Reset(std::string_view monsterText);
    [[nodiscard]] bool CheckAllMonsterDefeat() const { return defeatEnemy >= m_LevelMonsterCount; }
};

}  // namespace Tessan::Game::Common
