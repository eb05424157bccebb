/*
 * Evaluates the curves from their polynomial form and samples them into arrays. The vector
 * overloads size the result and pass it to the span overloads, which take the step count from the
 * span's length, so both give the same points.
 */
#include "framework/core/BezierUtils.h"

#include <algorithm>

namespace Halvern {

using Engine::Vector3;

Vector3 BezierUtils::Calculate2OrderPoint(float t, Vector3 p0, Vector3 p1, Vector3 p2) {
    const float u = 1.0f - t;
    return p0 * (u * u) + p1 * (2.0f * u * t) + p2 * (t * t);
}

Vector3 BezierUtils::Calculate3OrderPoint(float t, Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3) {
    const float u = 1.0f - t;
    return p0 * (u * u * u) + p1 * (3.0f * t * u * u) + p2 * (3.0f * t * t * u) + p3 * (t * t * t);
}

void BezierUtils::Get2OrderPoints(std::span<Vector3> points, Vector3 p0, Vector3 p1, Vector3 p2) {
    const float count = static_cast<float>(points.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
        // With four points t runs 0.25, 0.5, 0.75, 1, so the last point lands on p2. An empty span
        // never reaches this division.
        points[i] = Calculate2OrderPoint(static_cast<float>(i + 1) / count, p0, p1, p2);
    }
}

std::vector<Vector3> BezierUtils::Get2OrderPoints(int segmentNum, Vector3 p0, Vector3 p1, Vector3 p2) {
    // A negative count would turn into a huge size_t, so it is raised to 0 and gives an empty
    // result.
    std::vector<Vector3> points(static_cast<std::size_t>(std::max(segmentNum, 0)));
    Get2OrderPoints(std::span<Vector3>(points), p0, p1, p2);
    return points;
}

void BezierUtils::Get3OrderPoints(std::span<Vector3> points, Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3) {
    const float count = static_cast<float>(points.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
        points[i] = Calculate3OrderPoint(static_cast<float>(i + 1) / count, p0, p1, p2, p3);
    }
}

std::vector<Vector3> BezierUtils::Get3OrderPoints(int segmentNum, Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3) {
    std::vector<Vector3> points(static_cast<std::size_t>(std::max(segmentNum, 0)));
    Get3OrderPoints(std::span<Vector3>(points), p0, p1, p2, p3);
    return points;
}

}  // namespace Halvern
