/*
 * Registers the mesh renderer under Renderer and computes its world bounds from the local box.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/assets/ComponentRegistry.h"

#include <cmath>

namespace Engine {

void MeshRenderer::RegisterComponent(ComponentRegistry& registry) { registry.Add<MeshRenderer>().Base<Renderer>(); }

Bounds MeshRenderer::GetBounds() const {
    const Transform* t = GetTransform();
    Vector3 scale = t->GetLossyScale();
    // A mirrored scale gives a negative size: 2 at scale -3 is -6, returned as 6.
    Vector3 size = Vector3::Scale(m_LocalBounds.size, scale);
    return Bounds{t->TransformPoint(m_LocalBounds.center), {std::fabs(size.x), std::fabs(size.y), std::fabs(size.z)}};
}

}  // namespace Engine
