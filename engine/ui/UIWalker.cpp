/*
 * Turns the trees of the root canvases into one flat list of draw items in drawing order, and
 * works out the screen matrix of a single rect. CollectDrawItems gives each root to a Walk, which
 * goes depth first and hands matrix, alpha, clip and batch down by value in a WalkState. An
 * enabled canvas that is a root or overrides sorting opens a Batch. Once the roots are walked, the
 * batches are sorted and their items joined, so inside a batch the tree order stands. Both queries
 * call PrepareForQuery before they read a tree.
 */
#include "engine/ui/UIWalker.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RaycastCache.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UILayers.h"
#include "engine/ui/UISystem.h"

#include <algorithm>
#include <numeric>

namespace Engine {
namespace {

// Rects that do not meet give a zero size, never a negative one: x spans 0..10 and 20..30 give x0
// = 20, x1 = 10 and so width 0.
Rect Intersect(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.xMin(), b.xMin());
    const float y0 = std::max(a.yMin(), b.yMin());
    const float x1 = std::min(a.xMax(), b.xMax());
    const float y1 = std::min(a.yMax(), b.yMax());
    return {x0, y0, std::max(x1 - x0, 0.f), std::max(y1 - y0, 0.f)};
}

// The items that sort together: those of one canvas and of the nodes below it, down to the next
// canvas that overrides sorting.
struct Batch {
    const Canvas* canvas;
    int group;
    int sortingOrder;
    int graphicCount = 0;
    std::vector<UIDrawItem> items;
};

// What a node inherits from its ancestors. Visit takes it by value, so a change made for one
// subtree cannot leak into its siblings.
struct WalkState {
    UIScreenMatrix matrix;
    float alpha = 1.f;
    bool hasClip = false;
    Rect clip;  // screen
    int batch = 0;
};

class Walk {
public:
    void Root(Canvas& canvas) {
        RectTransform* rect = canvas.GetRectTransform();
        if (!rect) return;
        WalkState state;
        state.matrix = canvas.GetRootScreenMatrix();
        // Children are refreshed by ForEachActiveChildRect just before their visit; the root has
        // no such caller, so it is done here.
        rect->RefreshIfReparented();
        Visit(*rect, state, &canvas);
    }

    // Batch indices in drawing order.
    std::vector<int> BatchOrder() const {
        std::vector<int> order(m_Batches.size());
        std::iota(order.begin(), order.end(), 0);
        // Stable, so batches equal in group and order keep the order in which the walk opened
        // them. With (group, order) of (1, 0), (0, 5), (0, 5) the result is 1, 2, 0.
        std::stable_sort(order.begin(), order.end(), [this](int a, int b) {
            const Batch& x = m_Batches[a];
            const Batch& y = m_Batches[b];
            if (x.group != y.group) return x.group < y.group;
            return x.sortingOrder < y.sortingOrder;
        });
        return order;
    }

    std::vector<Batch>& Batches() { return m_Batches; }

private:
    // rootCanvas is set for the root of a walk only; the rect is already up to date.
    void Visit(RectTransform& rect, WalkState state, Canvas* rootCanvas) {
        // The root's matrix already comes from GetRootScreenMatrix; composing its local values as
        // well would place it twice.
        if (!rootCanvas) state.matrix = UIWalker::ChildMatrix(state.matrix, rect);

        if (Canvas* canvas = rect.GetCanvas()) {
            if (!canvas->IsEnabled()) return;  // a switched-off canvas hides its whole tree
            if (rootCanvas || canvas->GetOverrideSorting()) {
                // A nested canvas takes the group of the batch around it, so its sorting order
                // cannot move it between camera canvases and overlays.
                const int group = rootCanvas ? UIWalker::GetModeGroup(*canvas) : m_Batches[state.batch].group;
                m_Batches.push_back(Batch{canvas, group, canvas->GetRenderSortingOrder(), 0, {}});
                state.batch = static_cast<int>(m_Batches.size()) - 1;
            }
        }
        if (const CanvasGroup* group = rect.GetCanvasGroup(); group && group->IsEnabled()) {
            // Group alphas multiply down the tree: 0.5 above and 0.8 here give 0.4, or 0.8 when
            // this group ignores its parents.
            state.alpha = group->GetIgnoreParentGroups() ? group->GetAlpha() : state.alpha * group->GetAlpha();
        }

        Rect maskRect;
        const bool isMask = (rect.GetRectMask() || rect.GetMask()) && UIWalker::TryGetMaskRect(rect, maskRect);
        // Valid only until the children are visited: a canvas below may grow m_Batches and move
        // its elements.
        Batch& batch = m_Batches[state.batch];
        if (rect.IsGraphicLive()) {
            ++batch.graphicCount;
            AddDrawItem(rect, state, batch);
        }
        // Done after the node's own item is added, so a mask clips its descendants but not its own
        // graphic. Nested masks can only narrow the clip.
        if (isMask) {
            const Rect bounds = state.matrix.Bounds(maskRect);
            state.clip = state.hasClip ? Intersect(state.clip, bounds) : bounds;
            state.hasClip = true;
        }

        UIWalker::ForEachActiveChildRect(rect, [this, &state](RectTransform& child) { Visit(child, state, nullptr); });
    }

