#pragma once

#include <memory>
#include <string_view>

namespace Engine {

// Measures text for layout: advance widths and line heights in pixels at a font size.
// The built-in table serves headless runs; the desktop backend installs one that
// reads the real font file, so that both measure the same way.
class IFontMetrics {
public:
    virtual ~IFontMetrics() = default;
    // Horizontal advance of one code point; 0 for control characters.
    [[nodiscard]] virtual float GetAdvance(std::string_view fontName, char32_t codePoint, float size, bool isBold,
                                           bool isItalic) const = 0;
    // Distance between the baselines of two lines.
    [[nodiscard]] virtual float GetLineHeight(std::string_view fontName, float size) const = 0;
    // Height of the tallest glyph part above the baseline.
    [[nodiscard]] virtual float GetAscent(std::string_view fontName, float size) const = 0;
};

// The process-wide metrics provider. Main thread only.
class FontMetrics {
public:
    static constexpr std::string_view kDefaultFontName = "DejaVuSans";

    [[nodiscard]] static const IFontMetrics& Get();
    // Installs another provider; null goes back to the built-in table.
    static void SetProvider(std::shared_ptr<const IFontMetrics> provider);
    // Changes whenever the provider changes, so that texts measured earlier measure again.
    [[nodiscard]] static int GetVersion();
};

}  // namespace Engine
