/*
 * Clears the running totals of a level and reads its list of monsters. Both Reset forms end in the
 * text one.
 */
#include "game/board/kit/GameState.h"

#include "framework/core/Helper.h"
#include "game/tables/TDLevelConfigTable.h"

namespace Tessan::Game::Common {

void GameState::Reset(const Fenmark::Game::TDLevelConfig& levelConfig) { Reset(levelConfig.monsterArray()); }

void GameState::Reset(std::string_view monsterText) {
    score = 0;
    defeatEnemy = 0;
    collectedBlocks.clear();
    collectedBlockers.clear();
    for (const Engine::EnumEntry& entry : Engine::EnumNames<BlockType>().Entries()) {
        // Each named type gets an explicit zero, so a type not yet collected is still present in
        // the map.
        collectedBlocks[static_cast<BlockType>(entry.value)] = 0;
    }
    for (const Engine::EnumEntry& entry : Engine::EnumNames<BlockerType>().Entries()) {
        collectedBlockers[static_cast<BlockerType>(entry.value)] = 0;
    }
    LevelMonsterArray = Halvern::Helper::String2IntArray(monsterText, "|");
    // Repeats count: "3|5|5" gives 3.
    m_LevelMonsterCount = static_cast<int>(LevelMonsterArray.size());
}

}  // namespace Tessan::Game::Common