    void AddDrawItem(RectTransform& rect, const WalkState& state, Batch& batch) {
        Graphic* graphic = rect.GetGraphic();
        const Mask* mask = rect.GetMask();
        const bool isHiddenMaskGraphic = mask && mask->IsEnabled() && !mask->GetShowMaskGraphic();
        Color color = graphic->GetColor() * graphic->GetTintColor();
        color.a *= state.alpha;
        // The negated test also drops a NaN alpha. Only this node's item is left out; Visit still
        // goes on to its children.
        if (rect.GetGameObject()->GetLayer() == UILayers::kHiddenUI || isHiddenMaskGraphic || !(color.a > 0.f)) return;
        UIDrawItem item;
        item.graphic = graphic;
        item.canvas = batch.canvas;
        item.matrix = state.matrix;
        item.rect = rect.PeekRect();
        state.matrix.Corners(item.rect, item.corners.data());
        item.color = color;
        item.isClipped = state.hasClip && graphic->IsMaskable();
        item.clipRect = state.clip;
        item.sortingOrder = batch.sortingOrder;
        if (graphic->HasMeshModifiers()) {
            item.mesh = graphic->BuildModifiedMesh(item.rect);
            // The mesh tint carries the tint color and the group alpha but not the graphic's own
            // color, unlike item.color, which holds all three.
            item.meshTint = graphic->GetTintColor();
            item.meshTint.a *= state.alpha;
        }
        batch.items.push_back(item);
    }

    std::vector<Batch> m_Batches;
};

}  // namespace

std::vector<Canvas*> UIWalker::GetRootCanvases() {
    std::vector<Canvas*> roots;
    for (Canvas* canvas : UISystem::Get().GetCanvases()) {
        if (!canvas->IsAlive() || !canvas->IsActiveAndEnabled() || canvas->IsDestroyRequested()) continue;
        if (canvas->GetRenderMode() == RenderMode::kWorldSpace || !canvas->IsRootCanvas()) continue;
        roots.push_back(canvas);
    }
    // This is also the order of the walks, so it settles ties between batches of different roots
    // in BatchOrder.
    std::stable_sort(roots.begin(), roots.end(), [](const Canvas* a, const Canvas* b) {
        if (GetModeGroup(*a) != GetModeGroup(*b)) return GetModeGroup(*a) < GetModeGroup(*b);
        return a->GetSortingOrder() < b->GetSortingOrder();
    });
    return roots;
}

int UIWalker::GetModeGroup(const Canvas& canvas) {
    return canvas.GetRenderMode() == RenderMode::kScreenSpaceOverlay ? 1 : 0;
}

bool UIWalker::TryGetMaskRect(const RectTransform& rect, Rect& out) {
    if (const RectMask2D* rectMask = rect.GetRectMask(); rectMask && rectMask->IsActiveAndEnabled()) {
        out = rectMask->GetClipRect();
        return true;
    }
    // Reached also when a rect mask is present but not active, so a live Mask on the same node
    // still counts. With neither live, out stays untouched.
    if (const Mask* mask = rect.GetMask(); mask && mask->IsActiveAndEnabled()) {
        out = rect.PeekRect();
        return true;
    }
    return false;
}

void UIWalker::Raycast(Vector2 screenPoint, const GraphicRaycaster* only, std::vector<RaycastResult>& out) {
    RaycastCache::Get().Raycast(screenPoint, only, out);
}

void UIWalker::CollectDrawItems(std::vector<UIDrawItem>& out) {
    out.clear();
    UISystem::Get().PrepareForQuery();
    Walk walk;
    for (Canvas* canvas : GetRootCanvases()) walk.Root(*canvas);
    std::vector<Batch>& batches = walk.Batches();
    for (int index : walk.BatchOrder()) {
        for (UIDrawItem& item : batches[index].items) out.push_back(item);
    }
}

bool UIWalker::TryGetScreenMatrix(const RectTransform* rect, UIScreenMatrix& out) {
    if (!rect) return false;
    UISystem::Get().PrepareForQuery();
    std::vector<const RectTransform*> chain;
    const Canvas* root = nullptr;
    // Climbs from the rect to the nearest root canvas, so chain runs from child to root and ends
    // with the root's own rect.
    for (const RectTransform* r = rect; r; r = r->GetParentRect()) {
        chain.push_back(r);
        if (const Canvas* canvas = r->GetCanvas(); canvas && canvas->IsRootCanvas()) {
            root = canvas;
            break;
        }
    }
    if (!root) return false;
    rect->ForceUpdateRectTransforms();
    UIScreenMatrix matrix = root->GetRootScreenMatrix();
    // Starts one below the last entry, because the root's matrix is the starting value. A chain of
    // 3 applies entries 1 and 0; a chain of 1, the root itself, applies none.
    for (size_t i = chain.size() - 1; i-- > 0;) matrix = UIWalker::ChildMatrix(matrix, *chain[i]);
    out = matrix;
    return true;
}

}  // namespace Engine
