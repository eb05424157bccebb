/*
 * Moves a content rectangle under a view by writing its anchored position. UpdateBounds measures
 * both rectangles in the view's local space, and CalculateOffset reads those cached bounds to tell
 * how far a move would pull the content off an edge, so the bounds must be fresh before it is
 * called. The drag and wheel hooks place the content directly, while LateUpdate adds the spring
 * and the inertia, samples the velocity during a drag and raises onValueChanged. The velocity is
 * shared by inertia and spring, so a fling carries over into the snap back.
 */
#include "engine/ui/ScrollRect.h"

#include "engine/scene/Time.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UISystem.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Engine {
namespace {

// Axis 0 is x and 1 is y, which lets the loops below treat both directions with the same code;
// this overload returns a reference so that they can write through it.
float& At(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
float At(const Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
float Min(const Rect& r, int axis) { return axis == 0 ? r.xMin() : r.yMin(); }
float Max(const Rect& r, int axis) { return axis == 0 ? r.xMax() : r.yMax(); }
float Size(const Rect& r, int axis) { return axis == 0 ? r.width : r.height; }

// How far an over-stretched drag really moves: less and less the further it goes.
float RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0.f) return 0.f;
    const float sign = overStretching < 0.f ? -1.f : 1.f;
    // The result approaches viewSize but never reaches it. With a view of 200, a stretch of 100
    // gives (1 - 1 / 1.275) * 200, about 43.
    return (1.f - 1.f / (std::fabs(overStretching) * 0.55f / viewSize + 1.f)) * viewSize * sign;
}

// A critically damped spring toward target (the elastic snap back).
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.f / smoothTime;
    const float x = omega * deltaTime;
    const float decay = 1.f / (1.f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    if ((target - current > 0.f) == (output > target)) {  // never overshoot
        output = target;
        velocity = deltaTime > 0.f ? (output - target) / deltaTime : 0.f;
    }
    return output;
}

}  // namespace

RectTransform* ScrollRect::GetViewRect() const {
    if (RectTransform* viewport = m_Viewport.Get()) return viewport;
    return RectTransform::From(GetTransform());
}

// --- position

float ScrollRect::NormalizedAlong(int axis) const {
    // Reading a position refreshes the cached bounds, hence the cast in a const method.
    const_cast<ScrollRect*>(this)->UpdateBounds();
    const float contentSize = Size(m_ContentBounds, axis);
    const float viewSize = Size(m_ViewBounds, axis);
    if (contentSize <= viewSize || std::fabs(contentSize - viewSize) < 1e-4f) {
        // Nothing is hidden, so there is no length to divide by; the answer is one end or the
        // other.
        return Min(m_ViewBounds, axis) > Min(m_ContentBounds, axis) ? 1.f : 0.f;
    }
    // A view from 0 to 100 over content from -50 to 250 gives 50 / 200 = 0.25.
    return (Min(m_ViewBounds, axis) - Min(m_ContentBounds, axis)) / (contentSize - viewSize);
}

Vector2 ScrollRect::GetNormalizedPosition() const { return {NormalizedAlong(0), NormalizedAlong(1)}; }

void ScrollRect::SetNormalizedPosition(Vector2 position) {
    SetNormalizedPosition(position.x, 0);
    SetNormalizedPosition(position.y, 1);
}

float ScrollRect::GetHorizontalNormalizedPosition() const { return NormalizedAlong(0); }

float ScrollRect::GetVerticalNormalizedPosition() const { return NormalizedAlong(1); }

// Turns the value into the place where the content's lower edge belongs, then shifts the anchored
// position by the distance to it. The value is not clamped: outside 0 to 1 the content lands past
// an edge, and LateUpdate brings it back unless movement is unrestricted. It writes to the content
// itself instead of going through SetContentAnchoredPosition, so an axis switched off for
// scrolling can still be placed and overrides are not called.
void ScrollRect::SetNormalizedPosition(float value, int axis) {
    RectTransform* content = m_Content.Get();
    if (!content) return;
    EnsureLayoutHasRebuilt();
    UpdateBounds();
    const float hiddenLength = Size(m_ContentBounds, axis) - Size(m_ViewBounds, axis);
    const float contentMin = Min(m_ViewBounds, axis) - value * hiddenLength;
    Vector2 position = content->GetAnchoredPosition();
    const float target = At(position, axis) + contentMin - Min(m_ContentBounds, axis);
    // Tiny differences are ignored, which also leaves the velocity alone; a NaN fails the
    // comparison and moves nothing.
    if (std::fabs(At(position, axis) - target) > 0.01f) {
        At(position, axis) = target;
        content->SetAnchoredPosition(position);
        At(m_Velocity, axis) = 0.f;
        UpdateBounds();
    }
}

// --- bounds

