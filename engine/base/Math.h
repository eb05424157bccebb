/*
 * Provides small value types for 2D, 3D and 4D vectors, colours, rotations and rectangles, with
 * inline arithmetic on public fields. Operations return new values, apart from the compound
 * assignments, and nothing is shared. Rotations build on the vector type: axis-angle makes one
 * quaternion, Euler angles multiply three of them, and applying one uses two cross products. The
 * rotation formulas expect unit quaternions and do not check for them.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <iterator>

namespace Engine {

// Single-precision vector, colour and rotation types used across the engine.

struct Vector2 {
    float x = 0.f, y = 0.f;
    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}
    constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    Vector2& operator+=(Vector2 o) { x += o.x; y += o.y; return *this; }
    Vector2& operator-=(Vector2 o) { x -= o.x; y -= o.y; return *this; }
    // Compares exactly, component by component, so results of arithmetic can differ in the last
    // bit; Approximately is the tolerant test for single floats.
    constexpr bool operator==(const Vector2&) const = default;
    [[nodiscard]] float Magnitude() const { return std::sqrt(x * x + y * y); }
    // (3, 4) has length 5 and gives (0.6, 0.8). A length of 1e-5 or less gives the zero vector,
    // which avoids dividing by almost nothing, so callers cannot count on length 1.
    [[nodiscard]] Vector2 Normalized() const { float m = Magnitude(); return m > 1e-5f ? *this / m : Vector2{}; }
    static float Distance(Vector2 a, Vector2 b) { return (a - b).Magnitude(); }
    static float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    // t is held to 0..1: from (0, 0) to (10, 0), t = 1.5 stops at (10, 0), where LerpUnclamped
    // goes on to (15, 0).
    static Vector2 Lerp(Vector2 a, Vector2 b, float t) { t = std::clamp(t, 0.f, 1.f); return a + (b - a) * t; }
    static Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t) { return a + (b - a) * t; }
    static constexpr Vector2 Zero() { return {0.f, 0.f}; }
    static constexpr Vector2 One() { return {1.f, 1.f}; }
};

struct Vector3 {
    float x = 0.f, y = 0.f, z = 0.f;
    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_ = 0.f) : x(x_), y(y_), z(z_) {}
    // Explicit, so a 2D value does not turn into a 3D one unnoticed; z becomes 0.
    constexpr explicit Vector3(Vector2 v) : x(v.x), y(v.y), z(0.f) {}
    constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    Vector3& operator+=(Vector3 o) { x += o.x; y += o.y; z += o.z; return *this; }
    Vector3& operator-=(Vector3 o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
    constexpr bool operator==(const Vector3&) const = default;
    [[nodiscard]] constexpr Vector2 XY() const { return {x, y}; }
    [[nodiscard]] float Magnitude() const { return std::sqrt(x * x + y * y + z * z); }
    [[nodiscard]] Vector3 Normalized() const { float m = Magnitude(); return m > 1e-5f ? *this / m : Vector3{}; }
    static float Distance(Vector3 a, Vector3 b) { return (a - b).Magnitude(); }
    static float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // The order matters, since swapping the arguments flips the sign: (1, 0, 0) with (0, 1, 0)
    // gives (0, 0, 1).
    static Vector3 Cross(Vector3 a, Vector3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
    static Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static Vector3 Lerp(Vector3 a, Vector3 b, float t) { t = std::clamp(t, 0.f, 1.f); return a + (b - a) * t; }
    static Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
    static constexpr Vector3 Zero() { return {0.f, 0.f, 0.f}; }
    static constexpr Vector3 One() { return {1.f, 1.f, 1.f}; }
};

struct Vector4 {
    float x = 0.f, y = 0.f, z = 0.f, w = 0.f;
    constexpr bool operator==(const Vector4&) const = default;
};

// RGBA colour, components 0..1.
struct Color {
    // Alpha starts at 1, so a default colour is opaque black, unlike Clear, whose alpha is 0.
    float r = 0.f, g = 0.f, b = 0.f, a = 1.f;
    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.f) : r(r_), g(g_), b(b_), a(a_) {}
    constexpr bool operator==(const Color&) const = default;
    // Multiplies each component, alpha included, as a tint does; the result is not clamped.
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    static Color Lerp(Color x, Color y, float t) {
        t = std::clamp(t, 0.f, 1.f);
        return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
    }
    static constexpr Color White() { return {1.f, 1.f, 1.f, 1.f}; }
    static constexpr Color Black() { return {0.f, 0.f, 0.f, 1.f}; }
    static constexpr Color Clear() { return {0.f, 0.f, 0.f, 0.f}; }
};

// Unit quaternion rotation. Euler angles are in degrees, applied Z, then X, then Y.
struct Quaternion {
    // The default is the identity rotation, not four zeros.
    float x = 0.f, y = 0.f, z = 0.f, w = 1.f;
    constexpr bool operator==(const Quaternion&) const = default;
    static constexpr Quaternion Identity() { return {0.f, 0.f, 0.f, 1.f}; }
    // The product rotates by q first and by this one second, so the order of the factors matters.
    Quaternion operator*(const Quaternion& q) const {
        return {w * q.x + x * q.w + y * q.z - z * q.y, w * q.y - x * q.z + y * q.w + z * q.x,
                w * q.z + x * q.y - y * q.x + z * q.w, w * q.w - x * q.x - y * q.y - z * q.z};
    }
    // Equals q * v * inverse(q) with fewer multiplications, for a unit quaternion. A turn of 90
    // degrees about Z has u = (0, 0, 0.707) and w = 0.707; for v = (1, 0, 0), t is (0, 1.414, 0),
    // t * w is (0, 1, 0) and the last cross product is (-1, 0, 0), which sum to (0, 1, 0).
    Vector3 operator*(Vector3 v) const {
        Vector3 u{x, y, z};
        Vector3 t = Vector3::Cross(u, v) * 2.f;
        return v + t * w + Vector3::Cross(u, t);
    }
    // Negating the vector part inverts only a unit quaternion; another length would need a
    // division as well.
    [[nodiscard]] Quaternion Inverse() const { return {-x, -y, -z, w}; }
    static Quaternion AngleAxis(float degrees, Vector3 axis) {
        // Half the angle in radians, because applying a quaternion uses it twice: 90 degrees gives
        // about 0.785, with sine and cosine both 0.707.
        float half = degrees * 0.5f * 3.14159265358979f / 180.f;
        // The axis may have any length above 1e-5, since it is normalized here.
        Vector3 n = axis.Normalized();
        float s = std::sin(half);
        return {n.x * s, n.y * s, n.z * s, std::cos(half)};
    }
    static Quaternion Euler(Vector3 degrees) {
        // The rightmost factor acts first, which gives the order Z, X, Y; reordering the factors
        // changes the rotation and breaks the match with EulerAngles.
        return AngleAxis(degrees.y, {0, 1, 0}) * AngleAxis(degrees.x, {1, 0, 0}) * AngleAxis(degrees.z, {0, 0, 1});
    }
    // Euler angles in degrees (0..360), the inverse of Euler().
    [[nodiscard]] Vector3 EulerAngles() const {
        // fmod keeps the sign of its input, so negative angles need a full turn added: -90 becomes
        // 270.
        auto wrap = [](float d) { d = std::fmod(d, 360.f); return d < 0.f ? d + 360.f : d; };
        constexpr float kRad2Deg = 180.f / 3.14159265358979f;
        float sinX = 2.f * (w * x - y * z);
        // Rounding can push the value just past 1, where asin would return NaN.
        sinX = std::clamp(sinX, -1.f, 1.f);
        // asin only covers -90..90 degrees, so the angles can differ from those given to Euler
        // while describing the same rotation: (100, 0, 0) comes back as about (80, 180, 180).
        float ex = std::asin(sinX);
        float ey = std::atan2(2.f * (w * y + x * z), 1.f - 2.f * (x * x + y * y));
        float ez = std::atan2(2.f * (w * z + x * y), 1.f - 2.f * (x * x + z * z));
        return {wrap(ex * kRad2Deg), wrap(ey * kRad2Deg), wrap(ez * kRad2Deg)};
    }
};

// Axis-aligned rectangle: position is the minimum corner.
struct Rect {
    float x = 0.f, y = 0.f, width = 0.f, height = 0.f;
    constexpr bool operator==(const Rect&) const = default;
    [[nodiscard]] constexpr float xMin() const { return x; }
    [[nodiscard]] constexpr float yMin() const { return y; }
    [[nodiscard]] constexpr float xMax() const { return x + width; }
    [[nodiscard]] constexpr float yMax() const { return y + height; }
    [[nodiscard]] constexpr Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    [[nodiscard]] constexpr Vector2 size() const { return {width, height}; }
    // The minimum edges are inside and the maximum edges outside, so a point on the border between
    // two adjoining rectangles belongs to just one. With x = 0 and width = 10, 0 is inside and 10
    // is not.
    [[nodiscard]] constexpr bool Contains(Vector2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
    [[nodiscard]] constexpr bool Overlaps(const Rect& o) const {
        // Strict comparisons: rectangles that only touch, such as 0..10 and 10..20, do not
        // overlap.
        return o.xMax() > x && o.x < xMax() && o.yMax() > y && o.y < yMax();
    }
    // The smallest rectangle holding every point of a range of Vector2 (none: an empty
    // rectangle at the origin).
    template <class Points>
    [[nodiscard]] static constexpr Rect Around(const Points& points) {
        auto it = std::begin(points);
        if (it == std::end(points)) return {};
        // Starting from the first point avoids artificial extremes. (1, 5) and (4, 2) give
        // position (1, 2) and size (3, 3); a single point gives a rectangle of size zero at that
        // point.
        float x0 = it->x, x1 = it->x, y0 = it->y, y1 = it->y;
        for (; it != std::end(points); ++it) {
            x0 = std::min(x0, it->x);
            x1 = std::max(x1, it->x);
            y0 = std::min(y0, it->y);
            y1 = std::max(y1, it->y);
        }
        return {x0, y0, x1 - x0, y1 - y0};
    }
};

constexpr float kPi = 3.14159265358979f;
constexpr float kDeg2Rad = kPi / 180.f;
constexpr float kRad2Deg = 180.f / kPi;

inline bool Approximately(float a, float b) {
    // The tolerance grows with the larger magnitude: near 1000 it is about 0.001. The tiny fixed
    // floor makes 0 equal to 0, which the strict comparison would otherwise deny; 0 and 1e-7 still
    // differ.
    return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 1.17549435e-38f * 8.f);
}

}  // namespace Engine
