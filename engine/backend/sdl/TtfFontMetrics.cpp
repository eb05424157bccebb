/*
 * Measures text with the fonts that draw it. Fonts are opened only at whole pixel sizes, so each
 * measure is taken at the nearest one and multiplied by the ratio of the wanted size to it. If the
 * library is null or has no font to give, the fallback answers with the unrounded size.
 */
#include "engine/backend/sdl/TtfFontMetrics.h"

#include "engine/backend/sdl/FontLibrary.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

// The whole pixel size a fractional size is drawn at, and the factor between them.
int PixelSize(float size) { return std::max(1, static_cast<int>(std::lround(size))); }
// Size 12.5 is measured at 13 pixels and scaled by 12.5 / 13, about 0.96. PixelSize is at least 1,
// so the division is always defined.
float Ratio(float size) { return size / static_cast<float>(PixelSize(size)); }

}  // namespace

TtfFontMetrics::TtfFontMetrics(std::shared_ptr<const FontLibrary> fonts) : m_Fonts(std::move(fonts)) {}

float TtfFontMetrics::GetAdvance(std::string_view fontName, char32_t codePoint, float size, bool isBold,
                                 bool isItalic) const {
    // Control characters and DEL take no width. Writing the size test as a negation also turns
    // away NaN.
    if (codePoint < 0x20 || codePoint == 0x7F || !(size > 0.f)) return 0.f;
    const int pixelSize = PixelSize(size);
    TTF_Font* font = m_Fonts ? m_Fonts->Get(pixelSize, isBold, isItalic) : nullptr;
    // A font was found below this point, so m_Fonts cannot be null there.
    if (!font) return m_Fallback.GetAdvance(fontName, codePoint, size, isBold, isItalic);
    return static_cast<float>(m_Fonts->GetAdvance(codePoint, pixelSize, isBold, isItalic)) * Ratio(size);
}

float TtfFontMetrics::GetLineHeight(std::string_view fontName, float size) const {
    if (!(size > 0.f)) return 0.f;
    // Line height and ascent come from the regular face, as neither call is told about bold or
    // italic.
    TTF_Font* font = m_Fonts ? m_Fonts->Get(PixelSize(size), false, false) : nullptr;
    if (!font) return m_Fallback.GetLineHeight(fontName, size);
    return static_cast<float>(TTF_FontLineSkip(font)) * Ratio(size);
}

float TtfFontMetrics::GetAscent(std::string_view fontName, float size) const {
    if (!(size > 0.f)) return 0.f;
    TTF_Font* font = m_Fonts ? m_Fonts->Get(PixelSize(size), false, false) : nullptr;
    if (!font) return m_Fallback.GetAscent(fontName, size);
    return static_cast<float>(TTF_FontAscent(font)) * Ratio(size);
}

}  // namespace Engine
