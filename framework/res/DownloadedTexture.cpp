#include "framework/res/DownloadedTexture.h"

#include <algorithm>
#include <array>
#include <optional>

namespace Halvern {

namespace {

// The largest side a phone texture may have; bigger headers are taken as damaged.
constexpr std::uint32_t kMaxSide = 16384;

struct PictureSize {
    DownloadedTexture::Format format;
    std::uint32_t width;
    std::uint32_t height;
};

std::uint32_t ReadBigEndian(std::span<const std::uint8_t> bytes, std::size_t at, std::size_t count) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < count; ++i) value = (value << 8) | bytes[at + i];
    return value;
}

// A PNG file opens with its signature and the IHDR chunk: length, "IHDR", width, height.
std::optional<PictureSize> ReadPngSize(std::span<const std::uint8_t> bytes) {
    static constexpr std::array<std::uint8_t, 8> kSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    static constexpr std::array<std::uint8_t, 4> kHeader = {'I', 'H', 'D', 'R'};
    if (bytes.size() < 24) return std::nullopt;
    if (!std::equal(kSignature.begin(), kSignature.end(), bytes.begin())) return std::nullopt;
    if (!std::equal(kHeader.begin(), kHeader.end(), bytes.begin() + 12)) return std::nullopt;
    return PictureSize{DownloadedTexture::Format::kPng, ReadBigEndian(bytes, 16, 4), ReadBigEndian(bytes, 20, 4)};
}

// A JPEG file is a run of marked segments after its start marker; the first start-of-frame
// segment holds the height and the width.
std::optional<PictureSize> ReadJpegSize(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < 4 || bytes[0] != 0xFF || bytes[1] != 0xD8) return std::nullopt;
    std::size_t at = 2;
    while (at + 4 <= bytes.size()) {
        if (bytes[at] != 0xFF) return std::nullopt;
        const std::uint8_t marker = bytes[at + 1];
        if (marker == 0xFF) {  // fill byte
            ++at;
            continue;
        }
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {  // segments without a length
            at += 2;
            continue;
        }
        if (marker == 0xD9 || marker == 0xDA) return std::nullopt;  // image data before any frame
        const std::size_t length = ReadBigEndian(bytes, at + 2, 2);
        if (length < 2) return std::nullopt;
        const bool isFrame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (isFrame) {
            if (length < 7 || at + 9 > bytes.size()) return std::nullopt;
            return PictureSize{DownloadedTexture::Format::kJpeg, ReadBigEndian(bytes, at + 7, 2), ReadBigEndian(bytes, at + 5, 2)};
        }
        at += 2 + length;
    }
    return std::nullopt;
}

}  // namespace

std::shared_ptr<const DownloadedTexture> DownloadedTexture::Decode(std::string path, std::span<const std::uint8_t> bytes) {
    std::optional<PictureSize> size = ReadPngSize(bytes);
    if (!size) size = ReadJpegSize(bytes);
    if (!size || size->width == 0 || size->height == 0 || size->width > kMaxSide || size->height > kMaxSide) return nullptr;
    return std::make_shared<const DownloadedTexture>(std::move(path), std::vector<std::uint8_t>(bytes.begin(), bytes.end()),
                                                     size->format, static_cast<int>(size->width),
                                                     static_cast<int>(size->height));
}

}  // namespace Halvern
