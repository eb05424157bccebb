#pragma once

#include "engine/backend/sdl/Painter.h"
#include "engine/backend/sdl/TextureCache.h"
#include "engine/base/Math.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/UIRenderQuery.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

struct SDL_Renderer;
struct SDL_Surface;

namespace Engine {

class Camera;
class FontLibrary;
class Image;
class ParticleSystem;
class RawImage;
class Renderer;
class SkeletonAnimation;
class SpriteRenderer;
class Text;
class Transform;
struct Mesh;
struct Sprite;

// Draws the scene as the player sees it onto an SDL renderer (a window's, or a
// software renderer over an offscreen surface): the main camera's background, the
// world's renderers through the main camera by sorting layer and order (sprites;
// skeletal models as their draw item: the shown animation's pose picture, moved,
// faded and lit up by the pose and the material, or, without pictures, a card of the
// model's size and colour with its label and the animation's name; particle effects as their particles flying from the object
// by the effect's clock; meshes of mesh filters as their triangles; a renderer whose
// material names a clip rectangle "_MinX".."_MaxY" cut to it), then the UI's draw
// list (geometry from mesh modifiers as triangles; a raw image whose material sets
// "_Radium" with that circle cut out of it; an overlay with the hole its material
// cuts out, Material::TryGetOverlayHole). Cameras with a named render
// texture draw first into a texture of that name, which raw images naming it
// show (canvases by sorting order, masks as clip rectangles, group
// alpha, the hidden-UI layer left out); while it lives it is the reader that gives
// render textures back their drawn pixels (targets without a name, which it does not
// draw, through the SoftwareRenderer). Sprites are drawn as their sets describe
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
    // The cache key of a render texture's drawn picture.
    [[nodiscard]] static std::string TargetKey(const RenderTexture& target);
    // The drawn picture of the target, bottom row first; false when none was drawn.
    bool ReadTarget(const RenderTexture& target, std::vector<Color32>& out);
    void DrawWorld(const Camera& camera);
    void DrawWorldSprite(const Camera& camera, const SpriteRenderer& renderer);
    void DrawModel(const Camera& camera, const SkeletonAnimation& model);
    void DrawParticles(const Camera& camera, const ParticleSystem& particles);
    void DrawWorldMesh(const Camera& camera, const Renderer& renderer, const Mesh& mesh);
    // Cuts what follows to the world rectangle a renderer's material names, inside the
    // camera's own rectangle: kNone without one, kHidden when nothing of it can show.
    enum class MaterialClip { kNone, kClipped, kHidden };
    MaterialClip ClipToMaterial(const Camera& camera, const Renderer& renderer);
    // A UI graphic whose mesh modifiers made its geometry.
    void DrawUIMesh(const UIDrawItem& item);
    // A raw image under a circular wipe: its quad minus the centred circle of the radius
    // (fractions of the rectangle) its material gives.
    void DrawWipedRawImage(const RawImage& raw, const UIDrawItem& item, float radius);
    // A dark overlay with the hole its material cuts out (the tutorial's highlight mask):
    // its colour everywhere in its quad but the hole.
    void DrawHoledOverlay(const UIDrawItem& item);
    // A world rectangle (local to the transform, in world units) on screen.
    [[nodiscard]] static Painter::Quad WorldQuad(const Camera& camera, const Transform& transform, const Rect& local);
    void DrawImage(const Image& image, const UIDrawItem& item);
    void DrawText(const Text& text, const UIDrawItem& item);
    void DrawSprite(const SpriteDraw& draw);
    void DrawSliced(SDL_Texture* texture, const SpriteDraw& draw);
    void DrawTiled(SDL_Texture* texture, const SpriteDraw& draw);
    void DrawLabel(const std::string& label, const Painter::Quad& quad, Vector2 pixelSize, Color shapeColor, float alpha,
                   float heightShare = 0.5f);

    // The texture a sprite draws with at that size (null: a flat colour), and in color
    // what is left to modulate it with: the sprite's colour, or only its alpha when the
    // colour is baked into a shape texture, or white for a bitmap.
    SDL_Texture* SpriteTexture(const Sprite& sprite, Vector2 pixelSize, float radiusPixels, Color& color,
                               bool* isBitmap = nullptr);

    // --- textures. Shapes and texts carry their colour in their pixels: the software
    // renderer blits unmodulated textures several times faster than tinted ones.
    TextureCache::Entry* ShapeTexture(const Sprite& sprite, int width, int height, float radius, Color color);
    TextureCache::Entry* TextTexture(const std::string& text, int pixelSize, bool isBold, bool isItalic, Color color);
    TextureCache::Entry* PngTexture(const std::string& file);
    // The bitmap stretched to a drawn size other than its own, made by the renderer's own
    // linear stretch once that size has been asked for a few frames in a row (a size that
    // tweens every frame is left alone): an upright, unclipped draw of it shows the same
    // pixels, but the software renderer only blends instead of stretching every frame.
    // Null while it is not made (it is made at the start of the next frame).
    TextureCache::Entry* SizedPngTexture(const std::string& file, int width, int height);
    void MakeSizedCopies();
    // The bitmap's outline in white (its alpha kept), for flashes laid over it.
    TextureCache::Entry* SilhouetteTexture(const std::string& file);
    // The decoded bitmap, or null after a warning; the caller frees it.
    static SDL_Surface* LoadBitmap(const std::string& file);
    // The part of a run-time texture a sprite shows, uploaded as it was last applied;
    // for an external texture, the whole picture its named target was drawn into.
    TextureCache::Entry* PixelTexture(const Sprite& sprite);
    // The texture a camera drew into this frame under that render texture name, or nullptr.
    TextureCache::Entry* FindRenderTexture(const std::string& name);

    Painter m_Painter;
    TextureCache m_Textures;
    std::shared_ptr<const FontLibrary> m_Fonts;
    std::vector<UIDrawItem> m_Items;  // this frame's UI draw list
    std::unordered_map<std::string, std::string> m_RenderTextures;  // render texture name -> cache key, this frame
    struct SizeAsk {
        int frames = 0;          // frames in a row the size was asked for
        long long lastFrame = 0;
    };
    std::unordered_map<std::string, SizeAsk> m_SizeAsks;  // by sized bitmap key, until it is made
    struct SizedCopy {
        std::string key;
        std::string file;
        int width = 0;
        int height = 0;
    };
    std::vector<SizedCopy> m_SizedToMake;  // made at the start of the next frame
    long long m_Frame = 0;  // frames drawn
    std::vector<Vector2> m_FanScratch;
    std::vector<Vector2> m_UvScratch;
    std::vector<Color> m_ColorScratch;
    std::vector<int> m_IndexScratch;
    std::vector<Rect> m_RectScratch;
    Stats m_Stats;
    RenderTexture::PixelReader m_PreviousReader;  // put back when this renderer goes
};

}  // namespace Engine
