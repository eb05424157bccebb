/*
 * Breaks styled runs into lines and places them in a rectangle whose y axis points up. Build
 * flattens the runs into one glyph list, cuts it into paragraphs at new lines, lets BreakParagraph
 * wrap each into spans, then turns spans into lines with one segment per run. Positions are
 * relative to the line until the end, because alignment needs the final line widths and the height
 * of the lines kept.
 */
#include "engine/ui/TextLayout.h"

#include "engine/base/StringUtil.h"
#include "engine/ui/FontMetrics.h"

#include <algorithm>

namespace Engine {
namespace {

// One measured character. Height and ascent come from its run's size, so a line can take the
// largest of each when sizes are mixed.
struct Glyph {
    char32_t codePoint;
    int runIndex;
    float advance;
    float lineHeight;
    float ascent;
};

bool IsSpace(char32_t c) { return c == U' ' || c == U'\t' || c == 0x3000; }
bool IsWide(char32_t c) { return c >= 0x2E80; }  // CJK and beyond: a line may break between any two

// [begin, end) of glyphs on one line; end excludes the '\n'.
struct LineSpan {
    size_t begin;
    size_t end;
};

// Trailing spaces are left out so that right-aligned and centered lines are placed by their
// visible part. Segments still contain those spaces, so their widths can add up to more than this.
float SpanWidth(const std::vector<Glyph>& glyphs, size_t begin, size_t end) {
    while (end > begin && IsSpace(glyphs[end - 1].codePoint)) --end;
    float width = 0.f;
    for (size_t i = begin; i < end; ++i) width += glyphs[i].advance;
    return width;
}

// Greedy wrapping. With advances of 10 and a maxWidth of 35, "ab cd" reaches 30 after the space, c
// would make 40, so the line is cut at the remembered break after the space and "cd" starts the
// next. An empty paragraph still yields one empty span.
void BreakParagraph(const std::vector<Glyph>& glyphs, size_t begin, size_t end, float maxWidth, bool isWrapping,
                    std::vector<LineSpan>& out) {
    if (!isWrapping) {
        out.push_back({begin, end});
        return;
    }
    size_t lineStart = begin;
    while (true) {
        float width = 0.f;
        size_t lastBreak = lineStart;  // a line may end before this glyph
        size_t i = lineStart;
        bool isBroken = false;
        for (; i < end; ++i) {
            const Glyph& g = glyphs[i];
            if (IsSpace(g.codePoint)) {
                width += g.advance;  // trailing spaces never push a line over
                lastBreak = i + 1;
                continue;
            }
            // One wide neighbour is enough to allow a break, so a line may also end between a CJK
            // character and a Latin letter.
            if (i > lineStart && (IsWide(g.codePoint) || IsWide(glyphs[i - 1].codePoint))) lastBreak = std::max(lastBreak, i);
            // The small tolerance keeps float rounding from wrapping a text that fits exactly. A
            // line's first glyph is accepted whatever its width, so each pass advances even when
            // maxWidth is 0.
            if (width + g.advance > maxWidth + 0.001f && i > lineStart) {
                // Without a break opportunity the word is cut before the glyph that does not fit.
                size_t cut = lastBreak > lineStart ? lastBreak : i;
                out.push_back({lineStart, cut});
                lineStart = cut;
                // Spaces at the start of a wrapped line are dropped.
                while (lineStart < end && IsSpace(glyphs[lineStart].codePoint)) ++lineStart;
                isBroken = true;
                break;
            }
            width += g.advance;
        }
        if (!isBroken) {
            out.push_back({lineStart, end});
            return;
        }
        if (lineStart >= end) return;
    }
}

}  // namespace

TextLayout TextLayout::Build(const std::vector<TextRun>& runs, const TextLayoutSettings& settings) {
    const IFontMetrics& metrics = FontMetrics::Get();
    const float baseSize = static_cast<float>(std::max(settings.fontSize, 0));
    const float baseLineHeight = metrics.GetLineHeight(settings.fontName, baseSize);
    const float baseAscent = metrics.GetAscent(settings.fontName, baseSize);

    std::vector<Glyph> glyphs;
    for (size_t r = 0; r < runs.size(); ++r) {
        const TextRun& run = runs[r];
        const float size = run.size > 0 ? static_cast<float>(run.size) : baseSize;
        const bool bold = settings.isBold || run.isBold;
        const bool italic = settings.isItalic || run.isItalic;
        const float lineHeight = metrics.GetLineHeight(settings.fontName, size);
        const float ascent = metrics.GetAscent(settings.fontName, size);
        size_t pos = 0;
        char32_t cp = 0;
        while (NextCodePoint(run.text, pos, cp)) {
            // Dropping the carriage return makes "\r\n" a single line break.
            if (cp == U'\r') continue;
            const float advance = cp == U'\n' ? 0.f : metrics.GetAdvance(settings.fontName, cp, size, bold, italic);
            glyphs.push_back(Glyph{cp, static_cast<int>(r), advance, lineHeight, ascent});
        }
    }

    std::vector<LineSpan> spans;
    size_t paragraphStart = 0;
    // Runs one step past the last glyph to close the final paragraph. Empty text therefore gives
    // one empty line, and a trailing new line adds another.
    for (size_t i = 0; i <= glyphs.size(); ++i) {
        if (i == glyphs.size() || glyphs[i].codePoint == U'\n') {
            BreakParagraph(glyphs, paragraphStart, i, settings.rect.width, settings.isWrapping, spans);
            paragraphStart = i + 1;
        }
    }

    TextLayout layout;
    for (const LineSpan& span : spans) {
        TextLine line;
        float lineHeight = 0.f;
        float ascent = 0.f;
        for (size_t i = span.begin; i < span.end; ++i) {
            lineHeight = std::max(lineHeight, glyphs[i].lineHeight);
            ascent = std::max(ascent, glyphs[i].ascent);
        }
        // An empty line has no glyphs to take a height from, so it uses the text's base size.
        if (span.begin == span.end) {
            lineHeight = baseLineHeight;
            ascent = baseAscent;
        }
        // Spacing scales the height but not the ascent: a line height of 20 at spacing 1.5 takes
        // 30, with the extra 10 below the text.
        line.height = lineHeight * settings.lineSpacing;
        line.baseline = ascent;  // relative to the top for now
        line.width = SpanWidth(glyphs, span.begin, span.end);
        float x = 0.f;
        for (size_t i = span.begin; i < span.end; ++i) {
            const Glyph& g = glyphs[i];
            if (line.segments.empty() || line.segments.back().runIndex != g.runIndex) {
                line.segments.push_back(TextSegment{g.runIndex, {}, x, 0.f});
            }
            AppendUtf8(line.segments.back().text, g.codePoint);
            line.segments.back().width += g.advance;
            x += g.advance;
        }
        // Totals are summed before truncation, so they cover dropped lines too.
        layout.m_Width = std::max(layout.m_Width, line.width);
        layout.m_Height += line.height;
        layout.m_Lines.push_back(std::move(line));
    }

    // Place the block: top-down from the rectangle's top, shifted by the alignment.
    const Rect& rect = settings.rect;
    float shown = layout.m_Height;
    if (settings.isTruncating) {
        float used = 0.f;
        size_t keep = 0;
        // Keeps whole lines from the top: three lines of 20 in a height of 50 keep two, and shown
        // becomes 40. A first line that is too tall leaves none.
        while (keep < layout.m_Lines.size() && used + layout.m_Lines[keep].height <= rect.height + 0.001f) {
            used += layout.m_Lines[keep].height;
            ++keep;
        }
        layout.m_TruncatedLineCount = static_cast<int>(layout.m_Lines.size() - keep);
        layout.m_Lines.resize(keep);
        shown = used;
    }
    // In a rectangle from 0 to 100, 40 of shown text aligned to the middle starts at 100 - 60 *
    // 0.5 = 70. When the text is taller than the rectangle the free space is negative, and lower
    // alignment lets it stick out at the top.
    float top = rect.yMax() - (rect.height - shown) * VerticalFraction(settings.alignment);
    for (TextLine& line : layout.m_Lines) {
        const float left = rect.xMin() + (rect.width - line.width) * HorizontalFraction(settings.alignment);
        for (TextSegment& segment : line.segments) segment.x += left;
        line.top = top;
        line.baseline = top - line.baseline;
        top -= line.height;
    }
    return layout;
}

}  // namespace Engine
