#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Transform.h"
#include "engine/ui/LayoutInterfaces.h"

#include <array>
#include <typeinfo>
#include <vector>

namespace Engine {

class Canvas;
class CanvasGroup;
class Graphic;
class GraphicRaycaster;
class Mask;
class RectMask2D;

// Told when the rectangle of the object it sits on changes size or place inside
// its parent (layout groups, fitters, texts that wrap, scroll views).
class Behaviour;

// One layout-aware component on a rect transform, bound by the component itself.
struct LayoutBinding {
    const Behaviour* owner = nullptr;            // counts only while active and enabled
    ILayoutElement* element = nullptr;           // may be null
    ILayoutController* controller = nullptr;     // may be null
    LayoutControllerKind kind = LayoutControllerKind::kNone;
    const ILayoutIgnorer* ignorer = nullptr;     // may be null
};

class IRectTransformListener {
public:
    virtual void OnRectTransformDimensionsChange() = 0;

protected:
    ~IRectTransformListener() = default;
};

// The transform of every UI object: a rectangle placed inside its parent's
// rectangle by anchors (fractions of the parent), a pivot (fraction of itself),
// the pivot's offset from the anchor point and the size beyond the anchors.
// Anchored position and size delta are what is kept; the local position follows
// them whenever this rectangle, its parent's rectangle or the parent changes, and
// setting the local position directly moves the anchored position with it. Owned
// by its game object; main thread only.
class RectTransform final : public Transform {
public:
    enum class Axis { kHorizontal = 0, kVertical = 1 };
    enum class Edge { kLeft, kRight, kTop, kBottom };

    RectTransform() = default;

    // --- anchoring
    [[nodiscard]] Vector2 GetAnchorMin() const { return m_AnchorMin; }
    void SetAnchorMin(Vector2 anchorMin);
    [[nodiscard]] Vector2 GetAnchorMax() const { return m_AnchorMax; }
    void SetAnchorMax(Vector2 anchorMax);
    void SetAnchors(Vector2 anchorMin, Vector2 anchorMax);
    [[nodiscard]] Vector2 GetPivot() const { return m_Pivot; }
    // Changing the pivot keeps the anchored position, so the rectangle moves.
    void SetPivot(Vector2 pivot);
    [[nodiscard]] Vector2 GetAnchoredPosition() const;
    void SetAnchoredPosition(Vector2 position);
    [[nodiscard]] Vector3 GetAnchoredPosition3D() const;
    void SetAnchoredPosition3D(Vector3 position);
    [[nodiscard]] Vector2 GetSizeDelta() const { return m_SizeDelta; }
    void SetSizeDelta(Vector2 sizeDelta);
    // Lower-left and upper-right corners relative to their anchors.
    [[nodiscard]] Vector2 GetOffsetMin() const;
    void SetOffsetMin(Vector2 offsetMin);
    [[nodiscard]] Vector2 GetOffsetMax() const;
    void SetOffsetMax(Vector2 offsetMax);
    // Size along one axis, keeping the anchors (size delta absorbs the difference).
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Anchors to one edge of the parent, inset from it, with the given size.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);
    // All four at once, with one update (layout groups placing many children).
    void SetLayoutValues(Vector2 anchorMin, Vector2 anchorMax, Vector2 sizeDelta, Vector2 anchoredPosition);

    // --- geometry
    // The rectangle in local space (position relative to the pivot).
    [[nodiscard]] Rect GetRect() const;
    // Corners in the order bottom-left, top-left, top-right, bottom-right.
    [[nodiscard]] std::array<Vector3, 4> GetLocalCorners() const;
    [[nodiscard]] std::array<Vector3, 4> GetWorldCorners() const;
    // Brings this rectangle and its ancestors up to date now (after re-parenting
    // without keeping the world position, the update otherwise waits for the next query).
    void ForceUpdateRectTransforms() const;
    // Updates this rectangle only when its own parent changed since the last update;
    // for walks that visit parents before children (parent: this object's parent's
    // rect transform, which the walk already holds).
    void RefreshIfReparented();
    void RefreshIfReparented(const RectTransform& parent) {
        if (m_ComputedParentId != parent.GetOwnerId()) Recompute();
    }
    // Instance id of this transform's game object.
    [[nodiscard]] int GetOwnerId() const { return m_OwnerId != 0 ? m_OwnerId : CacheOwnerId(); }
    // The rectangle as last computed, without checking the parents (walks that
    // refresh each parent before its children).
    [[nodiscard]] const Rect& PeekRect() const { return m_Rect; }

