#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/PointerEventData.h"

#include <vector>

namespace Engine {

class Canvas;

// Lets the graphics of the canvas on its object take pointer hits. A canvas
// without an enabled raycaster is seen but never hit by the event system: hidden
// panels switch theirs off. Main thread only.
class GraphicRaycaster : public Behaviour {
public:
    [[nodiscard]] Canvas* GetCanvas() const;
    // Hits of this canvas's graphics under the screen point, topmost first. Asked
    // directly it answers even while switched off, so a tutorial can tell whether a
    // press landed on the one node it lets through while the panels take no input.
    void Raycast(Vector2 screenPoint, std::vector<RaycastResult>& results) const;

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace Engine
