/*
 * Keeps a list of meshes and a map from mesh name to list index, so a look-up does not scan the
 * list. Find makes the map when it is missing, and adding or clearing changes list and map
 * together.
 */
#include "framework/ui/MeshHolder.h"

#include "engine/assets/Mesh.h"
#include "engine/assets/MeshSet.h"

namespace Halvern {

MeshHolder::MeshHolder(std::vector<std::shared_ptr<const Engine::Mesh>> meshes) : m_MeshList(std::move(meshes)) {}

std::shared_ptr<MeshHolder> MeshHolder::FromMeshSet(const Engine::MeshSet& set) {
    return std::make_shared<MeshHolder>(set.GetMeshes());
}

void MeshHolder::BuildMeshMap() {
    m_MeshMap = std::make_unique<std::unordered_map<std::string, std::size_t>>();
    for (std::size_t i = 0; i < m_MeshList.size(); ++i) {
        // Null entries are skipped but still take up an index, so the map matches the list: in {A,
        // null, B}, B is stored as 2.
        if (m_MeshList[i]) (*m_MeshMap)[m_MeshList[i]->name] = i;
    }
}

std::shared_ptr<const Engine::Mesh> MeshHolder::Find(std::string_view name) {
    if (name.empty() || m_MeshList.empty()) return nullptr;
    if (!m_MeshMap) BuildMeshMap();
    const auto it = m_MeshMap->find(std::string(name));
    return it == m_MeshMap->end() ? nullptr : m_MeshList[it->second];
}

void MeshHolder::AddMesh(std::shared_ptr<const Engine::Mesh> mesh) {
    if (!mesh) return;
    if (!m_MeshMap) {
        m_MeshMap = std::make_unique<std::unordered_map<std::string, std::size_t>>();
        m_MeshList.clear();
    }
    if (m_MeshMap->contains(mesh->name)) return;
    (*m_MeshMap)[mesh->name] = m_MeshList.size();
    // The map stored the list size before this append, which is the position the mesh gets here.
    m_MeshList.push_back(std::move(mesh));
}

void MeshHolder::ClearAllMesh() {
    m_MeshList.clear();
    if (m_MeshMap) m_MeshMap->clear();
}

}  // namespace Halvern
