/*
 * Draws one frame: queued resized bitmaps first, then cameras with a named render target, then the
 * main camera's world, then the UI items on top. The order matters because later steps look up
 * textures that earlier ones left in m_Textures and m_RenderTextures. World sprites, models,
 * particles and images are reduced to a SpriteDraw, which DrawSprite turns into Painter calls.
 * Shapes and text carry their red, green and blue in the cached texture, leaving alpha for the
 * draw. The scratch vectors are refilled as needed, so their contents do not survive another draw.
 */
#include "engine/backend/sdl/SceneRenderer.h"

#include "engine/assets/Resources.h"
#include "engine/backend/headless/SoftwareRenderer.h"
#include "engine/backend/sdl/FillGeometry.h"
#include "engine/backend/sdl/FontLibrary.h"
#include "engine/base/Log.h"
#include "engine/assets/ModelDescriptor.h"
#include "engine/assets/ParticleDescriptor.h"
#include "engine/assets/Mesh.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/ShapeMask.h"
#include "engine/render/SkeletonAnimation.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/FontMetrics.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "engine/ui/VertexHelper.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace Engine {
namespace {

constexpr int kLargestShapePixels = 4096;  // a runaway rectangle must not allocate gigabytes
constexpr int kWipeSegments = 48;          // around a circular wipe; a multiple of 8 keeps the corners exact

// Average screen pixels per local unit of an affine map.
float ScaleOf(const UIScreenMatrix& m) {
    // The square root of the determinant's size, so a rotation does not change it: axes of length
    // 2 and 8 at right angles give 4. A map squashed to a line gives 0, which DrawText takes as
    // nothing to draw.
    return std::sqrt(std::fabs(m.axisX.x * m.axisY.y - m.axisY.x * m.axisX.y));
}

Painter::Quad ToQuad(const std::array<Vector2, 4>& corners) { return {corners[0], corners[1], corners[2], corners[3]}; }

Painter::Quad MapRect(const UIScreenMatrix& m, const Rect& r) {
    return {m.Apply({r.xMin(), r.yMin()}), m.Apply({r.xMin(), r.yMax()}), m.Apply({r.xMax(), r.yMax()}),
            m.Apply({r.xMax(), r.yMin()})};
}

// A point of the quad's parallelogram at (u, v) of the unit square.
Vector2 QuadPoint(const Painter::Quad& q, Vector2 uv) { return q[0] + (q[3] - q[0]) * uv.x + (q[1] - q[0]) * uv.y; }

// Where the horizontal line at height y crosses a convex quad: from left to right.
bool QuadRow(const Painter::Quad& q, float y, float& left, float& right) {
    bool isCrossed = false;
    for (size_t i = 0; i < 4; ++i) {
        const Vector2 a = q[i], b = q[(i + 1) % 4];
        if ((a.y <= y) == (b.y <= y)) continue;  // the edge does not cross the line (half-open at its ends)
        // The division is never by zero, since an edge with both ends at one height was skipped
        // above. Taking the least and greatest x makes the winding of the quad irrelevant, so
        // mirrored quads work too.
        const float x = a.x + (y - a.y) * (b.x - a.x) / (b.y - a.y);
        left = isCrossed ? std::min(left, x) : x;
        right = isCrossed ? std::max(right, x) : x;
        isCrossed = true;
    }
    return isCrossed && right > left;
}

Uint8 ToByte(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f)); }

// 0xRRGGBB of a colour, the part baked into shape and text textures.
Uint32 PackRgb(Color c) {
    // Channels are rounded to bytes first, so near-equal colours share one cached texture; (1,
    // 0.5, 0) packs to 0xFF8000.
    return (static_cast<Uint32>(ToByte(c.r)) << 16) | (static_cast<Uint32>(ToByte(c.g)) << 8) | ToByte(c.b);
}

// What is left to modulate once the colour is in the texture.
Color AlphaOnly(Color c) { return {1.f, 1.f, 1.f, c.a}; }

bool IsBlank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c == ' ' || c == '\t'; });
}

// A rectangle shrunk to the sprite's aspect, centred in the original.
Rect FitAspect(const Rect& r, Vector2 spriteSize) {
    if (spriteSize.x <= 0.f || spriteSize.y <= 0.f || r.width <= 0.f || r.height <= 0.f) return r;
    const float aspect = spriteSize.x / spriteSize.y;
    Rect out = r;
    // A square sprite in a 200 by 100 rectangle: 2 is wider than 1, so the width drops to 100 and
    // x moves in by 50. A tall rectangle loses height in the same way.
    if (r.width / r.height > aspect) {
        out.width = r.height * aspect;
        out.x = r.x + (r.width - out.width) * 0.5f;
    } else {
        out.height = r.width / aspect;
        out.y = r.y + (r.height - out.height) * 0.5f;
    }
    return out;
}

}  // namespace

SceneRenderer::SceneRenderer(SDL_Renderer* renderer, std::shared_ptr<const FontLibrary> fonts)
    : m_Painter(renderer), m_Textures(renderer), m_Fonts(std::move(fonts)) {
    // A target this renderer did not draw (one without a name) is drawn in memory instead.
    m_PreviousReader = RenderTexture::SetPixelReader([this](const RenderTexture& target, std::vector<Color32>& out) {
        return ReadTarget(target, out) || SoftwareRenderer::ReadTarget(target, out);
    });
}

// The reader installed by the constructor captures this, so it has to be gone before the object
// is. Renderers that overlap in life must end in reverse order of creation, or one would put back
// a reader belonging to a renderer already destroyed.
SceneRenderer::~SceneRenderer() { RenderTexture::SetPixelReader(std::move(m_PreviousReader)); }

// One key serves drawing and reading, so ReadTarget finds what DrawRenderTextures made. The
// clamped size is part of it: a target named mirror at 256 by 128 is rt:mirror:256x128, and a
// change of size leads to a fresh texture instead of one with the wrong dimensions. Callers turn
// away empty names first, as targets of one size without a name would share a key.
std::string SceneRenderer::TargetKey(const RenderTexture& target) {
    const int width = std::clamp(target.GetWidth(), 1, kLargestShapePixels);
    const int height = std::clamp(target.GetHeight(), 1, kLargestShapePixels);
    return "rt:" + target.GetName() + ":" + std::to_string(width) + "x" + std::to_string(height);
}

// Copies back what a camera last drew into the target's cached texture. Returning false leaves out
// untouched, which lets the reader in the constructor try the software route next.
bool SceneRenderer::ReadTarget(const RenderTexture& target, std::vector<Color32>& out) {
    if (target.GetName().empty()) return false;
    TextureCache::Entry* entry = m_Textures.Find(TargetKey(target));
    if (!entry || !entry->texture) return false;
    int width = 0;
    int height = 0;
    if (SDL_QueryTexture(entry->texture, nullptr, nullptr, &width, &height) != 0 || width != target.GetWidth() ||
        height != target.GetHeight()) {
        return false;  // a target past the largest size was drawn smaller: no pixel for pixel copy
    }
    SDL_Renderer* renderer = m_Painter.GetRenderer();
    // The read may come while another target is set, so the current one is remembered and put back
    // on failure as well as success.
    SDL_Texture* previous = SDL_GetRenderTarget(renderer);
    std::vector<Color32> rows(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    const bool isRead = SDL_SetRenderTarget(renderer, entry->texture) == 0 &&
                        SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, rows.data(),
                                             width * static_cast<int>(sizeof(Color32))) == 0;
    SDL_SetRenderTarget(renderer, previous);
    if (!isRead) return false;
    // SDL reads the top row first; targets keep the bottom row first.
    out.resize(rows.size());
    for (int y = 0; y < height; ++y) {
        std::copy_n(rows.begin() + static_cast<std::ptrdiff_t>(y) * width, width,
                    out.begin() + static_cast<std::ptrdiff_t>(height - 1 - y) * width);
    }
    return true;
}

