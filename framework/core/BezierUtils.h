#pragma once

#include "engine/base/Math.h"

#include <span>
#include <vector>

namespace Halvern {

// Points on quadratic and cubic Bezier curves, t from 0 to 1 (flying effects,
// arcs of rewards). Stateless.
class BezierUtils {
public:
    // --- single points
    // (1-t)^2 p0 + 2(1-t)t p1 + t^2 p2
    [[nodiscard]] static Engine::Vector3 Calculate2OrderPoint(float t, Engine::Vector3 p0, Engine::Vector3 p1,
                                                              Engine::Vector3 p2);
    // (1-t)^3 p0 + 3t(1-t)^2 p1 + 3t^2(1-t) p2 + t^3 p3
    [[nodiscard]] static Engine::Vector3 Calculate3OrderPoint(float t, Engine::Vector3 p0, Engine::Vector3 p1,
                                                              Engine::Vector3 p2, Engine::Vector3 p3);

    // --- sampled curves: point i-1 at t = i / count for i = 1..count (the start
    // point is left out, the end point is the last); no points for a count below 1
    [[nodiscard]] static std::vector<Engine::Vector3> Get2OrderPoints(int segmentNum, Engine::Vector3 p0,
                                                                      Engine::Vector3 p1, Engine::Vector3 p2);
    static void Get2OrderPoints(std::span<Engine::Vector3> points, Engine::Vector3 p0, Engine::Vector3 p1,
                                Engine::Vector3 p2);
    [[nodiscard]] static std::vector<Engine::Vector3> Get3OrderPoints(int segmentNum, Engine::Vector3 p0,
                                                                      Engine::Vector3 p1, Engine::Vector3 p2,
                                                                      Engine::Vector3 p3);
    static void Get3OrderPoints(std::span<Engine::Vector3> points, Engine::Vector3 p0, Engine::Vector3 p1,
                                Engine::Vector3 p2, Engine::Vector3 p3);
};

}  // namespace Halvern
