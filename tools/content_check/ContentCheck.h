#pragma once

#include "tools/content_check/ContentProblems.h"

#include <string>

namespace Tools {

// The content checker: reads a data folder the way the game reads it and holds every reference
// to what exists. The tables are read through the game's own table classes (the 42 start-up
// tables of the table module's list, every language file and every country's cash-out file);
// a line the table readers log while reading (a duplicate key, an entry that does not read)
// is a fault, as is a column the reader does not know or misses, or a line the reader would
// drop. Then the rows' references are followed (GameTableCheck, LayerTableCheck), the board
// files are held to their format (BoardFileCheck), and the names the game's code asks for
// (CodeNames) and the templates' text keys must exist.
//
// The tables are the game's process-wide ones: a check empties them first, so checks can
// follow one another in one process. Main thread.
class ContentCheck {
public:
    struct Folders {
        std::string config;     // the table files ("<data>/assets/config")
        std::string resources;  // the built-in resources ("<data>/Resources")
        std::string bundles;    // the asset-bundle sources ("<data>/bundles")
    };
    // The folders of a data folder.
    [[nodiscard]] static Folders Of(const std::string& dataFolder);
    [[nodiscard]] static ContentProblems Run(const Folders& folders);
};

}  // namespace Tools
