/*
 * Enters the mesh filter in the component registry without a base or properties.
 */
#include "engine/render/MeshFilter.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Mesh.h"

namespace Engine {

void MeshFilter::RegisterComponent(ComponentRegistry& registry) { registry.Add<MeshFilter>(); }

}  // namespace Engine
