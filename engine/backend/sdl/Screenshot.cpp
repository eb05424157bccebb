/*
 * Copies a renderer's current output into a new 32-bit surface and encodes that copy as a PNG,
 * each failure ending in a null surface or false.
 */
#include "engine/backend/sdl/Screenshot.h"

#include "engine/base/Log.h"

#include <SDL.h>
#include <SDL_image.h>

namespace Engine {

SDL_Surface* Screenshot::Read(SDL_Renderer* renderer) {
    int width = 0, height = 0;
    if (!renderer || SDL_GetRendererOutputSize(renderer, &width, &height) != 0 || width <= 0 || height <= 0) return nullptr;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) return nullptr;
    // A null rectangle reads the whole output, and the surface's own pitch is passed because its
    // rows may be padded.
    if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, surface->pixels, surface->pitch) != 0) {
        SDL_FreeSurface(surface);
        return nullptr;
    }
    return surface;
}

bool Screenshot::SavePng(SDL_Renderer* renderer, const std::string& path) {
    SDL_Surface* surface = Read(renderer);
    if (!surface) {
        LOG_E("Screenshot: cannot read the frame: {0}", SDL_GetError());
        return false;
    }
    const bool isSaved = IMG_SavePNG(surface, path.c_str()) == 0;
    // Freed before the result is looked at, so a failed write does not leak the copy.
    SDL_FreeSurface(surface);
    if (!isSaved) {
        LOG_E("Screenshot: cannot write {0}: {1}", path, IMG_GetError());
        return false;
    }
    return true;
}

}  // namespace Engine
