/*
 * Evaluates a curve's position and direction straight from its control points, with the span's
 * size choosing the formula. The boxed overload unpacks its points and hands them to the plain
 * one, so both follow the same curve. Nothing here clamps t: with two points, t = 1.5 lands half a
 * segment past the end.
 */
#include "game/core/BezierUtils.h"

#include "framework/core/BezierUtils.h"

#include <vector>

namespace Fenmark::Game {

Engine::Vector3 BezierUtils::CalculBZOrderPoint(float t, std::span<const Engine::Vector3> pos) {
    switch (pos.size()) {
        case 2: return pos[0] + (pos[1] - pos[0]) * t;
        case 3: return Halvern::BezierUtils::Calculate2OrderPoint(t, pos[0], pos[1], pos[2]);
        case 4: return Halvern::BezierUtils::Calculate3OrderPoint(t, pos[0], pos[1], pos[2], pos[3]);
        default: return {};
    }
}

Engine::Vector3 BezierUtils::CalculBZOrderPoint(float t, std::span<const Engine::Value> pos) {
    std::vector<Engine::Vector3> points;
    points.reserve(pos.size());
    for (const Engine::Value& value : pos) {
        Engine::Vector3 point;
        value.TryGet(point);
        // An entry that fails to unpack is still added, so the point count, which picks the
        // curve's degree, stays that of the input.
        points.push_back(point);
    }
    return CalculBZOrderPoint(t, points);
}

Engine::Vector3 BezierUtils::BezierTangent(float t, std::span<const Engine::Vector3> pos) {
    const float u = 1.f - t;
    switch (pos.size()) {
        case 2: return (pos[1] - pos[0]).Normalized();
        // The derivative's weights sum to zero, so shifting all points together leaves the
        // direction unchanged; at t = 0.5 they are -1, 0 and 1, giving pos[2] - pos[0].
        case 3: return (pos[0] * (2.f * (t - 1.f)) + pos[1] * (2.f * (1.f - 2.f * t)) + pos[2] * (2.f * t)).Normalized();
        case 4:
            return (pos[0] * (-3.f * u * u) + pos[1] * (3.f * (u * u - 2.f * t * u)) +
                    pos[2] * (3.f * (2.f * t * u - t * t)) + pos[3] * (3.f * t * t))
                .Normalized();
        default: return {};
    }
}

Engine::Vector3 BezierUtils::BezierThirdPos(Engine::Vector3 p0, Engine::Vector3 p1, float heightRetio) {
    const Engine::Vector3 d = p1 - p0;
    const Engine::Vector3 side = Engine::Vector3(-d.z, d.x, 0.f).Normalized();
    return (p0 + p1) * 0.5f + side * (d.Magnitude() * heightRetio);
}

}  // namespace Fenmark::Game
