/*
 * Makes, resizes and frees a surface and the software renderer drawing into it as a pair: both
 * exist or neither does. Sides are held between 1 and 8192, and Resize to the size already in
 * place keeps the renderer and its textures.
 */
#include "engine/backend/sdl/OffscreenTarget.h"

#include "engine/base/Log.h"

#include <SDL.h>

#include <algorithm>

namespace Engine {

namespace {
constexpr int kLargestSide = 8192;
}

OffscreenTarget::OffscreenTarget(int width, int height) { Create(width, height); }

OffscreenTarget::~OffscreenTarget() { Destroy(); }

int OffscreenTarget::GetWidth() const { return m_Surface ? m_Surface->w : 0; }

int OffscreenTarget::GetHeight() const { return m_Surface ? m_Surface->h : 0; }

bool OffscreenTarget::Resize(int width, int height) {
    if (m_Surface && m_Surface->w == width && m_Surface->h == height) return true;
    Destroy();
    return Create(width, height);
}

bool OffscreenTarget::Create(int width, int height) {
    width = std::clamp(width, 1, kLargestSide);
    height = std::clamp(height, 1, kLargestSide);
    m_Surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (m_Surface) m_Renderer = SDL_CreateSoftwareRenderer(m_Surface);
    if (!m_Renderer) {
        LOG_E("OffscreenTarget: cannot make a software renderer: {0}", SDL_GetError());
        Destroy();
        return false;
    }
    return true;
}

void OffscreenTarget::Destroy() {
    // The renderer goes first because it draws into the surface; both are nulled since Create
    // takes a null m_Renderer as failure.
    if (m_Renderer) SDL_DestroyRenderer(m_Renderer);
    if (m_Surface) SDL_FreeSurface(m_Surface);
    m_Renderer = nullptr;
    m_Surface = nullptr;
}

}  // namespace Engine
