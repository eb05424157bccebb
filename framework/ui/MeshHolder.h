#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Engine {
struct Mesh;
class MeshSet;
}  // namespace Engine

namespace Halvern {

// A set of meshes with a by-name look-up made on first use. Meshes are shared with
// the mesh filters that show them. Main thread only.
class MeshHolder {
public:
    MeshHolder() = default;
    explicit MeshHolder(std::vector<std::shared_ptr<const Engine::Mesh>> meshes);
    // A copy of the list of a loaded mesh set.
    static std::shared_ptr<MeshHolder> FromMeshSet(const Engine::MeshSet& set);

    // No list or an empty list.
    [[nodiscard]] bool isEmpty() const { return m_MeshList.empty(); }
    [[nodiscard]] const std::vector<std::shared_ptr<const Engine::Mesh>>& meshList() const { return m_MeshList; }

    // Null and a name already in the set are ignored. The first add on a set whose map is
    // not made yet starts an empty list (the stored list is replaced).
    void AddMesh(std::shared_ptr<const Engine::Mesh> mesh);
    void ClearAllMesh();
    // Walked from the first mesh to the last: of two meshes with one name the later wins.
    void BuildMeshMap();
    // Null for an empty name or when the set has no such mesh.
    [[nodiscard]] std::shared_ptr<const Engine::Mesh> Find(std::string_view name);

private:
    std::vector<std::shared_ptr<const Engine::Mesh>> m_MeshList;
    std::unique_ptr<std::unordered_map<std::string, std::size_t>> m_MeshMap;  // index into the list; made on first look-up
};

}  // namespace Halvern
