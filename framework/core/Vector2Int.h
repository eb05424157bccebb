#pragma once

#include "framework/core/IntWrap.h"

namespace Halvern {

// Integer 2D vector (grid cells, banner positions). Arithmetic wraps in 32 bits;
// dividing by 0 gives 0 components.
struct Vector2Int {
    int x = 0;
    int y = 0;

    static const Vector2Int zero;

    constexpr Vector2Int() = default;
    constexpr Vector2Int(int xValue, int yValue) : x(xValue), y(yValue) {}

    constexpr void Set(int xValue, int yValue) { x = xValue; y = yValue; }
    // 0 = x, 1 = y; any other index reads 0.
    [[nodiscard]] constexpr int operator[](int index) const { return index == 0 ? x : (index == 1 ? y : 0); }
    // Writes the component at the index; any other index writes nothing.
    constexpr void SetAt(int index, int value) {
        if (index == 0) x = value;
        else if (index == 1) y = value;
    }

    constexpr Vector2Int operator+(Vector2Int o) const { return {WrapAdd(x, o.x), WrapAdd(y, o.y)}; }
    constexpr Vector2Int operator-(Vector2Int o) const { return {WrapSub(x, o.x), WrapSub(y, o.y)}; }
    constexpr Vector2Int operator-() const { return {WrapNeg(x), WrapNeg(y)}; }
    constexpr Vector2Int operator*(int s) const { return {WrapMul(x, s), WrapMul(y, s)}; }
    friend constexpr Vector2Int operator*(int s, Vector2Int v) { return v * s; }
    constexpr Vector2Int operator/(int d) const { return {SafeDiv(x, d), SafeDiv(y, d)}; }
    constexpr bool operator==(const Vector2Int&) const = default;
};

inline constexpr Vector2Int Vector2Int::zero{0, 0};

}  // namespace Halvern
