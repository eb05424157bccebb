#pragma once

#include "engine/base/Math.h"

namespace Engine {

// The shapes a hole in a dark overlay can take (the tutorial's highlight mask).
enum class UIHoleShape { kNone, kSquare, kCircle, kRounded };

// A hole cut out of an overlay graphic: the overlay draws everywhere in its rectangle
// but here, so one node of the UI below shows through. Screen pixels, origin
// bottom-left. Plain value type.
struct UIOverlayHole {
    UIHoleShape shape = UIHoleShape::kNone;  // kNone: nothing is cut out
    Vector2 centre{};
    Vector2 halfSize{};        // half the width and height of the hole's box
    float cornerRadius = 0.f;  // kRounded: radius of its corners; kCircle: the circle's radius
    bool isLimited = false;    // the hole shows only inside limit (the viewport of a scroll view)
    Rect limit{};

    [[nodiscard]] bool IsOpen() const { return shape != UIHoleShape::kNone; }
    // Whether the overlay leaves the screen point uncovered.
    [[nodiscard]] bool Contains(Vector2 point) const;
    // Where a horizontal line at screen height y crosses what shows (the hole and its
    // limit are convex, so it is one stretch from x0 to x1); false when it misses it.
    bool TryGetRow(float y, float& x0, float& x1) const;
    bool operator==(const UIOverlayHole&) const = default;
};

}  // namespace Engine
