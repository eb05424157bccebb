#pragma once

#include <map>
#include <string>
#include <string_view>
#include <tuple>

typedef struct _TTF_Font TTF_Font;

namespace Engine {

// The fonts texts are drawn and measured with: the DejaVu Sans family (regular,
// bold, oblique, bold oblique) opened at whole pixel sizes on first use and kept
// until the library goes. Kerning is off, so that a run measures as the sum of its
// glyph advances and the layout lines up with what is drawn. Every font name the
// game writes maps to this family. Owns SDL_ttf's initialisation while it lives.
// Main thread only.
class FontLibrary {
public:
    static constexpr std::string_view kDefaultFolder = "/usr/share/fonts/truetype/dejavu";

    // folder: where DejaVuSans.ttf and its siblings lie; empty for the default.
    explicit FontLibrary(std::string folder = {});
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // True when the regular face opens (checked once, with an error line when it does not).
    [[nodiscard]] bool IsUsable() const;
    // The face at that pixel size (at least 1), or nullptr when its file can't be opened;
    // a missing bold or oblique face falls back to the regular one drawn in that style.
    [[nodiscard]] TTF_Font* Get(int pixelSize, bool isBold, bool isItalic) const;
    [[nodiscard]] const std::string& GetFolder() const { return m_Folder; }

private:
    using Key = std::tuple<int, bool, bool>;  // pixel size, bold, italic
    [[nodiscard]] TTF_Font* Open(int pixelSize, bool isBold, bool isItalic) const;

    std::string m_Folder;
    bool m_IsTtfStarted = false;
    mutable std::map<Key, TTF_Font*> m_Fonts;  // owned; nullptr remembers a face that failed
    mutable bool m_HasReportedMissing = false;
};

}  // namespace Engine
