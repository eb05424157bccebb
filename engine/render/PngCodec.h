#pragma once

#include "engine/render/RenderTexture.h"

#include <cstdint>
#include <span>
#include <vector>

namespace Engine {

// PNG files to and from pixels (8-bit RGBA, bottom row first, as textures keep them),
// through libpng. Files come from outside (portraits on disk, downloads), so a broken
// or cut file, or one past kLargestSide on a side or kLargestPixels in all, is
// refused with a warning that says why. Pure; any thread.
class PngCodec {
public:
    static constexpr int kLargestSide = 8192;
    static constexpr long long kLargestPixels = 16LL * 1024 * 1024;  // 64 MB of pixels

    struct Picture {
        int width = 0;
        int height = 0;
        std::vector<Color32> pixels;  // width x height, bottom row first
    };

    // The PNG file of the pixels (width x height, bottom row first); empty, with a
    // warning, when the count does not match or the size is out of range.
    [[nodiscard]] static std::vector<std::uint8_t> Encode(int width, int height, std::span<const Color32> pixels);
    // Reads a PNG file of any colour type into 8-bit RGBA; false (and a warning) when
    // the bytes are not a whole PNG file of an acceptable size. out is left alone then.
    static bool Decode(std::span<const std::uint8_t> bytes, Picture& out);
};

}  // namespace Engine
