#include "framework/ui/UIPageBend.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/base/Math.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/VertexHelper.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace Halvern {
namespace {

constexpr float kBackShade = 0.65f;  // the back of the page, lying flat
constexpr int kMostSegments = 256;

struct Bent {
    float x;
    float shade;  // 1 on the front, darker round the curl and on the back
};

// Where a point of the flat page at x lands once the page is turned at the fold line.
Bent Bend(float x, float foldX, float radius) {
    const float d = x - foldX;
    if (d <= 0.f) return {x, 1.f};
    const float curl = Engine::kPi * radius;
    if (d < curl) {
        const float angle = d / radius;
        return {foldX + radius * std::sin(angle), 1.f - (1.f - kBackShade) * (1.f - std::cos(angle)) * 0.5f};
    }
    return {foldX - (d - curl), kBackShade};
}

}  // namespace

void UIPageBend::RegisterComponent(Engine::ComponentRegistry& registry) {
    registry.Add<UIPageBend>()
        .Property("m_Progress", &UIPageBend::GetProgress, &UIPageBend::SetProgress)
        .Property("m_Radius", &UIPageBend::GetRadius, &UIPageBend::SetRadius)
        .Field("m_Segments", &UIPageBend::m_Segments);
}

void UIPageBend::ModifyMesh(Engine::VertexHelper& vertexHelper) {
    std::vector<Engine::UIVertex> stream;
    vertexHelper.GetUIVertexStream(stream);
    if (stream.size() < 5) return;
    // Stream vertices 0 and 2 are the quad's bottom-left and top-right corners.
    const Engine::UIVertex& low = stream[0];
    const Engine::UIVertex& high = stream[2];
    const float foldX = high.position.x - m_Progress * (high.position.x - low.position.x);
    const float radius = m_Radius;
    const int segments = std::clamp(m_Segments, 1, kMostSegments);
    vertexHelper.Clear();
    for (int i = 0; i <= segments; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(segments);
        const float x = low.position.x + (high.position.x - low.position.x) * t;
        const float u = low.uv.x + (high.uv.x - low.uv.x) * t;
        const Bent bent = radius > 0.f ? Bend(x, foldX, radius) : Bent{x <= foldX ? x : 2.f * foldX - x,
                                                                       x <= foldX ? 1.f : kBackShade};
        const Engine::Color color{low.color.r * bent.shade, low.color.g * bent.shade, low.color.b * bent.shade,
                                  low.color.a};
        vertexHelper.AddVert({bent.x, low.position.y}, color, {u, low.uv.y});
        vertexHelper.AddVert({bent.x, high.position.y}, color, {u, high.uv.y});
    }
    // Strips left to right: the turned part comes later, so it is drawn over the page.
    for (int i = 0; i < segments; ++i) {
        const int b = 2 * i;
        vertexHelper.AddTriangle(b, b + 1, b + 3);
        vertexHelper.AddTriangle(b + 3, b + 2, b);
    }
}

void UIPageBend::SetProgress(float progress) {
    m_Progress = std::clamp(progress, 0.f, 1.f);
    RefreshGraphic();
}

void UIPageBend::SetRadius(float radius) {
    m_Radius = std::max(radius, 0.f);
    RefreshGraphic();
}

}  // namespace Halvern
