#pragma once

#include "engine/base/Math.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextAnchor.h"

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// What a text needs measured and placed.
struct TextLayoutSettings {
    std::string_view fontName;
    int fontSize = 14;
    bool isBold = false;    // the text's own style; runs add to it
    bool isItalic = false;
    float lineSpacing = 1.f;
    TextAnchor alignment = TextAnchor::kUpperLeft;
    bool isWrapping = true;     // break lines at the rectangle's width
    bool isTruncating = false;  // drop lines that do not fit the rectangle's height
    Rect rect;                  // local rectangle the lines are placed in
};

// One run's part of one line.
struct TextSegment {
    int runIndex = 0;   // into the runs the layout was built from
    std::string text;   // UTF-8
    float x = 0.f;      // left edge, local
    float width = 0.f;
};

struct TextLine {
    std::vector<TextSegment> segments;
    float width = 0.f;     // without trailing spaces
    float height = 0.f;    // line height times line spacing
    float top = 0.f;       // local y of the line's top
    float baseline = 0.f;  // local y of the baseline
};

// Lines of runs broken and placed inside a rectangle with the installed font
// metrics: breaks at explicit new lines, after spaces and between CJK characters,
// inside a word only when the word alone is wider than the rectangle.
class TextLayout {
public:
    [[nodiscard]] static TextLayout Build(const std::vector<TextRun>& runs, const TextLayoutSettings& settings);

    [[nodiscard]] const std::vector<TextLine>& GetLines() const { return m_Lines; }
    // Widest line and the height of every line (truncated lines included).
    [[nodiscard]] float GetWidth() const { return m_Width; }
    [[nodiscard]] float GetHeight() const { return m_Height; }
    [[nodiscard]] int GetTruncatedLineCount() const { return m_TruncatedLineCount; }

private:
    std::vector<TextLine> m_Lines;
    float m_Width = 0.f;
    float m_Height = 0.f;
    int m_TruncatedLineCount = 0;
};

}  // namespace Engine
