#pragma once

#include "engine/base/Math.h"

namespace Engine {

// One vertex of a UI graphic's geometry, in the graphic's local space; uv runs over
// the graphic's picture (0..1, v up).
struct UIVertex {
    Vector2 position;
    Color color = Color::White();
    Vector2 uv;
    bool operator==(const UIVertex&) const = default;
};

}  // namespace Engine
