/*
 * Turns the engine's bottom-left, y-up quads into SDL draw calls. A frame opens with one of the
 * BeginFrame calls, which record the output size that later y flips and clips are worked out from,
 * so nothing may be drawn before it. FillQuad and DrawTexture ask IsUpright whether a plain
 * rectangle call will do; otherwise they go through DrawFan to DrawGeometry, where vertices are
 * flipped one by one. Blending stays on between calls, and code that turns it off puts it back.
 */
#include "engine/backend/sdl/Painter.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

// Clamps before scaling, so a colour brighter than 1 stays at 255 instead of wrapping; 0.5 becomes
// 127.5, which rounds to 128.
Uint8 ToByte(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f)); }
bool IsWhole(float v) { return std::fabs(v - std::round(v)) < 1e-3f; }
SDL_Color ToSdl(Color c) { return SDL_Color{ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)}; }

void SetModulation(SDL_Texture* texture, Color color) {
    const SDL_Color c = ToSdl(color);
    SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(texture, c.a);
}

}  // namespace

Painter::Painter(SDL_Renderer* renderer) : m_Renderer(renderer) {}

namespace {
// An opaque fill writes its colour straight (no blending); the software renderer then fills
// whole rows instead of blending pixel by pixel. The frame's blend mode comes back after it.
class OpaqueFill {
public:
    // Alpha is tested after rounding to a byte, so 0.999 counts as opaque: it gives 254.7, which
    // rounds to 255. For lower alphas m_Renderer stays null and the destructor does nothing.
    OpaqueFill(SDL_Renderer* renderer, Uint8 alpha) : m_Renderer(alpha == 255 ? renderer : nullptr) {
        if (m_Renderer) SDL_SetRenderDrawBlendMode(m_Renderer, SDL_BLENDMODE_NONE);
    }
    ~OpaqueFill() {
        if (m_Renderer) SDL_SetRenderDrawBlendMode(m_Renderer, SDL_BLENDMODE_BLEND);
    }
    OpaqueFill(const OpaqueFill&) = delete;
    OpaqueFill& operator=(const OpaqueFill&) = delete;

private:
    SDL_Renderer* m_Renderer;
};
}  // namespace

void Painter::BeginFrame(Color clear) {
    int width = 0, height = 0;
    // With no known size the frame is 0 by 0, for which SetClip returns false whatever the
    // rectangle.
    if (SDL_GetRendererOutputSize(m_Renderer, &width, &height) != 0) width = height = 0;
    m_DrawCount = 0;
    clear.a = 1.f;
    BeginFrame(clear, width, height);
}

