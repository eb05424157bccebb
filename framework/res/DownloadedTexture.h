#pragma once

#include "engine/assets/Asset.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace Halvern {

// A picture fetched from a web server (an avatar, a remote banner): the encoded bytes as
// they arrived and the size read from the file's header. Decoding the pixels is the desktop
// renderer's business; headless the picture is its bytes and size. Its path is the resource
// name it was loaded under, which is also the texture name a raw image shows, so a renderer
// finds the bytes through ResMgr::GetAsset<DownloadedTexture>(name). Immutable; shared.
class DownloadedTexture final : public Engine::Asset {
public:
    enum class Format { kPng, kJpeg };

    // The picture when the bytes start like a PNG or JPEG file with a usable size; nullptr
    // otherwise (an error page, a cut file, another format).
    [[nodiscard]] static std::shared_ptr<const DownloadedTexture> Decode(std::string path, std::span<const std::uint8_t> bytes);

    [[nodiscard]] int GetWidth() const { return m_Width; }
    [[nodiscard]] int GetHeight() const { return m_Height; }
    [[nodiscard]] Format GetFormat() const { return m_Format; }
    [[nodiscard]] const std::vector<std::uint8_t>& GetBytes() const { return m_Bytes; }

    DownloadedTexture(std::string path, std::vector<std::uint8_t> bytes, Format format, int width, int height)
        : Asset(std::move(path)), m_Bytes(std::move(bytes)), m_Format(format), m_Width(width), m_Height(height) {}

private:
    std::vector<std::uint8_t> m_Bytes;  // the encoded file
    Format m_Format;
    int m_Width;   // pixels
    int m_Height;  // pixels
};

}  // namespace Halvern
