#pragma once

#include "engine/backend/sdl/Painter.h"
#include "engine/backend/sdl/TextureCache.h"
#include "engine/base/Math.h"
#include "engine/ui/UIRenderQuery.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

struct SDL_Renderer;

namespace Engine {

class Camera;
class FontLibrary;
class Image;
class ParticleSystem;
class SkeletonAnimation;
class SpriteRenderer;
class Text;
class Transform;
struct Sprite;

// Draws the scene as the player sees it onto an SDL renderer (a window's, or a
// software renderer over an offscreen surface): the main camera's background, the
// world's renderers through the main camera by sorting layer and order (sprites;
// skeletal models as boxes of their model's size and colour with its label and the
// playing animation; particle effects as their particles flying from the object
// by the effect's clock), then the UI's draw list. Cameras with a named render
// texture draw first into a texture of that name, which raw images naming it
// show (canvases by sorting order, masks as clip rectangles, group
// alpha, the hidden-UI layer left out). Sprites are drawn as their sets describe
// them: a PNG when there is one, else a rectangle, rounded rectangle or ellipse of
// their colour with their label; images stretch, nine-slice PNGs by their border,
// tile PNGs at their size, fill horizontally, vertically or radially; texts draw their measured lines run
// by run in DejaVu Sans. Does not present. Owns its textures; borrows the renderer
// and shares the fonts. Main thread only.
class SceneRenderer {
public:
    struct Stats {
        int uiItems = 0;       // UI graphics drawn last frame
        int worldSprites = 0;  // world renderers drawn last frame (sprites, models, effects)
        int drawCalls = 0;
        int textures = 0;      // textures held after the frame
    };

    SceneRenderer(SDL_Renderer* renderer, std::shared_ptr<const FontLibrary> fonts);
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    // One frame of the current scene into the whole output of the renderer.
    void Draw();
    [[nodiscard]] const Stats& GetStats() const { return m_Stats; }
    // Frees every texture (after the renderer's textures were lost).
    void ClearTextures() { m_Textures.Clear(); }

private:
    // A sprite (or a plain colour) on a screen quad, optionally cut to a fill fan.
    struct SpriteDraw {
        const Sprite* sprite = nullptr;          // null: plain colour
        Painter::Quad quad;
        Vector2 pixelSize;                       // the quad's size on screen
        float radiusPixels = 0.f;                // rounded corners
        Color color;                             // tint (times the sprite's colour for drawn shapes)
        const std::vector<Vector2>* fan = nullptr;  // unit-square fill, or null for the whole quad
        Vector4 slicePixels;                     // nine-slice insets on screen (PNG only), or zero
        Vector4 sliceUv;                         // the same insets in texture fractions
        bool isCentreFilled = true;              // a sliced picture draws its middle
        Vector2 tileCount;                       // tiled pictures (PNG only): copies across and up, or zero
    };

    // Cameras that draw into render textures, before the screen.
    void DrawRenderTextures();
    void DrawWorld(const Camera& camera);
    void DrawWorldSprite(const Camera& camera, const SpriteRenderer& renderer);
    void DrawModel(const Camera& camera, const SkeletonAnimation& model);
    void DrawParticles(const Camera& camera, const ParticleSystem& particles);
    // A world rectangle (local to the transform, in world units) on screen.
    [[nodiscard]] static Painter::Quad WorldQuad(const Camera& camera, const Transform& transform, const Rect& local);
    void DrawImage(const Image& image, const UIDrawItem& item);
    void DrawText(const Text& text, const UIDrawItem& item);
    void DrawSprite(const SpriteDraw& draw);
    void DrawSliced(SDL_Texture* texture, const SpriteDraw& draw);
    void DrawTiled(SDL_Texture* texture, const SpriteDraw& draw);
    void DrawLabel(const std::string& label, const Painter::Quad& quad, Vector2 pixelSize, Color shapeColor, float alpha,
                   float heightShare = 0.5f);

    // --- textures. Shapes and texts carry their colour in their pixels: the software
    // renderer blits unmodulated textures several times faster than tinted ones.
    TextureCache::Entry* ShapeTexture(const Sprite& sprite, int width, int height, float radius, Color color);
    TextureCache::Entry* TextTexture(const std::string& text, int pixelSize, bool isBold, bool isItalic, Color color);
    TextureCache::Entry* PngTexture(const std::string& file);
    // The texture a camera drew into this frame under that render texture name, or nullptr.
    TextureCache::Entry* FindRenderTexture(const std::string& name);

    Painter m_Painter;
    TextureCache m_Textures;
    std::shared_ptr<const FontLibrary> m_Fonts;
    std::vector<UIDrawItem> m_Items;  // this frame's UI draw list
    std::unordered_map<std::string, std::string> m_RenderTextures;  // render texture name -> cache key, this frame
    std::vector<Vector2> m_FanScratch;
    std::vector<Vector2> m_UvScratch;
    Stats m_Stats;
};

}  // namespace Engine