void ScrollRect::UpdateBounds() {
    RectTransform* view = GetViewRect();
    RectTransform* content = m_Content.Get();
    m_ViewBounds = view ? view->GetRect() : Rect{};
    if (!content || !view) {
        m_ContentBounds = Rect{};
        return;
    }
    // The content's corners seen from the view.
    float x0 = std::numeric_limits<float>::max(), y0 = x0, x1 = -x0, y1 = -x0;
    // Going through world space takes in the scale and rotation between content and view; the
    // result is the box around the four transformed corners.
    for (const Vector3& corner : content->GetWorldCorners()) {
        const Vector3 p = view->InverseTransformPoint(corner);
        x0 = std::min(x0, p.x);
        y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x);
        y1 = std::max(y1, p.y);
    }
    Rect bounds{x0, y0, x1 - x0, y1 - y0};
    // Content smaller than the view counts as the view's size, grown away from its pivot,
    // so that it rests at its pivot's side instead of floating.
    const Vector2 pivot = content->GetPivot();
    for (int axis = 0; axis < 2; ++axis) {
        const float excess = Size(m_ViewBounds, axis) - Size(bounds, axis);
        if (excess <= 0.f) continue;
        // A view from 0 to 100 and content from 60 to 100 with pivot 1 give 80 - 60 * 0.5 = 50, so
        // the bounds become 0 to 100 and the top edge stays where it was.
        const float centre = (Min(bounds, axis) + Max(bounds, axis)) * 0.5f - excess * (At(pivot, axis) - 0.5f);
        const float size = Size(m_ViewBounds, axis);
        if (axis == 0) {
            bounds.x = centre - size * 0.5f;
            bounds.width = size;
        } else {
            bounds.y = centre - size * 0.5f;
            bounds.height = size;
        }
    }
    m_ContentBounds = bounds;
}

// Returns the correction that brings the content back to the edge if it were moved by delta from
// its measured place. With a view from 0 to 100, content from 0 to 300 moved by 20 leaves a gap at
// the low edge and yields -20; content from -200 to 100 moved by -30 yields 30. Since the bounds
// are at least as large as the view, closing one gap does not open another.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset;
    if (m_MovementType == MovementType::kUnrestricted) return offset;
    for (int axis = 0; axis < 2; ++axis) {
        if ((axis == 0 && !m_Horizontal) || (axis == 1 && !m_Vertical)) continue;
        const float min = Min(m_ContentBounds, axis) + At(delta, axis);
        const float max = Max(m_ContentBounds, axis) + At(delta, axis);
        const float minOffset = Min(m_ViewBounds, axis) - min;
        const float maxOffset = Max(m_ViewBounds, axis) - max;
        if (minOffset < -0.001f) {
            At(offset, axis) = minOffset;
        } else if (maxOffset > 0.001f) {
            At(offset, axis) = maxOffset;
        }
    }
    return offset;
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    RectTransform* content = m_Content.Get();
    if (!content) return;
    const Vector2 current = content->GetAnchoredPosition();
    // An axis that does not scroll keeps its present coordinate, whatever the caller worked out
    // for it.
    if (!m_Horizontal) position.x = current.x;
    if (!m_Vertical) position.y = current.y;
    if (position != current) {
        content->SetAnchoredPosition(position);
        UpdateBounds();
    }
}

void ScrollRect::EnsureLayoutHasRebuilt() const {
    UISystem& system = UISystem::Get();
    // Sizes still waiting for layout would give stale bounds. During a rebuild the call is
    // skipped, so that the rebuild is not entered again from inside itself.
    if (system.HasPendingLayouts() && !LayoutRebuilder::IsRebuilding()) system.RebuildLayouts();
}

// Stores what LateUpdate compares with in the next frame, both to detect a change and to measure
// the drag velocity.
void ScrollRect::UpdatePrevData() {
    const RectTransform* content = m_Content.Get();
    m_PrevPosition = content ? content->GetAnchoredPosition() : Vector2::Zero();
    m_PrevViewBounds = m_ViewBounds;
    m_PrevContentBounds = m_ContentBounds;
}

// --- pointer

void ScrollRect::OnInitializePotentialDrag(PointerEventData& eventData) {
    if (eventData.button != PointerButton::kLeft) return;
    m_Velocity = Vector2::Zero();  // a touch stops the content
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    if (eventData.button != PointerButton::kLeft || !IsActiveAndEnabled() || !m_Content) return;
    UpdateBounds();
    m_PointerStartLocalCursor = Vector2::Zero();
    RectTransformUtility::ScreenPointToLocalPointInRectangle(GetViewRect(), eventData.position, nullptr,
                                                             m_PointerStartLocalCursor);
    // OnDrag measures from this pair of start points instead of adding up steps, so resistance at
    // an edge does not pile up and the content follows the pointer back.
    m_ContentStartPosition = m_Content->GetAnchoredPosition();
    m_Dragging = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    if (!m_Dragging || eventData.button != PointerButton::kLeft || !IsActiveAndEnabled() || !m_Content) return;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(GetViewRect(), eventData.position, nullptr, local)) {
        return;
    }
    UpdateBounds();
    Vector2 position = m_ContentStartPosition + (local - m_PointerStartLocalCursor);
    // The bounds belong to the content's current position, so the proposed one is passed as a
    // difference from it.
    const Vector2 offset = CalculateOffset(position - m_Content->GetAnchoredPosition());
    position += offset;
    // Adding the offset has put the content exactly on the edge; an elastic view then lets it past
    // by the damped amount. Dragged 100 too far in a view of 200, it shows a gap of about 43.
    if (m_MovementType == MovementType::kElastic) {
        if (offset.x != 0.f) position.x -= RubberDelta(offset.x, m_ViewBounds.width);
        if (offset.y != 0.f) position.y -= RubberDelta(offset.y, m_ViewBounds.height);
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& eventData) {
    if (eventData.button != PointerButton::kLeft) return;
    m_Dragging = false;
}

