#include "engine/render/SpriteRenderer.h"

#include <cmath>

namespace Engine {

Vector2 SpriteRenderer::GetLocalSize() const {
    if (!m_Sprite.IsValid() || m_Sprite.pixelsPerUnit <= 0.f) return Vector2::Zero();
    return m_Sprite.size / m_Sprite.pixelsPerUnit;
}

Bounds SpriteRenderer::GetBounds() const {
    Vector2 local = GetLocalSize();
    Vector3 scale = GetTransform()->GetLossyScale();
    return Bounds{GetTransform()->GetPosition(), {std::fabs(local.x * scale.x), std::fabs(local.y * scale.y), 0.f}};
}

}  // namespace Engine
