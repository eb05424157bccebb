/*
 * Turns a sprite shape into a grid of 8-bit coverage values. Build measures how far each pixel
 * centre lies from the outline, negative inside, and Coverage turns that distance into a soft
 * edge. Plain rectangles, and rounded ones with no radius, skip the measuring and stay fully
 * covered.
 */
#include "engine/render/ShapeMask.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

std::uint8_t Coverage(float signedDistance) {
    // A pixel centred on the outline is half covered: distance 0 gives 0.5, stored as 128. Half a
    // pixel outside gives 0, half a pixel inside gives 255.
    const float c = std::clamp(0.5f - signedDistance, 0.f, 1.f);
    return static_cast<std::uint8_t>(std::lround(c * 255.f));
}

// Distance to the outline of a rounded box centred on the origin (negative inside).
float RoundedBoxDistance(float px, float py, float halfW, float halfH, float radius) {
    // With half sizes 10 and 5 and radius 2, the point (9.5, 0.5) gives qx 1.5 and qy -2.5, so the
    // result is 1.5 + 0 - 2 = -0.5, half a pixel inside.
    const float qx = std::fabs(px) - (halfW - radius);
    const float qy = std::fabs(py) - (halfH - radius);
    const float outside = std::hypot(std::max(qx, 0.f), std::max(qy, 0.f));
    return outside + std::min(std::max(qx, qy), 0.f) - radius;
}

// Approximate distance to an ellipse: its implicit function over the length of its gradient.
float EllipseDistance(float px, float py, float rx, float ry) {
    const float nx = px / rx, ny = py / ry;
    const float k = std::hypot(nx, ny);
    // At the centre the gradient would be 0 divided by 0, so the shorter radius is used as the
    // depth.
    if (k < 1e-6f) return -std::min(rx, ry);
    const float gradient = std::hypot(nx / rx, ny / ry) / k;
    return (k - 1.f) / gradient;
}

}  // namespace

std::vector<std::uint8_t> ShapeMask::Build(SpriteShape shape, int width, int height, float radius) {
    if (width <= 0 || height <= 0) return {};
    std::vector<std::uint8_t> mask(static_cast<size_t>(width) * static_cast<size_t>(height), 255);
    if (shape == SpriteShape::kRect) return mask;
    const float halfW = static_cast<float>(width) * 0.5f;
    const float halfH = static_cast<float>(height) * 0.5f;
    radius = std::clamp(radius, 0.f, std::min(halfW, halfH));
    if (shape == SpriteShape::kRound && radius <= 0.f) return mask;
    for (int y = 0; y < height; ++y) {
        const float py = static_cast<float>(y) + 0.5f - halfH;
        std::uint8_t* row = mask.data() + static_cast<size_t>(y) * static_cast<size_t>(width);
        for (int x = 0; x < width; ++x) {
            // Sampling at pixel centres keeps the mask symmetric: a width of 4 gives -1.5, -0.5,
            // 0.5 and 1.5.
            const float px = static_cast<float>(x) + 0.5f - halfW;
            const float d = shape == SpriteShape::kCircle ? EllipseDistance(px, py, halfW, halfH)
                                                          : RoundedBoxDistance(px, py, halfW, halfH, radius);
            row[x] = Coverage(d);
        }
    }
    return mask;
}

}  // namespace Engine
