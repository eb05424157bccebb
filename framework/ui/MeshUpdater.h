#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

#include <memory>
#include <string>

namespace Engine {
class ComponentRegistry;
struct Mesh;
class MeshFilter;
class Renderer;
}  // namespace Engine

namespace Halvern {

class IRes;
class MeshHolder;
class ResLoader;

// Shows a mesh by name from a mesh set resource ("Resources/Meshes/<set>") in its
// object's mesh filter. Switching to another set keeps the previous set loaded until
// the new one has arrived; a failed load leaves the mesh shown in place. Owns its
// loaders; main thread only.
class MeshUpdater : public Engine::Behaviour {
public:
    static void RegisterComponent(Engine::ComponentRegistry& registry);

    MeshUpdater();
    ~MeshUpdater() override;

    // --- mesh
    // Puts the mesh into the mesh filter when there is one.
    void SetMeshToFilter(std::shared_ptr<const Engine::Mesh> mesh);
    // The object's own mesh filter, looked up on first use and kept.
    Engine::MeshFilter* meshFilter();
    // Another set loads it; the same set, once loaded, switches at once.
    void SetMesh(const std::string& holderName, const std::string& meshName);
    void LoadMesh();
    void OnMeshLoadResult(bool result, IRes* res);

    // --- material of m_Render, loaded synchronously and kept loaded
    void SetMaterial(const std::string& materialName);

    // --- state
    [[nodiscard]] const std::shared_ptr<MeshHolder>& meshHolder() const { return m_MeshHolder; }
    [[nodiscard]] const std::string& meshName() const { return m_MeshName; }
    [[nodiscard]] const std::string& meshHolderName() const { return m_MeshHolderName; }
    void SetAsyncLoad(bool isAsync) { m_AsyncLoad = isAsync; }
    // The loaders held now: the current one and the previous set's (tests, dumps).
    [[nodiscard]] const ResLoader* loader() const { return m_Loader.get(); }
    [[nodiscard]] const ResLoader* preLoader() const { return m_PreLoader.get(); }

protected:
    void OnDestroy() override;

private:
    Engine::Ref<Engine::MeshFilter> m_MeshFilter;
    Engine::Ref<Engine::Renderer> m_Render;           // set on the template
    bool m_AsyncLoad = false;
    std::unique_ptr<ResLoader> m_Loader;              // of the current set
    std::unique_ptr<ResLoader> m_PreLoader;           // of the previous set, until the current one arrives
    std::unique_ptr<ResLoader> m_MaterialLoader;      // "Temp": keeps the materials loaded
    std::shared_ptr<MeshHolder> m_MeshHolder;         // null while loading
    std::string m_MeshName;
    std::string m_MeshHolderName;
};

}  // namespace Halvern
