/*
 * Turns the end of a drag into a short tween onto a page. OnBeginDrag ends a running snap and
 * notes the pointer; OnEndDrag adds a swipe bias to the current normalized position and gives the
 * sum to Move2Target, which rounds it to a page and starts the tween. The page count and step that
 * this needs come from EnableAutoAdjust.
 */
#include "framework/ui/ScrollRectAutoAdjustPosition.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/tween/UITweens.h"
#include "engine/ui/PointerEventData.h"

#include <algorithm>
#include <cmath>

namespace Halvern {

namespace {

constexpr float kSnapSeconds = 0.25f;

}  // namespace

void ScrollRectAutoAdjustPosition::Awake() {
    if (!m_ScrollRect) m_ScrollRect = GetComponent<Engine::ScrollRect>();
}

void ScrollRectAutoAdjustPosition::EnableAutoAdjust(int count) {
    // A negative count is stored as 0, which Move2Target takes as not enabled. Five pages give a
    // step of 0.25; one page gives 0 and avoids a division by zero.
    m_Count = std::max(count, 0);
    m_CellPrecent = count > 1 ? 1.f / static_cast<float>(count - 1) : 0.f;
}

float ScrollRectAutoAdjustPosition::PositionAlongAxis() const {
    const Engine::ScrollRect* scroll = m_ScrollRect.Get();
    if (!scroll) return 0.f;
    return m_Layout == Layout::Vertical ? scroll->GetVerticalNormalizedPosition() : scroll->GetHorizontalNormalizedPosition();
}

void ScrollRectAutoAdjustPosition::Move2Target(float precent) {
    Engine::ScrollRect* scroll = m_ScrollRect.Get();
    // Before EnableAutoAdjust there are no pages to snap to.
    if (!scroll || m_Count <= 0) return;
    precent = std::clamp(precent, 0.f, 1.f);
    // With five pages, 0.6 becomes 2.4, rounds to page 2 and lands on 0.5.
    const float k = std::nearbyint(precent * static_cast<float>(m_Count - 1));  // halves to even
    const float target = m_CellPrecent * k;
    // The earlier snap must end first, or two tweens would write the same position.
    if (m_AdjustTween) m_AdjustTween.Kill(false);
    m_AdjustTween = m_Layout == Layout::Vertical ? Engine::UITweens::VerticalNormalizedPosition(scroll, target, kSnapSeconds)
                                                 : Engine::UITweens::HorizontalNormalizedPosition(scroll, target, kSnapSeconds);
}

void ScrollRectAutoAdjustPosition::OnBeginDrag(Engine::PointerEventData& eventData) {
    if (m_AdjustTween) m_AdjustTween.Kill(false);
    m_AdjustTween = Engine::Tween();
    m_BeginPosition = eventData.position;
}

void ScrollRectAutoAdjustPosition::OnEndDrag(Engine::PointerEventData& eventData) {
    const Engine::Vector2 end = eventData.position;
    // Begin minus end makes a drag to the left or upwards count the right way for its axis: 100
    // units left add 0.2 to a horizontal position, while 100 units up take 0.1 from a vertical
    // one.
    const float bias = m_Layout == Layout::Vertical ? (m_BeginPosition.y - end.y) * 0.001f : (m_BeginPosition.x - end.x) * 0.002f;
    Move2Target(PositionAlongAxis() + bias);
}

void ScrollRectAutoAdjustPosition::RegisterComponent(Engine::ComponentRegistry& registry) {
    registry.Add<ScrollRectAutoAdjustPosition>()
        .Field("m_Layout", &ScrollRectAutoAdjustPosition::m_Layout)
        .Field("m_ScrollRect", &ScrollRectAutoAdjustPosition::m_ScrollRect);
}

}  // namespace Halvern
