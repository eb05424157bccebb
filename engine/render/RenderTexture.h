#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

enum class RenderTextureFormat { kDefault, kARGB32, kRGB565, kARGBHalf, kDepth };
enum class FilterMode { kPoint, kBilinear, kTrilinear };
enum class TextureWrapMode { kRepeat, kClamp, kMirror };

// One pixel of 8-bit channels, as textures store them.
struct Color32 {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
    constexpr bool operator==(const Color32&) const = default;
};

// An offscreen target a camera can draw into (model previews shown in raw images).
// Headless it is a descriptor: size, depth bits, format and sampling; the desktop
// backend allocates the pixels when it is created. Temporary targets come from a
// small pool of released ones with the same description. Its pixels can be read back
// (bottom row first): through the reader the desktop backend installs, which reads
// what its camera drew, or else from the pixels last stored in it (headless drawing
// and tests store them). One target at a time is the active one, which texture reads
// copy from. Shared by the camera that draws into it and the image that shows it
// (std::shared_ptr). Main thread only.
class RenderTexture {
public:
    RenderTexture(int width, int height, int depthBits = 0, RenderTextureFormat format = RenderTextureFormat::kDefault);

    // --- description
    [[nodiscard]] int GetWidth() const { return m_Width; }
    [[nodiscard]] int GetHeight() const { return m_Height; }
    [[nodiscard]] int GetDepth() const { return m_DepthBits; }
    [[nodiscard]] RenderTextureFormat GetFormat() const { return m_Format; }
    [[nodiscard]] FilterMode GetFilterMode() const { return m_FilterMode; }
    void SetFilterMode(FilterMode mode) { m_FilterMode = mode; }
    [[nodiscard]] TextureWrapMode GetWrapMode() const { return m_WrapMode; }
    void SetWrapMode(TextureWrapMode mode) { m_WrapMode = mode; }
    [[nodiscard]] const std::string& GetName() const { return m_Name; }
    void SetName(std::string name) { m_Name = std::move(name); }

    // --- storage
    void Create() { m_IsCreated = true; }
    void Release() { m_IsCreated = false; }
    [[nodiscard]] bool IsCreated() const { return m_IsCreated; }

    // --- pixels (width x height, row 0 at the bottom)
    // What the target holds: the backend's read-back when it has drawn this target, else
    // the stored pixels (transparent black when none were stored).
    [[nodiscard]] std::vector<Color32> ReadPixels() const;
    // Stores pixels as the target's content; a count other than width x height is
    // refused with a warning.
    void StorePixels(std::vector<Color32> pixels);
    // Reads a drawn target's pixels into out (width x height, bottom row first); false
    // when the backend has nothing for it.
    using PixelReader = std::function<bool(const RenderTexture& target, std::vector<Color32>& out)>;
    // Installed by the backend that draws targets (null removes it); the one before is
    // returned, so a backend that lives shorter can put it back.
    static PixelReader SetPixelReader(PixelReader reader);

    // --- the active target (null: the screen)
    [[nodiscard]] static const std::shared_ptr<RenderTexture>& GetActive();
    static void SetActive(std::shared_ptr<RenderTexture> target);

    // --- temporary targets
    // A created target of that description: a released one when the pool has it, else
    // a new one. Sizes below 1 are raised to 1 (a warning).
    static std::shared_ptr<RenderTexture> GetTemporary(int width, int height, int depthBits = 0,
                                                       RenderTextureFormat format = RenderTextureFormat::kDefault);
    // Returns a temporary target to the pool; null is ignored.
    static void ReleaseTemporary(const std::shared_ptr<RenderTexture>& texture);
    [[nodiscard]] static int GetPooledCount();
    static void ClearPool();

private:
    int m_Width;
    int m_Height;
    int m_DepthBits;
    RenderTextureFormat m_Format;
    FilterMode m_FilterMode = FilterMode::kBilinear;
    TextureWrapMode m_WrapMode = TextureWrapMode::kClamp;
    std::string m_Name;
    bool m_IsCreated = false;
    std::vector<Color32> m_StoredPixels;  // empty until pixels are stored
};

}  // namespace Engine