void SceneRenderer::Draw() {
    m_Stats = Stats{};
    MakeSizedCopies();  // between frames: no target or clip of a frame to put back
    // Has to come before the screen's BeginFrame: it points the renderer at other textures and
    // changes the painter's width and height, and the world and UI below look up what it drew.
    DrawRenderTextures();
    const Camera* camera = Camera::GetMain();
    if (camera && camera->GetTargetTexture()) camera = nullptr;  // it draws into its texture, not onto the screen
    m_Painter.BeginFrame(camera ? camera->GetBackgroundColor() : Color::Black());
    if (camera) DrawWorld(*camera);

    UIRenderQuery::Collect(m_Items);
    bool isClipping = false;
    for (const UIDrawItem& item : m_Items) {
        if (item.isClipped) {
            // A false result leaves the clip and isClipping as they were, so the item after still
            // either sets its own clip or clears this one.
            if (!m_Painter.SetClip(item.clipRect)) continue;  // the mask shows nothing of it
            isClipping = true;
        } else if (isClipping) {
            m_Painter.ClearClip();
            isClipping = false;
        }
        ++m_Stats.uiItems;
        const auto* raw = dynamic_cast<const RawImage*>(item.graphic);
        const Material* material = item.graphic->GetMaterial().get();
        // The order of these tests matters. A hole replaces the whole drawing, a mesh replaces the
        // graphic's own shape whatever its class, and the wipe is tried before the plain RawImage
        // case that would otherwise take it.
        if (item.hole.IsOpen()) {
            DrawHoledOverlay(item);
        } else if (item.mesh) {
            DrawUIMesh(item);
        } else if (raw && material && material->HasProperty(Material::kWipeRadius) &&
                   !material->HasProperty(Material::kHoleCenterX)) {  // a closed overlay's corner radius is no wipe
            DrawWipedRawImage(*raw, item, material->GetFloat(Material::kWipeRadius));
        } else if (const auto* image = dynamic_cast<const Image*>(item.graphic)) {
            DrawImage(*image, item);
        } else if (const auto* text = dynamic_cast<const Text*>(item.graphic)) {
            DrawText(*text, item);
        } else if (raw) {
            // Looked up by name among the targets drawn this frame, so a RawImage whose camera has
            // stopped drawing falls back to a flat quad in its colour.
            TextureCache::Entry* target = raw->GetTexture().empty() ? nullptr : FindRenderTexture(raw->GetTexture());
            if (target) {
                m_Painter.DrawTexture(target->texture, ToQuad(item.corners), raw->GetUVRect(), item.color);
            } else {
                m_Painter.FillQuad(ToQuad(item.corners), item.color);  // a texture nobody drew: its colour
            }
        } else {
            m_Painter.FillQuad(ToQuad(item.corners), item.color);
        }
    }
    if (isClipping) m_Painter.ClearClip();
    m_Items.clear();  // pointers into the scene are only good for this frame
    m_RenderTextures.clear();
    m_Textures.EndFrame();
    // A size not asked for this frame is forgotten: a tween never gets a copy per step.
    std::erase_if(m_SizeAsks, [this](const auto& ask) { return ask.second.lastFrame < m_Frame; });
    ++m_Frame;
    m_Stats.drawCalls = m_Painter.GetDrawCount();
    m_Stats.textures = m_Textures.GetCount();
}

// Draws cameras that have a named target into cached textures, ahead of the window. A target whose
// texture cannot be made or selected is not entered in m_RenderTextures, so users of its name fall
// back as if no camera drew it.
void SceneRenderer::DrawRenderTextures() {
    SDL_Renderer* renderer = m_Painter.GetRenderer();
    bool hasDrawn = false;
    for (const Camera* camera : Camera::GetAllCameras()) {
        const std::shared_ptr<RenderTexture>& target = camera->GetTargetTexture();
        if (!target || target->GetName().empty()) continue;
        const int width = std::clamp(target->GetWidth(), 1, kLargestShapePixels);
        const int height = std::clamp(target->GetHeight(), 1, kLargestShapePixels);
        const std::string key = TargetKey(*target);
        TextureCache::Entry* entry = m_Textures.Find(key);
        if (!entry) entry = m_Textures.AddTarget(key, width, height);
        if (!entry->texture || SDL_SetRenderTarget(renderer, entry->texture) != 0) continue;
        m_RenderTextures[target->GetName()] = key;
        m_Painter.BeginFrame(camera->GetBackgroundColor(), width, height);
        DrawWorld(*camera);
        hasDrawn = true;
    }
    if (hasDrawn) SDL_SetRenderTarget(renderer, nullptr);
}

TextureCache::Entry* SceneRenderer::FindRenderTexture(const std::string& name) {
    auto it = m_RenderTextures.find(name);
    if (it == m_RenderTextures.end()) return nullptr;
    TextureCache::Entry* entry = m_Textures.Find(it->second);
    return entry && entry->texture ? entry : nullptr;
}

// Draws in the order the camera lists its renderers, so later ones cover earlier ones. The painter
// must already be set up for the camera's output, since clip rectangles are worked out from its
// height.
void SceneRenderer::DrawWorld(const Camera& camera) {
    const std::vector<Renderer*> renderers = camera.GetVisibleRenderers();
    if (renderers.empty()) return;

    const bool isClipped = m_Painter.SetClip(camera.GetPixelRect());
    for (const Renderer* renderer : renderers) {
        GameObject* go = renderer->GetGameObject();
        const MaterialClip clip = ClipToMaterial(camera, *renderer);
        // Nothing to restore here: a hidden result means the material's clip was never set, so the
        // one from before is still in place.
        if (clip == MaterialClip::kHidden) continue;
        const bool hasOwnClip = clip == MaterialClip::kClipped;
        bool hasDrawn = true;
        if (const auto* sprite = dynamic_cast<const SpriteRenderer*>(renderer)) {
            hasDrawn = sprite->HasSprite();
            if (hasDrawn) DrawWorldSprite(camera, *sprite);
        } else if (dynamic_cast<const MeshRenderer*>(renderer)) {
            const SkeletonAnimation* model = go->GetComponent<SkeletonAnimation>();
            const MeshFilter* filter = go->GetComponent<MeshFilter>();
            // A skeleton wins over a mesh on the same object. A MeshRenderer with neither draws
            // nothing and is not counted in worldSprites.
            if (model && model->HasSkeleton()) {
                DrawModel(camera, *model);
            } else if (filter && filter->HasMesh()) {
                DrawWorldMesh(camera, *renderer, *filter->GetSharedMesh());
            } else {
                hasDrawn = false;
            }
        } else if (dynamic_cast<const ParticleSystemRenderer*>(renderer)) {
            const ParticleSystem* particles = go->GetComponent<ParticleSystem>();
            hasDrawn = particles && particles->IsAlive();
            if (hasDrawn) DrawParticles(camera, *particles);
        } else {
            hasDrawn = false;
        }
        if (hasOwnClip) {  // back to the camera's rectangle for the next renderer
            if (isClipped) m_Painter.SetClip(camera.GetPixelRect());
            else m_Painter.ClearClip();
        }
        if (hasDrawn) ++m_Stats.worldSprites;
    }
    if (isClipped) m_Painter.ClearClip();
}

