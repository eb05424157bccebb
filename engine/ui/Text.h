#pragma once

#include "engine/ui/FontMetrics.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/TextLayout.h"

#include <string>
#include <vector>

namespace Engine {

// A label: text (with the rich-text tags when enabled) drawn in a font at a size,
// aligned in its rectangle, wrapped at its width and cut at its height as asked.
// Runs and lines are measured with the installed font metrics and kept until
// something they depend on changes; renderers draw GetLayout(). Reports its
// natural size to layout. Best fit is stored but not applied: texts keep their
// font size. Main thread only.
class Text : public Graphic, public ILayoutElement {
public:
    enum class HorizontalWrapMode { kWrap, kOverflow };
    enum class VerticalWrapMode { kTruncate, kOverflow };
    enum class FontStyle { kNormal, kBold, kItalic, kBoldAndItalic };

    // --- content
    [[nodiscard]] const std::string& GetText() const { return m_Text; }
    void SetText(std::string text);
    [[nodiscard]] bool GetSupportRichText() const { return m_SupportRichText; }
    void SetSupportRichText(bool isRich);
    // The text cut into styled runs (one plain run when rich text is off).
    [[nodiscard]] const std::vector<TextRun>& GetRuns() const;

    // --- font
    [[nodiscard]] const std::string& GetFont() const { return m_Font; }
    void SetFont(std::string fontName);
    [[nodiscard]] int GetFontSize() const { return m_FontSize; }
    void SetFontSize(int size);  // at least 0
    [[nodiscard]] FontStyle GetFontStyle() const { return m_FontStyle; }
    void SetFontStyle(FontStyle style);
    [[nodiscard]] float GetLineSpacing() const { return m_LineSpacing; }
    void SetLineSpacing(float spacing);

    // --- placement
    [[nodiscard]] TextAnchor GetAlignment() const { return m_Alignment; }
    void SetAlignment(TextAnchor alignment);
    [[nodiscard]] HorizontalWrapMode GetHorizontalOverflow() const { return m_HorizontalOverflow; }
    void SetHorizontalOverflow(HorizontalWrapMode mode);
    [[nodiscard]] VerticalWrapMode GetVerticalOverflow() const { return m_VerticalOverflow; }
    void SetVerticalOverflow(VerticalWrapMode mode);
    [[nodiscard]] bool GetResizeTextForBestFit() const { return m_ResizeTextForBestFit; }
    void SetResizeTextForBestFit(bool isFitting) { m_ResizeTextForBestFit = isFitting; }
    [[nodiscard]] int GetResizeTextMinSize() const { return m_ResizeTextMinSize; }
    void SetResizeTextMinSize(int size) { m_ResizeTextMinSize = size; }
    [[nodiscard]] int GetResizeTextMaxSize() const { return m_ResizeTextMaxSize; }
    void SetResizeTextMaxSize(int size) { m_ResizeTextMaxSize = size; }

    // --- measuring
    // The lines as drawn in the current rectangle.
    [[nodiscard]] const TextLayout& GetLayout() const;

    // --- layout element
    void CalculateLayoutInputHorizontal() override {}
    void CalculateLayoutInputVertical() override {}
    [[nodiscard]] float GetMinWidth() const override { return 0.f; }
    // Width of the widest line, unwrapped.
    [[nodiscard]] float GetPreferredWidth() const override;
    [[nodiscard]] float GetFlexibleWidth() const override { return -1.f; }
    [[nodiscard]] float GetMinHeight() const override { return 0.f; }
    // Height of every line, wrapped at the current width when wrapping.
    [[nodiscard]] float GetPreferredHeight() const override;
    [[nodiscard]] float GetFlexibleHeight() const override { return -1.f; }
    [[nodiscard]] int GetLayoutPriority() const override { return 0; }

private:
    [[nodiscard]] TextLayoutSettings MakeSettings(const Rect& rect, bool isWrapping, bool isTruncating) const;
    void Changed();  // content or settings changed: measure again, relayout

    std::string m_Text;
    std::string m_Font{FontMetrics::kDefaultFontName};
    int m_FontSize = 14;
    FontStyle m_FontStyle = FontStyle::kNormal;
    float m_LineSpacing = 1.f;
    bool m_SupportRichText = true;
    TextAnchor m_Alignment = TextAnchor::kUpperLeft;
    HorizontalWrapMode m_HorizontalOverflow = HorizontalWrapMode::kWrap;
    VerticalWrapMode m_VerticalOverflow = VerticalWrapMode::kTruncate;
    bool m_ResizeTextForBestFit = false;
    int m_ResizeTextMinSize = 10;
    int m_ResizeTextMaxSize = 40;

    // Caches, rebuilt on demand.
    mutable std::vector<TextRun> m_Runs;
    mutable bool m_HasRuns = false;
    mutable TextLayout m_Layout;
    mutable Rect m_LayoutRect;
    mutable int m_LayoutStamp = -1;  // settings stamp the layout was built with
    mutable float m_PreferredWidth = 0.f;
    mutable int m_PreferredWidthStamp = -1;
    mutable float m_PreferredHeight = 0.f;
    mutable float m_PreferredHeightWidth = -1.f;
    mutable int m_PreferredHeightStamp = -1;
    int m_Stamp = 0;  // bumped on every change of content or settings
};

}  // namespace Engine
