#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/PointerEventData.h"

#include <vector>

namespace Engine {

class Canvas;

// Lets the graphics of the canvas on its object take pointer hits. A canvas
// without an enabled raycaster is seen but never hit: hidden panels switch theirs
// off. Main thread only.
class GraphicRaycaster : public Behaviour {
public:
    [[nodiscard]] Canvas* GetCanvas() const;
    // Hits of this canvas's graphics under the screen point, topmost first.
    void Raycast(Vector2 screenPoint, std::vector<RaycastResult>& results) const;

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace Engine