// Changes the clip only when it returns kClipped, which the caller then has to undo. The painter
// holds one rectangle, so the material's replaces the camera's. A rectangle that covers no pixel
// means kHidden, letting DrawWorld skip the renderer before any work is done on it.
SceneRenderer::MaterialClip SceneRenderer::ClipToMaterial(const Camera& camera, const Renderer& renderer) {
    Rect world;
    const Material* material = renderer.GetSharedMaterial().get();
    if (!material || !material->TryGetClipRect(world)) return MaterialClip::kNone;
    const Rect pixels = camera.WorldRectToPixels(world, renderer.GetTransform()->GetPosition().z);
    if (pixels.width <= 0.f || pixels.height <= 0.f || !m_Painter.SetClip(pixels)) return MaterialClip::kHidden;
    return MaterialClip::kClipped;
}

// Takes the vertices through scale, rotation, position and camera by hand, flat at local z 0, so a
// vertex at (1, 2) under a scale of 3 is (3, 6) before it is turned. The mesh's indices refer to
// these points one to one, so no vertex may be skipped.
void SceneRenderer::DrawWorldMesh(const Camera& camera, const Renderer& renderer, const Mesh& mesh) {
    const Transform& transform = *renderer.GetTransform();
    const Vector3 position = transform.GetPosition();
    const Quaternion rotation = transform.GetRotation();
    const Vector3 scale = transform.GetLossyScale();
    m_FanScratch.clear();
    for (const Vector2& v : mesh.vertices) {
        m_FanScratch.push_back(camera.WorldToScreenPoint(position + rotation * Vector3{v.x * scale.x, v.y * scale.y, 0.f}).XY());
    }
    const Material* material = renderer.GetSharedMaterial().get();
    const Color tint = material && material->HasProperty(Material::kMainColor) ? material->GetMainColor() : Color::White();
    m_Painter.DrawGeometry(nullptr, m_FanScratch, {}, mesh.colors, mesh.indices, tint);
}

void SceneRenderer::DrawUIMesh(const UIDrawItem& item) {
    const std::vector<UIVertex>& vertices = item.mesh->GetVertices();
    m_FanScratch.clear();
    m_UvScratch.clear();
    m_ColorScratch.clear();
    for (const UIVertex& v : vertices) {
        m_FanScratch.push_back(item.matrix.Apply(v.position));
        m_UvScratch.push_back(v.uv);
        m_ColorScratch.push_back(v.color);
    }
    SDL_Texture* texture = nullptr;
    Color modulate = Color::White();
    if (const auto* image = dynamic_cast<const Image*>(item.graphic); image && image->GetSprite()) {
        const Vector2 pixelSize{item.matrix.axisX.Magnitude() * item.rect.width, item.matrix.axisY.Magnitude() * item.rect.height};
        // Radius 0 means a rounded shape comes back as no texture and fills the mesh with its
        // colour, while a circle still gets its mask. modulate goes in white and comes out holding
        // whatever the texture does not contain.
        texture = SpriteTexture(*image->GetSprite(), pixelSize, 0.f, modulate);
    } else if (const auto* raw = dynamic_cast<const RawImage*>(item.graphic); raw && !raw->GetTexture().empty()) {
        if (TextureCache::Entry* target = FindRenderTexture(raw->GetTexture())) {
            texture = target->texture;
            const Rect uv = raw->GetUVRect();
            // Mesh coordinates run over the RawImage's own uv rectangle: with one starting at 0.5
            // and 0.5 wide, a vertex at u 0.5 samples 0.75.
            for (Vector2& p : m_UvScratch) p = {uv.x + p.x * uv.width, uv.y + p.y * uv.height};
        }
    }
    m_Painter.DrawGeometry(texture, m_FanScratch, m_UvScratch, m_ColorScratch, item.mesh->GetIndices(),
                           item.meshTint * modulate);
}

// Draws the picture with a round hole in its middle. The radius is measured in shares of the
// rectangle's sides: 0.25 opens a hole half as wide and half as high as the picture, an ellipse
// when the sides differ.
void SceneRenderer::DrawWipedRawImage(const RawImage& raw, const UIDrawItem& item, float radius) {
    TextureCache::Entry* target = raw.GetTexture().empty() ? nullptr : FindRenderTexture(raw.GetTexture());
    const Painter::Quad quad = ToQuad(item.corners);
    if (!(radius > 0.f)) {  // no hole: the whole picture
        if (target) m_Painter.DrawTexture(target->texture, quad, raw.GetUVRect(), item.color);
        else m_Painter.FillQuad(quad, item.color);
        return;
    }
    // A ring between the circle and the rectangle's edge, one pair of points per heading;
    // the circle stays inside the rectangle.
    const float r = std::min(radius, 0.5f);
    const Rect uvRect = raw.GetUVRect();
    m_FanScratch.clear();
    m_UvScratch.clear();
    m_IndexScratch.clear();
    for (int k = 0; k < kWipeSegments; ++k) {
        const float angle = 2.f * 3.14159265f * static_cast<float>(k) / static_cast<float>(kWipeSegments);
        const Vector2 heading{std::cos(angle), std::sin(angle)};
        // The distance along the heading to the side of the unit square. At 45 degrees it is 0.5 /
        // 0.7071 = 0.7071, and 0.5 + 0.7071 * 0.7071 = 1 is the corner; straight right it is 0.5.
        const float edge = 0.5f / std::max(std::fabs(heading.x), std::fabs(heading.y));
        for (const float distance : {r, edge}) {
            const Vector2 unit{0.5f + heading.x * distance, 0.5f + heading.y * distance};
            m_FanScratch.push_back(QuadPoint(quad, unit));
            m_UvScratch.push_back({uvRect.x + unit.x * uvRect.width, uvRect.y + unit.y * uvRect.height});
        }
        const int inner = 2 * k, outer = 2 * k + 1;
        // The last segment wraps to the first pair: for k = 47 the points 94 and 95 join 0 and 1,
        // closing the ring.
        const int nextInner = 2 * ((k + 1) % kWipeSegments), nextOuter = nextInner + 1;
        m_IndexScratch.insert(m_IndexScratch.end(), {inner, outer, nextOuter, inner, nextOuter, nextInner});
    }
    m_Painter.DrawGeometry(target ? target->texture : nullptr, m_FanScratch, m_UvScratch, {}, m_IndexScratch, item.color);
}

