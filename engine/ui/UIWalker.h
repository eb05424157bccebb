#pragma once

#include "engine/base/Math.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIMatrix.h"
#include "engine/ui/UIRenderQuery.h"

#include <vector>

namespace Engine {

class Canvas;
class GraphicRaycaster;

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
    // The clip area of a live mask on the node, in its local space: a rect mask's clip
    // rectangle, else a mask's own rectangle; false when it has neither.
    static bool TryGetMaskRect(const RectTransform& rect, Rect& out);
    // The screen map of a child placed by its local values under its parent's map.
    static UIScreenMatrix ChildMatrix(const UIScreenMatrix& parent, const Transform& child) {
        return parent.Child(child.GetLocalPosition(), child.GetLocalRotation(), child.GetLocalScale());
    }
    // Calls visit(childRect) for every active child with a rect transform, in sibling
    // order, its rectangle brought up to date first (walks visit parents first).
    template <class Visit>
    static void ForEachActiveChildRect(RectTransform& rect, Visit&& visit);

private:
    // Asks for the first cache lines of an object the walk is about to read.
    static void PrefetchObject(const void* object) {
        const char* p = static_cast<const char*>(object);
        for (int line = 0; line < 4; ++line) __builtin_prefetch(p + 64 * line);
    }
};

template <class Visit>
void UIWalker::ForEachActiveChildRect(RectTransform& rect, Visit&& visit) {
    // Children live all over the heap: ask for them all before the first is needed,
    // so that the walk waits on memory once per level instead of once per node.
    const GameObject* go = rect.GetGameObject();
    const int count = go->GetChildCount();
    if (count == 0) return;
    for (int i = 0; i < count; ++i) PrefetchObject(go->GetChild(i));
    GameObject* next = go->GetChild(0);
    PrefetchObject(next->GetTransform());
    for (int i = 0; i < count; ++i) {
        GameObject* child = next;
        next = i + 1 < count ? go->GetChild(i + 1) : nullptr;
        if (next) PrefetchObject(next->GetTransform());  // while this child's subtree is walked
        if (!child->IsActiveInHierarchy()) continue;
        if (RectTransform* childRect = RectTransform::From(child->GetTransform())) {
            childRect->RefreshIfReparented(rect);
            visit(*childRect);
        }
    }
}

}  // namespace Engine
