/*
 * Rasterises what a camera sees on the CPU into a vector of pixels, bottom row first. ReadTarget
 * runs DrawCamera for each camera that draws into a render texture; DrawCamera fills the
 * background, then sends each visible renderer down the sprite, model or mesh path. Sprites and
 * models become a Quad on the screen, filled by FillQuad through a sampler, while meshes fill
 * their own triangles. Both end in Target::Blend, within limits set by the camera's rectangle and
 * the material's clip. Decoded PNG files are shared in one cache that a world reset empties.
 */
#include "engine/backend/headless/SoftwareRenderer.h"

#include "engine/assets/Mesh.h"
#include "engine/assets/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PngCodec.h"
#include "engine/render/ShapeMask.h"
#include "engine/render/SkeletonAnimation.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <memory>
#include <string>

namespace Engine {
namespace {

using Quad = std::array<Vector2, 4>;  // bottom-left, top-left, top-right, bottom-right

constexpr int kLargestShapePixels = 4096;  // a runaway sprite must not allocate gigabytes for its mask
constexpr float kModelRoundness = 0.15f;   // corner radius of a model's card, per shorter side

// Signed area of the parallelogram a and b span, positive when b lies counter-clockwise of a. The
// inside tests below are ratios of such areas.
float Cross(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }

Color ToColor(Color32 c) { return {c.r / 255.f, c.g / 255.f, c.b / 255.f, c.a / 255.f}; }

// Rounds to nearest, so a byte that went through ToColor comes back unchanged; truncating could
// lose one step.
std::uint8_t ToByte(float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f)); }

// The picture drawn into, and the whole pixels drawing may touch.
struct Target {
    int width = 0;
    int height = 0;
    // Borrowed from the caller, and must not be resized while a Target refers to it. Copies of a
    // Target share these pixels but have their own limits.
    std::vector<Color32>& pixels;
    // x1 and y1 are exclusive. The limits must stay inside the picture, because Blend does not
    // check its coordinates.
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;

    // Source over destination, both with straight alpha.
    void Blend(int x, int y, Color src) {
        const float a = std::clamp(src.a, 0.f, 1.f);
        if (a <= 0.f) return;
        Color32& dst = pixels[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)];
        const Color below = ToColor(dst);
        // Above zero here because a is, so mix can divide by it. White at alpha 0.5 over opaque
        // black gives outA 1 and grey 128; over transparent black it gives outA 0.5 and stays
        // white, since the empty pixel below has no weight.
        const float outA = a + below.a * (1.f - a);
        const auto mix = [&](float s, float d) { return (s * a + d * below.a * (1.f - a)) / outA; };
        dst = {ToByte(mix(src.r, below.r)), ToByte(mix(src.g, below.g)), ToByte(mix(src.b, below.b)), ToByte(outA)};
    }
    // The drawable pixels a screen box may touch (ends exclusive).
    struct Span {
        int x0, y0, x1, y1;
    };
    [[nodiscard]] Span Cover(const Rect& box) const {
        // Rounds outwards, so no candidate is missed: 2.3 to 5.1 gives pixels 2 to 5. The caller
        // still tests each centre. A box outside the limits gives a span whose start is not below
        // its end, and the loops do nothing.
        return {std::max(x0, static_cast<int>(std::floor(box.xMin()))), std::max(y0, static_cast<int>(std::floor(box.yMin()))),
                std::min(x1, static_cast<int>(std::ceil(box.xMax()))), std::min(y1, static_cast<int>(std::ceil(box.yMax())))};
    }
    // Narrows the drawable pixels to a screen rectangle; false when nothing is left.
    bool Narrow(const Rect& r) {
        // Keeps the pixels whose centres lie in the rectangle, with the far edge excluded. From
        // 2.6 to 5.5 it keeps 3 and 4: the centre 2.5 is before the start and 5.5 is on the end.
        // Rectangles that share an edge therefore neither overlap nor leave a gap.
        x0 = std::max(x0, static_cast<int>(std::ceil(r.xMin() - 0.5f)));
        y0 = std::max(y0, static_cast<int>(std::ceil(r.yMin() - 0.5f)));
        x1 = std::min(x1, static_cast<int>(std::ceil(r.xMax() - 0.5f)));
        y1 = std::min(y1, static_cast<int>(std::ceil(r.yMax() - 0.5f)));
        return x0 < x1 && y0 < y1;
    }
};

