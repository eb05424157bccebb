#pragma once

#include "game/board/kit/BoardEnums.h"

#include <map>
#include <string>
#include <variant>
#include <vector>

namespace Tessan::Game::Common {

class GameState;

// A cell position: column x from the left, row y from the top.
struct TileDef {
    int x = 0;
    int y = 0;
    bool operator==(const TileDef&) const = default;
};

// --- the cells of a level file

// What every cell record has: its cover at level start.
struct LevelTile {
    BlockerType blockerType = BlockerType::None;
};
// A cell that starts with a block (a colour, a random colour, a hole, a ball, a stone, a collectable).
struct BlockTile : LevelTile {
    BlockType type = BlockType::Block1;
};
// A cell that starts with a booster.
struct BoosterTile : LevelTile {
    BoosterType type = BoosterType::HorizontalBomb;
};
// One entry of a level's cells: every entry is one of the two records.
using LevelTileEntry = std::variant<BlockTile, BoosterTile>;

[[nodiscard]] const LevelTile& AsLevelTile(const LevelTileEntry& entry);

// --- the goals of a level file. Each has a completion test over the level's tallies and a
// text form; the board itself reads only the collect-block goals for collectables.

struct Goal {};
struct ReachScoreGoal : Goal {
    int score = 0;
    [[nodiscard]] bool IsComplete(const GameState& state) const;
    [[nodiscard]] std::string ToString() const;
};
struct CollectBlockGoal : Goal {
    BlockType blockType = BlockType::Block1;
    int amount = 0;
    [[nodiscard]] bool IsComplete(const GameState& state) const;
    [[nodiscard]] std::string ToString() const;
};
struct CollectBlockerGoal : Goal {
    BlockerType blockerType = BlockerType::None;
    int amount = 0;
    [[nodiscard]] bool IsComplete(const GameState& state) const;
    [[nodiscard]] std::string ToString() const;
};
struct BattleGoal : Goal {
    int levelMonsterCount = 0;
    [[nodiscard]] bool IsComplete(const GameState& state) const;
    [[nodiscard]] std::string ToString() const;
};
using GoalEntry = std::variant<ReachScoreGoal, CollectBlockGoal, CollectBlockerGoal, BattleGoal>;

// One level file: the grid and its cells, the move limit, the goals and the palette. Fields
// keep the file's key names. Plain value type.
struct Level {
    int id = 0;      // the level's own number; the game does not read it
    int width = 0;   // columns
    int height = 0;  // rows
    std::vector<LevelTileEntry> tiles;  // width x height cells, row by row from the top, each from the left
    LimitType limitType = LimitType::Moves;
    int limit = 0;    // the board's starting move counter
    int penalty = 0;  // read, never applied
    std::vector<GoalEntry> goals;
    std::vector<ColorBlockType> availableColors;  // palette of random and refill blocks
    int score1 = 0;
    int score2 = 0;
    int score3 = 0;
    bool awardBoostersWithRemainingMoves = false;
    BoosterType awardedBoosterType = BoosterType::HorizontalBomb;
    int collectableChance = 0;  // percent of refill blocks that become owed collectables
    std::map<BoosterType, bool> availableBoosters;

    // --- grid conventions: index = x + y * width; row 0 is the top row
    [[nodiscard]] int CellCount() const { return width * height; }
    [[nodiscard]] bool IsValid(int x, int y) const { return x >= 0 && x < width && y >= 0 && y < height; }
    [[nodiscard]] int IndexOf(int x, int y) const { return x + y * width; }
    [[nodiscard]] TileDef PositionOf(int index) const { return {index % width, index / width}; }
    // The collectables the goals owe in all: the sum of the collect-block goals for Collectable.
    [[nodiscard]] int NeededCollectables() const;
};

// The four neighbours of a cell in their fixed order: above, below, left, right.
inline constexpr TileDef kNeighbourSteps[4] = {{0, -1}, {0, 1}, {-1, 0}, {1, 0}};

}  // namespace Tessan::Game::Common
