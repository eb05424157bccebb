#pragma once

#include "engine/render/Renderer.h"
#include "engine/ui/Sprite.h"

namespace Engine {

// Draws one sprite in the world at its object's position, tinted by a colour and
// mirrored on request; its size in world units is the sprite's pixel size over its
// pixels per unit, times the object's scale. Owned by its game object; main thread only.
class SpriteRenderer : public Renderer {
public:
    // --- templates
    static void RegisterComponent(ComponentRegistry& registry);

    // --- picture
    [[nodiscard]] const Sprite& GetSprite() const { return m_Sprite; }
    void SetSprite(Sprite sprite) { m_Sprite = std::move(sprite); }
    void ClearSprite() { m_Sprite = Sprite{}; }
    [[nodiscard]] bool HasSprite() const { return m_Sprite.IsValid(); }
    [[nodiscard]] Color GetColor() const { return m_Color; }
    void SetColor(Color color) { m_Color = color; }
    [[nodiscard]] bool GetFlipX() const { return m_FlipX; }
    void SetFlipX(bool flip) { m_FlipX = flip; }
    [[nodiscard]] bool GetFlipY() const { return m_FlipY; }
    void SetFlipY(bool flip) { m_FlipY = flip; }

    // --- extent
    // The sprite's size in world units before the object's scale; zero without a sprite.
    [[nodiscard]] Vector2 GetLocalSize() const;
    // Where the picture lies around the object's position before its scale (world
    // units): placed by the sprite's pivot.
    [[nodiscard]] Rect GetLocalRect() const;
    // Around the picture, scaled by the object's lossy scale (rotation is not considered).
    [[nodiscard]] Bounds GetBounds() const override;

private:
    Sprite m_Sprite;
    Color m_Color = Color::White();
    bool m_FlipX = false;
    bool m_FlipY = false;
};

}  // namespace Engine
