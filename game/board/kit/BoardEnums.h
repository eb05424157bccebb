#pragma once

#include "engine/base/EnumNames.h"

namespace Tessan::Game::Common {

// What a block cell holds. Block1 to Block5 are the five colours; RandomBlock stands only in
// level files and in requests for new blocks and becomes a colour of the level's palette.
// Empty is a hole (fixed; falling blocks pass it), Ball breaks beside a clear, Stone never
// moves and stops falling blocks, a Collectable is collected at the bottom of its column.
enum class BlockType : int {
    Block1 = 0,
    Block2 = 1,
    Block3 = 2,
    Block4 = 3,
    Block5 = 4,
    RandomBlock = 5,
    Empty = 6,
    Ball = 7,
    Stone = 8,
    Collectable = 9,
};
ENGINE_ENUM_NAMES(BlockType, Block1, Block2, Block3, Block4, Block5, RandomBlock, Empty, Ball, Stone, Collectable)

// A cover over a cell: an iced cell cannot start a touch; clearing its block breaks the ice.
enum class BlockerType : int { None = 0, Ice = 1 };
ENGINE_ENUM_NAMES(BlockerType, None, Ice)

enum class BoosterType : int { HorizontalBomb = 0, VerticalBomb = 1, Dynamite = 2, ColorBomb = 3, CrossBomb = 4 };
ENGINE_ENUM_NAMES(BoosterType, HorizontalBomb, VerticalBomb, Dynamite, ColorBomb, CrossBomb)

// An entry of a level's palette: entry N - 1 picks the Nth colour-block template.
enum class ColorBlockType : int {
    ColorBlock1 = 0,
    ColorBlock2 = 1,
    ColorBlock3 = 2,
    ColorBlock4 = 3,
    ColorBlock5 = 4,
    ColorBlock6 = 5,
};
ENGINE_ENUM_NAMES(ColorBlockType, ColorBlock1, ColorBlock2, ColorBlock3, ColorBlock4, ColorBlock5, ColorBlock6)

// How a level's limit counts: moves spent by clears, erases and reshuffles, or nothing.
enum class LimitType : int { Moves = 0, Time = 1 };
ENGINE_ENUM_NAMES(LimitType, Moves, Time)

// The booster a colour block's group would leave, as its mark shows.
enum class BlockCombineType : int { None = 0, Horizontal = 1, Vertical = 2, Cross = 3 };
ENGINE_ENUM_NAMES(BlockCombineType, None, Horizontal, Vertical, Cross)

}  // namespace Tessan::Game::Common
