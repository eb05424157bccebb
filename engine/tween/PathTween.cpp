/*
 * Moves a transform along a polyline or curve at a speed set by path length rather than by curve
 * parameter. Startup collects the points and Build measures them into a table of cumulative
 * distances. Apply then asks PointAt for a position; PointAt searches the table for the distance
 * and hands the matching segment and parameter to CurvePoint. The table describes m_Points as they
 * were at Startup, so the two must be rebuilt together.
 */
#include "engine/tween/PathTween.h"

#include "engine/scene/Transform.h"

#include <algorithm>
#include <cmath>

namespace Engine {

PathTween::PathTween(Transform* target, std::vector<Vector3> waypoints, float duration, bool isLocal,
                     PathOptions options)
    : m_Target(target), m_Waypoints(std::move(waypoints)), m_IsLocal(isLocal), m_Options(options) {
    // Build divides by the resolution, and with no steps it would measure no length.
    m_Options.resolution = std::max(m_Options.resolution, 1);
    m_Options.lookAhead = std::clamp(m_Options.lookAhead, 0.f, 1.f);
    SetDuration(duration);
    SetTarget(target);
}

// The start position is read here, not in the constructor, so movement made before the tween
// starts is respected. Clearing first lets a repeated call rebuild the path from the current
// position.
void PathTween::Startup() {
    m_Points.clear();
    m_Points.push_back(m_IsLocal ? m_Target->GetLocalPosition() : m_Target->GetPosition());
    m_Points.insert(m_Points.end(), m_Waypoints.begin(), m_Waypoints.end());
    Build();
}

// Needs a non-empty m_Points and a valid segment. Both path types give p1 at u = 0 and p2 at u =
// 1, so neighbouring segments join.
Vector3 PathTween::CurvePoint(int segment, float u) const {
    const int last = static_cast<int>(m_Points.size()) - 1;
    const Vector3& p1 = m_Points[static_cast<size_t>(segment)];
    const Vector3& p2 = m_Points[static_cast<size_t>(std::min(segment + 1, last))];
    if (m_Options.type == PathType::kLinear) return Vector3::LerpUnclamped(p1, p2, u);
    // The ends continue the first and last segments straight on.
    Vector3 p0 = segment > 0 ? m_Points[static_cast<size_t>(segment - 1)] : p1 * 2.f - p2;
    // A missing neighbour is mirrored: with p1 at 1 and p2 at 3 along an axis, p3 becomes 5.
    Vector3 p3 = segment + 2 <= last ? m_Points[static_cast<size_t>(segment + 2)] : p2 * 2.f - p1;
    float u2 = u * u;
    float u3 = u2 * u;
    return (p1 * 2.f + (p2 - p0) * u + (p0 * 2.f - p1 * 5.f + p2 * 4.f - p3) * u2 + (p1 * 3.f - p0 - p2 * 3.f + p3) * u3) *
           0.5f;
}

void PathTween::Build() {
    m_Samples.clear();
    m_Length = 0.f;
    const int segments = static_cast<int>(m_Points.size()) - 1;
    // The table opens at distance 0, and distances never decrease after that, which the binary
    // search in PointAt relies on.
    m_Samples.push_back(Sample{0, 0.f, 0.f});
    if (segments < 1) return;
    Vector3 previous = m_Points.front();
    for (int s = 0; s < segments; ++s) {
        for (int k = 1; k <= m_Options.resolution; ++k) {
            float u = static_cast<float>(k) / static_cast<float>(m_Options.resolution);
            Vector3 p = CurvePoint(s, u);
            // Straight chords stand in for the curve, so a higher resolution measures bends more
            // closely.
            m_Length += Vector3::Distance(previous, p);
            m_Samples.push_back(Sample{s, u, m_Length});
            previous = p;
        }
    }
}

Vector3 PathTween::PointAt(float percent) const {
    if (m_Points.empty()) return m_Target->GetPosition();
    if (m_Samples.size() < 2 || m_Length <= 0.f || percent >= 1.f) return m_Points.back();  // exactly, not a curve's rounding
    float distance = std::clamp(percent, 0.f, 1.f) * m_Length;
    // Finds the first sample at or beyond the distance. For a linear path through 0, 10 and 40
    // with resolution 1, half way is distance 20, between samples 10 and 40; f is 1/3, and segment
    // 1 at u = 1/3 gives 20.
    auto it = std::lower_bound(m_Samples.begin(), m_Samples.end(), distance,
                               [](const Sample& s, float d) { return s.distance < d; });
    if (it == m_Samples.begin()) return m_Points.front();
    if (it == m_Samples.end()) return m_Points.back();
    // If the sample before closes the previous segment, its u of 1 is the same point as u = 0
    // here, so interpolation must begin at 0.
    const Sample& after = *it;
    const Sample& before = *(it - 1);
    float span = after.distance - before.distance;
    float f = span > 0.f ? (distance - before.distance) / span : 0.f;
    // Between two samples of one segment the curve parameter runs almost evenly.
    float uBefore = before.segment == after.segment ? before.u : 0.f;
    return CurvePoint(after.segment, uBefore + (after.u - uBefore) * f);
}

void PathTween::Apply(float easedProgress) {
    // Eases that overshoot are held at the ends of the path.
    float percent = std::clamp(easedProgress, 0.f, 1.f);
    Vector3 position = PointAt(percent);
    if (m_IsLocal) {
        m_Target->SetLocalPosition(position);
    } else {
        m_Target->SetPosition(position);
    }
    if (m_Options.lookAhead <= 0.f) return;
    // Near the end there is no point far enough ahead, so the direction comes from behind: at 0.95
    // with a look-ahead of 0.1, it runs from 0.85 to 0.95.
    Vector3 direction = percent + m_Options.lookAhead <= 1.f
                            ? PointAt(percent + m_Options.lookAhead) - position
                            : position - PointAt(percent - m_Options.lookAhead);
    // Without movement in the x-y plane there is no angle to take, so the last rotation stays.
    if (std::fabs(direction.x) < 1e-6f && std::fabs(direction.y) < 1e-6f) return;
    Quaternion facing = Quaternion::Euler({0.f, 0.f, std::atan2(direction.y, direction.x) * kRad2Deg});
    if (m_IsLocal) {
        m_Target->SetLocalRotation(facing);
    } else {
        m_Target->SetRotation(facing);
    }
}

}  // namespace Engine