    // --- UI parts on this object, kept by the components themselves so that
    // raycasts and drawing walk the tree without searching components
    [[nodiscard]] Graphic* GetGraphic() const { return m_Graphic; }
    [[nodiscard]] Canvas* GetCanvas() const { return m_Canvas; }
    [[nodiscard]] CanvasGroup* GetCanvasGroup() const { return m_CanvasGroup; }
    [[nodiscard]] Mask* GetMask() const { return m_Mask; }
    [[nodiscard]] RectMask2D* GetRectMask() const { return m_RectMask; }
    [[nodiscard]] GraphicRaycaster* GetRaycaster() const { return m_Raycaster; }
    void BindGraphic(Graphic* graphic, bool bind);
    void BindCanvas(Canvas* canvas, bool bind);
    void BindCanvasGroup(CanvasGroup* group, bool bind);
    void BindMask(Mask* mask, bool bind);
    void BindRectMask(RectMask2D* mask, bool bind);
    void BindRaycaster(GraphicRaycaster* raycaster, bool bind);
    // The bound graphic's state, mirrored here so that walks need not visit it:
    // live (enabled on an active object) and taking raycasts.
    void SetGraphicState(bool isLive, bool isRaycastTarget);
    [[nodiscard]] bool IsGraphicLive() const { return m_IsGraphicLive; }
    [[nodiscard]] bool IsGraphicRaycastTarget() const { return m_IsGraphicRaycastTarget; }
    void BindLayout(const LayoutBinding& binding, bool bind);
    [[nodiscard]] const std::vector<LayoutBinding>& GetLayoutBindings() const { return m_LayoutBindings; }
    void AddListener(IRectTransformListener* listener);
    void RemoveListener(IRectTransformListener* listener);

    // --- helpers
    // The object's rect transform, replacing a plain transform when it has none.
    static RectTransform* Require(GameObject* go);
    // The rect transform of a transform, or nullptr when it is a plain one. RectTransform
    // is final, so comparing the dynamic type is exact and cheap on hot paths.
    static RectTransform* From(Transform* transform) {
        return transform && typeid(*transform) == typeid(RectTransform) ? static_cast<RectTransform*>(transform)
                                                                         : nullptr;
    }
    [[nodiscard]] RectTransform* GetParentRect() const;

protected:
    void AdoptFrom(const Transform& previous) override;
    void OnLocalTransformChanged() override;

private:
    // Updates the rectangle and local position when the parent changed since last time.
    void EnsureFresh() const;
    // Recomputes the rectangle and local position from the anchored values.
    void Recompute();
    void PushLocalPosition(Vector2 pivotInParent);
    [[nodiscard]] Rect ParentRectFresh() const;
    [[nodiscard]] Vector2 AnchorReference(const Rect& parentRect) const;
    void OnRectChanged();
    [[nodiscard]] int CurrentParentId() const;
    int CacheOwnerId() const;

    // Read by every raycast and draw walk, kept together right after the transform's own values.
    Rect m_Rect{-50.f, -50.f, 100.f, 100.f};  // last computed local rectangle
    int m_ComputedParentId = -1;               // instance id of the parent the rectangle was computed in (0: none)
    mutable int m_OwnerId = 0;                 // instance id of the game object, cached on first use
    Canvas* m_Canvas = nullptr;
    CanvasGroup* m_CanvasGroup = nullptr;
    Mask* m_Mask = nullptr;
    RectMask2D* m_RectMask = nullptr;
    bool m_IsGraphicLive = false;
    bool m_IsGraphicRaycastTarget = false;
    bool m_IsPushing = false;         // our own local-position write is under way
    bool m_NeedsBackCompute = false;  // adopted a plain transform: keep its position on the first update
    Graphic* m_Graphic = nullptr;
    GraphicRaycaster* m_Raycaster = nullptr;

    Vector2 m_AnchorMin{0.5f, 0.5f};
    Vector2 m_AnchorMax{0.5f, 0.5f};
    Vector2 m_Pivot{0.5f, 0.5f};
    Vector2 m_AnchoredPosition;
    Vector2 m_SizeDelta{100.f, 100.f};
    std::vector<LayoutBinding> m_LayoutBindings;        // in binding order
    std::vector<IRectTransformListener*> m_Listeners;  // components on this object; they remove themselves
};

}  // namespace Engine
