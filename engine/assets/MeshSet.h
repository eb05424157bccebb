#pragma once

#include "engine/assets/Asset.h"
#include "engine/assets/FieldReader.h"
#include "engine/assets/Mesh.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// A named set of 2D meshes, loaded from "<path>.meshes.json" (sets live under "Meshes/"):
//   { "meshes": [ { "name": "tri", "vertices": [[0, 0], [1, 0], [0, 1]], "indices": [0, 1, 2],
//                   "colors": ["#FF0000", "#00FF00", "#0000FF"], "uvs": [[0, 0], [1, 0], [0, 1]] } ] }
// Indices come in threes and stay below the vertex count; colours and uvs, when given,
// give one entry per vertex. A broken mesh makes the whole set fail to load.
class MeshSet final : public Asset {
public:
    static constexpr std::string_view kFolder = "Meshes";

    static std::shared_ptr<const MeshSet> Parse(std::string path, std::string_view json,
                                                std::vector<TemplateProblem>& problems);

    // In file order; a name given twice keeps both entries (look-ups decide).
    [[nodiscard]] const std::vector<std::shared_ptr<const Mesh>>& GetMeshes() const { return m_Meshes; }

    MeshSet(std::string path, std::vector<std::shared_ptr<const Mesh>> meshes);

private:
    std::vector<std::shared_ptr<const Mesh>> m_Meshes;
};

}  // namespace Engine
