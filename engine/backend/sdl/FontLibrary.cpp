#include "engine/backend/sdl/FontLibrary.h"

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <filesystem>
#include <vector>

namespace Engine {
namespace {

constexpr int kLargestPixelSize = 512;  // larger texts are not drawn bigger; a bad size must not exhaust memory

const char* FaceFile(bool isBold, bool isItalic) {
    if (isBold && isItalic) return "DejaVuSans-BoldOblique.ttf";
    if (isBold) return "DejaVuSans-Bold.ttf";
    if (isItalic) return "DejaVuSans-Oblique.ttf";
    return "DejaVuSans.ttf";
}

bool IsControl(char32_t codePoint) { return codePoint < 0x20 || codePoint == 0x7F; }

// Lays a run drawn in one face onto the text's surface, where runs of another face may already
// be: the ink is one colour, so only coverage adds up.
void Compose(SDL_Surface* target, SDL_Surface* run, int left, int top, Uint32 rgb) {
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(run, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!argb) return;
    for (int y = 0; y < argb->h; ++y) {
        const int ty = top + y;
        if (ty < 0 || ty >= target->h) continue;
        const auto* from = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) + y * argb->pitch);
        auto* to = reinterpret_cast<Uint32*>(static_cast<Uint8*>(target->pixels) + ty * target->pitch);
        for (int x = 0; x < argb->w; ++x) {
            const int tx = left + x;
            if (tx < 0 || tx >= target->w) continue;
            const Uint32 add = from[x] >> 24;
            const Uint32 had = to[tx] >> 24;
            const Uint32 alpha = had + add * (255u - had) / 255u;
            to[tx] = (alpha << 24) | rgb;
        }
    }
    SDL_FreeSurface(argb);
}

}  // namespace

FontLibrary::FontLibrary(std::string folder, std::string cjkFile)
    : m_Folder(folder.empty() ? std::string(kDefaultFolder) : std::move(folder)),
      m_CjkFile(cjkFile.empty() ? std::string(kDefaultCjkFile) : std::move(cjkFile)) {
    if (TTF_Init() != 0) {
        LOG_E("FontLibrary: SDL_ttf does not start: {0}", TTF_GetError());
        return;
    }
    m_IsTtfStarted = true;
}

FontLibrary::~FontLibrary() {
    for (auto& [key, font] : m_Fonts) {
        if (font) TTF_CloseFont(font);
    }
    m_Fonts.clear();
    if (m_IsTtfStarted) TTF_Quit();
}

bool FontLibrary::IsUsable() const { return Get(16, false, false) != nullptr; }

TTF_Font* FontLibrary::Get(int pixelSize, bool isBold, bool isItalic) const {
    return GetFace(Face::kDejaVu, pixelSize, isBold, isItalic);
}

TTF_Font* FontLibrary::GetFor(char32_t codePoint, int pixelSize, bool isBold, bool isItalic) const {
    return GetFace(FaceFor(codePoint), pixelSize, isBold, isItalic);
}

FontLibrary::Face FontLibrary::FaceFor(char32_t codePoint) const {
    // Whether a face has a glyph does not depend on its size: ask the regular faces at one size.
    TTF_Font* dejaVu = GetFace(Face::kDejaVu, 16, false, false);
    if (!dejaVu || IsControl(codePoint) || TTF_GlyphIsProvided32(dejaVu, static_cast<Uint32>(codePoint))) {
        return Face::kDejaVu;
    }
    TTF_Font* cjk = GetFace(Face::kCjk, 16, false, false);
    if (cjk && TTF_GlyphIsProvided32(cjk, static_cast<Uint32>(codePoint))) return Face::kCjk;
    return Face::kDejaVu;
}

TTF_Font* FontLibrary::GetFace(Face face, int pixelSize, bool isBold, bool isItalic) const {
    if (!m_IsTtfStarted) return nullptr;
    pixelSize = std::clamp(pixelSize, 1, kLargestPixelSize);
    const Key key{face, pixelSize, isBold, isItalic};
    if (auto it = m_Fonts.find(key); it != m_Fonts.end()) return it->second;
    TTF_Font* font = Open(face, pixelSize, isBold, isItalic);
    m_Fonts.emplace(key, font);
    return font;
}

