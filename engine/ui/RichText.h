#pragma once

#include "engine/base/Math.h"

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// A stretch of text drawn in one style.
struct TextRun {
    std::string text;
    Color color;            // meaningful when hasColor; otherwise the text's own colour
    bool hasColor = false;
    int size = 0;           // font size in pixels; 0 means the text's own size
    bool isBold = false;
    bool isItalic = false;
    bool operator==(const TextRun&) const = default;
};

// The rich-text markup that panels write into texts: <color=#rrggbb>,
// <color=#rrggbbaa>, <color=name>, <size=n>, <b> and <i>, each closed by its
// </tag>. Tags nest; a tag that is not one of these, a bad value, or a closing tag
// that does not close the innermost open one stays in the text as written; tags
// still open at the end apply to the end.
class RichText {
public:
    [[nodiscard]] static std::vector<TextRun> Parse(std::string_view text);
    // The text without its markup, as the player sees it.
    [[nodiscard]] static std::string StripTags(std::string_view text);
    // "#rrggbb", "#rrggbbaa" or one of the named colours (case ignored).
    [[nodiscard]] static bool TryParseColor(std::string_view value, Color& out);
};

}  // namespace Engine
