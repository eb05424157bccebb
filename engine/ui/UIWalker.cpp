#include "engine/ui/UIWalker.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UILayers.h"
#include "engine/ui/UISystem.h"

#include <algorithm>
#include <numeric>

namespace Engine {
namespace {

int ModeGroup(const Canvas& canvas) { return canvas.GetRenderMode() == RenderMode::kScreenSpaceOverlay ? 1 : 0; }

bool ContainsInclusive(const Rect& r, Vector2 p) {
    return p.x >= r.xMin() && p.x <= r.xMax() && p.y >= r.yMin() && p.y <= r.yMax();
}

Rect Intersect(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.xMin(), b.xMin());
    const float y0 = std::max(a.yMin(), b.yMin());
    const float x1 = std::min(a.xMax(), b.xMax());
    const float y1 = std::min(a.yMax(), b.yMax());
    return {x0, y0, std::max(x1 - x0, 0.f), std::max(y1 - y0, 0.f)};
}

UIMatrix LocalMatrix(const Transform& t) {
    return UIMatrix::TRS(t.GetLocalPosition(), t.GetLocalRotation(), t.GetLocalScale());
}

// The clip area of a mask on the node, in its local space; false when it has no live mask.
bool TryGetMaskRect(const RectTransform& rect, Rect& out) {
    if (const RectMask2D* rectMask = rect.GetRectMask(); rectMask && rectMask->IsActiveAndEnabled()) {
        out = rectMask->GetClipRect();
        return true;
    }
    if (const Mask* mask = rect.GetMask(); mask && mask->IsActiveAndEnabled()) {
        out = rect.PeekRect();
        return true;
    }
    return false;
}

struct Batch {
    const Canvas* canvas;
    int group;
    int sortingOrder;
    int graphicCount = 0;
    std::vector<UIDrawItem> items;
};

struct Hit {
    int batch;
    int depth;
    RaycastResult result;
};

struct WalkState {
    UIMatrix matrix;
    float alpha = 1.f;
    bool blocksRaycasts = true;
    bool isRaycastable = false;  // the nearest canvas has an enabled raycaster (the one asked for, if any)
    bool hasClip = false;
    Rect clip;  // screen
    int batch = 0;
};

class Walk {
public:
    enum class Purpose { kRaycast, kDraw };

    Walk(Purpose purpose, Vector2 point, const GraphicRaycaster* only) : m_Purpose(purpose), m_Point(point), m_Only(only) {}

    void Root(Canvas& canvas) {
        RectTransform* rect = canvas.GetRectTransform();
        if (!rect) return;
        WalkState state;
        state.matrix = canvas.GetRootScreenMatrix();
        Visit(*rect, state, &canvas);
    }

    // Batch indices in drawing order.
    std::vector<int> BatchOrder() const {
        std::vector<int> order(m_Batches.size());
        std::iota(order.begin(), order.end(), 0);
        std::stable_sort(order.begin(), order.end(), [this](int a, int b) {
            const Batch& x = m_Batches[a];
            const Batch& y = m_Batches[b];
            if (x.group != y.group) return x.group < y.group;
            return x.sortingOrder < y.sortingOrder;
        });
        return order;
    }

    std::vector<Batch>& Batches() { return m_Batches; }
    std::vector<Hit>& Hits() { return m_Hits; }

private:
    bool IsRaycastable(const Canvas& canvas) const {
        const RectTransform* rect = canvas.GetRectTransform();
        const GraphicRaycaster* raycaster = rect ? rect->GetRaycaster() : nullptr;
        if (!raycaster || !raycaster->IsEnabled()) return false;
        return !m_Only || m_Only == raycaster;
    }

