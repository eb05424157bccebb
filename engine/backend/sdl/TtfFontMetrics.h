#pragma once

#include "engine/ui/DejaVuSansMetrics.h"
#include "engine/ui/FontMetrics.h"

#include <memory>

namespace Engine {

class FontLibrary;

// Text metrics read from the font files the desktop draws with, so that layout
// (line breaks, alignment, preferred sizes) measures exactly what is drawn: glyph
// advances (in the face that draws each code point, the CJK one included) and line
// heights of the face at the nearest whole pixel size, scaled to a fractional size. Without a usable font it answers with the built-in table.
// Installed into FontMetrics by the desktop driver. Main thread only.
class TtfFontMetrics final : public IFontMetrics {
public:
    explicit TtfFontMetrics(std::shared_ptr<const FontLibrary> fonts);

    [[nodiscard]] float GetAdvance(std::string_view fontName, char32_t codePoint, float size, bool isBold,
                                   bool isItalic) const override;
    [[nodiscard]] float GetLineHeight(std::string_view fontName, float size) const override;
    [[nodiscard]] float GetAscent(std::string_view fontName, float size) const override;

private:
    std::shared_ptr<const FontLibrary> m_Fonts;
    DejaVuSansMetrics m_Fallback;
};

}  // namespace Engine
