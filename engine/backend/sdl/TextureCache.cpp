/*
 * Keeps renderer textures by key and frees those that go unused. Find and the Add functions stamp
 * an entry with the current frame number, and EndFrame advances that number and drops entries
 * whose stamp is too old. Both ways of adding end in Store, which alone puts entries into the map
 * and destroys a texture being replaced. Entry pointers stay valid while others are added, but not
 * after their own entry is evicted or cleared.
 */
#include "engine/backend/sdl/TextureCache.h"

#include "engine/backend/sdl/Painter.h"

#include <SDL.h>

#include <cstring>

namespace Engine {
namespace {

// True (and the colour) when every pixel of the surface is the same.
bool IsFlat(SDL_Surface* surface, Color& color) {
    // Pixels are compared as raw bytes with the first one, and the search ends at the first
    // difference. Empty surfaces are refused, since they have no first pixel.
    const int bytes = surface->format->BytesPerPixel;
    if (surface->w <= 0 || surface->h <= 0 || bytes < 1 || bytes > 4) return false;
    if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return false;
    const auto* pixels = static_cast<const Uint8*>(surface->pixels);
    bool isFlat = true;
    for (int y = 0; y < surface->h && isFlat; ++y) {
        // Rows are found by pitch, as they may be padded at the end; the padding is not compared.
        const Uint8* row = pixels + y * surface->pitch;
        for (int x = 0; x < surface->w && isFlat; ++x) {
            isFlat = std::memcmp(row + x * bytes, pixels, static_cast<std::size_t>(bytes)) == 0;
        }
    }
    Uint32 first = 0;
    std::memcpy(&first, pixels, static_cast<std::size_t>(bytes));  // the pixel's bytes in memory order
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
    if (!isFlat) return false;
    // On a big-endian machine the copied bytes land at the top of the value. A 3-byte pixel is
    // shifted down by 8 bits and a 1-byte pixel by 24.
    if (SDL_BYTEORDER == SDL_BIG_ENDIAN) first >>= 8 * (4 - bytes);
    Uint8 r = 0, g = 0, b = 0, a = 0;
    SDL_GetRGBA(first, surface->format, &r, &g, &b, &a);
    color = Color{r / 255.f, g / 255.f, b / 255.f, a / 255.f};
    return true;
}

}  // namespace

TextureCache::TextureCache(SDL_Renderer* renderer) : m_Renderer(renderer) {}

// Must run while the renderer still exists, because SDL destroys a renderer's textures along with
// it.
TextureCache::~TextureCache() { Clear(); }

// Asking for an entry is what keeps it alive. A non-null result can still be a remembered failure,
// so callers must check its texture too.
TextureCache::Entry* TextureCache::Find(const std::string& key) {
    auto it = m_Entries.find(key);
    if (it == m_Entries.end()) return nullptr;
    it->second.lastUsedFrame = m_Frame;
    return &it->second;
}

TextureCache::Entry* TextureCache::Add(const std::string& key, SDL_Surface* surface) {
    Entry entry;
    entry.lastUsedFrame = m_Frame;
    // Pixels in the frame's own format: the software renderer blends those with its fast
    // copy, any other (a decoded PNG's byte order) pixel by pixel through colour look-ups.
    SDL_Surface* converted = surface && surface->format->format != SDL_PIXELFORMAT_ARGB8888
                                 ? SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0)
                                 : nullptr;
    // If the conversion fails, the original surface is used: slower to blend, but still drawn.
    if (converted) surface = converted;
    if (surface) {
        entry.texture = SDL_CreateTextureFromSurface(m_Renderer, surface);
        if (entry.texture) {
            SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
            entry.width = surface->w;
            entry.height = surface->h;
            entry.isFlat = IsFlat(surface, entry.flatColor);
        }
    }
    // Only the converted copy is freed here; its size and colour have been read by now.
    if (converted) SDL_FreeSurface(converted);
    Entry* stored = Store(key, entry);
    // The colour lives in the stored entry, which outlives its texture.
    if (stored->isFlat) Painter::SetFlatColor(stored->texture, &stored->flatColor);
    return stored;
}

TextureCache::Entry* TextureCache::AddTarget(const std::string& key, int width, int height) {
    return AddTarget(key, width, height, SDL_PIXELFORMAT_ARGB8888);
}

TextureCache::Entry* TextureCache::AddTarget(const std::string& key, int width, int height, unsigned pixelFormat) {
    Entry entry;
    entry.lastUsedFrame = m_Frame;
    // If the target cannot be created, the entry is stored with no texture and a size of 0x0.
    entry.texture = SDL_CreateTexture(m_Renderer, pixelFormat, SDL_TEXTUREACCESS_TARGET, width, height);
    if (entry.texture) {
        SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
        entry.width = width;
        entry.height = height;
    }
    return Store(key, entry);
}

TextureCache::Entry* TextureCache::Store(const std::string& key, Entry entry) {
    auto [it, isNew] = m_Entries.try_emplace(key, entry);
    if (!isNew) {
        // The old texture is destroyed before the entry is overwritten, as this is the last
        // pointer to it.
        if (it->second.texture) SDL_DestroyTexture(it->second.texture);
        it->second = entry;
    }
    return &it->second;
}

void TextureCache::EndFrame() {
    ++m_Frame;
    for (auto it = m_Entries.begin(); it != m_Entries.end();) {
        // An entry last used in frame 10 survives while the counter is at most 130 and is freed by
        // the call that raises it to 131.
        if (m_Frame - it->second.lastUsedFrame > kKeepFrames) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            it = m_Entries.erase(it);
        } else {
            ++it;
        }
    }
}

void TextureCache::Clear() {
    for (auto& [key, entry] : m_Entries) {
        if (entry.texture) SDL_DestroyTexture(entry.texture);
    }
    m_Entries.clear();
}

}  // namespace Engine
