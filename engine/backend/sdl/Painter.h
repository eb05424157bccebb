#pragma once

#include "engine/base/Math.h"

#include <array>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;

namespace Engine {

// Draws coloured and textured quads and fans onto an SDL renderer in the engine's
// screen space (pixels, origin bottom-left, y up): flips y, uses plain blits for
// upright quads and triangles for everything else (rotations, mirrors, fills).
// Texture coordinates run u right, v up over the whole texture. Colours are
// straight alpha and modulate textures. Borrows the renderer; main thread only.
class Painter {
public:
    using Quad = std::array<Vector2, 4>;  // bottom-left, top-left, top-right, bottom-right

    explicit Painter(SDL_Renderer* renderer);

    // --- frames
    // Reads the output size and clears it to the colour, opaque (the window shows no alpha).
    void BeginFrame(Color clear);
    // The same for a render target of that size (SDL reports the window's size while one is set).
    // A target keeps the colour's alpha: a camera with a clear background leaves the UI behind
    // its raw image showing.
    void BeginFrame(Color clear, int width, int height);
    [[nodiscard]] int GetWidth() const { return m_Width; }
    [[nodiscard]] int GetHeight() const { return m_Height; }
    [[nodiscard]] SDL_Renderer* GetRenderer() const { return m_Renderer; }

    // --- clipping
    // Clips what follows to a screen rectangle; false (and everything clipped away)
    // when it covers no pixel. ClearClip draws everywhere again.
    bool SetClip(const Rect& screenRect);
    void ClearClip();
    // The whole-pixel rectangle (x, y, width, height in SDL's rows, top-down) an upright quad
    // covers when its edges lie on whole pixels inside the clip (or the output), so that
    // nothing of it is clipped; false otherwise.
    [[nodiscard]] bool GetUnclippedPixels(const Quad& corners, int out[4]) const;

    // --- drawing
    void FillQuad(const Quad& corners, Color color);
    // The texture's uv rectangle (x, y = u0, v0; width, height = du, dv) mapped onto the quad.
    void DrawTexture(SDL_Texture* texture, const Quad& corners, const Rect& uv, Color color);
    // Screen rectangles in one colour, in one draw call.
    void FillRects(const std::vector<Rect>& screenRects, Color color);
    // A fan around points[0] (see FillGeometry); texture may be null for a flat colour.
    void DrawFan(SDL_Texture* texture, const std::vector<Vector2>& screenPoints, const std::vector<Vector2>& uvs,
                 Color color);

    // Triangles (index triples) over screen points; each vertex's colour (white when
    // colors is empty) times color. texture may be null; uvs then are not read.
    void DrawGeometry(SDL_Texture* texture, const std::vector<Vector2>& screenPoints, const std::vector<Vector2>& uvs,
                      const std::vector<Color>& colors, const std::vector<int>& indices, Color color);

    // Marks a texture whose every pixel is one colour (null: not one colour). Drawn upright, it
    // is filled as a rectangle of that colour times the draw's colour: the same pixels, but a
    // stretched see-through dimmer costs the software renderer a row fill instead of a scaled,
    // modulated blend. The colour is borrowed and must outlive the texture.
    static void SetFlatColor(SDL_Texture* texture, const Color* color);

    // How many draw calls went to the renderer since BeginFrame (benchmarks, tests).
    [[nodiscard]] int GetDrawCount() const { return m_DrawCount; }

private:
    // True when the quad is an upright rectangle; out receives it in SDL's coordinates.
    [[nodiscard]] bool IsUpright(const Quad& corners, float out[4]) const;

    SDL_Renderer* m_Renderer;
    int m_Width = 0;
    int m_Height = 0;
    int m_DrawCount = 0;
    int m_Clip[4] = {0, 0, 0, 0};  // the clip in SDL's pixels; the whole output while m_IsClipped is false
    bool m_IsClipped = false;
    std::vector<int> m_Indices;  // scratch for fans
};

}  // namespace Engine