void SceneRenderer::DrawHoledOverlay(const UIDrawItem& item) {
    // Row by row: the pixels of the overlay's quad on that row less those of the hole,
    // rows that repeat the one below merged into one rectangle (a box hole on an upright
    // overlay is four rectangles). Exact to the pixel, with no seams between pieces.
    const Painter::Quad quad = ToQuad(item.corners);
    const Rect box = Rect::Around(quad);
    // Row numbers count up from the bottom, as the engine's y does. A row belongs to the quad when
    // its centre does: a lower edge at 10.6 starts at row 11, whose centre is 11.5. Clamping to
    // the output keeps a huge overlay from walking rows that lie off the screen.
    const int firstRow = std::max(0, static_cast<int>(std::ceil(box.yMin() - 0.5f)));
    const int endRow = std::min(m_Painter.GetHeight(), static_cast<int>(std::ceil(box.yMax() - 0.5f)));
    // Pixels whose centres lie in [from, to).
    const auto pixels = [](float from, float to) {
        // From 2.5 to 5.5 gives 2 to 5, that is pixels 2, 3 and 4. Two spans meeting at one edge
        // round it alike, so they neither overlap nor leave a gap.
        return std::pair{static_cast<int>(std::ceil(from - 0.5f)), static_cast<int>(std::ceil(to - 0.5f))};
    };
    std::vector<Rect>& rects = m_RectScratch;
    rects.clear();
    std::array<std::pair<int, int>, 2> previous{};
    int previousCount = -1;
    for (int row = firstRow; row < endRow; ++row) {
        const float y = static_cast<float>(row) + 0.5f;
        std::array<std::pair<int, int>, 2> spans{};
        int count = 0;
        float left = 0.f, right = 0.f;
        if (QuadRow(quad, y, left, right)) {
            const auto [from, to] = pixels(left, right);
            float holeLeft = 0.f, holeRight = 0.f;
            if (item.hole.TryGetRow(y, holeLeft, holeRight)) {
                const auto [holeFrom, holeTo] = pixels(holeLeft, holeRight);
                // A quad over pixels 0 to 100 with a hole over 30 to 60 leaves 0 to 30 and 60 to
                // 100. A hole reaching past one side drops the span there, and one covering the
                // row leaves none.
                if (std::min(to, holeFrom) > from) spans[static_cast<size_t>(count++)] = {from, std::min(to, holeFrom)};
                if (to > std::max(from, holeTo)) spans[static_cast<size_t>(count++)] = {std::max(from, holeTo), to};
            } else if (to > from) {
                spans[static_cast<size_t>(count++)] = {from, to};
            }
        }
        const bool isRepeat = count == previousCount && std::equal(spans.begin(), spans.begin() + count, previous.begin());
        if (isRepeat) {
            // A repeated row was preceded by the same number of spans, which are therefore the
            // last count rectangles in the list, in the same order.
            for (int i = 0; i < count; ++i) rects[rects.size() - static_cast<size_t>(count - i)].height += 1.f;
        } else {
            for (int i = 0; i < count; ++i) {
                const auto [from, to] = spans[static_cast<size_t>(i)];
                rects.push_back({static_cast<float>(from), static_cast<float>(row), static_cast<float>(to - from), 1.f});
            }
        }
        previous = spans;
        previousCount = count;
    }
    m_Painter.FillRects(rects, item.color);
}

Painter::Quad SceneRenderer::WorldQuad(const Camera& camera, const Transform& transform, const Rect& local) {
    return camera.LocalRectToScreen(transform, local);
}

void SceneRenderer::DrawWorldSprite(const Camera& camera, const SpriteRenderer& renderer) {
    Painter::Quad quad = WorldQuad(camera, *renderer.GetTransform(), renderer.GetLocalRect());
    // Swapping the corners mirrors the picture, since texture coordinates go by a corner's place
    // in the array. An upright quad mirrored this way fails the painter's upright test and is
    // drawn as triangles.
    if (renderer.GetFlipX()) quad = {quad[3], quad[2], quad[1], quad[0]};
    if (renderer.GetFlipY()) quad = {quad[1], quad[0], quad[3], quad[2]};

    const Sprite& sprite = renderer.GetSprite();
    SpriteDraw draw;
    draw.sprite = &sprite;
    draw.quad = quad;
    draw.pixelSize = {Vector2::Distance(quad[0], quad[3]), Vector2::Distance(quad[0], quad[1])};
    if (sprite.size.x > 0.f && sprite.size.y > 0.f) {
        // The smaller stretch is used so that corners do not outgrow the short side: a radius of
        // 10 on a 100 by 100 sprite drawn 200 by 50 pixels becomes 10 * 0.5 = 5.
        draw.radiusPixels =
            sprite.GetShapeRadius() * std::min(draw.pixelSize.x / sprite.size.x, draw.pixelSize.y / sprite.size.y);
    }
    draw.color = renderer.GetColor();
    DrawSprite(draw);
    if (!sprite.label.empty()) DrawLabel(sprite.label, quad, draw.pixelSize, sprite.color, draw.color.a);
}

void SceneRenderer::DrawModel(const Camera& camera, const SkeletonAnimation& model) {
    const SkeletonDrawItem item = model.GetDrawItem();
    Painter::Quad quad;
    for (std::size_t i = 0; i < 4; ++i) quad[i] = camera.WorldToScreenPoint(item.corners[i]).XY();
    SpriteDraw draw;
    draw.quad = quad;
    draw.pixelSize = {Vector2::Distance(quad[0], quad[3]), Vector2::Distance(quad[0], quad[1])};
    if (item.sprite.IsValid()) {
        // The pose picture, then its flash as light added over it.
        draw.sprite = &item.sprite;
        draw.color = item.color;
        const Vector2 size = item.sprite.size;
        if (size.x > 0.f && size.y > 0.f) {
            draw.radiusPixels = item.sprite.GetShapeRadius() * std::min(draw.pixelSize.x / size.x, draw.pixelSize.y / size.y);
        }
        DrawSprite(draw);
        if (item.flash.a > 0.f && item.color.a > 0.f) {
            // The flash: the picture's outline filled with the light's colour, laid over it.
            const Color light{item.flash.r, item.flash.g, item.flash.b, item.flash.a * item.color.a};
            TextureCache::Entry* outline = item.sprite.pngPath.empty() ? nullptr : SilhouetteTexture(item.sprite.pngPath);
            if (outline) {
                m_Painter.DrawTexture(outline->texture, quad, {0.f, 0.f, 1.f, 1.f}, light);
            } else {
                Sprite shape = item.sprite;
                // Clearing the path keeps SpriteTexture from choosing the file's bitmap again;
                // white leaves the light as the only colour in the shape.
                shape.pngPath.clear();
                shape.color = Color::White();
                SpriteDraw lit = draw;
                lit.sprite = &shape;
                lit.color = light;
                DrawSprite(lit);
            }
        }
        return;
    }
    // Without pictures a hero or monster reads as a rounded card of its colour, its name,
    // and what it is doing; the flash lightens the card.
    Sprite card;
    card.name = "model";
    card.shape = SpriteShape::kRound;
    card.color = Color::Lerp(item.cardColor, Color{item.flash.r, item.flash.g, item.flash.b, 1.f}, item.flash.a);
    // The card's own alpha is fixed at 1, so its opacity comes only from the model's alpha in
    // draw.color.
    card.color.a = 1.f;
    draw.sprite = &card;
    draw.radiusPixels = 0.15f * std::min(draw.pixelSize.x, draw.pixelSize.y);
    draw.color = {1.f, 1.f, 1.f, item.color.a};
    DrawSprite(draw);
    DrawLabel(item.label, quad, draw.pixelSize, card.color, item.color.a, 0.25f);
    if (!item.animation.empty()) {
        // The animation's name along the bottom of the card.
        const Painter::Quad strip{quad[0], QuadPoint(quad, {0.f, 0.25f}), QuadPoint(quad, {1.f, 0.25f}), quad[3]};
        DrawLabel(item.animation, strip, {draw.pixelSize.x, draw.pixelSize.y * 0.25f}, card.color, 0.8f * item.color.a,
                  0.6f);
    }
}

