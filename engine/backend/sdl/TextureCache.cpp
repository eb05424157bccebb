#include "engine/backend/sdl/TextureCache.h"

#include <SDL.h>

namespace Engine {

TextureCache::TextureCache(SDL_Renderer* renderer) : m_Renderer(renderer) {}

TextureCache::~TextureCache() { Clear(); }

TextureCache::Entry* TextureCache::Find(const std::string& key) {
    auto it = m_Entries.find(key);
    if (it == m_Entries.end()) return nullptr;
    it->second.lastUsedFrame = m_Frame;
    return &it->second;
}

TextureCache::Entry* TextureCache::Add(const std::string& key, SDL_Surface* surface) {
    Entry entry;
    entry.lastUsedFrame = m_Frame;
    if (surface) {
        entry.texture = SDL_CreateTextureFromSurface(m_Renderer, surface);
        if (entry.texture) {
            SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
            entry.width = surface->w;
            entry.height = surface->h;
        }
    }
    return Store(key, entry);
}

TextureCache::Entry* TextureCache::AddTarget(const std::string& key, int width, int height) {
    Entry entry;
    entry.lastUsedFrame = m_Frame;
    entry.texture = SDL_CreateTexture(m_Renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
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
        if (it->second.texture) SDL_DestroyTexture(it->second.texture);
        it->second = entry;
    }
    return &it->second;
}

void TextureCache::EndFrame() {
    ++m_Frame;
    for (auto it = m_Entries.begin(); it != m_Entries.end();) {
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
