#pragma once

#include "engine/base/Math.h"

#include <string>
#include <vector>

namespace Engine {

// A flat 2D mesh in its object's local units: positions, triangles as index triples,
// and optional per-vertex colours and texture coordinates (one per position when
// given). Shared read-only between mesh sets and the mesh filters showing it.
struct Mesh {
    std::string name;
    std::vector<Vector2> vertices;
    std::vector<int> indices;   // three per triangle, each below vertices.size()
    std::vector<Color> colors;  // empty: white
    std::vector<Vector2> uvs;   // empty: none

    [[nodiscard]] int GetTriangleCount() const { return static_cast<int>(indices.size() / 3); }
};

}  // namespace Engine
