/*
 * Collects vertices and the index triples that refer to them, so a triangle's vertices must be
 * added before it. AddTriangle checks indices on entry, which lets GetUIVertexStream look them up
 * unchecked.
 */
#include "engine/ui/VertexHelper.h"

namespace Engine {

void VertexHelper::Clear() {
    m_Vertices.clear();
    m_Indices.clear();
}

void VertexHelper::AddVert(Vector2 position, Color color, Vector2 uv) { m_Vertices.push_back({position, color, uv}); }

void VertexHelper::AddTriangle(int index0, int index1, int index2) {
    const int count = GetCurrentVertCount();
    // All three are checked before any is stored, so the index count stays a multiple of three.
    for (int index : {index0, index1, index2}) {
        if (index < 0 || index >= count) return;
    }
    m_Indices.insert(m_Indices.end(), {index0, index1, index2});
}

void VertexHelper::AddQuad(const Rect& rect, Color color) {
    // Lets quads be appended: after 4 vertices the triangles are (4, 5, 6) and (6, 7, 4).
    const int first = GetCurrentVertCount();
    AddVert({rect.xMin(), rect.yMin()}, color, {0.f, 0.f});
    AddVert({rect.xMin(), rect.yMax()}, color, {0.f, 1.f});
    AddVert({rect.xMax(), rect.yMax()}, color, {1.f, 1.f});
    AddVert({rect.xMax(), rect.yMin()}, color, {1.f, 0.f});
    AddTriangle(first, first + 1, first + 2);
    AddTriangle(first + 2, first + 3, first);
}

void VertexHelper::GetUIVertexStream(std::vector<UIVertex>& stream) const {
    stream.clear();
    stream.reserve(m_Indices.size());
    for (int index : m_Indices) stream.push_back(m_Vertices[static_cast<size_t>(index)]);
}

}  // namespace Engine
