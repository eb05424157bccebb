#include "engine/backend/sdl/FontLibrary.h"

#include "engine/base/Log.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <filesystem>

namespace Engine {
namespace {

constexpr int kLargestPixelSize = 512;  // larger texts are not drawn bigger; a bad size must not exhaust memory

const char* FaceFile(bool isBold, bool isItalic) {
    if (isBold && isItalic) return "DejaVuSans-BoldOblique.ttf";
    if (isBold) return "DejaVuSans-Bold.ttf";
    if (isItalic) return "DejaVuSans-Oblique.ttf";
    return "DejaVuSans.ttf";
}

}  // namespace

FontLibrary::FontLibrary(std::string folder) : m_Folder(folder.empty() ? std::string(kDefaultFolder) : std::move(folder)) {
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
    if (!m_IsTtfStarted) return nullptr;
    pixelSize = std::clamp(pixelSize, 1, kLargestPixelSize);
    const Key key{pixelSize, isBold, isItalic};
    if (auto it = m_Fonts.find(key); it != m_Fonts.end()) return it->second;
    TTF_Font* font = Open(pixelSize, isBold, isItalic);
    m_Fonts.emplace(key, font);
    return font;
}

TTF_Font* FontLibrary::Open(int pixelSize, bool isBold, bool isItalic) const {
    const std::string path = (std::filesystem::path(m_Folder) / FaceFile(isBold, isItalic)).string();
    TTF_Font* font = TTF_OpenFont(path.c_str(), pixelSize);
    int style = TTF_STYLE_NORMAL;
    if (!font && (isBold || isItalic)) {
        // The family without that face: the regular file, emboldened or slanted by SDL_ttf.
        font = TTF_OpenFont((std::filesystem::path(m_Folder) / FaceFile(false, false)).string().c_str(), pixelSize);
        style = (isBold ? TTF_STYLE_BOLD : 0) | (isItalic ? TTF_STYLE_ITALIC : 0);
    }
    if (!font) {
        if (!m_HasReportedMissing) {
            m_HasReportedMissing = true;
            LOG_E("FontLibrary: cannot open {0}: {1} (install fonts-dejavu-core); texts are not drawn",
                path, TTF_GetError());
        }
        return nullptr;
    }
    TTF_SetFontStyle(font, style);
    TTF_SetFontKerning(font, 0);
    TTF_SetFontHinting(font, TTF_HINTING_NORMAL);
    return font;
}

}  // namespace Engine
