#pragma once

#include "engine/scene/Component.h"

#include <memory>

namespace Engine {

class ComponentRegistry;
struct Mesh;

// The mesh its object's mesh renderer draws, in the object's local units (a shared,
// read-only mesh of a mesh set). Owned by its game object; main thread only.
class MeshFilter : public Component {
public:
    // --- templates
    static void RegisterComponent(ComponentRegistry& registry);

    [[nodiscard]] const std::shared_ptr<const Mesh>& GetSharedMesh() const { return m_Mesh; }
    // Null shows nothing.
    void SetSharedMesh(std::shared_ptr<const Mesh> mesh) { m_Mesh = std::move(mesh); }
    [[nodiscard]] bool HasMesh() const { return m_Mesh != nullptr; }

private:
    std::shared_ptr<const Mesh> m_Mesh;
};

}  // namespace Engine
