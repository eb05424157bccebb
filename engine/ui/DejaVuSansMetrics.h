#pragma once

#include "engine/ui/FontMetrics.h"

namespace Engine {

// The built-in metrics of the DejaVu Sans font the game ships: advance widths of
// ASCII and Latin-1 from the font's own tables (regular and bold; the oblique
// faces share them), one em for every other code point (the CJK face's ideographs,
// kana, hangul and full-width forms are one em wide; other scripts are estimates),
// all scaled by the font size. Any font name measures with this table.
class DejaVuSansMetrics final : public IFontMetrics {
public:
    static constexpr float kUnitsPerEm = 2048.f;
    static constexpr float kAscentUnits = 1901.f;
    static constexpr float kDescentUnits = 483.f;
    static constexpr float kOtherAdvanceUnits = 2048.f;

    [[nodiscard]] float GetAdvance(std::string_view fontName, char32_t codePoint, float size, bool isBold,
                                   bool isItalic) const override;
    [[nodiscard]] float GetLineHeight(std::string_view fontName, float size) const override;
    [[nodiscard]] float GetAscent(std::string_view fontName, float size) const override;
    // Advance in font units (2048 per em).
    [[nodiscard]] static float GetAdvanceUnits(char32_t codePoint, bool isBold);
};

}  // namespace Engine
