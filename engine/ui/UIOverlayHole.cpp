/*
 * Works out an overlay hole one horizontal row at a time. The row query finds half the hole's
 * width at a given height for the current shape, then cuts the stretch to the limit rectangle, and
 * the point test asks for the row at its own height and compares x against it.
 */
#include "engine/ui/UIOverlayHole.h"

#include <algorithm>
#include <cmath>

namespace Engine {

bool UIOverlayHole::Contains(Vector2 point) const {
    float x0 = 0.f, x1 = 0.f;
    return TryGetRow(point.y, x0, x1) && point.x > x0 && point.x < x1;
}

bool UIOverlayHole::TryGetRow(float y, float& x0, float& x1) const {
    if (!IsOpen()) return false;
    if (isLimited && (y < limit.yMin() || y >= limit.yMax())) return false;
    // Negative sizes count as zero, which the strict height tests below turn into no row at all.
    const float a = std::max(halfSize.x, 0.f);
    const float b = std::max(halfSize.y, 0.f);
    const float dy = std::fabs(y - centre.y);
    float half = 0.f;  // half the stretch across at that height
    switch (shape) {
        case UIHoleShape::kNone: return false;
        case UIHoleShape::kSquare:
            if (dy >= b) return false;
            half = a;
            break;
        case UIHoleShape::kCircle: {
            const float r = std::max(cornerRadius, 0.f);
            if (dy >= r) return false;
            half = std::sqrt(r * r - dy * dy);
            break;
        }
        case UIHoleShape::kRounded: {
            if (dy >= b) return false;
            const float r = std::clamp(cornerRadius, 0.f, std::min(a, b));
            const float intoCorner = dy - (b - r);  // how far into the corners' arcs the line runs
            // Rows level with the straight sides get the full half width; nearer the top or
            // bottom, the corner's circle narrows it. With a = 50, b = 30, r = 10 and dy = 28,
            // intoCorner is 8 and half is 40 + sqrt(100 - 64) = 46.
            half = intoCorner <= 0.f ? a : (a - r) + std::sqrt(std::max(r * r - intoCorner * intoCorner, 0.f));
            break;
        }
    }
    x0 = centre.x - half;
    x1 = centre.x + half;
    if (isLimited) {
        x0 = std::max(x0, limit.xMin());
        x1 = std::min(x1, limit.xMax());
    }
    // A limit lying wholly to one side leaves x1 at or below x0, so the row counts as missed
    // although both outputs were written.
    return x1 > x0;
}

}  // namespace Engine
