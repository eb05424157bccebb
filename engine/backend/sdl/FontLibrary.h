#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>

typedef struct _TTF_Font TTF_Font;
struct SDL_Surface;

namespace Engine {

// The fonts texts are drawn and measured with: the DejaVu Sans family (regular,
// bold, oblique, bold oblique), and a CJK face for the code points DejaVu has no
// glyph for (Chinese, Japanese, Korean), opened at whole pixel sizes on first use
// and kept until the library goes. Kerning is off, so that a run measures as the
// sum of its glyph advances and the layout lines up with what is drawn. Every font
// name the game writes maps to this family. Owns SDL_ttf's initialisation while it
// lives. Main thread only.
class FontLibrary {
public:
    static constexpr std::string_view kDefaultFolder = "/usr/share/fonts/truetype/dejavu";
    static constexpr std::string_view kDefaultCjkFile = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

    // A run drawn into a surface: its top row lies ascent pixels above the baseline.
    struct DrawnText {
        SDL_Surface* surface = nullptr;  // owned by the caller; null when nothing can be drawn
        int ascent = 0;
    };

    // folder: where DejaVuSans.ttf and its siblings lie; cjkFile: the CJK face; empty for the defaults.
    explicit FontLibrary(std::string folder = {}, std::string cjkFile = {});
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // True when the regular face opens (checked once, with an error line when it does not).
    [[nodiscard]] bool IsUsable() const;
    // The DejaVu face at that pixel size (at least 1), or nullptr when its file can't be opened;
    // a missing bold or oblique face falls back to the regular one drawn in that style.
    [[nodiscard]] TTF_Font* Get(int pixelSize, bool isBold, bool isItalic) const;
    // The face that draws a code point: DejaVu when it has the glyph, else the CJK face when
    // that has it, else DejaVu (its missing-glyph box).
    [[nodiscard]] TTF_Font* GetFor(char32_t codePoint, int pixelSize, bool isBold, bool isItalic) const;
    // How far the pen moves past a code point when a run is drawn, in whole pixels (0 without a
    // face). Read from what SDL_ttf draws, so a synthetic bold or oblique measures as drawn too.
    [[nodiscard]] int GetAdvance(char32_t codePoint, int pixelSize, bool isBold, bool isItalic) const;
    // The run in one colour, each code point in the face that has its glyph, on one baseline.
    [[nodiscard]] DrawnText Draw(std::string_view text, int pixelSize, bool isBold, bool isItalic,
                                 unsigned rgb) const;
    [[nodiscard]] const std::string& GetFolder() const { return m_Folder; }

private:
    enum class Face { kDejaVu, kCjk };
    using Key = std::tuple<Face, int, bool, bool>;  // face, pixel size, bold, italic
    [[nodiscard]] Face FaceFor(char32_t codePoint) const;
    [[nodiscard]] TTF_Font* GetFace(Face face, int pixelSize, bool isBold, bool isItalic) const;
    [[nodiscard]] TTF_Font* Open(Face face, int pixelSize, bool isBold, bool isItalic) const;

    std::string m_Folder;
    std::string m_CjkFile;
    bool m_IsTtfStarted = false;
    mutable std::map<Key, TTF_Font*> m_Fonts;  // owned; nullptr remembers a face that failed
    mutable std::unordered_map<std::uint64_t, int> m_Advances;  // by code point, pixel size and style
    mutable bool m_HasReportedMissing = false;
    mutable bool m_HasReportedMissingCjk = false;
};

}  // namespace Engine