// Keeps no particle state: positions are worked out from the system's clock and the particle's
// number, so the same clock and settings draw the same picture. At most 32 are drawn, however many
// the system reports.
void SceneRenderer::DrawParticles(const Camera& camera, const ParticleSystem& particles) {
    ParticleDescriptor::Data data;  // the defaults of an effect file
    if (particles.GetSource()) data = particles.GetSource()->GetData();
    const int count = std::min(particles.GetParticleCount(), 32);
    if (count <= 0) return;
    // Kept above zero because the age is taken modulo the lifetime and then divided by it.
    const float lifetime = std::max(data.lifetime, 0.05f);
    const float clock = particles.GetTime();
    const Vector3 origin = particles.GetTransform()->GetPosition();
    const float scale = std::fabs(particles.GetTransform()->GetLossyScale().x);
    Sprite dot;
    dot.name = "particle";
    dot.shape = SpriteShape::kCircle;
    // With a lifetime of 2, 4 particles and the clock at 1.5, the ages are 1.5, 0, 0.5 and 1:
    // evenly spaced, with a particle starting over at the origin as it reaches the end.
    for (int i = 0; i < count; ++i) {
        // Each particle of the live window at its own age, flying out on its own heading.
        const float age = std::fmod(clock + static_cast<float>(i) * lifetime / static_cast<float>(count), lifetime);
        const float share = age / lifetime;
        const float heading = static_cast<float>(i) * 2.39996f;  // the golden angle spreads them evenly
        const float distance = data.startSpeed * age * scale;
        const Vector3 centre = origin + Vector3{std::cos(heading) * distance,
                                                std::sin(heading) * distance - 0.5f * data.gravity * age * age, 0.f};
        const float half = std::max((data.startSize + (data.endSize - data.startSize) * share) * scale * 0.5f, 1e-3f);
        SpriteDraw draw;
        draw.sprite = &dot;
        draw.quad = {camera.WorldToScreenPoint(centre + Vector3{-half, -half, 0.f}).XY(),
                     camera.WorldToScreenPoint(centre + Vector3{-half, half, 0.f}).XY(),
                     camera.WorldToScreenPoint(centre + Vector3{half, half, 0.f}).XY(),
                     camera.WorldToScreenPoint(centre + Vector3{half, -half, 0.f}).XY()};
        draw.pixelSize = {Vector2::Distance(draw.quad[0], draw.quad[3]), Vector2::Distance(draw.quad[0], draw.quad[1])};
        if (draw.pixelSize.x < 1.f) continue;
        draw.color = Color::Lerp(data.startColor, data.endColor, share);
        DrawSprite(draw);
    }
}

// Gathers what there is to know about the image into one SpriteDraw in screen pixels: the quad,
// the part to show, the corner radius, the borders and the tile count. DrawSprite then picks the
// way to draw it.
void SceneRenderer::DrawImage(const Image& image, const UIDrawItem& item) {
    const Sprite* sprite = image.GetSprite();
    const Image::Type type = image.GetType();
    Rect rect = item.rect;
    if (sprite && image.GetPreserveAspect() && (type == Image::Type::kSimple || type == Image::Type::kFilled)) {
        rect = FitAspect(rect, sprite->size);
    }

    SpriteDraw draw;
    draw.sprite = sprite;
    draw.quad = MapRect(item.matrix, rect);
    draw.pixelSize = {item.matrix.axisX.Magnitude() * rect.width, item.matrix.axisY.Magnitude() * rect.height};
    draw.color = item.color;

    std::vector<Vector2> fan;
    if (type == Image::Type::kFilled && image.GetFillAmount() < 1.f) {
        fan = FillGeometry::Build(image.GetFillMethod(), image.GetFillOrigin(), image.GetFillAmount(),
                                  image.GetFillClockwise());
        if (fan.empty()) return;  // an empty bar
        draw.fan = &fan;
    }

    if (sprite) {
        const float pixelsPerUnit = std::max(image.GetPixelsPerUnit(), 1e-4f);
        const float scale = ScaleOf(item.matrix);
        // Sprite pixels become canvas units here and screen pixels below: on a sliced image, a
        // radius of 12 at 2 pixels per unit is 6 units, and at a scale of 3 it is 18 pixels on
        // screen.
        float radius = sprite->GetShapeRadius() / pixelsPerUnit;  // canvas units
        const bool keepsBorder = type == Image::Type::kSliced || type == Image::Type::kTiled;
        if (!keepsBorder && sprite->size.x > 0.f && sprite->size.y > 0.f) {
            // A stretched picture stretches its corners with it.
            radius *= std::min(rect.width * pixelsPerUnit / sprite->size.x, rect.height * pixelsPerUnit / sprite->size.y);
        }
        draw.radiusPixels = radius * scale;
        if (type == Image::Type::kSliced && sprite->HasBorder() && sprite->size.x > 0.f && sprite->size.y > 0.f) {
            const float toScreen = scale / pixelsPerUnit;
            draw.slicePixels = {sprite->border.x * toScreen, sprite->border.y * toScreen, sprite->border.z * toScreen,
                                sprite->border.w * toScreen};
            // Borders are left, bottom, right, top. Their thickness on screen and their share of
            // the picture are kept apart, so that the frame holds its thickness while the middle
            // stretches: 8 pixels of a 32 pixel wide sprite take a quarter of u however large the
            // image is.
            draw.sliceUv = {sprite->border.x / sprite->size.x, sprite->border.y / sprite->size.y,
                            sprite->border.z / sprite->size.x, sprite->border.w / sprite->size.y};
            draw.isCentreFilled = image.GetFillCenter();
        }
        if (type == Image::Type::kTiled && sprite->size.x > 0.f && sprite->size.y > 0.f) {
            draw.tileCount = {rect.width * pixelsPerUnit / sprite->size.x, rect.height * pixelsPerUnit / sprite->size.y};
        }
    }
    DrawSprite(draw);
    if (sprite && !sprite->label.empty() && !draw.fan) {
        DrawLabel(sprite->label, draw.quad, draw.pixelSize, sprite->color, item.color.a);
    }
}

// Tries the sprite's pixels, then its file, then its shape, and returns null when a plain quad
// will do. color is read and written: a bitmap leaves it alone as a tint, a shape multiplies in
// the sprite's colour, and a shape texture that carries that colour leaves only the alpha. The
// caller must draw with the color it gets back, or a shape would lose its colour or have it
// applied twice.
SDL_Texture* SceneRenderer::SpriteTexture(const Sprite& sprite, Vector2 pixelSize, float radiusPixels, Color& color,
                                          bool* isBitmap) {
    if (isBitmap) *isBitmap = false;
    if (sprite.texture) {
        if (TextureCache::Entry* pixels = PixelTexture(sprite)) {
            if (isBitmap) *isBitmap = true;
            return pixels->texture;
        }
    }
    if (!sprite.pngPath.empty()) {
        if (TextureCache::Entry* png = PngTexture(sprite.pngPath)) {
            if (isBitmap) *isBitmap = true;
            return png->texture;
        }
    }
    color = sprite.color * color;
    // Below half a pixel the rounding would hardly show, so the shape is drawn as a plain quad and
    // needs no texture.
    const bool isRounded =
        sprite.shape == SpriteShape::kCircle || (sprite.shape == SpriteShape::kRound && radiusPixels >= 0.5f);
    if (!isRounded) return nullptr;
    const int w = static_cast<int>(std::lround(pixelSize.x));
    const int h = static_cast<int>(std::lround(pixelSize.y));
    TextureCache::Entry* shape = ShapeTexture(sprite, w, h, radiusPixels, color);
    // color still holds the full colour at this point, so the quad drawn instead of the shape has
    // the right one.
    if (!shape || !shape->texture) return nullptr;
    color = AlphaOnly(color);
    return shape->texture;
}

