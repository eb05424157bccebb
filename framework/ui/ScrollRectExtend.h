#pragma once

#include "engine/base/Delegate.h"
#include "engine/ui/ScrollRect.h"

namespace Engine {
class ComponentRegistry;
}

namespace Glimmerhat {

// The engine scroll view that scrolls along one axis only and reports when a drag begins
// (true) and ends (false), for the snapping controller. Owned by its scene object; main
// thread only.
class ScrollRectExtend : public Engine::ScrollRect {
public:
    Engine::Delegate<void(bool)> onDragEventListenerSp;

    void OnBeginDrag(Engine::PointerEventData& eventData) override;
    void OnEndDrag(Engine::PointerEventData& eventData) override;

    static void RegisterComponent(Engine::ComponentRegistry& registry);

protected:
    // A view set up for both axes, or for neither, becomes horizontal-only.
    void Start() override;
};

}  // namespace Glimmerhat
