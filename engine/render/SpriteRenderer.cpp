/*
 * Works out how much world space a sprite covers. Pixel size becomes a local size, the pivot
 * places that as a rectangle around the origin, and the transform's position and scale turn it
 * into bounds. Each step builds on the one before, so a missing sprite yields zero-sized bounds.
 */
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
    // Also keeps the division below from running with a zero or negative divisor.
    if (!m_Sprite.IsValid() || m_Sprite.pixelsPerUnit <= 0.f) return Vector2::Zero();
    return m_Sprite.size / m_Sprite.pixelsPerUnit;
}

Rect SpriteRenderer::GetLocalRect() const {
    const Vector2 size = GetLocalSize();
    // A 2 x 1 sprite with pivot (0.5, 0) gives x -1, y 0, width 2, height 1.
    return {-m_Sprite.pivot.x * size.x, -m_Sprite.pivot.y * size.y, size.x, size.y};
}

Bounds SpriteRenderer::GetBounds() const {
    const Rect local = GetLocalRect();
    const Vector3 scale = GetTransform()->GetLossyScale();
    // The centre uses the signed scale, so a negative scale moves it to the mirrored side; the
    // size takes absolute values to stay non-negative.
    const Vector3 centre = GetTransform()->GetPosition() +
                           Vector3{(local.x + local.width * 0.5f) * scale.x, (local.y + local.height * 0.5f) * scale.y, 0.f};
    return Bounds{centre, {std::fabs(local.width * scale.x), std::fabs(local.height * scale.y), 0.f}};
}

}  // namespace Engine
