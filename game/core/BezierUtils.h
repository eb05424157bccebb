#pragma once

#include "engine/base/Math.h"
#include "engine/base/Value.h"

#include <span>

namespace Fenmark::Game {

// Points and directions on curves through 2, 3 or 4 control points (a line, a quadratic or a
// cubic Bezier curve); any other count gives the zero vector. Stateless.
class BezierUtils {
public:
    BezierUtils() = delete;

    [[nodiscard]] static Engine::Vector3 CalculBZOrderPoint(float t, std::span<const Engine::Vector3> pos);
    // The points as boxed vectors; an entry that holds no vector counts as the zero vector.
    [[nodiscard]] static Engine::Vector3 CalculBZOrderPoint(float t, std::span<const Engine::Value> pos);
    // The normalised direction of the curve at t.
    [[nodiscard]] static Engine::Vector3 BezierTangent(float t, std::span<const Engine::Vector3> pos);
    // A control point for an arc from p0 to p1: the middle of the segment raised sideways by
    // the segment's length times heightRetio.
    [[nodiscard]] static Engine::Vector3 BezierThirdPos(Engine::Vector3 p0, Engine::Vector3 p1, float heightRetio);
};

}  // namespace Fenmark::Game
