#pragma once

#include "engine/base/Math.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/Sprite.h"

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace Engine {

enum class TextureFormat { kRGBA32, kARGB32, kRGB24 };

// A picture held in memory as 8-bit channels, row 0 at the bottom: made by code,
// read back from a render target or loaded from a PNG file. Apply() marks the pixels
// as handed to the drawing side (the desktop backend uploads a texture whose apply
// count moved). An external texture holds no pixels of its own: it shows what a
// render target holds now (a model preview shown by a sprite), so nothing is copied
// each frame; writing into it is refused with a warning. Plain object, owned by
// whoever made it (sprites made over it share it); main thread only.
class Texture2D {
public:
    Texture2D(int width, int height, TextureFormat format = TextureFormat::kRGBA32, bool hasMipMaps = true);
    // A texture of the target's size that shows the target's pixels; null (a warning)
    // without a target.
    [[nodiscard]] static std::shared_ptr<Texture2D> CreateExternalTexture(std::shared_ptr<RenderTexture> target,
                                                                        TextureFormat format = TextureFormat::kARGB32,
                                                                        bool hasMipMaps = false);
    // The render target an external texture shows; null for one with its own pixels.
    [[nodiscard]] const std::shared_ptr<RenderTexture>& GetExternalTarget() const { return m_External; }

    [[nodiscard]] int GetWidth() const { return m_Width; }
    [[nodiscard]] int GetHeight() const { return m_Height; }
    [[nodiscard]] TextureFormat GetFormat() const { return m_Format; }
    [[nodiscard]] bool HasMipMaps() const { return m_HasMipMaps; }

    // --- pixels (a 24-bit texture keeps every alpha at 255)
    [[nodiscard]] Color32 GetPixel(int x, int y) const;  // transparent black outside
    void SetPixel(int x, int y, Color32 color);          // outside: nothing
    // Its own pixels (empty for an external texture).
    [[nodiscard]] const std::vector<Color32>& GetPixels32() const { return m_Pixels; }
    // What it shows now: its own pixels, or what its external target holds.
    [[nodiscard]] std::vector<Color32> ReadShownPixels() const;
    // Copies the source rectangle of the active render target (pixels, bottom-left
    // origin) to (destX, destY) of this texture. The parts outside either picture are
    // left out, with a warning; without an active target it warns and copies nothing.
    void ReadPixels(const Rect& source, int destX, int destY);

    // --- PNG files
    // The texture as a PNG file (a 24-bit texture writes opaque pixels); empty only
    // when the encoder refused it (logged).
    [[nodiscard]] std::vector<std::uint8_t> EncodeToPNG() const;
    // Replaces the picture with a PNG file's, taking the file's width and height, and
    // applies it. Bad bytes log a warning, give false and leave the texture as it was.
    bool LoadImage(std::span<const std::uint8_t> bytes);

    // --- upload
    void Apply() { ++m_ApplyCount; }
    [[nodiscard]] int GetApplyCount() const { return m_ApplyCount; }
    // Different for every texture made in this run (drawing caches key on it).
    [[nodiscard]] std::uint64_t GetSerial() const { return m_Serial; }

    // --- sprites
    // A sprite showing the rectangle (pixels, bottom-left origin) of the texture, its
    // pivot a fraction of that rectangle; the sprite keeps the texture alive. An empty
    // texture gives no sprite.
    [[nodiscard]] static Sprite CreateSprite(const std::shared_ptr<Texture2D>& texture, const Rect& rect, Vector2 pivot,
                                             float pixelsPerUnit = 100.f);

private:
    [[nodiscard]] Color32 Stored(Color32 color) const;
    // Warns and answers true for an external texture, which cannot be written.
    [[nodiscard]] bool RefuseWrite(const char* operation) const;

    int m_Width;
    int m_Height;
    TextureFormat m_Format;
    bool m_HasMipMaps;
    std::vector<Color32> m_Pixels;  // width x height, bottom row first; empty when external
    std::shared_ptr<RenderTexture> m_External;
    int m_ApplyCount = 0;
    std::uint64_t m_Serial;
};

}  // namespace Engine
