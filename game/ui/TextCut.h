#pragma once

#include <string>
#include <string_view>

namespace Engine {
class Text;
}

namespace Fenmark::Game {

// A list row's description cut to the characters its text box holds: whole UTF-8
// characters, the last three of the room given to "..." so the mark stays in sight. A text
// that fits is shown whole. Task and achievement rows share it. Plain value.
struct TextCut {
    std::string shown;   // what the row shows
    bool isCut = false;  // the full text needs the tip

    // The text for a box of maxChars characters.
    [[nodiscard]] static TextCut Fit(std::string_view text, int maxChars);
    // The text for that text box: its width divided by its font size, in characters.
    [[nodiscard]] static TextCut FitInto(std::string_view text, const Engine::Text& box);
};

}  // namespace Fenmark::Game
