#pragma once

#include "engine/base/Math.h"
#include "engine/render/Renderer.h"

#include <deque>

namespace Engine {

class ComponentRegistry;

// A stand-in for a trail behind a moving object: no geometry is drawn, but it keeps the points
// the object passed during the last `time` seconds of game time (one per frame while emitting),
// as the real trail's length would be. Owned by its game object; main thread only.
class TrailRenderer : public Renderer {
public:
    struct Point {
        Vector3 position;
        float age = 0.f;  // seconds since it was laid
    };

    // --- templates ("time", "emitting")
    static void RegisterComponent(ComponentRegistry& registry);

    // --- trail
    [[nodiscard]] float GetTime() const { return m_Time; }
    void SetTime(float seconds) { m_Time = seconds < 0.f ? 0.f : seconds; }
    [[nodiscard]] bool IsEmitting() const { return m_IsEmitting; }
    void SetEmitting(bool isEmitting) { m_IsEmitting = isEmitting; }
    // Drops every point (a pooled copy starting a new flight leaves no streak behind).
    void Clear() { m_Points.clear(); }
    [[nodiscard]] int GetPositionCount() const { return static_cast<int>(m_Points.size()); }
    [[nodiscard]] const std::deque<Point>& GetPoints() const { return m_Points; }

protected:
    void LateUpdate() override;
    void OnDisable() override;

private:
    float m_Time = 5.f;  // seconds a point stays
    bool m_IsEmitting = true;
    std::deque<Point> m_Points;  // the oldest first
};

}  // namespace Engine
