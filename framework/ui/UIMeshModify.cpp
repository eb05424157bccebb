/*
 * Rebuilds a graphic's mesh as a single quad of two triangles. Positions come from m_BindPos,
 * texture coordinates from the old vertex stream, and each vertex is white. SetBindPos stores new
 * positions and then calls RefreshGraphic.
 */
#include "framework/ui/UIMeshModify.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/VertexHelper.h"

namespace Halvern {

void UIMeshModify::RegisterComponent(Engine::ComponentRegistry& registry) {
    registry.Add<UIMeshModify>()
        .Field("m_BindPos", &UIMeshModify::m_BindPos)
        .Field("m_GraphicTarget", &UIMeshModify::m_GraphicTarget)
        .Field("m_Debug", &UIMeshModify::m_Debug);
}

void UIMeshModify::ModifyMesh(Engine::VertexHelper& vertexHelper) {
    if (m_BindPos.size() < 4) return;
    std::vector<Engine::UIVertex> stream;
    vertexHelper.GetUIVertexStream(stream);
    // Index 4 is the highest one read below, so five vertices are the least that will do.
    if (stream.size() < 5) return;
    // Cleared only after both size checks, so an early return leaves the old mesh whole.
    vertexHelper.Clear();
    // Stream vertices 0, 1, 2 and 4 are the quad's corners: bottom-left, top-left, top-right, bottom-right.
    const int corners[4] = {0, 1, 2, 4};
    for (int i = 0; i < 4; ++i) {
        vertexHelper.AddVert(m_BindPos[static_cast<size_t>(i)], Engine::Color::White(), stream[static_cast<size_t>(corners[i])].uv);
    }
    // Both triangles share the diagonal from bottom-left to top-right.
    vertexHelper.AddTriangle(0, 1, 2);
    vertexHelper.AddTriangle(0, 2, 3);
}

void UIMeshModify::SetBindPos(std::vector<Engine::Vector2> positions) {
    m_BindPos = std::move(positions);
    RefreshGraphic();
}

}  // namespace Halvern