void ScrollRect::OnScroll(PointerEventData& eventData) {
    if (!IsActiveAndEnabled() || !m_Content || m_Dragging) return;
    EnsureLayoutHasRebuilt();
    UpdateBounds();
    Vector2 delta = eventData.scrollDelta;
    delta.y *= -1.f;  // wheel up brings the top of the content into view
    if (m_Vertical && !m_Horizontal) {
        // With one scrolling axis the stronger wheel component drives it, so a sideways wheel also
        // scrolls a vertical list.
        if (std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
        delta.x = 0.f;
    }
    if (m_Horizontal && !m_Vertical) {
        if (std::fabs(delta.y) > std::fabs(delta.x)) delta.x = delta.y;
        delta.y = 0.f;
    }
    Vector2 position = m_Content->GetAnchoredPosition() + delta * m_ScrollSensitivity;
    // Only clamped movement is corrected here; an elastic view may overshoot and is pulled back by
    // LateUpdate.
    if (m_MovementType == MovementType::kClamped) position += CalculateOffset(position - m_Content->GetAnchoredPosition());
    SetContentAnchoredPosition(position);
    UpdateBounds();
}

// --- lifecycle

void ScrollRect::OnEnable() {
    UISystem::Get().EnsureInstalled();
    UpdateBounds();
    // Takes the starting state as already known, so that enabling does not by itself count as a
    // change.
    UpdatePrevData();
}

void ScrollRect::OnDisable() {
    m_Dragging = false;
    m_Velocity = Vector2::Zero();
}

// Layout and bounds come first, then motion, then the velocity sample, and last the change check,
// which runs even when no time has passed.
void ScrollRect::LateUpdate() {
    RectTransform* content = m_Content.Get();
    if (!content) return;
    EnsureLayoutHasRebuilt();
    UpdateBounds();
    const float deltaTime = Time::GetUnscaledDeltaTime();
    Vector2 offset = CalculateOffset(Vector2::Zero());
    if (deltaTime > 0.f) {
        if (!m_Dragging && (offset != Vector2::Zero() || m_Velocity != Vector2::Zero())) {
            Vector2 position = content->GetAnchoredPosition();
            for (int axis = 0; axis < 2; ++axis) {
                float& velocity = At(m_Velocity, axis);
                if (m_MovementType == MovementType::kElastic && At(offset, axis) != 0.f) {
                    const float current = At(content->GetAnchoredPosition(), axis);
                    At(position, axis) = SmoothDamp(current, current + At(offset, axis), velocity, m_Elasticity, deltaTime);
                    // Speeds below one unit per second are cut to zero, otherwise the motion would
                    // creep on without end.
                    if (std::fabs(velocity) < 1.f) velocity = 0.f;
                } else if (m_Inertia) {
                    // The power makes the loss depend on elapsed time and not on the number of
                    // frames: a rate of 0.135 leaves about 0.37 of the speed after half a second.
                    velocity *= std::pow(m_DecelerationRate, deltaTime);
                    if (std::fabs(velocity) < 1.f) velocity = 0.f;
                    At(position, axis) += velocity * deltaTime;
                } else {
                    velocity = 0.f;
                }
            }
            if (m_MovementType == MovementType::kClamped) {
                // Inertia may have carried the proposed position past an edge, so the offset is
                // worked out again for it.
                offset = CalculateOffset(position - content->GetAnchoredPosition());
                position += offset;
            }
            SetContentAnchoredPosition(position);
        }
        if (m_Dragging && m_Inertia) {
            const Vector2 newVelocity = (content->GetAnchoredPosition() - m_PrevPosition) / deltaTime;
            // Blends towards the newest speed, by about a sixth per frame at 60 frames per second,
            // so one uneven frame does not decide the fling; the cap stops long frames from
            // extrapolating.
            m_Velocity = Vector2::LerpUnclamped(m_Velocity, newVelocity, std::min(deltaTime * 10.f, 1.f));
        }
    }
    if (m_ViewBounds != m_PrevViewBounds || m_ContentBounds != m_PrevContentBounds ||
        content->GetAnchoredPosition() != m_PrevPosition) {
        // Stored before the event is raised, so content moved by a listener shows up as a new
        // change in the next frame.
        UpdatePrevData();
        onValueChanged.Invoke(GetNormalizedPosition());
    }
}

}  // namespace Engine
