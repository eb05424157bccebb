#pragma once

#include "engine/scene/Ref.h"

namespace Engine {
class Canvas;
class GameObject;
class GraphicRaycaster;
}  // namespace Engine

namespace Halvern {

// One UI node lifted above the highlight mask: it draws through a canvas of its own (the one
// it had, its order remembered, or one added with override sorting) and takes touches through
// a raycaster (its own or one added; an added one has its panel's input state applied again at
// the manager's next sort). Restore leaves the node as it was: what was added is destroyed, an
// own canvas gets its order back (its override sorting stays on). Main thread.
class GuideLiftedNode {
public:
    // Takes hold of the node's canvas and raycaster, adding what is missing.
    void Take(Engine::GameObject* node);
    // Draws the node at that order (nothing once the canvas is gone).
    void Lift(int order) const;
    void Restore();

    [[nodiscard]] Engine::Canvas* canvas() const { return m_Canvas.Get(); }
    [[nodiscard]] bool isCreateCanvas() const { return m_IsCreateCanvas; }
    [[nodiscard]] bool isCreateRaycaster() const { return m_IsCreateGraphicRaycaster; }

private:
    Engine::Ref<Engine::Canvas> m_Canvas;
    int m_CanvasPreSortingOrder = -1;  // the own canvas's order; -1 for an added one
    bool m_IsCreateCanvas = false;
    Engine::Ref<Engine::GraphicRaycaster> m_GraphicRaycaster;
    bool m_IsCreateGraphicRaycaster = false;
};

}  // namespace Halvern
