#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/Sprite.h"

#include <optional>

namespace Engine {

// Draws a sprite (or a plain colour without one) over its rectangle: stretched
// (simple), nine-sliced by the sprite's border, tiled, or filled to a fraction
// horizontally, vertically or radially (90, 180, 360 degrees) from an origin.
// Reports the sprite's size to layout. Main thread only.
class Image : public Graphic, public ILayoutElement {
public:
    enum class Type { kSimple, kSliced, kTiled, kFilled };
    enum class FillMethod { kHorizontal, kVertical, kRadial90, kRadial180, kRadial360 };
    // Fill origins, by method (the value of fillOrigin).
    enum class OriginHorizontal { kLeft = 0, kRight = 1 };
    enum class OriginVertical { kBottom = 0, kTop = 1 };
    enum class Origin90 { kBottomLeft = 0, kTopLeft = 1, kTopRight = 2, kBottomRight = 3 };
    enum class Origin180 { kBottom = 0, kLeft = 1, kTop = 2, kRight = 3 };
    enum class Origin360 { kBottom = 0, kRight = 1, kTop = 2, kLeft = 3 };

    // --- sprite
    // The sprite, or nullptr when the image shows its plain colour.
    [[nodiscard]] const Sprite* GetSprite() const { return m_Sprite ? &*m_Sprite : nullptr; }
    // Copies the sprite; nullptr or an invalid sprite clears it.
    void SetSprite(const Sprite* sprite);
    void SetSprite(const Sprite& sprite) { SetSprite(&sprite); }
    void ClearSprite() { SetSprite(nullptr); }

    // --- how it is drawn
    [[nodiscard]] Type GetType() const { return m_Type; }
    void SetType(Type type);
    [[nodiscard]] FillMethod GetFillMethod() const { return m_FillMethod; }
    void SetFillMethod(FillMethod method);
    [[nodiscard]] int GetFillOrigin() const { return m_FillOrigin; }
    void SetFillOrigin(int origin);
    // Always within 0..1 (NaN counts as 0).
    [[nodiscard]] float GetFillAmount() const { return m_FillAmount; }
    void SetFillAmount(float amount);
    [[nodiscard]] bool GetFillClockwise() const { return m_FillClockwise; }
    void SetFillClockwise(bool isClockwise);
    [[nodiscard]] bool GetFillCenter() const { return m_FillCenter; }
    void SetFillCenter(bool isFilled);
    [[nodiscard]] bool GetPreserveAspect() const { return m_PreserveAspect; }
    void SetPreserveAspect(bool isPreserving);
    [[nodiscard]] float GetPixelsPerUnitMultiplier() const { return m_PixelsPerUnitMultiplier; }
    void SetPixelsPerUnitMultiplier(float multiplier);
    // Sprite pixels per canvas unit.
    [[nodiscard]] float GetPixelsPerUnit() const;
    // For a horizontal or vertical fill: the visible part of the rectangle (local).
    [[nodiscard]] Rect GetFilledRect() const;

    // --- size
    // Sizes the rectangle to the sprite's pixels (its anchors collapse to their minimum).
    void SetNativeSize();

    // --- layout element
    void CalculateLayoutInputHorizontal() override {}
    void CalculateLayoutInputVertical() override {}
    [[nodiscard]] float GetMinWidth() const override { return 0.f; }
    [[nodiscard]] float GetPreferredWidth() const override;
    [[nodiscard]] float GetFlexibleWidth() const override { return -1.f; }
    [[nodiscard]] float GetMinHeight() const override { return 0.f; }
    [[nodiscard]] float GetPreferredHeight() const override;
    [[nodiscard]] float GetFlexibleHeight() const override { return -1.f; }
    [[nodiscard]] int GetLayoutPriority() const override { return 0; }

private:
    [[nodiscard]] float GetPreferredSize(int axis) const;

    std::optional<Sprite> m_Sprite;
    Type m_Type = Type::kSimple;
    FillMethod m_FillMethod = FillMethod::kRadial360;
    int m_FillOrigin = 0;
    float m_FillAmount = 1.f;
    bool m_FillClockwise = true;
    bool m_FillCenter = true;
    bool m_PreserveAspect = false;
    float m_PixelsPerUnitMultiplier = 1.f;
};

}  // namespace Engine
