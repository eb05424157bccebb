#include "engine/render/TrailRenderer.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

namespace Engine {

void TrailRenderer::RegisterComponent(ComponentRegistry& registry) {
    registry.Add<TrailRenderer>()
        .Base<Renderer>()
        .Field("time", &TrailRenderer::m_Time)
        .Field("emitting", &TrailRenderer::m_IsEmitting);
}

void TrailRenderer::LateUpdate() {
    const float dt = Time::GetDeltaTime();
    for (Point& point : m_Points) point.age += dt;
    while (!m_Points.empty() && m_Points.front().age >= m_Time) m_Points.pop_front();
    if (m_IsEmitting && m_Time > 0.f) m_Points.push_back(Point{GetTransform()->GetPosition(), 0.f});
}

// A trail does not outlive its object's activity: a copy back in its pool keeps no points.
void TrailRenderer::OnDisable() { m_Points.clear(); }

}  // namespace Engine
