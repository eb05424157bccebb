#pragma once

#include "engine/base/Math.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/UIMatrix.h"
#include "engine/ui/UIRenderQuery.h"

#include <vector>

namespace Engine {

class Canvas;
class GraphicRaycaster;
class RectTransform;

// Walks the UI trees of the root canvases once, composing each node's screen
// matrix from its parent's, for raycasts and draw lists. Internal to the UI module;
// main thread only.
class UIWalker {
public:
    // Hits under the point in every canvas with an enabled raycaster (only: just that
    // raycaster's canvas), topmost first.
    static void Raycast(Vector2 screenPoint, const GraphicRaycaster* only, std::vector<RaycastResult>& out);
    static void CollectDrawItems(std::vector<UIDrawItem>& out);
    // Local space of the rect transform to screen; false when no root canvas is above it.
    static bool TryGetScreenMatrix(const RectTransform* rect, UIScreenMatrix& out);
    // Live, enabled root canvases drawn by the UI, in drawing order.
    static std::vector<Canvas*> GetRootCanvases();
};

}  // namespace Engine
