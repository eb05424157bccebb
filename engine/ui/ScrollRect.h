#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIEvent.h"

namespace Engine {

// A scroll view: a content rectangle moved inside a viewport by dragging and the
// mouse wheel, horizontally, vertically or both. After a drag the content keeps its
// velocity (inertia, slowed by the deceleration rate: the fraction of speed left
// after one second) and, elastic, springs back inside the viewport (elasticity is
// the spring's time in seconds), or is clamped at the edges. Normalised positions
// are 0 at the left/bottom and 1 at the right/top. Motion runs on real time in the
// late update. The drag hooks are virtual so that snapping views and list views can
// extend them (calling these first). Main thread only.
class ScrollRect : public Behaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    enum class MovementType { kUnrestricted, kElastic, kClamped };

    UIEvent<Vector2> onValueChanged{"ScrollRect.onValueChanged"};

    // --- parts
    [[nodiscard]] RectTransform* GetContent() const { return m_Content.Get(); }
    void SetContent(RectTransform* content) { m_Content = content; }
    [[nodiscard]] RectTransform* GetViewport() const { return m_Viewport.Get(); }
    void SetViewport(RectTransform* viewport) { m_Viewport = viewport; }
    // The viewport, or this object's own rectangle without one.
    [[nodiscard]] RectTransform* GetViewRect() const;

    // --- settings
    [[nodiscard]] bool GetHorizontal() const { return m_Horizontal; }
    void SetHorizontal(bool isScrolling) { m_Horizontal = isScrolling; }
    [[nodiscard]] bool GetVertical() const { return m_Vertical; }
    void SetVertical(bool isScrolling) { m_Vertical = isScrolling; }
    [[nodiscard]] MovementType GetMovementType() const { return m_MovementType; }
    void SetMovementType(MovementType type) { m_MovementType = type; }
    [[nodiscard]] float GetElasticity() const { return m_Elasticity; }
    void SetElasticity(float seconds) { m_Elasticity = seconds; }
    [[nodiscard]] bool GetInertia() const { return m_Inertia; }
    void SetInertia(bool hasInertia) { m_Inertia = hasInertia; }
    [[nodiscard]] float GetDecelerationRate() const { return m_DecelerationRate; }
    void SetDecelerationRate(float rate) { m_DecelerationRate = rate; }
    [[nodiscard]] float GetScrollSensitivity() const { return m_ScrollSensitivity; }
    void SetScrollSensitivity(float sensitivity) { m_ScrollSensitivity = sensitivity; }

    // --- motion
    [[nodiscard]] Vector2 GetVelocity() const { return m_Velocity; }
    void SetVelocity(Vector2 velocity) { m_Velocity = velocity; }
    void StopMovement() { m_Velocity = Vector2::Zero(); }
    [[nodiscard]] bool IsDragging() const { return m_Dragging; }

    // --- position
    [[nodiscard]] Vector2 GetNormalizedPosition() const;
    void SetNormalizedPosition(Vector2 position);
    [[nodiscard]] float GetHorizontalNormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float value) { SetNormalizedPosition(value, 0); }
    [[nodiscard]] float GetVerticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float value) { SetNormalizedPosition(value, 1); }

    // --- pointer
    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    void OnScroll(PointerEventData& eventData) override;

protected:
    void OnEnable() final;
    void OnDisable() final;
    void LateUpdate() final;

    virtual void SetContentAnchoredPosition(Vector2 position);
    void SetNormalizedPosition(float value, int axis);
    // Content and view rectangles in the view's local space (content grown to at least the view's size).
    void UpdateBounds();
    [[nodiscard]] const Rect& GetViewBounds() const { return m_ViewBounds; }
    [[nodiscard]] const Rect& GetContentBounds() const { return m_ContentBounds; }

private:
    [[nodiscard]] Vector2 CalculateOffset(Vector2 delta) const;
    [[nodiscard]] float NormalizedAlong(int axis) const;
    void EnsureLayoutHasRebuilt() const;
    void UpdatePrevData();

    Ref<RectTransform> m_Content;
    Ref<RectTransform> m_Viewport;
    bool m_Horizontal = true;
    bool m_Vertical = true;
    MovementType m_MovementType = MovementType::kElastic;
    float m_Elasticity = 0.1f;
    bool m_Inertia = true;
    float m_DecelerationRate = 0.135f;
    float m_ScrollSensitivity = 1.f;

    Vector2 m_Velocity;
    bool m_Dragging = false;
    Vector2 m_PointerStartLocalCursor;
    Vector2 m_ContentStartPosition;
    Rect m_ViewBounds;
    Rect m_ContentBounds;
    Rect m_PrevViewBounds;
    Rect m_PrevContentBounds;
    Vector2 m_PrevPosition;
};

}  // namespace Engine
