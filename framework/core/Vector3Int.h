#pragma once

#include "framework/core/IntWrap.h"

namespace Halvern {

// Integer 3D vector. Arithmetic wraps in 32 bits; dividing by 0 gives 0 components.
struct Vector3Int {
    int x = 0;
    int y = 0;
    int z = 0;

    static const Vector3Int zero;

    constexpr Vector3Int() = default;
    constexpr Vector3Int(int xValue, int yValue, int zValue) : x(xValue), y(yValue), z(zValue) {}

    constexpr void Set(int xValue, int yValue, int zValue) { x = xValue; y = yValue; z = zValue; }
    // 0 = x, 1 = y, 2 = z; any other index reads 0.
    [[nodiscard]] constexpr int operator[](int index) const {
        return index == 0 ? x : (index == 1 ? y : (index == 2 ? z : 0));
    }
    // Writes the component at the index; any other index writes nothing.
    constexpr void SetAt(int index, int value) {
        if (index == 0) x = value;
        else if (index == 1) y = value;
        else if (index == 2) z = value;
    }

    constexpr Vector3Int operator+(Vector3Int o) const { return {WrapAdd(x, o.x), WrapAdd(y, o.y), WrapAdd(z, o.z)}; }
    constexpr Vector3Int operator-(Vector3Int o) const { return {WrapSub(x, o.x), WrapSub(y, o.y), WrapSub(z, o.z)}; }
    constexpr Vector3Int operator-() const { return {WrapNeg(x), WrapNeg(y), WrapNeg(z)}; }
    constexpr Vector3Int operator*(int s) const { return {WrapMul(x, s), WrapMul(y, s), WrapMul(z, s)}; }
    friend constexpr Vector3Int operator*(int s, Vector3Int v) { return v * s; }
    constexpr Vector3Int operator/(int d) const { return {SafeDiv(x, d), SafeDiv(y, d), SafeDiv(z, d)}; }
    constexpr bool operator==(const Vector3Int&) const = default;
};

inline constexpr Vector3Int Vector3Int::zero{0, 0, 0};

}  // namespace Halvern
