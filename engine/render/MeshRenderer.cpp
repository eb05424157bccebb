#include "engine/render/MeshRenderer.h"

#include <cmath>

namespace Engine {

Bounds MeshRenderer::GetBounds() const {
    const Transform* t = GetTransform();
    Vector3 scale = t->GetLossyScale();
    Vector3 size = Vector3::Scale(m_LocalBounds.size, scale);
    return Bounds{t->TransformPoint(m_LocalBounds.center), {std::fabs(size.x), std::fabs(size.y), std::fabs(size.z)}};
}

}  // namespace Engine
