/*
 * Holds a picture either as its own pixel vector or as a view of a render target, and m_External
 * decides which. Reads branch on it, while writes first pass RefuseWrite, since a view has an
 * empty vector behind a non-zero width and height. Code that indexes m_Pixels must therefore rule
 * out the external case first. For 24-bit textures, opaque alpha is enforced when pixels are
 * stored, so reading needs no correction.
 */
#include "engine/render/Texture2D.h"

#include "engine/base/Log.h"
#include "engine/render/PngCodec.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <string>

namespace Engine {
namespace {

// Relaxed order is enough: the atomic increment alone makes the numbers unique, and no other data
// is published through them.
std::uint64_t NextSerial() {
    static std::atomic<std::uint64_t> next{1};
    return next.fetch_add(1, std::memory_order_relaxed);
}

}  // namespace

// Sizes below 1 are raised to 1. The pixel count reads the clamped members, so m_Width and
// m_Height must stay declared before m_Pixels.
Texture2D::Texture2D(int width, int height, TextureFormat format, bool hasMipMaps)
    : m_Width(std::max(width, 1)),
      m_Height(std::max(height, 1)),
      m_Format(format),
      m_HasMipMaps(hasMipMaps),
      m_Pixels(static_cast<std::size_t>(m_Width) * static_cast<std::size_t>(m_Height)),
      m_Serial(NextSerial()) {}

std::shared_ptr<Texture2D> Texture2D::CreateExternalTexture(std::shared_ptr<RenderTexture> target,
                                                          TextureFormat format, bool hasMipMaps) {
    if (!target) {
        LOG_W("Texture2D::CreateExternalTexture: no render target");
        return nullptr;
    }
    auto texture = std::make_shared<Texture2D>(1, 1, format, hasMipMaps);  // no pixels of its own to allocate
    // The size is copied once here, and must be read before target is moved from below.
    texture->m_Width = target->GetWidth();
    texture->m_Height = target->GetHeight();
    texture->m_Pixels.clear();
    texture->m_External = std::move(target);
    return texture;
}

bool Texture2D::RefuseWrite(const char* operation) const {
    if (!m_External) return false;
    LOG_W("Texture2D::{0}: the texture shows render target \"{1}\" and has no pixels of its own", operation,
          m_External->GetName());
    return true;
}

std::vector<Color32> Texture2D::ReadShownPixels() const {
    if (!m_External) return m_Pixels;
    return m_External->ReadPixels();  // render targets keep the size they were made with
}

Color32 Texture2D::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= m_Width || y >= m_Height) return {};
    // Reads back the whole target for a single pixel; to inspect many, call ReadShownPixels once
    // and index the result.
    if (m_External) return ReadShownPixels()[static_cast<std::size_t>(y) * static_cast<std::size_t>(m_Width) +
                                             static_cast<std::size_t>(x)];
    return m_Pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(m_Width) + static_cast<std::size_t>(x)];
}

void Texture2D::SetPixel(int x, int y, Color32 color) {
    // Bounds are tested first, so a write outside an external texture is dropped without a
    // warning.
    if (x < 0 || y < 0 || x >= m_Width || y >= m_Height || RefuseWrite("SetPixel")) return;
    // Rows are stored one after another: in a texture 4 wide, (1, 2) is index 2 * 4 + 1 = 9.
    m_Pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(m_Width) + static_cast<std::size_t>(x)] =
        Stored(color);
}

Color32 Texture2D::Stored(Color32 color) const {
    if (m_Format == TextureFormat::kRGB24) color.a = 255;
    return color;
}

void Texture2D::ReadPixels(const Rect& source, int destX, int destY) {
    if (RefuseWrite("ReadPixels")) return;
    const std::shared_ptr<RenderTexture>& target = RenderTexture::GetActive();
    if (!target) {
        LOG_W("Texture2D::ReadPixels: no render target is active");
        return;
    }
    // Floor rather than a plain cast, which would round -0.5 to 0 and pull an outside position
    // into the picture; floor gives -1.
    const int srcX = static_cast<int>(std::floor(source.x));
    const int srcY = static_cast<int>(std::floor(source.y));
    const int width = static_cast<int>(std::floor(source.width));
    const int height = static_cast<int>(std::floor(source.height));
    // Read once before the loops, since the call returns the whole target.
    const std::vector<Color32> pixels = target->ReadPixels();
    bool isClipped = false;
    for (int row = 0; row < height; ++row) {
        for (int col = 0; col < width; ++col) {
            const int sx = srcX + col;
            const int sy = srcY + row;
            const int dx = destX + col;
            const int dy = destY + row;
            // Tested per pixel so that the overlapping part is still copied: with source x -1 and
            // width 4, column 0 is skipped and columns 1 to 3 are copied. The flag gathers the
            // misses into a single warning after the loops.
            if (sx < 0 || sy < 0 || sx >= target->GetWidth() || sy >= target->GetHeight() || dx < 0 || dy < 0 ||
                dx >= m_Width || dy >= m_Height) {
                isClipped = true;
                continue;
            }
            SetPixel(dx, dy, pixels[static_cast<std::size_t>(sy) * static_cast<std::size_t>(target->GetWidth()) +
                                    static_cast<std::size_t>(sx)]);
        }
    }
    if (isClipped) {
        LOG_W("Texture2D::ReadPixels: the rectangle reaches past the target ({0}x{1}) or the texture ({2}x{3})",
              target->GetWidth(), target->GetHeight(), m_Width, m_Height);
    }
}

std::vector<std::uint8_t> Texture2D::EncodeToPNG() const {
    // Kept apart from the line below because ReadShownPixels returns by value and would copy the
    // texture's own pixels needlessly.
    if (m_External) return PngCodec::Encode(m_Width, m_Height, ReadShownPixels());
    return PngCodec::Encode(m_Width, m_Height, m_Pixels);
}

bool Texture2D::LoadImage(std::span<const std::uint8_t> bytes) {
    if (RefuseWrite("LoadImage")) return false;
    // Decoding goes into a local picture, so a failure returns before any member has changed.
    PngCodec::Picture picture;
    if (!PngCodec::Decode(bytes, picture)) return false;
    m_Width = picture.width;
    m_Height = picture.height;
    m_Pixels = std::move(picture.pixels);
    // The decoded pixels are moved in whole and bypass Stored, so alpha is forced here.
    if (m_Format == TextureFormat::kRGB24) {
        for (Color32& pixel : m_Pixels) pixel.a = 255;
    }
    Apply();
    return true;
}

Sprite Texture2D::CreateSprite(const std::shared_ptr<Texture2D>& texture, const Rect& rect, Vector2 pivot,
                               float pixelsPerUnit) {
    if (!texture) {
        LOG_W("Texture2D::CreateSprite: no texture");
        return {};
    }
    Sprite sprite;
    // Sprites cut from the same texture share this name, whatever their rectangle.
    sprite.name = "texture-" + std::to_string(texture->GetSerial());
    sprite.size = {rect.width, rect.height};
    sprite.texture = texture;
    sprite.textureRect = rect;
    sprite.pivot = pivot;
    sprite.pixelsPerUnit = pixelsPerUnit;
    return sprite;
}

}  // namespace Engine
