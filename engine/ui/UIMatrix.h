#pragma once

#include "engine/base/Math.h"

#include <cmath>

namespace Engine {

// A 2D affine map from a UI object's local space to screen pixels:
// screen = origin + axisX * x + axisY * y. What renderers and raycasts use.
struct UIScreenMatrix {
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

// A 3x4 affine transform (rotation and scale, then translation), composed down
// the UI tree so that each node costs one multiply.
struct UIMatrix {
    float m[3][4] = {{1.f, 0.f, 0.f, 0.f}, {0.f, 1.f, 0.f, 0.f}, {0.f, 0.f, 1.f, 0.f}};

    static UIMatrix TranslateScale(Vector2 translation, float scale) {
        UIMatrix r;
        r.m[0][0] = r.m[1][1] = r.m[2][2] = scale;
        r.m[0][3] = translation.x;
        r.m[1][3] = translation.y;
        return r;
    }
    static UIMatrix TRS(Vector3 t, Quaternion q, Vector3 s) {
        UIMatrix r;
        const float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
        const float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
        const float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
        const float rot[3][3] = {{1.f - 2.f * (yy + zz), 2.f * (xy - wz), 2.f * (xz + wy)},
                                 {2.f * (xy + wz), 1.f - 2.f * (xx + zz), 2.f * (yz - wx)},
                                 {2.f * (xz - wy), 2.f * (yz + wx), 1.f - 2.f * (xx + yy)}};
        const float scale[3] = {s.x, s.y, s.z};
        const float trans[3] = {t.x, t.y, t.z};
        for (int i = 0; i < 3; ++i) {
            for (int j = 0; j < 3; ++j) r.m[i][j] = rot[i][j] * scale[j];
            r.m[i][3] = trans[i];
        }
        return r;
    }
    [[nodiscard]] UIMatrix operator*(const UIMatrix& o) const {
        UIMatrix r;
        for (int i = 0; i < 3; ++i) {
            for (int j = 0; j < 4; ++j) {
                float v = m[i][0] * o.m[0][j] + m[i][1] * o.m[1][j] + m[i][2] * o.m[2][j];
                if (j == 3) v += m[i][3];
                r.m[i][j] = v;
            }
        }
        return r;
    }
    // The map of local points with z = 0 onto the screen plane (orthographic).
    [[nodiscard]] UIScreenMatrix To2D() const {
        return UIScreenMatrix{{m[0][3], m[1][3]}, {m[0][0], m[1][0]}, {m[0][1], m[1][1]}};
    }
};

}  // namespace Engine