// Pixels whose centres fall inside the quad get sample(u, v) over them, (u, v) running
// 0..1 from its bottom-left corner across and up.
template <class Sample>
void FillQuad(Target& target, const Quad& q, Sample&& sample) {
    const Vector2 across = q[3] - q[0];
    const Vector2 up = q[1] - q[0];
    // Only corners 0, 1 and 3 define the mapping, so the quad is treated as a parallelogram;
    // corner 2 merely widens the box searched. A determinant near zero means the quad has
    // collapsed to a line or point and cannot be inverted.
    const float det = Cross(across, up);
    if (std::fabs(det) < 1e-6f) return;
    const Target::Span span = target.Cover(Rect::Around(q));
    for (int y = span.y0; y < span.y1; ++y) {
        for (int x = span.x0; x < span.x1; ++x) {
            const Vector2 p = Vector2{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f} - q[0];
            // Solves p = u * across + v * up. Crossing both sides with up removes v, and crossing
            // with across removes u. The sign of det cancels out, so mirrored quads work too.
            const float u = Cross(p, up) / det;
            const float v = Cross(across, p) / det;
            if (u < 0.f || u >= 1.f || v < 0.f || v >= 1.f) continue;
            Color color;
            // A sampler that returns false leaves the pixel as it was, which is how shapes cut
            // their outline.
            if (sample(u, v, color)) target.Blend(x, y, color);
        }
    }
}

// A texel of a picture kept bottom row first, at (u, v) of the rectangle of it shown.
Color TexelAt(const std::vector<Color32>& pixels, int width, int height, const Rect& shown, float u, float v) {
    // Nearest texel, no filtering: a shown rectangle at x = 8, 4 wide, with u = 0.6 reads column
    // 10. The clamp repeats the edge texel where the rectangle reaches past the picture. Width and
    // height must be at least 1.
    const int x = std::clamp(static_cast<int>(std::floor(shown.x + u * shown.width)), 0, width - 1);
    const int y = std::clamp(static_cast<int>(std::floor(shown.y + v * shown.height)), 0, height - 1);
    return ToColor(pixels[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)]);
}

// Decoded PNG files of sprites, by file; null remembers a file that could not be read.
std::map<std::string, std::shared_ptr<const PngCodec::Picture>>& PictureCache() {
    static std::map<std::string, std::shared_ptr<const PngCodec::Picture>> cache;
    // Static, so the reset listener is registered once, on the first use of the cache, however
    // often this is called.
    static const int token = World::AddResetListener([] { SoftwareRenderer::ClearCache(); });
    (void)token;
    return cache;
}

// Returns the decoded file, or null when it cannot be read or decoded. The pointer holds until
// ClearCache: later insertions into a std::map do not move its entries.
const PngCodec::Picture* Picture(const std::string& file) {
    auto& cache = PictureCache();
    auto it = cache.find(file);
    if (it == cache.end()) {
        std::shared_ptr<const PngCodec::Picture> picture;
        std::string bytes;
        PngCodec::Picture decoded;
        if (Resources::ReadFile(file, bytes) &&
            PngCodec::Decode({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()}, decoded)) {
            picture = std::make_shared<const PngCodec::Picture>(std::move(decoded));
        }
        // Failures are stored as well, so a missing file is not tried again on each draw; a file
        // that appears later is noticed only after the cache is cleared.
        it = cache.emplace(file, std::move(picture)).first;
    }
    return it->second.get();
}