void Painter::BeginFrame(Color clear, int width, int height) {
    m_Width = width;
    m_Height = height;
    SDL_RenderSetClipRect(m_Renderer, nullptr);
    m_IsClipped = false;
    const SDL_Color c = ToSdl(clear);
    SDL_SetRenderDrawBlendMode(m_Renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(m_Renderer, c.r, c.g, c.b, c.a);
    SDL_RenderClear(m_Renderer);
    // The later drawing calls count on this mode; OpaqueFill switches back to it, not to whatever
    // was set before.
    SDL_SetRenderDrawBlendMode(m_Renderer, SDL_BLENDMODE_BLEND);
}

// Sets nothing when it returns false: the clip from before stays in force, so the caller has to
// skip the drawing itself. With a height of 600, a rectangle from y 100 to 150 becomes SDL rows
// 450 up to 500.
bool Painter::SetClip(const Rect& screenRect) {
    // Whole pixels whose centres lie inside the rectangle.
    const int x0 = std::max(0, static_cast<int>(std::lround(screenRect.xMin())));
    const int x1 = std::min(m_Width, static_cast<int>(std::lround(screenRect.xMax())));
    const int y0 = std::max(0, static_cast<int>(std::lround(static_cast<float>(m_Height) - screenRect.yMax())));
    const int y1 = std::min(m_Height, static_cast<int>(std::lround(static_cast<float>(m_Height) - screenRect.yMin())));
    if (x1 <= x0 || y1 <= y0) return false;
    const SDL_Rect rect{x0, y0, x1 - x0, y1 - y0};
    SDL_RenderSetClipRect(m_Renderer, &rect);
    m_Clip[0] = x0;
    m_Clip[1] = y0;
    m_Clip[2] = x1 - x0;
    m_Clip[3] = y1 - y0;
    m_IsClipped = true;
    return true;
}

void Painter::ClearClip() {
    SDL_RenderSetClipRect(m_Renderer, nullptr);
    m_IsClipped = false;
}

// out is filled in before the clip test, so it means something only when the result is true. A
// quad that just touches the clip's edge still passes, as the far edges compare with <=.
bool Painter::GetUnclippedPixels(const Quad& corners, int out[4]) const {
    float r[4];
    if (!IsUpright(corners, r) || !IsWhole(r[0]) || !IsWhole(r[1]) || !IsWhole(r[2]) || !IsWhole(r[3])) return false;
    for (int i = 0; i < 4; ++i) out[i] = static_cast<int>(std::lround(r[i]));
    const int clip[4] = {m_IsClipped ? m_Clip[0] : 0, m_IsClipped ? m_Clip[1] : 0, m_IsClipped ? m_Clip[2] : m_Width,
                         m_IsClipped ? m_Clip[3] : m_Height};
    return out[2] > 0 && out[3] > 0 && out[0] >= clip[0] && out[1] >= clip[1] && out[0] + out[2] <= clip[0] + clip[2] &&
           out[1] + out[3] <= clip[1] + clip[3];
}

// Corner order matters here: left and right edges must be vertical, bottom and top level, within a
// thousandth of a pixel. With a height of 600, corners from (20, 100) to (70, 150) give x 20, y
// 450, width 50, height 50.
bool Painter::IsUpright(const Quad& q, float out[4]) const {
    constexpr float kEpsilon = 1e-3f;
    if (std::fabs(q[0].x - q[1].x) > kEpsilon || std::fabs(q[2].x - q[3].x) > kEpsilon) return false;
    if (std::fabs(q[0].y - q[3].y) > kEpsilon || std::fabs(q[1].y - q[2].y) > kEpsilon) return false;
    if (!(q[2].x > q[0].x) || !(q[1].y > q[0].y)) return false;  // mirrored: drawn as triangles
    const float h = static_cast<float>(m_Height);
    out[0] = q[0].x;
    out[1] = h - q[1].y;
    out[2] = q[2].x - q[0].x;
    out[3] = q[1].y - q[0].y;
    return true;
}

void Painter::FillQuad(const Quad& corners, Color color) {
    if (color.a <= 0.f) return;
    float r[4];
    if (IsUpright(corners, r)) {
        ++m_DrawCount;
        const SDL_Color c = ToSdl(color);
        SDL_SetRenderDrawColor(m_Renderer, c.r, c.g, c.b, c.a);
        const SDL_FRect rect{r[0], r[1], r[2], r[3]};
        // Has to be set up before the fill and live until after it, since its destructor restores
        // blending at the end of this scope.
        const OpaqueFill opaque(m_Renderer, c.a);
        SDL_RenderFillRectF(m_Renderer, &rect);
        return;
    }
    const std::vector<Vector2> points(corners.begin(), corners.end());
    DrawFan(nullptr, points, {}, color);
}

void Painter::FillRects(const std::vector<Rect>& screenRects, Color color) {
    if (screenRects.empty() || color.a <= 0.f) return;
    ++m_DrawCount;
    const float h = static_cast<float>(m_Height);
    std::vector<SDL_FRect> rects;
    rects.reserve(screenRects.size());
    for (const Rect& r : screenRects) rects.push_back(SDL_FRect{r.x, h - r.yMax(), r.width, r.height});
    const SDL_Color c = ToSdl(color);
    SDL_SetRenderDrawColor(m_Renderer, c.r, c.g, c.b, c.a);
    const OpaqueFill opaque(m_Renderer, c.a);
    SDL_RenderFillRectsF(m_Renderer, rects.data(), static_cast<int>(rects.size()));
}

// SDL stores a plain void pointer, hence the cast; DrawTexture reads it back as const and does not
// write through it.
void Painter::SetFlatColor(SDL_Texture* texture, const Color* color) {
    if (texture) SDL_SetTextureUserData(texture, const_cast<Color*>(color));
}

void Painter::DrawTexture(SDL_Texture* texture, const Quad& corners, const Rect& uv, Color color) {
    if (!texture || color.a <= 0.f) return;
    float r[4];
    if (IsUpright(corners, r)) {
        // On whole pixels only: a fill and a copy round fractional edges apart.
        const auto* flat = static_cast<const Color*>(SDL_GetTextureUserData(texture));
        if (flat && IsWhole(r[0]) && IsWhole(r[1]) && IsWhole(r[2]) && IsWhole(r[3])) {
            FillQuad(corners, *flat * color);
            return;
        }
        ++m_DrawCount;
        int tw = 0, th = 0;
        // The size turns uv fractions into texels: with 64 rows, v from 0 to 0.25 picks 16 rows
        // from row 48 on, the bottom quarter of the picture.
        SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
        // Texture rows run top-down while v runs up.
        const SDL_Rect src{static_cast<int>(std::lround(uv.x * static_cast<float>(tw))),
                           static_cast<int>(std::lround((1.f - uv.yMax()) * static_cast<float>(th))),
                           static_cast<int>(std::lround(uv.width * static_cast<float>(tw))),
                           static_cast<int>(std::lround(uv.height * static_cast<float>(th)))};
        if (src.w <= 0 || src.h <= 0) return;
        const SDL_FRect dst{r[0], r[1], r[2], r[3]};
        SetModulation(texture, color);
        SDL_RenderCopyF(m_Renderer, texture, &src, &dst);
        return;
    }
    const std::vector<Vector2> points(corners.begin(), corners.end());
    const std::vector<Vector2> uvs{{uv.xMin(), uv.yMin()}, {uv.xMin(), uv.yMax()}, {uv.xMax(), uv.yMax()}, {uv.xMax(), uv.yMin()}};
    DrawFan(texture, points, uvs, color);
}

void Painter::DrawFan(SDL_Texture* texture, const std::vector<Vector2>& screenPoints, const std::vector<Vector2>& uvs,
                      Color color) {
    if (screenPoints.size() < 3 || color.a <= 0.f) return;
    m_Indices.clear();
    // Five points give the triangles 0 1 2, 0 2 3 and 0 3 4, so the outline must be convex, or at
    // least wholly visible from its first point.
    for (size_t i = 1; i + 1 < screenPoints.size(); ++i) {
        m_Indices.push_back(0);
        m_Indices.push_back(static_cast<int>(i));
        m_Indices.push_back(static_cast<int>(i + 1));
    }
    DrawGeometry(texture, screenPoints, uvs, {}, m_Indices, color);
}

void Painter::DrawGeometry(SDL_Texture* texture, const std::vector<Vector2>& screenPoints, const std::vector<Vector2>& uvs,
                           const std::vector<Color>& colors, const std::vector<int>& indices, Color color) {
    if (screenPoints.empty() || indices.size() < 3 || color.a <= 0.f) return;
    const int count = static_cast<int>(screenPoints.size());
    for (int index : indices) {
        if (index < 0 || index >= count) return;  // SDL would read past the vertices
    }
    ++m_DrawCount;
    const float h = static_cast<float>(m_Height);
    std::vector<SDL_Vertex> vertices(screenPoints.size());
    for (size_t i = 0; i < screenPoints.size(); ++i) {
        // A short colour list leaves the remaining vertices white, and a short uv list leaves them
        // at the origin, so neither has to match the points in length.
        const Color c = (i < colors.size() ? colors[i] : Color::White()) * color;
        vertices[i].position = SDL_FPoint{screenPoints[i].x, h - screenPoints[i].y};
        vertices[i].color = ToSdl(c);
        const Vector2 uv = i < uvs.size() ? uvs[i] : Vector2{};
        vertices[i].tex_coord = SDL_FPoint{uv.x, 1.f - uv.y};
    }
    if (texture) SetModulation(texture, Color::White());
    // Left-over indices that make no full triangle are dropped: 8 become 6.
    SDL_RenderGeometry(m_Renderer, texture, vertices.data(), count, indices.data(),
                       static_cast<int>(indices.size() - indices.size() % 3));
}

}  // namespace Engine
