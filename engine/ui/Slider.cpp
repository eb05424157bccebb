/*
 * Holds a number within a range and mirrors it in the anchors of a fill and a handle. Pointer
 * input becomes a fraction of the bar in UpdateDrag, then a value in SetNormalizedValue, and ends
 * in Set, which clamps, stores, redraws and notifies in that order. Setters that change the range
 * or the rounding pass the current value through Set again.
 */
#include "engine/ui/Slider.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransformUtility.h"

#include <algorithm>
#include <cmath>

namespace Engine {

float Slider::GetNormalizedValue() const {
    if (std::fabs(m_MaxValue - m_MinValue) < 1e-6f) return 0.f;
    // Also works when the minimum is the larger end: 25 between 100 and 0 gives -75 / -100 = 0.75.
    return std::clamp((m_Value - m_MinValue) / (m_MaxValue - m_MinValue), 0.f, 1.f);
}

void Slider::SetNormalizedValue(float value) {
    // Written so that NaN fails the comparison and becomes 0.
    const float t = value >= 0.f ? std::min(value, 1.f) : 0.f;
    SetValue(m_MinValue + (m_MaxValue - m_MinValue) * t);
}

void Slider::SetMinValue(float value) {
    if (m_MinValue == value) return;
    m_MinValue = value;
    // The value is fitted to the new range at once. When both ends are changed one after the
    // other, it is also clamped to the range in between, and listeners may hear of that.
    Set(m_Value, true);
    UpdateVisuals();
}

void Slider::SetMaxValue(float value) {
    if (m_MaxValue == value) return;
    m_MaxValue = value;
    Set(m_Value, true);
    // Needed even if the value stays, because its fraction changes: 5 moves from 0.5 to 0.25 when
    // the maximum goes from 10 to 20.
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool isWhole) {
    if (m_WholeNumbers == isWhole) return;
    m_WholeNumbers = isWhole;
    Set(m_Value, true);
    UpdateVisuals();
}

void Slider::SetFillRect(RectTransform* rect) {
    m_FillRect = rect;
    UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* rect) {
    m_HandleRect = rect;
    UpdateVisuals();
}

void Slider::SetDirection(Direction direction) {
    m_Direction = direction;
    UpdateVisuals();
}

float Slider::ClampValue(float value) const {
    // The ends may be given in reverse, and std::clamp requires low not to exceed high.
    const float low = std::min(m_MinValue, m_MaxValue);
    const float high = std::max(m_MinValue, m_MaxValue);
    if (!(value == value)) value = low;  // NaN from a bad division upstream
    value = std::clamp(value, low, high);
    if (m_WholeNumbers) value = std::nearbyint(value);  // halves go to even, as the game's rounding does
    return value;
}

void Slider::Set(float value, bool sendCallback) {
    const float clamped = ClampValue(value);
    // Compared after clamping, so pushing further past an end raises no event.
    if (m_Value == clamped) return;
    m_Value = clamped;
    UpdateVisuals();
    if (sendCallback) onValueChanged.Invoke(m_Value);
}

int Slider::Axis() const {
    return m_Direction == Direction::kLeftToRight || m_Direction == Direction::kRightToLeft ? 0 : 1;
}

bool Slider::IsReversed() const {
    return m_Direction == Direction::kRightToLeft || m_Direction == Direction::kTopToBottom;
}

void Slider::UpdateVisuals() {
    const float n = GetNormalizedValue();
    const int axis = Axis();
    if (RectTransform* fill = m_FillRect.Get()) {
        Vector2 anchorMin = Vector2::Zero();
        Vector2 anchorMax = Vector2::One();
        Image* image = fill->GetGameObject()->GetComponent<Image>();
        if (image && image->GetType() == Image::Type::kFilled) {
            image->SetFillAmount(n);  // a filled image shows the value itself over the whole bar
        } else if (IsReversed()) {
            (axis == 0 ? anchorMin.x : anchorMin.y) = 1.f - n;
        } else {
            (axis == 0 ? anchorMax.x : anchorMax.y) = n;
        }
        fill->SetAnchors(anchorMin, anchorMax);
    }
    if (RectTransform* handle = m_HandleRect.Get()) {
        Vector2 anchorMin = Vector2::Zero();
        Vector2 anchorMax = Vector2::One();
        // Both anchors get the same point along the bar, so the handle keeps its own length there.
        const float at = IsReversed() ? 1.f - n : n;
        (axis == 0 ? anchorMin.x : anchorMin.y) = at;
        (axis == 0 ? anchorMax.x : anchorMax.y) = at;
        handle->SetAnchors(anchorMin, anchorMax);
    }
}

void Slider::UpdateDrag(const PointerEventData& eventData) {
    // The bar the player slides along: the handle's parent, else the fill's parent.
    RectTransform* area = nullptr;
    if (RectTransform* handle = m_HandleRect.Get()) area = handle->GetParentRect();
    if (!area) {
        if (RectTransform* fill = m_FillRect.Get()) area = fill->GetParentRect();
    }
    if (!area) return;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(area, eventData.position, nullptr, local)) return;
    const Rect rect = area->GetRect();
    const int axis = Axis();
    const float length = axis == 0 ? rect.width : rect.height;
    if (length <= 0.f) return;
    // Subtracting the rectangle's origin makes the result independent of the pivot. With a width
    // of 200 starting at -100, a local x of 50 gives 0.75, or 0.25 when reversed.
    float t = std::clamp(((axis == 0 ? local.x - rect.x : local.y - rect.y)) / length, 0.f, 1.f);
    if (IsReversed()) t = 1.f - t;
    SetNormalizedValue(t);
}

void Slider::OnDrag(PointerEventData& eventData) {
    if (!IsActiveAndEnabled() || !IsInteractable() || eventData.button != PointerButton::kLeft) return;
    UpdateDrag(eventData);
}

// Without the threshold the handle follows the first small movement.
void Slider::OnInitializePotentialDrag(PointerEventData& eventData) { eventData.useDragThreshold = false; }

// A press moves the value straight to the pointer; Selectable has already checked the button and
// that the control is interactable.
void Slider::OnPressed(PointerEventData& eventData) { UpdateDrag(eventData); }

void Slider::OnControlEnable() {
    // Assigned without Set, so fitting the value on enabling raises no event.
    m_Value = ClampValue(m_Value);
    UpdateVisuals();
}

}  // namespace Engine
