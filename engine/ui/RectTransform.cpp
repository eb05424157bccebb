/*
 * Turns anchors, pivot, anchored position and size delta into a local rectangle and a local
 * position, measured against the parent's rectangle. The anchoring setters first bring the
 * ancestors and this object up to date, then store their values and end in Recompute. When the
 * rectangle differs, Recompute carries on into the child rect transforms and then the listeners. A
 * local position written from outside takes the opposite path, through OnLocalTransformChanged,
 * and m_IsPushing keeps the class's own writes off that path. A changed parent is noticed by
 * comparing the stored parent id with the current one, which the queries do through EnsureFresh.
 */
#include "engine/ui/RectTransform.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RaycastCache.h"

#include <algorithm>

namespace Engine {
namespace {

Vector2 LerpUnclamped(Vector2 a, Vector2 b, Vector2 t) { return {a.x + (b.x - a.x) * t.x, a.y + (b.y - a.y) * t.y}; }
Vector2 Mul(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }

template <class T>
void Bind(T*& slot, T* value, bool bind) {
    // Only the component that holds the slot can clear it, so unbinding a later one of the same
    // kind leaves the first in place.
    if (bind) {
        if (!slot) slot = value;  // the first one on the object is the one that counts
    } else if (slot == value) {
        slot = nullptr;
    }
    RaycastCache::MarkStale();
}

}  // namespace

// --- anchoring

void RectTransform::SetAnchorMin(Vector2 anchorMin) {
    // Has to come before the write: after AdoptFrom it runs the pending back-compute, which must
    // measure the adopted position against the old anchors.
    EnsureFresh();
    if (m_AnchorMin == anchorMin) return;
    m_AnchorMin = anchorMin;
    Recompute();
}

void RectTransform::SetAnchorMax(Vector2 anchorMax) {
    EnsureFresh();
    if (m_AnchorMax == anchorMax) return;
    m_AnchorMax = anchorMax;
    Recompute();
}

void RectTransform::SetAnchors(Vector2 anchorMin, Vector2 anchorMax) {
    EnsureFresh();
    if (m_AnchorMin == anchorMin && m_AnchorMax == anchorMax) return;
    m_AnchorMin = anchorMin;
    m_AnchorMax = anchorMax;
    Recompute();
}

void RectTransform::SetPivot(Vector2 pivot) {
    EnsureFresh();
    if (m_Pivot == pivot) return;
    m_Pivot = pivot;
    Recompute();
}

Vector2 RectTransform::GetAnchoredPosition() const {
    EnsureFresh();
    return m_AnchoredPosition;
}

void RectTransform::SetAnchoredPosition(Vector2 position) {
    // Without this, the back-compute pending after AdoptFrom would run in the Recompute below and
    // overwrite the position just stored.
    EnsureFresh();
    if (m_AnchoredPosition == position) return;
    m_AnchoredPosition = position;
    Recompute();
}

Vector3 RectTransform::GetAnchoredPosition3D() const {
    EnsureFresh();
    return {m_AnchoredPosition.x, m_AnchoredPosition.y, GetLocalPosition().z};
}

void RectTransform::SetAnchoredPosition3D(Vector3 position) {
    EnsureFresh();
    m_AnchoredPosition = position.XY();
    Vector3 local = GetLocalPosition();
    // Only z is written here, while local x and y are still the old ones. The flag keeps
    // OnLocalTransformChanged from deriving the anchored position from them and losing the new
    // value.
    m_IsPushing = true;
    SetLocalPosition({local.x, local.y, position.z});
    m_IsPushing = false;
    Recompute();
}

void RectTransform::SetSizeDelta(Vector2 sizeDelta) {
    EnsureFresh();
    if (m_SizeDelta == sizeDelta) return;
    m_SizeDelta = sizeDelta;
    Recompute();
}

Vector2 RectTransform::GetOffsetMin() const {
    EnsureFresh();
    // With position 10, size delta 100 and pivot 0.5 the lower corner lies at 10 - 50 = -40 from
    // its anchor.
    return m_AnchoredPosition - Mul(m_SizeDelta, m_Pivot);
}

void RectTransform::SetOffsetMin(Vector2 offsetMin) {
    EnsureFresh();
    Vector2 offset = offsetMin - GetOffsetMin();
    // The size gives up what the corner moves, and the pivot shifts just enough to hold the
    // opposite corner. With pivot 0.5, position 0 and size 100, moving the minimum from -50 to -30
    // gives size 80 and position 10, so the maximum stays at 10 + 40 = 50.
    m_SizeDelta -= offset;
    m_AnchoredPosition += Mul(offset, Vector2::One() - m_Pivot);
    Recompute();
}

Vector2 RectTransform::GetOffsetMax() const {
    EnsureFresh();
    return m_AnchoredPosition + Mul(m_SizeDelta, Vector2::One() - m_Pivot);
}

void RectTransform::SetOffsetMax(Vector2 offsetMax) {
    EnsureFresh();
    Vector2 offset = offsetMax - GetOffsetMax();
    // Mirror of SetOffsetMin: with pivot 0.25 and an offset of 20 the size grows by 20 and the
    // position by 5, so the minimum changes by 5 - 20 * 0.25 = 0.
    m_SizeDelta += offset;
    m_AnchoredPosition += Mul(offset, m_Pivot);
    Recompute();
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    EnsureFresh();
    Rect parent = ParentRectFresh();
    Vector2 sizeDelta = m_SizeDelta;
    if (axis == Axis::kHorizontal) {
        // The anchors already span part of the parent, and the delta is the rest. Parent width 400
        // with anchors 0.25 and 0.75 spans 200, so a size of 150 needs a delta of -50.
        sizeDelta.x = size - parent.width * (m_AnchorMax.x - m_AnchorMin.x);
    } else {
        sizeDelta.y = size - parent.height * (m_AnchorMax.y - m_AnchorMin.y);
    }
    SetSizeDelta(sizeDelta);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    EnsureFresh();
    const bool vertical = edge == Edge::kTop || edge == Edge::kBottom;
    const bool fromEnd = edge == Edge::kTop || edge == Edge::kRight;
    const float anchor = fromEnd ? 1.f : 0.f;
    if (vertical) {
        // Both anchors meet on the edge, so they span nothing and the size delta is the whole
        // size. For the right edge with inset 10, size 100 and pivot 0.5 the position is -10 - 50
        // = -60, which places the rectangle from -110 to -10 relative to that edge. The other axis
        // is left as it was.
        m_AnchorMin.y = m_AnchorMax.y = anchor;
        m_SizeDelta.y = size;
        m_AnchoredPosition.y = fromEnd ? -inset - size * (1.f - m_Pivot.y) : inset + size * m_Pivot.y;
    } else {
        m_AnchorMin.x = m_AnchorMax.x = anchor;
        m_SizeDelta.x = size;
        m_AnchoredPosition.x = fromEnd ? -inset - size * (1.f - m_Pivot.x) : inset + size * m_Pivot.x;
    }
    Recompute();
}

void RectTransform::SetLayoutValues(Vector2 anchorMin, Vector2 anchorMax, Vector2 sizeDelta, Vector2 anchoredPosition) {
    EnsureFresh();
    if (m_AnchorMin == anchorMin && m_AnchorMax == anchorMax && m_SizeDelta == sizeDelta &&
        m_AnchoredPosition == anchoredPosition) {
        return;
    }
    m_AnchorMin = anchorMin;
    m_AnchorMax = anchorMax;
    m_SizeDelta = sizeDelta;
    m_AnchoredPosition = anchoredPosition;
    Recompute();
}

// --- geometry

Rect RectTransform::GetRect() const {
    EnsureFresh();
    return m_Rect;
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
    Rect r = GetRect();
    return {Vector3{r.xMin(), r.yMin(), 0.f}, Vector3{r.xMin(), r.yMax(), 0.f}, Vector3{r.xMax(), r.yMax(), 0.f},
            Vector3{r.xMax(), r.yMin(), 0.f}};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    // This query also refreshes the local positions of this object and its rect transform
    // ancestors, so it must run before TransformPoint uses them.
    std::array<Vector3, 4> corners = GetLocalCorners();
    for (Vector3& c : corners) c = TransformPoint(c);
    return corners;
}

void RectTransform::ForceUpdateRectTransforms() const { EnsureFresh(); }

void RectTransform::RefreshIfReparented() {
    if (m_ComputedParentId != CurrentParentId()) Recompute();
}

// --- UI parts

void RectTransform::BindGraphic(Graphic* graphic, bool bind) {
    Bind(m_Graphic, graphic, bind);
    // The mirrored flags describe the bound graphic, so they are dropped once the slot is empty.
    if (!m_Graphic) m_IsGraphicLive = m_IsGraphicRaycastTarget = false;
}

void RectTransform::SetGraphicState(bool isLive, bool isRaycastTarget) {
    if (m_IsGraphicLive != isLive || m_IsGraphicRaycastTarget != isRaycastTarget) RaycastCache::MarkStale();
    m_IsGraphicLive = isLive;
    m_IsGraphicRaycastTarget = isRaycastTarget;
}

int RectTransform::CacheOwnerId() const {
    // Without a game object the id stays 0, so the next GetOwnerId call tries again.
    if (const GameObject* go = GetGameObject()) m_OwnerId = go->GetInstanceId();
    return m_OwnerId;
}
void RectTransform::BindCanvas(Canvas* canvas, bool bind) { Bind(m_Canvas, canvas, bind); }
void RectTransform::BindCanvasGroup(CanvasGroup* group, bool bind) { Bind(m_CanvasGroup, group, bind); }
void RectTransform::BindMask(Mask* mask, bool bind) { Bind(m_Mask, mask, bind); }
void RectTransform::BindRectMask(RectMask2D* mask, bool bind) { Bind(m_RectMask, mask, bind); }
void RectTransform::BindRaycaster(GraphicRaycaster* raycaster, bool bind) { Bind(m_Raycaster, raycaster, bind); }

void RectTransform::BindLayout(const LayoutBinding& binding, bool bind) {
    // The owner is the key: binding again replaces its earlier entry and moves it to the end, and
    // unbinding is this erase alone.
    std::erase_if(m_LayoutBindings, [&binding](const LayoutBinding& b) { return b.owner == binding.owner; });
    if (bind) m_LayoutBindings.push_back(binding);
}

void RectTransform::AddListener(IRectTransformListener* listener) {
    if (listener && std::find(m_Listeners.begin(), m_Listeners.end(), listener) == m_Listeners.end()) {
        m_Listeners.push_back(listener);
    }
}

void RectTransform::RemoveListener(IRectTransformListener* listener) { std::erase(m_Listeners, listener); }

// --- helpers

RectTransform* RectTransform::Require(GameObject* go) {
    if (!go) return nullptr;
    if (RectTransform* rect = From(go->GetTransform())) return rect;
    return go->AddComponent<RectTransform>();
}

RectTransform* RectTransform::GetParentRect() const { return From(GetParent()); }

void RectTransform::AdoptFrom(const Transform& previous) {
    Transform::AdoptFrom(previous);
    // A placed object keeps its place; a fresh one (at its parent's origin) starts at
    // anchored position 0, centred on its anchors like any new UI object.
    const Vector3 local = GetLocalPosition();
    m_NeedsBackCompute = local.x != 0.f || local.y != 0.f;
    // -1 differs from 0, the id for no parent, so even an object without a parent is recomputed on
    // its next query.
    m_ComputedParentId = -1;
}

void RectTransform::OnLocalTransformChanged() {
    if (m_IsPushing) return;
    // Someone moved the local position (or re-parented keeping the world position):
    // the anchored position follows, against the current parent.
    Rect parent = ParentRectFresh();
    // Recording the parent here keeps the next EnsureFresh from recomputing with the old anchored
    // position and undoing the move.
    m_ComputedParentId = CurrentParentId();
    // For a parent rectangle starting at -200 with width 400 and both anchors at 0, the reference
    // is -200, so local x 30 becomes anchored x 230.
    m_AnchoredPosition = GetLocalPosition().XY() - AnchorReference(parent);
    Vector2 size = Mul(m_AnchorMax - m_AnchorMin, parent.size()) + m_SizeDelta;
    Rect rect{-m_Pivot.x * size.x, -m_Pivot.y * size.y, size.x, size.y};
    if (rect != m_Rect) {
        m_Rect = rect;
        OnRectChanged();
    }
}

// --- private

int RectTransform::CurrentParentId() const {
    const GameObject* go = GetGameObject();
    const GameObject* parent = go ? go->GetParent() : nullptr;
    return parent ? parent->GetInstanceId() : 0;
}

void RectTransform::EnsureFresh() const {
    // The parent goes first because its Recompute may already update this object through
    // OnRectChanged, and the check below then finds nothing to do. The climb ends at the first
    // parent that is not a rect transform.
    if (const RectTransform* parent = GetParentRect()) parent->EnsureFresh();
    if (m_ComputedParentId != CurrentParentId()) const_cast<RectTransform*>(this)->Recompute();
}

Rect RectTransform::ParentRectFresh() const {
    const RectTransform* parent = GetParentRect();
    return parent ? parent->GetRect() : Rect{};
}

Vector2 RectTransform::AnchorReference(const Rect& parentRect) const {
    // The pivot also picks the point between the two anchors. Anchors 0 and 1 with pivot 0.5 give
    // 0.5, which in a parent from -200 with width 400 is -200 + 200 = 0.
    Vector2 anchor = LerpUnclamped(m_AnchorMin, m_AnchorMax, m_Pivot);
    return Vector2{parentRect.x, parentRect.y} + Mul(anchor, parentRect.size());
}

void RectTransform::Recompute() {
    Rect parent = ParentRectFresh();
    // Stored before anything is announced: children and listeners query this rectangle from inside
    // OnRectChanged, and a stale id would send EnsureFresh back into Recompute.
    m_ComputedParentId = CurrentParentId();
    if (m_NeedsBackCompute) {
        // The adopted local position is converted once, so the push below lands where the object
        // already was.
        m_NeedsBackCompute = false;
        m_AnchoredPosition = GetLocalPosition().XY() - AnchorReference(parent);
    }
    // Anchors 0 and 1 in a parent 400 wide with size delta -20 give width 380, and pivot 0.5 puts
    // the left edge at -190.
    Vector2 size = Mul(m_AnchorMax - m_AnchorMin, parent.size()) + m_SizeDelta;
    Rect rect{-m_Pivot.x * size.x, -m_Pivot.y * size.y, size.x, size.y};
    // The position is pushed even when the rectangle keeps its size, and before OnRectChanged so
    // that listeners see the final place.
    PushLocalPosition(AnchorReference(parent) + m_AnchoredPosition);
    if (rect != m_Rect) {
        // Must be stored before the call, since each child's Recompute reads it through
        // ParentRectFresh.
        m_Rect = rect;
        OnRectChanged();
    }
}

void RectTransform::PushLocalPosition(Vector2 pivotInParent) {
    Vector3 local = GetLocalPosition();
    if (local.x == pivotInParent.x && local.y == pivotInParent.y) return;
    // Marks the write as our own so that OnLocalTransformChanged ignores it; z is passed back
    // unchanged.
    m_IsPushing = true;
    SetLocalPosition({pivotInParent.x, pivotInParent.y, local.z});
    m_IsPushing = false;
}

void RectTransform::OnRectChanged() {
    // Children placed against this rectangle move or resize with it.
    if (const GameObject* go = GetGameObject()) {
        const int count = go->GetChildCount();
        for (int i = 0; i < count; ++i) {
            // Recursion goes on only below children whose own rectangle changes, and a child with
            // a plain transform ends it. Children are done before the listeners run, so listeners
            // see them already placed.
            if (RectTransform* child = From(go->GetChild(i)->GetTransform())) child->Recompute();
        }
    }
    // Listeners may change the rectangle again (a fitter); walk a copy.
    if (!m_Listeners.empty()) {
        std::vector<IRectTransformListener*> listeners = m_Listeners;
        for (IRectTransformListener* listener : listeners) {
            // An earlier listener may have removed this one, and the copy would still hold its
            // pointer, so it is looked up in the live list before the call.
            if (std::find(m_Listeners.begin(), m_Listeners.end(), listener) != m_Listeners.end()) {
                listener->OnRectTransformDimensionsChange();
            }
        }
    }
}

}  // namespace Engine
