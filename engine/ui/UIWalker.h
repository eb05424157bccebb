#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Transform.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/UIMatrix.h"
#include "engine/ui/UIRenderQuery.h"

#include <vector>

namespace Engine {

class Canvas;
class GraphicRaycaster;
class RectTransform;

// Walks the UI trees of the root canvases once, composing each node's screen
// matrix from its parent's, for draw lists; raycasts go through the raycast cache,
// which walks the trees only when their shape changed. Internal to the UI module;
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
    // Camera canvases (0) draw before overlays (1), whatever their sorting orders.
    static int GetModeGroup(const Canvas& canvas);
    // The screen map of a child placed by its local values under its parent's map.
    static UIScreenMatrix ChildMatrix(const UIScreenMatrix& parent, const Transform& child) {
        return parent.Child(child.GetLocalPosition(), child.GetLocalRotation(), child.GetLocalScale());
    }
};

}  // namespace Engine
