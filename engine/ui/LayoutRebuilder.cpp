/*
 * Queues the topmost rectangle that a change can affect, and lays a tree out in four recursive
 * walks: gather and set along the horizontal axis, then the same along the vertical. Calculate and
 * Control do this through each rectangle's layout bindings, using those whose owner exists and is
 * active and enabled. Gathering and setting stay separate walks because they run through the tree
 * in opposite directions.
 */
#include "engine/ui/LayoutRebuilder.h"

#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

namespace Engine {
namespace {

// A depth rather than a flag: when a rebuild starts inside another, the inner one ending must not
// make IsRebuilding false for the outer.
int s_RebuildDepth = 0;

bool IsLive(const LayoutBinding& binding) { return binding.owner && binding.owner->IsActiveAndEnabled(); }

// Accepts null, so the climb in MarkLayoutForRebuild ends by itself above the topmost rectangle.
bool HasGroup(const RectTransform* rect) {
    if (!rect) return false;
    for (const LayoutBinding& b : rect->GetLayoutBindings()) {
        if (b.kind == LayoutControllerKind::kGroup && IsLive(b)) return true;
    }
    return false;
}

// Unlike HasGroup, this also counts fitters, and rect must not be null.
bool HasController(const RectTransform* rect) {
    for (const LayoutBinding& b : rect->GetLayoutBindings()) {
        if (b.controller && IsLive(b)) return true;
    }
    return false;
}

template <class Fn>
void ForEachActiveChild(RectTransform* rect, Fn&& fn) {
    GameObject* go = rect->GetGameObject();
    const int count = go->GetChildCount();
    for (int i = 0; i < count; ++i) {
        GameObject* child = go->GetChild(i);
        if (!child->IsActiveInHierarchy()) continue;
        if (RectTransform* childRect = RectTransform::From(child->GetTransform())) fn(childRect);
    }
}

// Leaves first: a parent's sizes depend on its children's.
void Calculate(RectTransform* rect, bool isHorizontal) {
    bool hasElement = false;
    for (const LayoutBinding& b : rect->GetLayoutBindings()) hasElement = hasElement || (b.element && IsLive(b));
    if (!hasElement && !HasGroup(rect)) return;  // nothing here is laid out; deeper trees are their own roots
    ForEachActiveChild(rect, [isHorizontal](RectTransform* child) { Calculate(child, isHorizontal); });
    // The list may change when a calculation enables something: walk it by index, copying each entry.
    for (size_t i = 0; i < rect->GetLayoutBindings().size(); ++i) {
        const LayoutBinding b = rect->GetLayoutBindings()[i];
        if (!b.element || !IsLive(b)) continue;
        if (isHorizontal) {
            b.element->CalculateLayoutInputHorizontal();
        } else {
            b.element->CalculateLayoutInputVertical();
        }
    }
}

// Roots first: a parent sets its children's rectangles before they place theirs.
void Control(RectTransform* rect, bool isHorizontal) {
    // Ends the descent too: controllers below an object without a live one are not reached from
    // this root.
    if (!HasController(rect)) return;
    for (int pass = 0; pass < 2; ++pass) {  // fitters size the object before groups place its children
        const bool wantSelf = pass == 0;
        for (size_t i = 0; i < rect->GetLayoutBindings().size(); ++i) {
            const LayoutBinding b = rect->GetLayoutBindings()[i];
            // The first pass takes kSelf bindings, the second all other controllers. Bound as
            // group then fitter, they still run fitter then group.
            if (!b.controller || (b.kind == LayoutControllerKind::kSelf) != wantSelf || !IsLive(b)) continue;
            if (isHorizontal) {
                b.controller->SetLayoutHorizontal();
            } else {
                b.controller->SetLayoutVertical();
            }
        }
    }
    ForEachActiveChild(rect, [isHorizontal](RectTransform* child) { Control(child, isHorizontal); });
}

}  // namespace

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform* rect) {
    if (!rect || !rect->GetGameObject() || !rect->GetGameObject()->IsActiveInHierarchy()) return;
    RectTransform* root = rect;
    // Stops at the first parent without a live group. For a label in group B, inside group A,
    // under a plain panel, the root becomes A.
    for (RectTransform* parent = rect->GetParentRect(); HasGroup(parent); parent = parent->GetParentRect()) root = parent;
    // With no group above, the rectangle is still its own root if it has a live controller.
    if (root == rect && !HasController(rect)) return;
    UISystem::Get().AddLayoutRoot(root);
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* layoutRoot) {
    if (!layoutRoot || !layoutRoot->GetGameObject()) return;
    ++s_RebuildDepth;
    layoutRoot->ForceUpdateRectTransforms();
    Calculate(layoutRoot, true);
    Control(layoutRoot, true);
    Calculate(layoutRoot, false);
    Control(layoutRoot, false);
    --s_RebuildDepth;
}

bool LayoutRebuilder::IsRebuilding() { return s_RebuildDepth > 0; }

}  // namespace Engine
