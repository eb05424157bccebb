#pragma once

struct SDL_Renderer;
struct SDL_Surface;

namespace Engine {

// A frame with no window: an ARGB surface and SDL's software renderer drawing into
// it. Needs no display and no video subsystem, so headless runs, tools and CI can
// draw and take screenshots. Owns both; main thread only.
class OffscreenTarget {
public:
    OffscreenTarget(int width, int height);
    ~OffscreenTarget();
    OffscreenTarget(const OffscreenTarget&) = delete;
    OffscreenTarget& operator=(const OffscreenTarget&) = delete;

    [[nodiscard]] bool IsValid() const { return m_Renderer != nullptr; }
    [[nodiscard]] SDL_Renderer* GetRenderer() const { return m_Renderer; }
    [[nodiscard]] SDL_Surface* GetSurface() const { return m_Surface; }
    [[nodiscard]] int GetWidth() const;
    [[nodiscard]] int GetHeight() const;
    // A new size drops the renderer's textures: callers clear what they cached.
    bool Resize(int width, int height);

private:
    bool Create(int width, int height);
    void Destroy();

    SDL_Surface* m_Surface = nullptr;
    SDL_Renderer* m_Renderer = nullptr;
};

}  // namespace Engine