TTF_Font* FontLibrary::Open(Face face, int pixelSize, bool isBold, bool isItalic) const {
    int style = TTF_STYLE_NORMAL;
    TTF_Font* font = nullptr;
    if (face == Face::kCjk) {
        // One face only: bold and oblique CJK texts are emboldened or slanted by SDL_ttf.
        font = TTF_OpenFont(m_CjkFile.c_str(), pixelSize);
        style = (isBold ? TTF_STYLE_BOLD : 0) | (isItalic ? TTF_STYLE_ITALIC : 0);
        if (!font && !m_HasReportedMissingCjk) {
            m_HasReportedMissingCjk = true;
            LOG_W("FontLibrary: cannot open {0}: {1} (install fonts-wqy-microhei); CJK texts show empty boxes",
                  m_CjkFile, TTF_GetError());
        }
    } else {
        const std::string path = (std::filesystem::path(m_Folder) / FaceFile(isBold, isItalic)).string();
        font = TTF_OpenFont(path.c_str(), pixelSize);
        if (!font && (isBold || isItalic)) {
            // The family without that face: the regular file, emboldened or slanted by SDL_ttf.
            font = TTF_OpenFont((std::filesystem::path(m_Folder) / FaceFile(false, false)).string().c_str(), pixelSize);
            style = (isBold ? TTF_STYLE_BOLD : 0) | (isItalic ? TTF_STYLE_ITALIC : 0);
        }
        if (!font && !m_HasReportedMissing) {
            m_HasReportedMissing = true;
            LOG_E("FontLibrary: cannot open {0}: {1} (install fonts-dejavu-core); texts are not drawn",
                path, TTF_GetError());
        }
    }
    if (!font) return nullptr;
    TTF_SetFontStyle(font, style);
    TTF_SetFontKerning(font, 0);
    TTF_SetFontHinting(font, TTF_HINTING_NORMAL);
    return font;
}

int FontLibrary::GetAdvance(char32_t codePoint, int pixelSize, bool isBold, bool isItalic) const {
    if (IsControl(codePoint)) return 0;
    pixelSize = std::clamp(pixelSize, 1, kLargestPixelSize);
    const std::uint64_t key = (static_cast<std::uint64_t>(codePoint) << 24) | (static_cast<std::uint64_t>(pixelSize) << 2) |
                              (isBold ? 2u : 0u) | (isItalic ? 1u : 0u);
    if (auto it = m_Advances.find(key); it != m_Advances.end()) return it->second;
    TTF_Font* font = GetFor(codePoint, pixelSize, isBold, isItalic);
    if (!font) return 0;
    // The glyph's own advance is not always what the pen moves: a synthetic bold reports the
    // emboldened glyph's width, yet draws on the regular spacing. Two glyphs side by side are
    // one pen step wider than one alone, whatever overhangs the last glyph has.
    std::string one;
    AppendUtf8(one, codePoint);
    const std::string two = one + one;
    int oneWidth = 0, twoWidth = 0, height = 0;
    int advance = 0;
    if (TTF_SizeUTF8(font, one.c_str(), &oneWidth, &height) == 0 && TTF_SizeUTF8(font, two.c_str(), &twoWidth, &height) == 0) {
        advance = std::max(0, twoWidth - oneWidth);
    }
    m_Advances.emplace(key, advance);
    return advance;
}

FontLibrary::DrawnText FontLibrary::Draw(std::string_view text, int pixelSize, bool isBold, bool isItalic,
                                         unsigned rgb) const {
    const SDL_Color ink{static_cast<Uint8>(rgb >> 16), static_cast<Uint8>(rgb >> 8), static_cast<Uint8>(rgb), 255};
    // Runs of code points that one face draws, with where each starts on the pen line.
    struct Run {
        Face face;
        std::string text;
        int x = 0;
    };
    std::vector<Run> runs;
    int pen = 0;
    for (const char32_t codePoint : DecodeUtf8(text)) {
        const Face face = FaceFor(codePoint);
        if (runs.empty() || runs.back().face != face) runs.push_back({face, {}, pen});
        AppendUtf8(runs.back().text, codePoint);
        pen += GetAdvance(codePoint, pixelSize, isBold, isItalic);
    }
    if (runs.empty()) return {};
    if (runs.size() == 1) {
        TTF_Font* font = GetFace(runs[0].face, pixelSize, isBold, isItalic);
        if (!font) return {};
        return {TTF_RenderUTF8_Blended(font, runs[0].text.c_str(), ink), TTF_FontAscent(font)};
    }

    // Mixed faces: each run drawn alone, then laid side by side with their baselines level.
    struct DrawnRun {
        SDL_Surface* surface;
        int x;
        int ascent;
    };
    std::vector<DrawnRun> drawn;
    int ascent = 0, width = 0, below = 0;
    for (const Run& run : runs) {
        TTF_Font* font = GetFace(run.face, pixelSize, isBold, isItalic);
        SDL_Surface* surface = font ? TTF_RenderUTF8_Blended(font, run.text.c_str(), ink) : nullptr;
        if (!surface) continue;
        const int runAscent = TTF_FontAscent(font);
        drawn.push_back({surface, run.x, runAscent});
        ascent = std::max(ascent, runAscent);
        width = std::max(width, run.x + surface->w);
        below = std::max(below, surface->h - runAscent);
    }
    SDL_Surface* target = drawn.empty() ? nullptr
                                        : SDL_CreateRGBSurfaceWithFormat(0, std::max(1, width), std::max(1, ascent + below), 32,
                                                                         SDL_PIXELFORMAT_ARGB8888);
    if (target) {
        SDL_FillRect(target, nullptr, 0);
        for (const DrawnRun& run : drawn) Compose(target, run.surface, run.x, ascent - run.ascent, rgb & 0xFFFFFFu);
    }
    for (const DrawnRun& run : drawn) SDL_FreeSurface(run.surface);
    return {target, ascent};
}

}  // namespace Engine
