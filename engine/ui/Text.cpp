/*
 * Turns a label's content and settings into measured lines on demand. Setters return early when
 * the value is unchanged; otherwise they raise m_Stamp. GetLayout and the preferred sizes compare
 * that stamp, mixed with the font metrics version, with the one their cached result was built
 * from, and measure again when it differs. Runs are cut first, since the layout and both preferred
 * sizes are built from them, and have their own flag because a font or size change leaves them
 * valid.
 */
#include "engine/ui/Text.h"

#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace Engine {
namespace {

// Stamps mix the text's own changes with the metrics provider's, so that installing
// the real font's metrics measures every text again.
int Combined(int stamp) { return stamp * 1024 + FontMetrics::GetVersion(); }

}  // namespace

void Text::SetText(std::string text) {
    if (m_Text == text) return;
    m_Text = std::move(text);
    m_HasRuns = false;
    Changed();
}

void Text::SetSupportRichText(bool isRich) {
    if (m_SupportRichText == isRich) return;
    m_SupportRichText = isRich;
    m_HasRuns = false;
    Changed();
}

// The reference points into the cache, so its contents change when the text or the rich-text
// switch changes and runs are asked for again. Empty plain text gives no run at all.
const std::vector<TextRun>& Text::GetRuns() const {
    if (!m_HasRuns) {
        if (m_SupportRichText) {
            m_Runs = RichText::Parse(m_Text);
        } else {
            m_Runs.clear();
            if (!m_Text.empty()) {
                TextRun run;
                run.text = m_Text;
                m_Runs.push_back(std::move(run));
            }
        }
        m_HasRuns = true;
    }
    return m_Runs;
}

void Text::SetFont(std::string fontName) {
    if (m_Font == fontName) return;
    m_Font = std::move(fontName);
    Changed();
}

void Text::SetFontSize(int size) {
    // Clamped before the comparison, so setting -5 on a text already at 0 counts as no change.
    size = std::max(size, 0);
    if (m_FontSize == size) return;
    m_FontSize = size;
    Changed();
}

void Text::SetFontStyle(FontStyle style) {
    if (m_FontStyle == style) return;
    m_FontStyle = style;
    Changed();
}

void Text::SetLineSpacing(float spacing) {
    if (m_LineSpacing == spacing) return;
    m_LineSpacing = spacing;
    Changed();
}

void Text::SetAlignment(TextAnchor alignment) {
    if (m_Alignment == alignment) return;
    m_Alignment = alignment;
    // Alignment moves lines without changing their size, so no relayout is requested. The stamp
    // must still rise, or GetLayout would keep returning the old positions.
    ++m_Stamp;
    SetVerticesDirty();
}

void Text::SetHorizontalOverflow(HorizontalWrapMode mode) {
    if (m_HorizontalOverflow == mode) return;
    m_HorizontalOverflow = mode;
    Changed();
}

void Text::SetVerticalOverflow(VerticalWrapMode mode) {
    if (m_VerticalOverflow == mode) return;
    m_VerticalOverflow = mode;
    Changed();
}

void Text::Changed() {
    ++m_Stamp;
    SetLayoutDirty();
}

TextLayoutSettings Text::MakeSettings(const Rect& rect, bool isWrapping, bool isTruncating) const {
    TextLayoutSettings settings;
    // The settings only view m_Font, so they must be used before the font name changes; the
    // callers here pass them straight to Build.
    settings.fontName = m_Font;
    settings.fontSize = m_FontSize;
    settings.isBold = m_FontStyle == FontStyle::kBold || m_FontStyle == FontStyle::kBoldAndItalic;
    settings.isItalic = m_FontStyle == FontStyle::kItalic || m_FontStyle == FontStyle::kBoldAndItalic;
    settings.lineSpacing = m_LineSpacing;
    settings.alignment = m_Alignment;
    settings.isWrapping = isWrapping;
    settings.isTruncating = isTruncating;
    settings.rect = rect;
    return settings;
}

const TextLayout& Text::GetLayout() const {
    const RectTransform* rectTransform = GetRectTransform();
    const Rect rect = rectTransform ? rectTransform->GetRect() : Rect{};
    const int stamp = Combined(m_Stamp);
    // The rectangle is compared as well because resizing it does not raise m_Stamp.
    if (m_LayoutStamp != stamp || m_LayoutRect != rect) {
        m_Layout = TextLayout::Build(GetRuns(), MakeSettings(rect, m_HorizontalOverflow == HorizontalWrapMode::kWrap,
                                                             m_VerticalOverflow == VerticalWrapMode::kTruncate));
        m_LayoutRect = rect;
        m_LayoutStamp = stamp;
    }
    return m_Layout;
}

float Text::GetPreferredWidth() const {
    const int stamp = Combined(m_Stamp);
    if (m_PreferredWidthStamp != stamp) {
        // Measured without a rectangle or wrapping, so the stamp alone decides whether the cached
        // width still holds.
        m_PreferredWidth = TextLayout::Build(GetRuns(), MakeSettings({}, false, false)).GetWidth();
        m_PreferredWidthStamp = stamp;
    }
    return m_PreferredWidth;
}

float Text::GetPreferredHeight() const {
    const RectTransform* rectTransform = GetRectTransform();
    const float width = rectTransform ? rectTransform->GetRect().width : 0.f;
    const int stamp = Combined(m_Stamp);
    if (m_PreferredHeightStamp != stamp || m_PreferredHeightWidth != width) {
        const bool isWrapping = m_HorizontalOverflow == HorizontalWrapMode::kWrap;
        // Only the width matters here: it decides where lines wrap, so it is part of the cache
        // check. Truncation is off, which lets the zero height pass without dropping lines.
        m_PreferredHeight = TextLayout::Build(GetRuns(), MakeSettings({0.f, 0.f, width, 0.f}, isWrapping, false)).GetHeight();
        m_PreferredHeightStamp = stamp;
        m_PreferredHeightWidth = width;
    }
    return m_PreferredHeight;
}

}  // namespace Engine
