/*
 * Fixes the scroll view to one axis at start and passes the begin and end of a drag to a single
 * optional listener. The engine's handler runs first in both cases, so the listener acts on a view
 * that has already processed the event.
 */
#include "framework/ui/ScrollRectExtend.h"

#include "engine/assets/ComponentRegistry.h"

namespace Glimmerhat {

void ScrollRectExtend::Start() {
    Engine::ScrollRect::Start();
    // Only a view set to vertical alone stays vertical.
    const bool horizontal = GetHorizontal() || !GetVertical();
    SetHorizontal(horizontal);
    SetVertical(!horizontal);
}

void ScrollRectExtend::OnBeginDrag(Engine::PointerEventData& eventData) {
    Engine::ScrollRect::OnBeginDrag(eventData);
    if (onDragEventListenerSp) onDragEventListenerSp(true);
}

void ScrollRectExtend::OnEndDrag(Engine::PointerEventData& eventData) {
    Engine::ScrollRect::OnEndDrag(eventData);
    if (onDragEventListenerSp) onDragEventListenerSp(false);
}

void ScrollRectExtend::RegisterComponent(Engine::ComponentRegistry& registry) {
    registry.Add<ScrollRectExtend>().Base<Engine::ScrollRect>();
}

}  // namespace Glimmerhat