void SceneRenderer::DrawSprite(const SpriteDraw& draw) {
    Color color = draw.color;
    bool isBitmap = false;
    SDL_Texture* texture =
        draw.sprite ? SpriteTexture(*draw.sprite, draw.pixelSize, draw.radiusPixels, color, &isBitmap) : nullptr;

    // Comes first, so a partial fill is never sliced or tiled. The fan's points serve both as
    // positions on the quad and as texture coordinates, which keeps the shown part of the picture
    // in place.
    if (draw.fan) {
        m_FanScratch.clear();
        for (Vector2 uv : *draw.fan) m_FanScratch.push_back(QuadPoint(draw.quad, uv));
        m_Painter.DrawFan(texture, m_FanScratch, *draw.fan, color);
        return;
    }
    if (!texture) {
        m_Painter.FillQuad(draw.quad, color);
        return;
    }
    // Only bitmaps are sliced. A shape's texture is made for the size it is drawn at, with its
    // radius already in pixels, so it has no borders to protect.
    if (isBitmap && (draw.slicePixels.x > 0.f || draw.slicePixels.y > 0.f || draw.slicePixels.z > 0.f ||
                     draw.slicePixels.w > 0.f)) {
        SpriteDraw tinted = draw;
        tinted.color = color;
        DrawSliced(texture, tinted);
        return;
    }
    if (isBitmap && draw.tileCount.x > 0.f && draw.tileCount.y > 0.f) {
        SpriteDraw tinted = draw;
        tinted.color = color;
        DrawTiled(texture, tinted);
        return;
    }
    // A one-colour bitmap (marked in its user data) is filled, never stretched: no copy for it.
    int pixels[4];
    // A ready-made copy is asked for only where it can land pixel for pixel: a file bitmap on
    // whole pixels with nothing clipped. Until such a copy exists SizedPngTexture returns null and
    // the whole bitmap is stretched as usual. pixels is read only after the test that fills it has
    // passed.
    if (isBitmap && draw.sprite && !draw.sprite->pngPath.empty() && !draw.sprite->texture &&
        !SDL_GetTextureUserData(texture) && m_Painter.GetUnclippedPixels(draw.quad, pixels)) {
        if (TextureCache::Entry* sized = SizedPngTexture(draw.sprite->pngPath, pixels[2], pixels[3])) texture = sized->texture;
    }
    m_Painter.DrawTexture(texture, draw.quad, {0.f, 0.f, 1.f, 1.f}, color);
}

void SceneRenderer::DrawSliced(SDL_Texture* texture, const SpriteDraw& draw) {
    // Insets as fractions of the quad; borders wider than the quad shrink to fit.
    float left = draw.pixelSize.x > 0.f ? draw.slicePixels.x / draw.pixelSize.x : 0.f;
    float right = draw.pixelSize.x > 0.f ? draw.slicePixels.z / draw.pixelSize.x : 0.f;
    float bottom = draw.pixelSize.y > 0.f ? draw.slicePixels.y / draw.pixelSize.y : 0.f;
    float top = draw.pixelSize.y > 0.f ? draw.slicePixels.w / draw.pixelSize.y : 0.f;
    // Insets of 0.6 and 0.9 add up to 1.5 and become 0.4 and 0.6, so the two borders meet instead
    // of crossing.
    if (left + right > 1.f) {
        const float k = 1.f / (left + right);
        left *= k;
        right *= k;
    }
    if (bottom + top > 1.f) {
        const float k = 1.f / (bottom + top);
        bottom *= k;
        top *= k;
    }
    // On a quad 100 pixels wide, borders of 20 and 30 give 0, 0.2, 0.7 and 1. The texture is cut
    // at its own fractions below, and the difference between the two is what stretches the middle
    // and spares the borders.
    const float xs[4] = {0.f, left, 1.f - right, 1.f};
    const float ys[4] = {0.f, bottom, 1.f - top, 1.f};
    const float us[4] = {0.f, draw.sliceUv.x, 1.f - draw.sliceUv.z, 1.f};
    const float vs[4] = {0.f, draw.sliceUv.y, 1.f - draw.sliceUv.w, 1.f};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            if (xs[column + 1] <= xs[column] || ys[row + 1] <= ys[row]) continue;
            if (row == 1 && column == 1 && !draw.isCentreFilled) continue;
            const Painter::Quad cell{QuadPoint(draw.quad, {xs[column], ys[row]}), QuadPoint(draw.quad, {xs[column], ys[row + 1]}),
                                     QuadPoint(draw.quad, {xs[column + 1], ys[row + 1]}),
                                     QuadPoint(draw.quad, {xs[column + 1], ys[row]})};
            const Rect uv{us[column], vs[row], us[column + 1] - us[column], vs[row + 1] - vs[row]};
            m_Painter.DrawTexture(texture, cell, uv, draw.color);
        }
    }
}

void SceneRenderer::DrawTiled(SDL_Texture* texture, const SpriteDraw& draw) {
    // Whole copies from the bottom-left corner; the last row and column are cut, not squeezed.
    constexpr float kMostCopies = 64.f;  // a tiny sprite on a huge image must not cost thousands of draws
    // Beyond the limit the copies grow rather than leave a gap: a count of 200 is drawn as 64,
    // each 1/64 of the quad wide.
    const float across = std::min(draw.tileCount.x, kMostCopies);
    const float up = std::min(draw.tileCount.y, kMostCopies);
    for (float row = 0.f; row < up; row += 1.f) {
        const float v0 = row / up, v1 = std::min(row + 1.f, up) / up;
        const float vCut = std::min(up - row, 1.f);
        for (float column = 0.f; column < across; column += 1.f) {
            // With 2.5 copies across, the third runs from 0.8 to 1 of the quad and takes only the
            // left half of the picture, so its scale matches the others.
            const float u0 = column / across, u1 = std::min(column + 1.f, across) / across;
            const float uCut = std::min(across - column, 1.f);
            const Painter::Quad cell{QuadPoint(draw.quad, {u0, v0}), QuadPoint(draw.quad, {u0, v1}),
                                     QuadPoint(draw.quad, {u1, v1}), QuadPoint(draw.quad, {u1, v0})};
            m_Painter.DrawTexture(texture, cell, {0.f, 0.f, uCut, vCut}, draw.color);
        }
    }
}

