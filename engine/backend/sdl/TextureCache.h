#pragma once

#include "engine/base/Math.h"

#include <string>
#include <unordered_map>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace Engine {

// Textures made for one renderer (shapes at a pixel size, rendered text, loaded
// bitmaps), by a key the maker chooses. An entry nobody asked for during
// kKeepFrames frames is freed, so resizing windows and changing labels do not pile
// up textures. A failed entry is remembered too (no texture), so a broken bitmap
// is not read again every frame. Owned by its scene renderer; main thread only.
class TextureCache {
public:
    static constexpr int kKeepFrames = 120;

    struct Entry {
        SDL_Texture* texture = nullptr;  // owned; null for a remembered failure
        int width = 0;
        int height = 0;
        int ascent = 0;  // a text's pixel rows above its baseline
        bool isFlat = false;  // every pixel has one colour, flatColor
        Color flatColor;
        long long lastUsedFrame = 0;
    };

    explicit TextureCache(SDL_Renderer* renderer);
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // The entry under key (marked used this frame), or nullptr when there is none.
    Entry* Find(const std::string& key);
    // A texture made from the surface (borrowed; null remembers a failure), blended by alpha.
    // One whose pixels all have one colour is marked for the painter (Painter::SetFlatColor).
    Entry* Add(const std::string& key, SDL_Surface* surface);
    // A texture the renderer can draw into (a camera's render texture), blended by alpha.
    Entry* AddTarget(const std::string& key, int width, int height);
    // The same in a given SDL pixel format (a stretched copy keeps its source's, so that it
    // blends as the source would).
    Entry* AddTarget(const std::string& key, int width, int height, unsigned pixelFormat);

    // Ends a frame: frees what was not used lately.
    void EndFrame();
    void Clear();
    [[nodiscard]] int GetCount() const { return static_cast<int>(m_Entries.size()); }

private:
    Entry* Store(const std::string& key, Entry entry);

    SDL_Renderer* m_Renderer;
    std::unordered_map<std::string, Entry> m_Entries;
    long long m_Frame = 0;
};

}  // namespace Engine