    void Visit(RectTransform& rect, WalkState state, Canvas* rootCanvas) {
        GameObject* go = rect.GetGameObject();
        if (!go || !go->IsActiveInHierarchy()) return;
        rect.RefreshIfReparented();
        if (!rootCanvas) state.matrix = state.matrix * LocalMatrix(rect);

        if (Canvas* canvas = rect.GetCanvas()) {
            if (!canvas->IsEnabled()) return;  // a switched-off canvas hides its whole tree
            if (rootCanvas || canvas->GetOverrideSorting()) {
                const int group = rootCanvas ? ModeGroup(*canvas) : m_Batches[state.batch].group;
                m_Batches.push_back(Batch{canvas, group, canvas->GetRenderSortingOrder(), 0, {}});
                state.batch = static_cast<int>(m_Batches.size()) - 1;
            }
            state.isRaycastable = IsRaycastable(*canvas);
        }
        if (const CanvasGroup* group = rect.GetCanvasGroup(); group && group->IsEnabled()) {
            if (group->GetIgnoreParentGroups()) {
                state.alpha = group->GetAlpha();
                state.blocksRaycasts = group->GetBlocksRaycasts();
            } else {
                state.alpha *= group->GetAlpha();
                state.blocksRaycasts = state.blocksRaycasts && group->GetBlocksRaycasts();
            }
        }

        const Rect& local = rect.PeekRect();
        const UIScreenMatrix screen = state.matrix.To2D();
        Rect maskRect;
        const bool isMask = TryGetMaskRect(rect, maskRect);

        Batch& batch = m_Batches[state.batch];
        if (m_Purpose == Purpose::kRaycast) {
            if (isMask) {
                Vector2 p;
                if (!screen.TryInverse(m_Point, p) || !ContainsInclusive(maskRect, p)) return;  // nothing below shows here
            }
            if (Graphic* graphic = rect.GetGraphic(); graphic && graphic->IsEnabled()) {
                const int depth = batch.graphicCount++;
                Vector2 p;
                if (graphic->GetRaycastTarget() && state.isRaycastable && state.blocksRaycasts &&
                    screen.TryInverse(m_Point, p) && ContainsInclusive(local, p) && graphic->IsRaycastLocationValid(p)) {
                    RaycastResult result;
                    result.gameObject = go;
                    result.graphic = graphic;
                    result.module = rect.GetCanvas() ? rect.GetRaycaster() : nullptr;
                    result.screenPosition = m_Point;
                    result.sortingOrder = batch.sortingOrder;
                    result.depth = depth;
                    m_Hits.push_back(Hit{state.batch, depth, std::move(result)});
                }
            }
        } else {
            if (Graphic* graphic = rect.GetGraphic(); graphic && graphic->IsEnabled()) {
                ++batch.graphicCount;
                const Mask* mask = rect.GetMask();
                const bool isHiddenMaskGraphic = mask && mask->IsEnabled() && !mask->GetShowMaskGraphic();
                Color color = graphic->GetColor() * graphic->GetTintColor();
                color.a *= state.alpha;
                if (go->GetLayer() != UILayers::kHiddenUI && !isHiddenMaskGraphic && color.a > 0.f) {
                    UIDrawItem item;
                    item.graphic = graphic;
                    item.canvas = batch.canvas;
                    item.matrix = screen;
                    item.rect = local;
                    screen.Corners(local, item.corners.data());
                    item.color = color;
                    item.isClipped = state.hasClip && graphic->IsMaskable();
                    item.clipRect = state.clip;
                    item.sortingOrder = batch.sortingOrder;
                    batch.items.push_back(item);
                }
            }
            if (isMask) {
                const Rect bounds = screen.Bounds(maskRect);
                state.clip = state.hasClip ? Intersect(state.clip, bounds) : bounds;
                state.hasClip = true;
            }
        }

        const int count = go->GetChildCount();
        for (int i = 0; i < count; ++i) {
            if (RectTransform* child = RectTransform::From(go->GetChild(i)->GetTransform())) Visit(*child, state, nullptr);
        }
    }

    Purpose m_Purpose;
    Vector2 m_Point;
    const GraphicRaycaster* m_Only;
    std::vector<Batch> m_Batches;
    std::vector<Hit> m_Hits;
};

}  // namespace

std::vector<Canvas*> UIWalker::GetRootCanvases() {
    std::vector<Canvas*> roots;
    for (Canvas* canvas : UISystem::Get().GetCanvases()) {
        if (!canvas->IsAlive() || !canvas->IsActiveAndEnabled() || canvas->IsDestroyRequested()) continue;
        if (canvas->GetRenderMode() == RenderMode::kWorldSpace || !canvas->IsRootCanvas()) continue;
        roots.push_back(canvas);
    }
    std::stable_sort(roots.begin(), roots.end(), [](const Canvas* a, const Canvas* b) {
        if (ModeGroup(*a) != ModeGroup(*b)) return ModeGroup(*a) < ModeGroup(*b);
        return a->GetSortingOrder() < b->GetSortingOrder();
    });
    return roots;
}

void UIWalker::Raycast(Vector2 screenPoint, const GraphicRaycaster* only, std::vector<RaycastResult>& out) {
    out.clear();
    UISystem::Get().PrepareForQuery();
    Walk walk(Walk::Purpose::kRaycast, screenPoint, only);
    for (Canvas* canvas : GetRootCanvases()) walk.Root(*canvas);
    std::vector<int> order = walk.BatchOrder();
    std::vector<int> rank(order.size());
    for (size_t i = 0; i < order.size(); ++i) rank[order[i]] = static_cast<int>(i);
    std::vector<Hit>& hits = walk.Hits();
    std::stable_sort(hits.begin(), hits.end(), [&rank](const Hit& a, const Hit& b) {
        if (rank[a.batch] != rank[b.batch]) return rank[a.batch] > rank[b.batch];
        return a.depth > b.depth;
    });
    out.reserve(hits.size());
    for (Hit& hit : hits) out.push_back(std::move(hit.result));
}

void UIWalker::CollectDrawItems(std::vector<UIDrawItem>& out) {
    out.clear();
    UISystem::Get().PrepareForQuery();
    Walk walk(Walk::Purpose::kDraw, {}, nullptr);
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
    for (const RectTransform* r = rect; r; r = r->GetParentRect()) {
        chain.push_back(r);
        if (const Canvas* canvas = r->GetCanvas(); canvas && canvas->IsRootCanvas()) {
            root = canvas;
            break;
        }
    }
    if (!root) return false;
    rect->ForceUpdateRectTransforms();
    UIMatrix matrix = root->GetRootScreenMatrix();
    for (size_t i = chain.size() - 1; i-- > 0;) matrix = matrix * LocalMatrix(*chain[i]);
    out = matrix.To2D();
    return true;
}

}  // namespace Engine