void SceneRenderer::DrawLabel(const std::string& label, const Painter::Quad& quad, Vector2 pixelSize, Color shapeColor,
                              float alpha, float heightShare) {
    const float shorter = std::min(pixelSize.x, pixelSize.y);
    if (shorter < 4.f || alpha <= 0.f || label.empty()) return;
    const int pixels = std::clamp(static_cast<int>(std::lround(shorter * heightShare)), 6, 256);
    // Dark letters on light shapes, white on dark ones.
    const float luminance = 0.299f * shapeColor.r + 0.587f * shapeColor.g + 0.114f * shapeColor.b;
    const Color letters = luminance > 0.6f ? Color{0.1f, 0.1f, 0.12f, 1.f} : Color::White();
    TextureCache::Entry* entry = TextTexture(label, pixels, true, false, letters);
    if (!entry || !entry->texture) return;
    const Color color{1.f, 1.f, 1.f, alpha};
    float w = static_cast<float>(entry->width);
    float h = static_cast<float>(entry->height);
    if (w > pixelSize.x * 0.9f) {  // a long label shrinks to fit its shape
        const float k = pixelSize.x * 0.9f / w;
        w *= k;
        h *= k;
    }
    const Vector2 centre = (quad[0] + quad[2]) * 0.5f;
    const Vector2 ux = (quad[3] - quad[0]).Normalized() * (w * 0.5f);
    const Vector2 uy = (quad[1] - quad[0]).Normalized() * (h * 0.5f);
    m_Painter.DrawTexture(entry->texture, {centre - ux - uy, centre - ux + uy, centre + ux + uy, centre + ux - uy},
                          {0.f, 0.f, 1.f, 1.f}, color);
}

void SceneRenderer::DrawText(const Text& text, const UIDrawItem& item) {
    if (!m_Fonts) return;
    const float scale = ScaleOf(item.matrix);
    if (!(scale > 0.f)) return;
    const std::vector<TextRun>& runs = text.GetRuns();
    const TextLayout& layout = text.GetLayout();
    const Text::FontStyle style = text.GetFontStyle();
    const bool baseBold = style == Text::FontStyle::kBold || style == Text::FontStyle::kBoldAndItalic;
    const bool baseItalic = style == Text::FontStyle::kItalic || style == Text::FontStyle::kBoldAndItalic;

    // Runs with a colour of their own still fade with the text's tint and groups.
    const Color tint = text.GetTintColor();
    // item.color.a already contains the text's own alpha and tint, so dividing them out leaves the
    // part that comes from the groups: 0.25 over 0.5 is 0.5. A run's own colour is then scaled by
    // the tint and that share. A fully transparent text gives 0 and hides its coloured runs as
    // well.
    const float ownAlpha = text.GetColor().a * tint.a;
    const float groupAlpha = ownAlpha > 0.f ? item.color.a / ownAlpha : 0.f;

    for (const TextLine& line : layout.GetLines()) {
        for (const TextSegment& segment : line.segments) {
            if (segment.text.empty() || IsBlank(segment.text)) continue;
            if (segment.runIndex < 0 || segment.runIndex >= static_cast<int>(runs.size())) continue;
            const TextRun& run = runs[static_cast<size_t>(segment.runIndex)];
            const float size = run.size > 0 ? static_cast<float>(run.size) : static_cast<float>(text.GetFontSize());
            if (size <= 0.f) continue;
            const bool isBold = baseBold || run.isBold;
            const bool isItalic = baseItalic || run.isItalic;
            // Letters are made at screen size to stay sharp: size 14 at a scale of 1.5 is drawn at
            // 21 pixels. The measurements below divide by the scale again, because MapRect takes
            // canvas units and multiplies it back in.
            const int pixels = std::max(1, static_cast<int>(std::lround(size * scale)));
            Color color = item.color;
            if (run.hasColor) {
                color = run.color * tint;
                color.a *= groupAlpha;
            }
            TextureCache::Entry* entry = TextTexture(segment.text, pixels, isBold, isItalic, color);
            if (!entry || !entry->texture) continue;
            const float ascent = static_cast<float>(entry->ascent) / scale;
            const float top = line.baseline + ascent;
            const float w = static_cast<float>(entry->width) / scale;
            const float h = static_cast<float>(entry->height) / scale;
            // y runs up and the rectangle starts at its bottom, so the top row is found first, at
            // the ascent above the baseline, and the height taken off it.
            const Rect local{segment.x, top - h, w, h};
            m_Painter.DrawTexture(entry->texture, MapRect(item.matrix, local), {0.f, 0.f, 1.f, 1.f}, AlphaOnly(color));
        }
    }
}

// Returns a mask of the shape with the colour baked in, cached by shape, size, whole-pixel radius
// and colour. Alpha is left out of the key, so a fading shape keeps using one texture.
TextureCache::Entry* SceneRenderer::ShapeTexture(const Sprite& sprite, int width, int height, float radius,
                                                 Color color) {
    width = std::clamp(width, 1, kLargestShapePixels);
    height = std::clamp(height, 1, kLargestShapePixels);
    const int radiusPixels = static_cast<int>(std::lround(radius));
    const std::string key = "shape:" + std::to_string(static_cast<int>(sprite.shape)) + ":" + std::to_string(width) + "x" +
                            std::to_string(height) + ":" + std::to_string(radiusPixels) + ":" +
                            std::to_string(PackRgb(color));
    if (TextureCache::Entry* entry = m_Textures.Find(key)) return entry;
    const Uint32 rgb = PackRgb(color);
    const std::vector<std::uint8_t> mask =
        ShapeMask::Build(sprite.shape, width, height, static_cast<float>(radiusPixels));
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface) {
        for (int y = 0; y < height; ++y) {
            auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch);
            for (int x = 0; x < width; ++x) {
                // The mask byte goes into the top 8 bits, which are alpha in this format; rgb has
                // those bits clear, so the two can be joined with a bitwise or.
                row[x] = (static_cast<Uint32>(mask[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)])
                          << 24) |
                         rgb;
            }
        }
    }
    TextureCache::Entry* entry = m_Textures.Add(key, surface);
    if (surface) SDL_FreeSurface(surface);
    return entry;
}

TextureCache::Entry* SceneRenderer::TextTexture(const std::string& text, int pixelSize, bool isBold, bool isItalic,
                                                Color color) {
    const Uint32 rgb = PackRgb(color);
    // The text comes last in the key, since it may hold any character, colons too; the parts
    // before it have a fixed form. Hello at 24 pixels, bold and white, is
    // text:24b-:16777215:Hello.
    const std::string key = "text:" + std::to_string(pixelSize) + (isBold ? "b" : "-") + (isItalic ? "i" : "-") + ":" +
                            std::to_string(rgb) + ":" + text;
    if (TextureCache::Entry* entry = m_Textures.Find(key)) return entry;
    const FontLibrary::DrawnText drawn =
        m_Fonts ? m_Fonts->Draw(text, pixelSize, isBold, isItalic, rgb) : FontLibrary::DrawnText{};
    TextureCache::Entry* entry = m_Textures.Add(key, drawn.surface);
    if (entry) entry->ascent = drawn.ascent;
    if (drawn.surface) SDL_FreeSurface(drawn.surface);
    return entry;
}

SDL_Surface* SceneRenderer::LoadBitmap(const std::string& file) {
    std::string bytes;
    SDL_Surface* surface = nullptr;
    if (Resources::ReadFile(file, bytes)) {
        // The stream reads straight from bytes without a copy, so the string has to live until the
        // load is done. The 1 tells SDL_image to close the stream, also when loading fails.
        SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
        surface = stream ? IMG_Load_RW(stream, 1) : nullptr;
    }
    if (!surface) {
        LOG_W("SceneRenderer: cannot read the bitmap {0} ({1}); its shape is drawn instead", file, IMG_GetError());
    }
    return surface;
}

