#pragma once

#include "engine/ui/Sprite.h"

#include <cstdint>
#include <vector>

namespace Engine {

// The coverage of a drawn sprite shape at a pixel size: 0 outside, 255 inside,
// with a one-pixel soft edge. Rectangles are all 255; rounded rectangles have
// corners of the given radius (pixels, clamped to half the shorter side);
// circles fill the ellipse inside the rectangle. Rows run top to bottom. Pure;
// any thread.
class ShapeMask {
public:
    [[nodiscard]] static std::vector<std::uint8_t> Build(SpriteShape shape, int width, int height, float radius);
};

}  // namespace Engine
