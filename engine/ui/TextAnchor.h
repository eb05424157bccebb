#pragma once

namespace Engine {

// Where a text sits in its rectangle, or where a layout group puts its children:
// row (upper, middle, lower) times column (left, center, right).
enum class TextAnchor {
    kUpperLeft = 0,
    kUpperCenter = 1,
    kUpperRight = 2,
    kMiddleLeft = 3,
    kMiddleCenter = 4,
    kMiddleRight = 5,
    kLowerLeft = 6,
    kLowerCenter = 7,
    kLowerRight = 8,
};

// 0, 0.5 or 1: the fraction of the free space left of (horizontal) or above (vertical) the content.
inline float HorizontalFraction(TextAnchor anchor) { return static_cast<float>(static_cast<int>(anchor) % 3) * 0.5f; }
inline float VerticalFraction(TextAnchor anchor) { return static_cast<float>(static_cast<int>(anchor) / 3) * 0.5f; }

}  // namespace Engine
