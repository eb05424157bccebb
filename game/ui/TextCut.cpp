/*
 * Measures text in UTF-8 characters against a limit and returns it whole or cut with a mark;
 * FitInto derives the limit from a text box.
 */
#include "game/ui/TextCut.h"

#include "engine/base/StringUtil.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cstddef>

namespace Fenmark::Game {

TextCut TextCut::Fit(std::string_view text, int maxChars) {
    TextCut cut;
    const std::size_t length = Engine::Utf8Length(text);
    // A negative limit means no limit, and testing it first keeps it from wrapping in the cast.
    if (maxChars < 0 || length <= static_cast<std::size_t>(maxChars)) {
        cut.shown = std::string(text);
        return cut;
    }
    constexpr int kMark = 3;  // "..."
    cut.shown = Engine::Utf8Substring(text, 0, static_cast<std::size_t>(std::max(maxChars - kMark, 0))) + "...";
    cut.isCut = true;
    return cut;
}

TextCut TextCut::FitInto(std::string_view text, const Engine::Text& box) {
    const int fontSize = box.GetFontSize();
    const Engine::RectTransform* rect = box.GetRectTransform();
    if (fontSize <= 0 || rect == nullptr) return Fit(text, -1);  // no measure: shown whole
    // Counts a character as one font size wide: 260 at size 24 gives 10.
    return Fit(text, static_cast<int>(rect->GetRect().width / static_cast<float>(fontSize)));
}

}  // namespace Fenmark::Game
