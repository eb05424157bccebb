/*
 * Turns vectors into degrees with atan2 and sorts degrees into six direction codes.
 */
#include "framework/core/MathHelper.h"

#include <cmath>

namespace Halvern {

namespace {
constexpr float kRadToDeg = 57.29578f;
}

float MathHelper::AngleOfVector(Engine::Vector2 v) { return std::atan2(v.y, v.x) * kRadToDeg; }

float MathHelper::AngleFrom2Position(Engine::Vector2 from, Engine::Vector2 to) {
    return std::atan2(to.y - from.y, to.x - from.x) * kRadToDeg;
}

// Left spans the wrap at 180 degrees, so it has two exits: 170 returns 3 in the fourth test, and
// -170 falls through every test to the last 3.
int MathHelper::Angle2AnimDir(float angle) {
    if (angle >= -45.0f && angle <= 30.0f) return 4;
    if (angle > 30.0f && angle <= 90.0f) return 5;
    if (angle > 90.0f && angle <= 150.0f) return 6;
    if (angle > 150.0f) return 3;
    if (angle >= -90.0f && angle < -45.0f) return 7;
    if (angle >= -135.0f && angle < -90.0f) return 8;
    return 3;
}

}  // namespace Halvern
