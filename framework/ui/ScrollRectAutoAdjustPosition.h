#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/ScrollRect.h"
#include "framework/ui/ListLayout.h"

namespace Engine {
class ComponentRegistry;
}

namespace Halvern {

// Snaps any scroll view to whole pages after a drag, leaning toward the swipe's direction.
// Needs its page count (EnableAutoAdjust) before it snaps. Owned by its scene object; main
// thread only.
class ScrollRectAutoAdjustPosition : public Engine::Behaviour,
                                     public Engine::IBeginDragHandler,
                                     public Engine::IEndDragHandler {
public:
    // Step = 1 / (count - 1); fewer than two pages have no step (every snap goes to 0).
    void EnableAutoAdjust(int count);
    void Move2Target(float precent);
    void Move2Next() { Move2Target(PositionAlongAxis() + m_CellPrecent); }
    void Move2Pre() { Move2Target(PositionAlongAxis() - m_CellPrecent); }
    void SetLayout(Layout layout) { m_Layout = layout; }
    [[nodiscard]] float cellPrecent() const { return m_CellPrecent; }

    void OnBeginDrag(Engine::PointerEventData& eventData) override;
    void OnEndDrag(Engine::PointerEventData& eventData) override;

    static void RegisterComponent(Engine::ComponentRegistry& registry);

protected:
    void Awake() override;

private:
    [[nodiscard]] float PositionAlongAxis() const;

    Layout m_Layout = Layout::Vertical;
    Engine::Ref<Engine::ScrollRect> m_ScrollRect;
    Engine::Tween m_AdjustTween;
    int m_Count = 0;                // 0 until EnableAutoAdjust: no snapping
    float m_CellPrecent = 0.f;
    Engine::Vector2 m_BeginPosition;
};

}  // namespace Halvern
