#pragma once

#include "engine/base/Math.h"
#include "engine/tween/TweenCore.h"

#include <vector>

namespace Engine {

class Transform;

// How a path passes its points: straight lines, or a smooth Catmull-Rom curve.
enum class PathType { kLinear, kCatmullRom };

// Shape and facing of a path tween.
struct PathOptions {
    PathType type = PathType::kCatmullRom;
    int resolution = 10;   // samples per segment for the even-speed table
    float lookAhead = 0.f; // > 0: the object turns (about z, in the screen plane) to face the
                           // point this fraction of the path ahead; 0 leaves its rotation alone
};

// Moves a transform along a path from where it stands through the given points at
// an even speed (the curve is measured with `resolution` samples per segment).
// The path is built when the tween starts. Main thread only.
class PathTween final : public TweenCore {
public:
    PathTween(Transform* target, std::vector<Vector3> waypoints, float duration, bool isLocal, PathOptions options);

    // The point at a fraction of the path's length (once started); the start before.
    [[nodiscard]] Vector3 PointAt(float percent) const;
    [[nodiscard]] float GetLength() const { return m_Length; }

protected:
    void Startup() override;
    void Apply(float easedProgress) override;

private:
    struct Sample {
        int segment = 0;
        float u = 0.f;          // curve parameter inside the segment
        float distance = 0.f;   // path length from the start to this sample
    };
    [[nodiscard]] Vector3 CurvePoint(int segment, float u) const;
    void Build();

    Transform* m_Target;  // alive whenever the tween runs: its target check stops it first
    std::vector<Vector3> m_Waypoints;
    bool m_IsLocal;
    PathOptions m_Options;
    std::vector<Vector3> m_Points;  // the start, then the waypoints
    std::vector<Sample> m_Samples;
    float m_Length = 0.f;
};

}  // namespace Engine
