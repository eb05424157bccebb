/*
 * Keeps render targets as descriptions with optional stored pixels, and recycles temporary ones.
 * GetTemporary takes a matching target out of the pool or makes one, and ReleaseTemporary puts it
 * back. ReadPixels asks the installed reader first and falls back to stored pixels, then to zeros.
 * The pool, the reader and the active target are single instances shared by the whole program.
 */
#include "engine/render/RenderTexture.h"

#include "engine/base/Log.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace Engine {
namespace {

// Released temporaries, waiting for the next request of the same description.
std::vector<std::shared_ptr<RenderTexture>>& Pool() {
    // A function-local static is built on first use, so it is ready even for calls made during
    // static initialisation.
    static std::vector<std::shared_ptr<RenderTexture>> pool;
    return pool;
}

RenderTexture::PixelReader& Reader() {
    static RenderTexture::PixelReader reader;
    return reader;
}

std::shared_ptr<RenderTexture>& Active() {
    static std::shared_ptr<RenderTexture> active;
    return active;
}

}  // namespace

RenderTexture::RenderTexture(int width, int height, int depthBits, RenderTextureFormat format)
    : m_Width(std::max(width, 1)), m_Height(std::max(height, 1)), m_DepthBits(depthBits), m_Format(format) {}

std::shared_ptr<RenderTexture> RenderTexture::GetTemporary(int width, int height, int depthBits,
                                                           RenderTextureFormat format) {
    if (width < 1 || height < 1) {
        LOG_W("RenderTexture::GetTemporary: size {0}x{1} raised to at least 1x1", width, height);
    }
    // Raised before the search, so a request for 0x64 can match a pooled 1x64 target.
    width = std::max(width, 1);
    height = std::max(height, 1);
    auto& pool = Pool();
    auto it = std::find_if(pool.begin(), pool.end(), [&](const std::shared_ptr<RenderTexture>& t) {
        return t->m_Width == width && t->m_Height == height && t->m_DepthBits == depthBits && t->m_Format == format;
    });
    std::shared_ptr<RenderTexture> texture;
    if (it != pool.end()) {
        // The pointer is copied before the erase, which invalidates the iterator and drops the
        // pool's share.
        texture = *it;
        pool.erase(it);
    } else {
        texture = std::make_shared<RenderTexture>(width, height, depthBits, format);
        texture->SetName("TempBuffer");
    }
    // A pooled target may have had Release called on it, so both paths mark it created. A reused
    // one keeps its name, sampling modes and stored pixels.
    texture->Create();
    return texture;
}

void RenderTexture::ReleaseTemporary(const std::shared_ptr<RenderTexture>& texture) {
    if (!texture) return;
    auto& pool = Pool();
    // A target released twice is pooled once; a second entry would hand the same target to two
    // callers.
    if (std::find(pool.begin(), pool.end(), texture) == pool.end()) pool.push_back(texture);
}

std::vector<Color32> RenderTexture::ReadPixels() const {
    const auto count = static_cast<std::size_t>(m_Width) * static_cast<std::size_t>(m_Height);
    std::vector<Color32> pixels;
    // A reader result of the wrong length counts as no result, so callers get exactly width x
    // height pixels in every case.
    if (Reader() && Reader()(*this, pixels) && pixels.size() == count) return pixels;
    if (m_StoredPixels.size() == count) return m_StoredPixels;
    return std::vector<Color32>(count);
}

void RenderTexture::StorePixels(std::vector<Color32> pixels) {
    const auto count = static_cast<std::size_t>(m_Width) * static_cast<std::size_t>(m_Height);
    if (pixels.size() != count) {
        LOG_W("RenderTexture::StorePixels: {0} pixels for a target of {1}x{2} refused", pixels.size(), m_Width, m_Height);
        return;
    }
    m_StoredPixels = std::move(pixels);
}

RenderTexture::PixelReader RenderTexture::SetPixelReader(PixelReader reader) {
    // Returns the former reader while installing the new one, so the caller can restore it later.
    return std::exchange(Reader(), std::move(reader));
}

const std::shared_ptr<RenderTexture>& RenderTexture::GetActive() { return Active(); }

// The active slot shares ownership, so the target lives at least until another one, or null,
// replaces it.
void RenderTexture::SetActive(std::shared_ptr<RenderTexture> target) { Active() = std::move(target); }

int RenderTexture::GetPooledCount() { return static_cast<int>(Pool().size()); }

// Drops only the pool's references; a target still held elsewhere lives on.
void RenderTexture::ClearPool() { Pool().clear(); }

}  // namespace Engine
