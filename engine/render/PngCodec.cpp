/*
 * Converts between pixel arrays and PNG files with libpng's simplified image interface. Both
 * directions apply the same size limits, describe the pixels as RGBA and pass a negative stride
 * for the bottom-up row order. Encode asks for the size before it writes; Decode reads the header,
 * checks it and only then allocates and reads the pixels. Failures are logged and reported by an
 * empty result or false.
 */
#include "engine/render/PngCodec.h"

#include "engine/base/Log.h"

#include <png.h>

#include <string>

namespace Engine {
namespace {

// The wide parameters hold any size a header can state, and the sides are tested before the
// product, so it cannot overflow. 8192x2048 is exactly the pixel limit and passes; 8192x2049 does
// not.
bool IsSizeAllowed(long long width, long long height) {
    return width >= 1 && height >= 1 && width <= PngCodec::kLargestSide && height <= PngCodec::kLargestSide &&
           width * height <= PngCodec::kLargestPixels;
}

// Frees what libpng holds for the image on every way out.
struct ImageGuard {
    png_image& image;
    ~ImageGuard() { png_image_free(&image); }
};

}  // namespace

std::vector<std::uint8_t> PngCodec::Encode(int width, int height, std::span<const Color32> pixels) {
    if (!IsSizeAllowed(width, height)) {
        LOG_W("PngCodec: cannot write a picture of {0}x{1}", width, height);
        return {};
    }
    const auto count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    // libpng gets only a pointer and trusts the stated size, so a shorter span would be read past
    // its end.
    if (pixels.size() != count) {
        LOG_W("PngCodec: {0} pixels for a picture of {1}x{2}; nothing written", static_cast<long long>(pixels.size()),
              width, height);
        return {};
    }
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = PNG_FORMAT_RGBA;
    ImageGuard guard{image};
    // A negative stride tells libpng the bottom row comes first, as textures keep them.
    const png_int_32 stride = -static_cast<png_int_32>(width) * 4;
    // Color32 is four bytes in the order r, g, b, a, which is the layout PNG_FORMAT_RGBA
    // describes.
    const auto* buffer = reinterpret_cast<const png_byte*>(pixels.data());
    png_alloc_size_t size = 0;
    // With a null buffer this call only works out the size of the file; the second call fills a
    // buffer of that size.
    if (!png_image_write_to_memory(&image, nullptr, &size, 0, buffer, stride, nullptr) || size == 0) {
        LOG_W("PngCodec: cannot encode: {0}", std::string(image.message));
        return {};
    }
    std::vector<std::uint8_t> bytes(size);
    if (!png_image_write_to_memory(&image, bytes.data(), &size, 0, buffer, stride, nullptr)) {
        LOG_W("PngCodec: cannot encode: {0}", std::string(image.message));
        return {};
    }
    // The second call sets size to the bytes really written, so the vector is trimmed to it.
    bytes.resize(size);
    return bytes;
}

bool PngCodec::Decode(std::span<const std::uint8_t> bytes, Picture& out) {
    if (bytes.empty()) {
        LOG_W("PngCodec: no bytes to read");
        return false;
    }
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    // Declared after image, so it is destroyed first, and before reading begins, so a failed start
    // is covered too.
    ImageGuard guard{image};
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) {
        LOG_W("PngCodec: not a readable PNG file: {0}", std::string(image.message));
        return false;
    }
    if (!IsSizeAllowed(image.width, image.height)) {
        // Checked before anything is allocated: a forged header must not ask for gigabytes.
        LOG_W("PngCodec: a picture of {0}x{1} is larger than {2} on a side or {3} pixels; refused",
              static_cast<long long>(image.width), static_cast<long long>(image.height), kLargestSide, kLargestPixels);
        return false;
    }
    // Reading the header put the file's own format here. Replacing it before the final read makes
    // libpng convert grey, palette or 16-bit files to RGBA.
    image.format = PNG_FORMAT_RGBA;
    // Pixels go into a local picture and are moved to out only on success, which keeps the
    // caller's picture intact after a damaged file.
    Picture picture;
    picture.width = static_cast<int>(image.width);
    picture.height = static_cast<int>(image.height);
    picture.pixels.resize(static_cast<std::size_t>(picture.width) * static_cast<std::size_t>(picture.height));
    const png_int_32 stride = -static_cast<png_int_32>(picture.width) * 4;
    if (!png_image_finish_read(&image, nullptr, reinterpret_cast<png_byte*>(picture.pixels.data()), stride,
                               nullptr)) {
        LOG_W("PngCodec: a damaged PNG file: {0}", std::string(image.message));
        return false;
    }
    out = std::move(picture);
    return true;
}

}  // namespace Engine
