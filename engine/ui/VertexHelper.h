#pragma once

#include "engine/base/Math.h"
#include "engine/ui/UIVertex.h"

#include <vector>

namespace Engine {

// The geometry of a UI graphic while it is built: vertices and triangles (index
// triples). A graphic fills it with its quad, then its mesh modifiers rework it.
// Main thread only.
class VertexHelper {
public:
    void Clear();
    [[nodiscard]] int GetCurrentVertCount() const { return static_cast<int>(m_Vertices.size()); }
    [[nodiscard]] int GetCurrentIndexCount() const { return static_cast<int>(m_Indices.size()); }
    void AddVert(Vector2 position, Color color, Vector2 uv);
    void AddVert(const UIVertex& vertex) { m_Vertices.push_back(vertex); }
    // Indices that name no vertex are refused (the triangle is left out).
    void AddTriangle(int index0, int index1, int index2);
    // The quad of a rectangle with uvs 0..1: bottom-left, top-left, top-right, bottom-right;
    // triangles (0, 1, 2) and (2, 3, 0).
    void AddQuad(const Rect& rect, Color color);
    // One vertex per triangle corner, in triangle order (a quad gives six: bottom-left,
    // top-left, top-right, top-right, bottom-right, bottom-left).
    void GetUIVertexStream(std::vector<UIVertex>& stream) const;

    [[nodiscard]] const std::vector<UIVertex>& GetVertices() const { return m_Vertices; }
    [[nodiscard]] const std::vector<int>& GetIndices() const { return m_Indices; }

private:
    std::vector<UIVertex> m_Vertices;
    std::vector<int> m_Indices;  // three per triangle
};

}  // namespace Engine
