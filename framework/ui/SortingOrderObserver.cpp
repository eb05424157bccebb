/*
 * Sets a renderer's sorting order relative to a canvas, so that the two keep a fixed distance in
 * draw order. The canvas is read at the call, so a later change to it needs another call.
 */
#include "framework/ui/SortingOrderObserver.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"

namespace Halvern {

void SortingOrderObserver::RegisterComponent(Engine::ComponentRegistry& registry) {
    registry.Add<SortingOrderObserver>()
        .Field("m_TargetCanvas", &SortingOrderObserver::m_TargetCanvas)
        .Field("m_OrderOffset", &SortingOrderObserver::m_OrderOffset)
        .Field("m_Renderer", &SortingOrderObserver::m_Renderer);
}

void SortingOrderObserver::OnSortingOrderUpdate() {
    Engine::Canvas* canvas = m_TargetCanvas.Get();
    Engine::Renderer* renderer = m_Renderer.Get();
    if (!canvas || !renderer) return;
    // Canvas order 10 with offset 1 gives 11.
    renderer->SetSortingOrder(canvas->GetSortingOrder() + m_OrderOffset);
}

}  // namespace Halvern
