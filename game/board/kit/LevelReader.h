#pragma once

#include "game/board/kit/Level.h"

#include <string>
#include <string_view>

namespace Tessan::Core {

// Reads level files: one JSON object mapped key by key onto a Level. Keys are the Level's
// field names; an enumeration is its member's name or its number; an element of "tiles" or
// "goals" names its record in "$type" ("Tessan.Game.Common.BlockTile", ...);
// "availableBoosters" is an object of booster names to booleans or an array of
// {"Key", "Value"} pairs. Other keys starting with "$" carry no level data; keys the
// Level does not have are passed over. Stateless; any thread.
class LevelReader {
public:
    LevelReader() = delete;

    // The file's format only. False, with the place and the reason in `error`
    // ("tiles[3].type: \"Block9\" is not a BlockType"), when the text is not a level file;
    // `out` may then be partly filled.
    static bool Read(std::string_view text, Game::Common::Level& out, std::string& error);
    // What the board needs of a level beyond the format: at least one column and one row,
    // exactly width x height cells, and a palette whenever a cell or the refill draws a
    // random colour (a RandomBlock cell, or any cell that is not a hole). False with the reason.
    static bool Check(const Game::Common::Level& level, std::string& error);
    // Both: what the content checker and the board call on a level file's text.
    static bool Parse(std::string_view text, Game::Common::Level& out, std::string& error);
};

}  // namespace Tessan::Core
