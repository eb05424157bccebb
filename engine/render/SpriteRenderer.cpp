#include "engine/render/SpriteRenderer.h"

#include "engine/assets/ComponentRegistry.h"

#include <cmath>

namespace Engine {

void SpriteRenderer::RegisterComponent(ComponentRegistry& registry) {
    registry.Add<SpriteRenderer>()
        .Base<Renderer>()
        .Property("sprite", &SpriteRenderer::GetSprite, &SpriteRenderer::SetSprite)
        .Property("color", &SpriteRenderer::GetColor, &SpriteRenderer::SetColor)
        .Property("flipX", &SpriteRenderer::GetFlipX, &SpriteRenderer::SetFlipX)
        .Property("flipY", &SpriteRenderer::GetFlipY, &SpriteRenderer::SetFlipY);
}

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
