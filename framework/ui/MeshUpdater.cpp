/*
 * Loads a mesh set by name and puts one of its meshes into the object's mesh filter. SetMesh
 * stores the wanted names and either switches within the loaded set or calls LoadMesh, whose
 * result comes back through OnMeshLoadResult. The names in the members are the current request,
 * and an answer is judged against them when it arrives. Materials take a separate, synchronous
 * path with a loader of their own.
 */
#include "framework/ui/MeshUpdater.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/MaterialDescriptor.h"
#include "engine/assets/Mesh.h"
#include "engine/assets/MeshSet.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "framework/core/Log.h"
#include "framework/res/IRes.h"
#include "framework/res/ResLoader.h"
#include "framework/ui/MeshHolder.h"

namespace Halvern {

void MeshUpdater::RegisterComponent(Engine::ComponentRegistry& registry) {
    registry.Add<MeshUpdater>()
        .Field("m_MeshFilter", &MeshUpdater::m_MeshFilter)
        .Field("m_Render", &MeshUpdater::m_Render)
        .Field("m_AsyncLoad", &MeshUpdater::m_AsyncLoad)
        .Field("m_MeshName", &MeshUpdater::m_MeshName)
        .Field("m_MeshHolderName", &MeshUpdater::m_MeshHolderName);
}

MeshUpdater::MeshUpdater() = default;
MeshUpdater::~MeshUpdater() = default;

Engine::MeshFilter* MeshUpdater::meshFilter() {
    if (!m_MeshFilter) m_MeshFilter = GetGameObject()->GetComponent<Engine::MeshFilter>();
    return m_MeshFilter.Get();
}

void MeshUpdater::SetMeshToFilter(std::shared_ptr<const Engine::Mesh> mesh) {
    if (Engine::MeshFilter* filter = meshFilter()) filter->SetSharedMesh(std::move(mesh));
}

void MeshUpdater::SetMesh(const std::string& holderName, const std::string& meshName) {
    if (holderName != m_MeshHolderName) {
        m_MeshHolderName = holderName;
        m_MeshName = meshName;
        LoadMesh();
        return;
    }
    m_MeshHolderName = holderName;
    m_MeshName = meshName;
    if (m_MeshHolder) {
        // Find gives null for a name the set does not have, and that null is handed on to the
        // filter.
        SetMeshToFilter(m_MeshHolder->Find(m_MeshName));
    } else if (!m_Loader) {
        // A set named on the template was never asked for: without a load the mesh would never come.
        LoadMesh();
    }
}

void MeshUpdater::LoadMesh() {
    // With the holder empty, a SetMesh for the same set during the load only stores the new mesh
    // name. OnMeshLoadResult reads that name on arrival, so the latest one is shown without a
    // second load.
    m_MeshHolder.reset();
    std::unique_ptr<ResLoader> loader = ResLoader::Allocate("MeshUpdater");
    const bool isQueued = loader->Add2Load(m_MeshHolderName, ResListener(this, &MeshUpdater::OnMeshLoadResult), true);
    // At most two set loaders are held. If C is asked for while B is loading and A is the previous
    // set, A's loader is recycled here and B's takes its place.
    if (m_PreLoader) ResLoader::Recycle2Cache(std::move(m_PreLoader));
    m_PreLoader = std::move(m_Loader);
    m_Loader = std::move(loader);
    if (!isQueued) {  // no resource answers to the name: nobody will call back
        // The null resource passes the name check, so this logs the failure and releases the
        // previous loader like any failed load.
        OnMeshLoadResult(false, nullptr);
        return;
    }
    // The current loader is kept in the member before loading: a synchronous load calls back at once.
    if (m_AsyncLoad) m_Loader->LoadAsync();
    else m_Loader->LoadSync();
}

void MeshUpdater::OnMeshLoadResult(bool result, IRes* res) {
    // A set asked for before the current one may still arrive: it must not replace it.
    if (res && res->name() != m_MeshHolderName) return;
    if (!result || !res) {
        Log::w("MeshUpdater: the mesh set {0} did not load; the mesh shown stays", m_MeshHolderName);
    } else if (const auto set = std::dynamic_pointer_cast<const Engine::MeshSet>(res->asset())) {
        m_MeshHolder = MeshHolder::FromMeshSet(*set);
        SetMeshToFilter(m_MeshHolder->Find(m_MeshName));
    } else {
        Log::w("MeshUpdater: {0} is not a mesh set; the mesh shown stays", m_MeshHolderName);
    }
    // Reached after success and failure alike, but not for an outdated answer, which returns above
    // and leaves both loaders as they are.
    if (m_PreLoader) ResLoader::Recycle2Cache(std::move(m_PreLoader));
}

void MeshUpdater::SetMaterial(const std::string& materialName) {
    // One loader serves every material this object asks for and is given back only in OnDestroy.
    if (!m_MaterialLoader) m_MaterialLoader = ResLoader::Allocate("Temp");
    const auto asset = std::dynamic_pointer_cast<const Engine::MaterialDescriptor>(m_MaterialLoader->LoadSync(materialName));
    Engine::Renderer* renderer = m_Render.Get();
    if (!renderer) return;
    // Unlike a failed mesh load, a material that is missing or of another type replaces the
    // current one with null.
    renderer->SetSharedMaterial(asset ? Engine::Material::FromAsset(*asset) : nullptr);
}

void MeshUpdater::OnDestroy() {
    if (m_PreLoader) ResLoader::Recycle2Cache(std::move(m_PreLoader));
    if (m_Loader) ResLoader::Recycle2Cache(std::move(m_Loader));
    if (m_MaterialLoader) ResLoader::Recycle2Cache(std::move(m_MaterialLoader));
}

}  // namespace Halvern
