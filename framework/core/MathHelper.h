#pragma once

#include "engine/base/Math.h"

namespace Halvern {

// Angle helpers for facing and animation directions. Stateless.
class MathHelper {
public:
    // atan2(v.y, v.x) in degrees, -180..180.
    [[nodiscard]] static float AngleOfVector(Engine::Vector2 v);
    // Direction angle from one position to another, in degrees.
    [[nodiscard]] static float AngleFrom2Position(Engine::Vector2 from, Engine::Vector2 to);
    // Direction code of an angle in degrees: 4 right, 5 up-right, 6 up-left,
    // 3 left, 7 down-right, 8 down-left.
    [[nodiscard]] static int Angle2AnimDir(float angle);
};

}  // namespace Halvern
