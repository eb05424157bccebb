#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/RectTransform.h"

#include <vector>

namespace Engine {
class ComponentRegistry;
}

namespace Glimmerhat {

class ScrollRectController;
class ScrollRectExtend;

// An editing aid that lays a snapping view's cells out to match its controller: anchors
// and pivots, then one cell size per child along the axis. Nothing calls it at run time.
class ScrollRectEditorSupport : public Engine::Behaviour {
public:
    void SetupAll();
    void LoadChildPointer();
    void SetupAnchorPivot();
    void Reposition();

    static void RegisterComponent(Engine::ComponentRegistry& registry);

private:
    // Finds the scroll view and controller on the same object when not set.
    bool FindParts();
    [[nodiscard]] bool IsHorizontal() const;

    Engine::Ref<ScrollRectExtend> _scrollRect;
    Engine::Ref<ScrollRectController> _controller;
    std::vector<Engine::Ref<Engine::RectTransform>> listChild;  // the content's direct children
    Engine::Vector2 childPivot{0.5f, 0.5f};
};

}  // namespace Glimmerhat
