#pragma once

#include <string>

struct SDL_Renderer;
struct SDL_Surface;

namespace Engine {

// Writes what a renderer has drawn (before it is presented) to a PNG file through
// SDL2_image, and reads pixels back for tests. Main thread only.
class Screenshot {
public:
    // False, with an error line, when the pixels can't be read or the file can't be written.
    static bool SavePng(SDL_Renderer* renderer, const std::string& path);
    // The renderer's output as a new ARGB8888 surface (the caller frees it), or nullptr.
    [[nodiscard]] static SDL_Surface* Read(SDL_Renderer* renderer);
};

}  // namespace Engine
