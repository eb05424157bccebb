#pragma once

#include "engine/base/Math.h"
#include "engine/ui/Image.h"

#include <vector>

namespace Engine {

// The visible part of a filled image (a bar, a cooldown dial) as a fan in the
// unit square of its rectangle (u to the right, v up): points[0] is the hub and
// the triangles are (hub, points[i], points[i + 1]). The same points serve as
// texture coordinates, so the fill cuts the sprite and the rectangle at once.
// Horizontal and vertical fills give the kept strip; radial fills sweep from the
// origin's edge clockwise (or counter-clockwise) by amount x 90, 180 or 360
// degrees around a corner, an edge's middle or the centre. Pure; any thread.
class FillGeometry {
public:
    // Empty when nothing shows (amount 0).
    [[nodiscard]] static std::vector<Vector2> Build(Image::FillMethod method, int origin, float amount, bool isClockwise);
};

}  // namespace Engine