// A shape at a pixel size, its fill colour times tint.
void FillShape(Target& target, const Quad& quad, SpriteShape shape, Vector2 pixelSize, float radiusPixels, Color color) {
    // At least one pixel, so a tiny shape still has a mask. Above the limit the mask stays at 4096
    // and is stretched over the quad, because it is sampled by u and v.
    const int width = std::clamp(static_cast<int>(std::lround(pixelSize.x)), 1, kLargestShapePixels);
    const int height = std::clamp(static_cast<int>(std::lround(pixelSize.y)), 1, kLargestShapePixels);
    const std::vector<std::uint8_t> mask = ShapeMask::Build(shape, width, height, radiusPixels);
    FillQuad(target, quad, [&](float u, float v, Color& out) {
        const int column = std::min(static_cast<int>(u * static_cast<float>(width)), width - 1);
        // With height 8, v = 0.75 reads row 2. At v = 0 the product is 8, one past the end, and
        // the min brings it back to row 7.
        const int row = std::min(static_cast<int>((1.f - v) * static_cast<float>(height)), height - 1);  // mask rows run down
        // Coverage below half counts as outside, which turns the mask's grey edge into a hard one.
        if (mask[static_cast<size_t>(row) * static_cast<size_t>(width) + static_cast<size_t>(column)] < 128) return false;
        out = color;
        return true;
    });
}

// Measured along the quad's own edges, not its bounding box, so rotation does not change the size:
// a bottom edge from (0, 0) to (3, 4) is 5 wide.
Vector2 PixelSize(const Quad& q) { return {Vector2::Distance(q[0], q[3]), Vector2::Distance(q[0], q[1])}; }

// A sprite over a screen quad: its run-time texture, its PNG or its shape, times tint.
void DrawPicture(Target& target, const Quad& quad, const Sprite& sprite, Color tint) {
    if (const Texture2D* texture = sprite.texture.get()) {
        Rect shown = sprite.textureRect;
        // An empty rectangle stands for the whole texture.
        if (shown.width <= 0.f || shown.height <= 0.f) {
            shown = {0.f, 0.f, static_cast<float>(texture->GetWidth()), static_cast<float>(texture->GetHeight())};
        }
        // An external texture shows what its render target holds now.
        std::vector<Color32> shownPixels;
        // Read once per draw into a local that outlives the fill, since pixels below may refer to
        // it.
        if (texture->GetExternalTarget()) shownPixels = texture->ReadShownPixels();
        const std::vector<Color32>& pixels = texture->GetExternalTarget() ? shownPixels : texture->GetPixels32();
        FillQuad(target, quad, [&](float u, float v, Color& out) {
            out = TexelAt(pixels, texture->GetWidth(), texture->GetHeight(), shown, u, v) * tint;
            return true;
        });
        return;
    }
    // A PNG that cannot be loaded falls through to the sprite's shape instead of leaving a hole.
    if (!sprite.pngPath.empty()) {
        if (const PngCodec::Picture* picture = Picture(sprite.pngPath)) {
            const Rect whole{0.f, 0.f, static_cast<float>(picture->width), static_cast<float>(picture->height)};
            FillQuad(target, quad, [&](float u, float v, Color& out) {
                out = TexelAt(picture->pixels, picture->width, picture->height, whole, u, v) * tint;
                return true;
            });
            return;
        }
    }
    const Vector2 pixelSize = PixelSize(quad);
    float radius = 0.f;
    if (sprite.size.x > 0.f && sprite.size.y > 0.f) {
        // Scales the radius from sprite units to pixels by the smaller of the two ratios. A 100 x
        // 50 sprite drawn at 200 x 150 has ratios 2 and 3, so a radius of 10 becomes 20. Without a
        // positive size the division is skipped and the radius stays 0.
        radius = sprite.GetShapeRadius() * std::min(pixelSize.x / sprite.size.x, pixelSize.y / sprite.size.y);
    }
    FillShape(target, quad, sprite.shape, pixelSize, radius, sprite.color * tint);
}

void DrawSprite(Target& target, const Camera& camera, const SpriteRenderer& renderer) {
    Quad quad = camera.LocalRectToScreen(*renderer.GetTransform(), renderer.GetLocalRect());
    // Swapping the corners reverses the direction of u while the same area is covered, so the
    // picture is mirrored in place. The next line does the same for v.
    if (renderer.GetFlipX()) quad = {quad[3], quad[2], quad[1], quad[0]};
    if (renderer.GetFlipY()) quad = {quad[1], quad[0], quad[3], quad[2]};
    DrawPicture(target, quad, renderer.GetSprite(), renderer.GetColor());
}