TextureCache::Entry* SceneRenderer::PngTexture(const std::string& file) {
    const std::string key = "png:" + file;
    // An entry without a texture stands for a file that failed before: it is answered with null
    // and not loaded again while the entry lasts.
    if (TextureCache::Entry* entry = m_Textures.Find(key)) return entry->texture ? entry : nullptr;
    SDL_Surface* surface = LoadBitmap(file);
    TextureCache::Entry* entry = m_Textures.Add(key, surface);
    if (surface) SDL_FreeSurface(surface);
    return entry->texture ? entry : nullptr;
}

// Counts how many frames in a row one size of a bitmap is asked for and queues a copy on the
// third. It does not make the copy itself, because that means changing the render target, which
// would disturb the frame being drawn. Asked in frames 10, 11 and 12, the copy is queued in 12 and
// made at the start of 13.
TextureCache::Entry* SceneRenderer::SizedPngTexture(const std::string& file, int width, int height) {
    constexpr int kFramesBeforeMaking = 3;
    const TextureCache::Entry* whole = m_Textures.Find("png:" + file);
    if (!whole || !whole->texture || (whole->width == width && whole->height == height)) return nullptr;
    // Only a linear stretch is the same as a copy stretched first and blended after; a nearest
    // one blends as it samples, rounding apart.
    SDL_ScaleMode mode = SDL_ScaleModeNearest;
    if (SDL_GetTextureScaleMode(whole->texture, &mode) != 0 || mode == SDL_ScaleModeNearest) return nullptr;
    const std::string key = "sized:" + std::to_string(width) + "x" + std::to_string(height) + ":" + file;
    if (TextureCache::Entry* entry = m_Textures.Find(key)) return entry->texture ? entry : nullptr;
    SizeAsk& ask = m_SizeAsks[key];
    // A gap starts the count over. Further quads asking in the same frame match neither branch, so
    // they count once.
    if (ask.frames == 0 || ask.lastFrame < m_Frame - 1) {
        ask.frames = 1;
    } else if (ask.lastFrame == m_Frame - 1) {
        ++ask.frames;
    }
    ask.lastFrame = m_Frame;
    if (ask.frames == kFramesBeforeMaking) m_SizedToMake.push_back({key, file, width, height});
    return nullptr;
}

void SceneRenderer::MakeSizedCopies() {
    if (m_SizedToMake.empty()) return;
    SDL_Renderer* renderer = m_Painter.GetRenderer();
    for (const SizedCopy& copy : m_SizedToMake) {
        m_SizeAsks.erase(copy.key);
        TextureCache::Entry* whole = m_Textures.Find("png:" + copy.file);
        // The bitmap may have left the cache since it was asked for, and two quads asking in the
        // third frame queue one copy twice; both cases are skipped.
        if (!whole || !whole->texture || m_Textures.Find(copy.key)) continue;
        Uint32 format = SDL_PIXELFORMAT_ARGB8888;
        SDL_QueryTexture(whole->texture, &format, nullptr, nullptr, nullptr);
        TextureCache::Entry* sized = m_Textures.AddTarget(copy.key, copy.width, copy.height, format);
        if (!sized->texture || SDL_SetRenderTarget(renderer, sized->texture) != 0) continue;
        // The stretch copies every channel, alpha too; the copy is blended when it is drawn.
        SDL_SetTextureBlendMode(whole->texture, SDL_BLENDMODE_NONE);
        // Earlier draws leave their tint set on the texture; without the reset it would be burnt
        // into the copy.
        SDL_SetTextureColorMod(whole->texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(whole->texture, 255);
        SDL_RenderCopy(renderer, whole->texture, nullptr, nullptr);
        // The bitmap goes back to blending, as DrawTexture sets its tint and alpha but not its
        // mode.
        SDL_SetTextureBlendMode(whole->texture, SDL_BLENDMODE_BLEND);
        SDL_SetRenderTarget(renderer, nullptr);
    }
    m_SizedToMake.clear();
}

// Makes a white cut-out of the picture, which DrawModel tints with the flash colour: multiplying
// white by the light gives the light itself, whereas the picture's own pixels could only be
// darkened.
TextureCache::Entry* SceneRenderer::SilhouetteTexture(const std::string& file) {
    const std::string key = "outline:" + file;
    if (TextureCache::Entry* entry = m_Textures.Find(key)) return entry->texture ? entry : nullptr;
    SDL_Surface* loaded = LoadBitmap(file);
    SDL_Surface* surface = loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
    if (loaded) SDL_FreeSurface(loaded);
    if (surface && SDL_LockSurface(surface) == 0) {
        for (int y = 0; y < surface->h; ++y) {
            auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch);
            for (int x = 0; x < surface->w; ++x) row[x] |= 0x00FFFFFFu;  // white, keeping the alpha
        }
        SDL_UnlockSurface(surface);
    }
    TextureCache::Entry* entry = m_Textures.Add(key, surface);
    if (surface) SDL_FreeSurface(surface);
    return entry->texture ? entry : nullptr;
}

TextureCache::Entry* SceneRenderer::PixelTexture(const Sprite& sprite) {
    const Texture2D& texture = *sprite.texture;
    // An external texture shows the whole picture its camera drew this frame, shared,
    // not copied; a target the window does not draw (no name) leaves the colour.
    if (const std::shared_ptr<RenderTexture>& target = texture.GetExternalTarget()) {
        return target->GetName().empty() ? nullptr : FindRenderTexture(target->GetName());
    }
    // The sprite's part of the texture, whole pixels inside it.
    const int x0 = std::clamp(static_cast<int>(std::floor(sprite.textureRect.xMin())), 0, texture.GetWidth());
    // The range takes in pixels the rectangle only partly covers: 2.3 to 5.6 gives 2 to 6.
    // Clamping keeps the reads below inside the texture.
    const int y0 = std::clamp(static_cast<int>(std::floor(sprite.textureRect.yMin())), 0, texture.GetHeight());
    const int x1 = std::clamp(static_cast<int>(std::ceil(sprite.textureRect.xMax())), 0, texture.GetWidth());
    const int y1 = std::clamp(static_cast<int>(std::ceil(sprite.textureRect.yMax())), 0, texture.GetHeight());
    if (x1 <= x0 || y1 <= y0) return nullptr;
    // A new upload whenever the texture was applied again.
    const std::string key = "tex:" + std::to_string(texture.GetSerial()) + ":" + std::to_string(texture.GetApplyCount()) +
                            ":" + std::to_string(x0) + "," + std::to_string(y0) + "," + std::to_string(x1) + "," +
                            std::to_string(y1);
    // The serial tells textures apart and the apply count tells the states of one texture apart,
    // so an upload from before the last apply is not picked. With the rectangle in the key,
    // sprites cut from one texture get their own uploads.
    if (TextureCache::Entry* entry = m_Textures.Find(key)) return entry->texture ? entry : nullptr;
    const int width = x1 - x0;
    const int height = y1 - y0;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (surface) {
        // Textures keep the bottom row first; surfaces the top row.
        for (int y = 0; y < height; ++y) {
            auto* row = reinterpret_cast<Color32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch);
            for (int x = 0; x < width; ++x) row[x] = texture.GetPixel(x0 + x, y1 - 1 - y);
        }
    }
    TextureCache::Entry* entry = m_Textures.Add(key, surface);
    if (surface) SDL_FreeSurface(surface);
    return entry->texture ? entry : nullptr;
}

}  // namespace Engine
