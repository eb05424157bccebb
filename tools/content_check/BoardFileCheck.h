#pragma once

#include <string>
#include <string_view>

namespace Tools {

class ContentProblems;

// Holds a board file ("Levels/<id>", JSON text) to the level-file format: one object mapped
// field by field onto the level record, "$type" naming each tile and goal record, enumerations
// by member name or number, exactly width x height tiles, a palette whenever blocks are drawn
// at random or refilled. The reader is strict as the board's reader is: an unknown key, a
// wrong kind of value or an unknown enumeration name is a fault.
//
// The shape is checked here for now. When the board's own reader lands, Check should read
// the file through it (so the checker checks what the board will read) and keep only the
// content rules the reader does not hold (a palette for refills, collectables that can fall).
class BoardFileCheck {
public:
    struct Board {
        bool isValid = false;
        int width = 0;
        int height = 0;
        int collectables = 0;  // collectable tiles in the file
    };

    // `place` names the file in the messages ("Levels/12").
    static Board Check(std::string_view text, std::string_view place, ContentProblems& problems);
};

}  // namespace Tools