// The model's pose picture when it has one (without its flash), else a card of its colour.
void DrawModel(Target& target, const Camera& camera, const SkeletonAnimation& model) {
    const SkeletonDrawItem item = model.GetDrawItem();
    Quad quad;
    // The corners must come in Quad order, because FillQuad takes its axes from their positions in
    // the array.
    for (size_t i = 0; i < 4; ++i) quad[i] = camera.WorldToScreenPoint(item.corners[i]).XY();
    if (item.sprite.IsValid()) {
        DrawPicture(target, quad, item.sprite, item.color);
        return;
    }
    const Vector2 pixelSize = PixelSize(quad);
    Color card = item.cardColor;
    // Only the alpha of the item's colour reaches the card, so a fading model fades its card but
    // does not tint it.
    card.a *= item.color.a;
    FillShape(target, quad, SpriteShape::kRound, pixelSize, kModelRoundness * std::min(pixelSize.x, pixelSize.y), card);
}

// Projects each vertex once, then fills the triangles in index order, so later ones blend over
// earlier ones.
void DrawMesh(Target& target, const Camera& camera, const Renderer& renderer, const Mesh& mesh) {
    const Transform& transform = *renderer.GetTransform();
    const Vector3 position = transform.GetPosition();
    const Quaternion rotation = transform.GetRotation();
    const Vector3 scale = transform.GetLossyScale();
    std::vector<Vector2> points;
    points.reserve(mesh.vertices.size());
    for (const Vector2& v : mesh.vertices) {
        // Vertices are flat, so z starts at 0. Scale comes before rotation, and the position is
        // added last; another order would skew or displace the mesh.
        points.push_back(camera.WorldToScreenPoint(position + rotation * Vector3{v.x * scale.x, v.y * scale.y, 0.f}).XY());
    }
    const Material* material = renderer.GetSharedMaterial().get();
    // White is the neutral tint: without a main colour the vertex colours stay as they are.
    const Color tint = material && material->HasProperty(Material::kMainColor) ? material->GetMainColor() : Color::White();
    const auto colourOf = [&](int index) {
        // Vertex colours count only when there is exactly one per vertex; otherwise the tint alone
        // colours the mesh, and no index can run past the colours.
        return mesh.colors.size() == mesh.vertices.size() ? mesh.colors[static_cast<size_t>(index)] * tint : tint;
    };
    const int vertexCount = static_cast<int>(points.size());
    // One or two indices left over at the end are ignored: 7 indices give 2 triangles.
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const int ia = mesh.indices[i], ib = mesh.indices[i + 1], ic = mesh.indices[i + 2];
        // A triangle with an index outside the vertices is dropped, and the rest of the mesh is
        // still drawn.
        if (ia < 0 || ib < 0 || ic < 0 || ia >= vertexCount || ib >= vertexCount || ic >= vertexCount) continue;
        const Vector2 a = points[static_cast<size_t>(ia)], b = points[static_cast<size_t>(ib)],
                      c = points[static_cast<size_t>(ic)];
        // The sign is kept on purpose: dividing by it below makes the weights positive inside for
        // either winding, so back faces are drawn too.
        const float area = Cross(b - a, c - a);
        if (std::fabs(area) < 1e-6f) continue;
        const Target::Span span = target.Cover(Rect::Around(std::array<Vector2, 3>{a, b, c}));
        const Color ca = colourOf(ia), cb = colourOf(ib), cc = colourOf(ic);
        for (int y = span.y0; y < span.y1; ++y) {
            for (int x = span.x0; x < span.x1; ++x) {
                const Vector2 p{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
                // Each weight is the share of the area opposite its corner: 1 at the corner
                // itself, 0 on the far edge, a third each at the centroid. A negative one puts the
                // pixel centre outside the triangle.
                const float wa = Cross(b - p, c - p) / area;
                const float wb = Cross(c - p, a - p) / area;
                const float wc = 1.f - wa - wb;
                if (wa < 0.f || wb < 0.f || wc < 0.f) continue;
                target.Blend(x, y, {ca.r * wa + cb.r * wb + cc.r * wc, ca.g * wa + cb.g * wb + cc.g * wc,
                                    ca.b * wa + cb.b * wb + cc.b * wc, ca.a * wa + cb.a * wb + cc.a * wc});
            }
        }
    }
}

}  // namespace

