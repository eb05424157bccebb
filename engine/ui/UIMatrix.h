#pragma once

#include "engine/base/Math.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <utility>

namespace Engine {

// A 2D affine map from a UI object's local space to screen pixels:
// screen = origin + axisX * x + axisY * y. Composed down the UI tree (one small
// step per node) for raycasts and draw lists; what renderers read.
struct UIScreenMatrix {
    // True when both are zero (either sign): one test instead of two float compares, on
    // the paths every raycast and draw walk takes once per node.
    [[nodiscard]] static bool AreBothZero(float a, float b) {
        return ((std::bit_cast<std::uint32_t>(a) | std::bit_cast<std::uint32_t>(b)) & 0x7fffffffu) == 0;
    }

    Vector2 origin;
    Vector2 axisX{1.f, 0.f};
    Vector2 axisY{0.f, 1.f};

    [[nodiscard]] Vector2 Apply(Vector2 local) const { return origin + axisX * local.x + axisY * local.y; }
    // The local point that maps to screen; false when the map is degenerate (zero scale).
    [[nodiscard]] bool TryInverse(Vector2 screen, Vector2& local) const {
        const float det = axisX.x * axisY.y - axisY.x * axisX.y;
        if (std::fabs(det) < 1e-12f) return false;
        const Vector2 d = screen - origin;
        local = {(d.x * axisY.y - axisY.x * d.y) / det, (axisX.x * d.y - d.x * axisX.y) / det};
        return true;
    }
    // Corners of a local rectangle: bottom-left, top-left, top-right, bottom-right.
    void Corners(const Rect& r, Vector2 out[4]) const {
        out[0] = Apply({r.xMin(), r.yMin()});
        out[1] = Apply({r.xMin(), r.yMax()});
        out[2] = Apply({r.xMax(), r.yMax()});
        out[3] = Apply({r.xMax(), r.yMin()});
    }
    // The map of a child placed by a local position, rotation and scale under this one.
    // Depth is flattened: rotations out of the screen plane keep their in-plane part,
    // which is exact for flips and turns about the screen axis.
    [[nodiscard]] UIScreenMatrix Child(Vector3 position, Quaternion q, Vector3 scale) const {
        UIScreenMatrix r;
        r.origin = Apply({position.x, position.y});
        if (AreBothZero(q.x, q.y) && q.z == 0.f) {  // no rotation: the common case
            r.axisX = axisX * scale.x;
            r.axisY = axisY * scale.y;
            return r;
        }
        const float l00 = (1.f - 2.f * (q.y * q.y + q.z * q.z)) * scale.x;
        const float l10 = 2.f * (q.x * q.y + q.w * q.z) * scale.x;
        const float l01 = 2.f * (q.x * q.y - q.w * q.z) * scale.y;
        const float l11 = (1.f - 2.f * (q.x * q.x + q.z * q.z)) * scale.y;
        r.axisX = axisX * l00 + axisY * l10;
        r.axisY = axisX * l01 + axisY * l11;
        return r;
    }
    // Whether the local rectangle covers the screen point (edges included).
    [[nodiscard]] bool Covers(const Rect& r, Vector2 screen) const {
        if (AreBothZero(axisX.y, axisY.x)) {  // axis-aligned: no division needed
            float x0 = origin.x + axisX.x * r.xMin(), x1 = origin.x + axisX.x * r.xMax();
            float y0 = origin.y + axisY.y * r.yMin(), y1 = origin.y + axisY.y * r.yMax();
            if (x0 > x1) std::swap(x0, x1);
            if (y0 > y1) std::swap(y0, y1);
            return screen.x >= x0 && screen.x <= x1 && screen.y >= y0 && screen.y <= y1;
        }
        Vector2 local;
        return TryInverse(screen, local) && local.x >= r.xMin() && local.x <= r.xMax() && local.y >= r.yMin() &&
               local.y <= r.yMax();
    }
    // The screen-axis-aligned box around a local rectangle.
    [[nodiscard]] Rect Bounds(const Rect& r) const {
        Vector2 c[4];
        Corners(r, c);
        float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
        for (int i = 1; i < 4; ++i) {
            x0 = std::fmin(x0, c[i].x);
            x1 = std::fmax(x1, c[i].x);
            y0 = std::fmin(y0, c[i].y);
            y1 = std::fmax(y1, c[i].y);
        }
        return {x0, y0, x1 - x0, y1 - y0};
    }
};

}  // namespace Engine
