/*
 * Reads a JSON list of 2D meshes and turns it into shared, read-only mesh objects. The reader
 * fills plain entry structs first, and an entry's arrays move into a Mesh only after it passes its
 * checks. One bad entry makes the whole set fail, yet the rest are still checked, so a single load
 * reports a fault for each bad mesh.
 */
#include "engine/assets/MeshSet.h"

#include "engine/assets/DescriptorReader.h"

namespace Engine {
namespace {

struct MeshEntry {
    std::string name;
    std::vector<Vector2> vertices;
    std::vector<int> indices;
    std::vector<Color> colors;
    std::vector<Vector2> uvs;

    static void RegisterFields(StructFields<MeshEntry>& fields) {
        fields.Field("name", &MeshEntry::name)
            .Field("vertices", &MeshEntry::vertices)
            .Field("indices", &MeshEntry::indices)
            .Field("colors", &MeshEntry::colors)
            .Field("uvs", &MeshEntry::uvs);
    }
};

struct MeshSetFile {
    std::vector<MeshEntry> meshes;

    static void RegisterFields(StructFields<MeshSetFile>& fields) { fields.Field("meshes", &MeshSetFile::meshes); }
};

// The first fault of a mesh entry, or empty when it can be drawn as written.
std::string CheckEntry(const MeshEntry& entry) {
    if (entry.name.empty()) return "a mesh needs a name";
    // Seven indices would leave one over after two triangles.
    if (entry.indices.size() % 3 != 0) return "indices must come in threes";
    const int count = static_cast<int>(entry.vertices.size());
    // With 4 vertices the valid indices are 0 to 3. An entry without vertices passes only if it
    // has no indices either.
    for (int index : entry.indices) {
        if (index < 0 || index >= count) return "index " + std::to_string(index) + " is not one of its vertices";
    }
    // Colours and uvs may be left out entirely; a partial list is refused.
    if (!entry.colors.empty() && entry.colors.size() != entry.vertices.size()) return "one colour per vertex";
    if (!entry.uvs.empty() && entry.uvs.size() != entry.vertices.size()) return "one uv per vertex";
    return {};
}

}  // namespace

MeshSet::MeshSet(std::string path, std::vector<std::shared_ptr<const Mesh>> meshes)
    : Asset(std::move(path)), m_Meshes(std::move(meshes)) {}

std::shared_ptr<const MeshSet> MeshSet::Parse(std::string path, std::string_view json,
                                              std::vector<TemplateProblem>& problems) {
    MeshSetFile file;
    if (!ReadDescriptor(json, file, problems)) return nullptr;
    bool isOk = true;
    std::vector<std::shared_ptr<const Mesh>> meshes;
    for (std::size_t i = 0; i < file.meshes.size(); ++i) {
        MeshEntry& entry = file.meshes[i];
        if (const std::string fault = CheckEntry(entry); !fault.empty()) {
            problems.push_back({true, "meshes[" + std::to_string(i) + "]: " + fault});
            isOk = false;
            continue;
        }
        auto mesh = std::make_shared<Mesh>();
        // The entry is not used after this, so its arrays are moved rather than copied.
        mesh->name = std::move(entry.name);
        mesh->vertices = std::move(entry.vertices);
        mesh->indices = std::move(entry.indices);
        mesh->colors = std::move(entry.colors);
        mesh->uvs = std::move(entry.uvs);
        meshes.push_back(std::move(mesh));
    }
    if (!isOk) return nullptr;
    return std::make_shared<const MeshSet>(std::move(path), std::move(meshes));
}

}  // namespace Engine
