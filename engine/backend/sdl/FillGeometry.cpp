#include "engine/backend/sdl/FillGeometry.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

struct Sweep {
    Vector2 hub;
    float startDegrees;  // where a clockwise sweep begins
    float spanDegrees;
};

// Hub and start of each radial origin. Angles are counter-clockwise from +u.
Sweep RadialSweep(Image::FillMethod method, int origin) {
    origin = std::clamp(origin, 0, 3);
    if (method == Image::FillMethod::kRadial90) {
        static constexpr Sweep kSweeps[] = {{{0.f, 0.f}, 90.f, 90.f},    // bottom-left: from the left edge
                                            {{0.f, 1.f}, 0.f, 90.f},     // top-left: from the top edge
                                            {{1.f, 1.f}, -90.f, 90.f},   // top-right: from the right edge
                                            {{1.f, 0.f}, 180.f, 90.f}};  // bottom-right: from the bottom edge
        return kSweeps[origin];
    }
    if (method == Image::FillMethod::kRadial180) {
        static constexpr Sweep kSweeps[] = {{{0.5f, 0.f}, 180.f, 180.f},   // bottom
                                            {{0.f, 0.5f}, 90.f, 180.f},    // left
                                            {{0.5f, 1.f}, 0.f, 180.f},     // top
                                            {{1.f, 0.5f}, -90.f, 180.f}};  // right
        return kSweeps[origin];
    }
    static constexpr Sweep kSweeps[] = {{{0.5f, 0.5f}, -90.f, 360.f},   // bottom
                                        {{0.5f, 0.5f}, 0.f, 360.f},     // right
                                        {{0.5f, 0.5f}, 90.f, 360.f},    // top
                                        {{0.5f, 0.5f}, 180.f, 360.f}};  // left
    return kSweeps[origin];
}

// Where the ray from the hub at that angle leaves the unit square.
Vector2 RayExit(Vector2 hub, float degrees) {
    float dx = std::cos(degrees * kDeg2Rad);
    float dy = std::sin(degrees * kDeg2Rad);
    if (std::fabs(dx) < 1e-6f) dx = 0.f;
    if (std::fabs(dy) < 1e-6f) dy = 0.f;
    float t = 2.f;  // the square's diagonal is shorter
    if (dx > 0.f) t = std::min(t, (1.f - hub.x) / dx);
    if (dx < 0.f) t = std::min(t, -hub.x / dx);
    if (dy > 0.f) t = std::min(t, (1.f - hub.y) / dy);
    if (dy < 0.f) t = std::min(t, -hub.y / dy);
    return {std::clamp(hub.x + dx * t, 0.f, 1.f), std::clamp(hub.y + dy * t, 0.f, 1.f)};
}

float Wrap360(float degrees) {
    degrees = std::fmod(degrees, 360.f);
    return degrees < 0.f ? degrees + 360.f : degrees;
}

}  // namespace

std::vector<Vector2> FillGeometry::Build(Image::FillMethod method, int origin, float amount, bool isClockwise) {
    if (!(amount > 0.f)) return {};
    amount = std::min(amount, 1.f);
    if (method == Image::FillMethod::kHorizontal) {
        const bool fromRight = origin == static_cast<int>(Image::OriginHorizontal::kRight);
        const float u0 = fromRight ? 1.f - amount : 0.f;
        const float u1 = fromRight ? 1.f : amount;
        return {{u0, 0.f}, {u0, 1.f}, {u1, 1.f}, {u1, 0.f}};
    }
    if (method == Image::FillMethod::kVertical) {
        const bool fromTop = origin == static_cast<int>(Image::OriginVertical::kTop);
        const float v0 = fromTop ? 1.f - amount : 0.f;
        const float v1 = fromTop ? 1.f : amount;
        return {{0.f, v0}, {0.f, v1}, {1.f, v1}, {1.f, v0}};
    }

    const Sweep sweep = RadialSweep(method, origin);
    const float sweepDegrees = sweep.spanDegrees * amount;
    // A counter-clockwise fill grows from the other end of the same sector.
    const float start = isClockwise ? sweep.startDegrees : sweep.startDegrees - sweep.spanDegrees;
    const float direction = isClockwise ? -1.f : 1.f;

    // The square's corners inside the sweep keep the outline exact.
    std::vector<float> steps{0.f};
    static constexpr Vector2 kCorners[] = {{0.f, 0.f}, {0.f, 1.f}, {1.f, 1.f}, {1.f, 0.f}};
    for (Vector2 corner : kCorners) {
        const Vector2 d = corner - sweep.hub;
        if (d.Magnitude() < 1e-6f) continue;
        const float angle = std::atan2(d.y, d.x) * kRad2Deg;
        const float along = Wrap360((angle - start) * direction);
        if (along > 1e-3f && along < sweepDegrees - 1e-3f) steps.push_back(along);
    }
    std::sort(steps.begin(), steps.end());
    steps.push_back(sweepDegrees);

    std::vector<Vector2> fan{sweep.hub};
    for (float along : steps) fan.push_back(RayExit(sweep.hub, start + direction * along));
    return fan;
}

}  // namespace Engine