void SoftwareRenderer::DrawCamera(const Camera& camera, int width, int height, std::vector<Color32>& picture) {
    // A negative size counts as 0. When the size already fits, the old pixels remain, and those
    // outside the camera's rectangle are never touched, so several cameras can draw into one
    // picture.
    picture.resize(static_cast<size_t>(std::max(width, 0)) * static_cast<size_t>(std::max(height, 0)));
    Target view{width, height, picture, 0, 0, width, height};
    if (!view.Narrow(camera.GetPixelRect())) return;
    const Color background = camera.GetBackgroundColor();
    const Color32 fill{ToByte(background.r), ToByte(background.g), ToByte(background.b), ToByte(background.a)};
    for (int y = view.y0; y < view.y1; ++y) {
        // Written, not blended: the background replaces what an earlier camera left in this
        // rectangle, alpha included.
        std::fill_n(picture.begin() + static_cast<std::ptrdiff_t>(y) * width + view.x0, view.x1 - view.x0, fill);
    }
    for (const Renderer* renderer : camera.GetVisibleRenderers()) {
        // A fresh copy for each renderer, so one material's clip does not narrow the next one's
        // limits.
        Target target = view;
        Rect world;
        const Material* material = renderer->GetSharedMaterial().get();
        // The clip rectangle is in world space and is projected at the renderer's own depth. When
        // nothing of it remains in view, the renderer is skipped.
        if (material && material->TryGetClipRect(world) &&
            !target.Narrow(camera.WorldRectToPixels(world, renderer->GetTransform()->GetPosition().z))) {
            continue;
        }
        GameObject* go = renderer->GetGameObject();
        if (const auto* sprite = dynamic_cast<const SpriteRenderer*>(renderer)) {
            if (sprite->HasSprite()) DrawSprite(target, camera, *sprite);
        } else if (dynamic_cast<const MeshRenderer*>(renderer)) {
            const SkeletonAnimation* model = go->GetComponent<SkeletonAnimation>();
            const MeshFilter* filter = go->GetComponent<MeshFilter>();
            // A skeletal model takes precedence over a mesh on the same object.
            if (model && model->GetModel()) {
                DrawModel(target, camera, *model);
            } else if (filter && filter->HasMesh()) {
                DrawMesh(target, camera, *renderer, *filter->GetSharedMesh());
            }
        }
    }
}

bool SoftwareRenderer::ReadTarget(const RenderTexture& target, std::vector<Color32>& out) {
    // A camera that sees a sprite showing its own target would draw itself for ever:
    // while a target is being drawn, reading it gives its stored pixels instead.
    static std::vector<const RenderTexture*> s_Drawing;
    if (std::find(s_Drawing.begin(), s_Drawing.end(), &target) != s_Drawing.end()) return false;
    // Works as a stack: drawing one target may read another that a sprite shows, and each nested
    // read pops its own entry on the way out.
    s_Drawing.push_back(&target);
    bool isDrawn = false;
    for (const Camera* camera : Camera::GetAllCameras()) {
        if (camera->GetTargetTexture().get() != &target) continue;
        // Cleared once, before the first matching camera, so later cameras draw over earlier ones.
        // When no camera matches, out is left untouched.
        if (!isDrawn) out.assign(static_cast<size_t>(target.GetWidth()) * static_cast<size_t>(target.GetHeight()), {});
        DrawCamera(*camera, target.GetWidth(), target.GetHeight(), out);
        isDrawn = true;
    }
    s_Drawing.pop_back();
    return isDrawn;
}

// Invalidates the pointers Picture has returned, so it must not run in the middle of a draw.
void SoftwareRenderer::ClearCache() { PictureCache().clear(); }

}  // namespace Engine
