#include "engine/ui/RaycastCache.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/UIWalker.h"

#include <algorithm>
#include <numeric>

namespace Engine {
namespace {

// A rebuild whose own rect refreshes changed the shape again is repeated, a few times at most.
constexpr int kMaxRebuilds = 3;
// Rect transforms live all over the heap: ask for the one this many nodes ahead while
// the current one is worked on, so that the walk rarely waits on memory.
constexpr int kPrefetchAhead = 12;

void PrefetchRect(const RectTransform* rect) {
    // The local position, rotation, scale and rectangle sit in the object's second and third lines.
    const char* p = reinterpret_cast<const char*>(rect);
    __builtin_prefetch(p + 64);
    __builtin_prefetch(p + 128);
}

}  // namespace

bool RaycastCache::s_IsStale = true;

RaycastCache& RaycastCache::Get() {
    static RaycastCache cache;
    return cache;
}

void RaycastCache::Clear() {
    m_Nodes.clear();
    m_Candidates.clear();
    m_Groups.clear();
    m_Batches.clear();
    m_Hits.clear();
    m_IsBuilt = false;
}

bool RaycastCache::IsCurrent() const {
    return m_IsBuilt && !s_IsStale && m_BuiltVersion == World::Get().GetHierarchyVersion();
}

void RaycastCache::Raycast(Vector2 screenPoint, const GraphicRaycaster* only, std::vector<RaycastResult>& out) {
    out.clear();
    UISystem::Get().PrepareForQuery();
    for (int attempt = 0; attempt < kMaxRebuilds && !IsCurrent(); ++attempt) Rebuild();

    // Group switches are read live: a panel that stops blocking lets the next tap through.
    m_GroupBlocks.resize(m_Groups.size() + 1);
    m_GroupBlocks[0] = 1;
    for (size_t g = 0; g < m_Groups.size(); ++g) {
        const Group& entry = m_Groups[g];
        const bool isAboveBlocking = entry.group->GetIgnoreParentGroups() || m_GroupBlocks[entry.parent + 1] != 0;
        m_GroupBlocks[g + 1] = isAboveBlocking && entry.group->GetBlocksRaycasts() ? 1 : 0;
    }

    std::vector<Hit> hits = std::move(m_Hits);
    hits.clear();
    const int count = static_cast<int>(m_Nodes.size());
    m_Matrices.resize(m_Nodes.size());
    const Node* nodes = m_Nodes.data();
    UIScreenMatrix* matrices = m_Matrices.data();
    const char* groupBlocks = m_GroupBlocks.data();
    for (int i = 0; i < count;) {
        PrefetchRect(nodes[std::min(i + kPrefetchAhead, count - 1)].rect);
        const Node& node = nodes[i];
        RectTransform& rect = *node.rect;
        UIScreenMatrix& matrix = matrices[i];
        matrix = node.parent < 0 ? rect.GetCanvas()->GetRootScreenMatrix()
                                 : UIWalker::ChildMatrix(matrices[node.parent], rect);
        Rect clip;
        if (node.isClipping && UIWalker::TryGetMaskRect(rect, clip) && !matrix.Covers(clip, screenPoint)) {
            i = node.end;  // nothing below shows here
            continue;
        }
        if (node.raycaster && (only ? node.raycaster == only : node.isRaycasterOn) && groupBlocks[node.groupSlot] &&
            matrix.Covers(rect.PeekRect(), screenPoint)) {
            const Candidate& candidate = m_Candidates[static_cast<size_t>(node.candidate)];
            const Batch& batch = m_Batches[static_cast<size_t>(candidate.batch)];
            hits.push_back(
                Hit{batch.rank, candidate.depth, batch.sortingOrder, &rect, candidate.graphic, node.raycaster, matrix});
        }
        ++i;
    }

    // Topmost first: the canvas batch drawn last, then the graphic drawn last inside it.
    std::sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) {
        if (a.rank != b.rank) return a.rank > b.rank;
        return a.depth > b.depth;
    });
    out.reserve(hits.size());
    for (const Hit& hit : hits) {
        Vector2 local;
        if (!hit.matrix.TryInverse(screenPoint, local) || !hit.graphic->IsRaycastLocationValid(local)) continue;
        RaycastResult& result = out.emplace_back();
        result.gameObject = hit.rect->GetGameObject();
        result.graphic = hit.graphic;
        result.module = hit.raycaster;
        result.screenPosition = screenPoint;
        result.sortingOrder = hit.sortingOrder;
        result.depth = hit.depth;
    }
    m_Hits = std::move(hits);
}

void RaycastCache::Rebuild() {
    Clear();
    s_IsStale = false;
    m_BuiltVersion = World::Get().GetHierarchyVersion();
    m_IsBuilt = true;
    ++m_RebuildCount;
    for (Canvas* canvas : UIWalker::GetRootCanvases()) {
        RectTransform* rect = canvas->GetRectTransform();
        if (!rect) continue;
        rect->RefreshIfReparented();
        Visit(*rect, -1, Context{}, true);
    }
    // Drawing order of the batches: camera canvases, then overlays, each by sorting order, ties by walk order.
    std::vector<int> order(m_Batches.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [this](int a, int b) {
        const Batch& x = m_Batches[static_cast<size_t>(a)];
        const Batch& y = m_Batches[static_cast<size_t>(b)];
        if (x.modeGroup != y.modeGroup) return x.modeGroup < y.modeGroup;
        return x.sortingOrder < y.sortingOrder;
    });
    for (size_t i = 0; i < order.size(); ++i) m_Batches[static_cast<size_t>(order[i])].rank = static_cast<int>(i);
}

void RaycastCache::Visit(RectTransform& rect, int parent, Context context, bool isRoot) {
    if (Canvas* canvas = rect.GetCanvas()) {
        if (!canvas->IsEnabled()) return;  // a switched-off canvas hides its whole tree
        if (isRoot || canvas->GetOverrideSorting()) {
            const int modeGroup = isRoot ? UIWalker::GetModeGroup(*canvas)
                                         : m_Batches[static_cast<size_t>(context.batch)].modeGroup;
            m_Batches.push_back(Batch{modeGroup, canvas->GetRenderSortingOrder(), 0, 0});
            context.batch = static_cast<int>(m_Batches.size()) - 1;
        }
        context.raycaster = rect.GetRaycaster();
    }
    if (const CanvasGroup* group = rect.GetCanvasGroup(); group && group->IsEnabled()) {
        m_Groups.push_back(Group{group, context.group});
        context.group = static_cast<int>(m_Groups.size()) - 1;
    }

    Node node;
    node.rect = &rect;
    node.parent = parent;
    node.groupSlot = context.group + 1;
    Rect clip;
    node.isClipping = UIWalker::TryGetMaskRect(rect, clip);
    if (rect.IsGraphicLive()) {
        const int depth = m_Batches[static_cast<size_t>(context.batch)].graphicCount++;
        if (rect.IsGraphicRaycastTarget() && context.raycaster) {
            node.raycaster = context.raycaster;
            node.isRaycasterOn = context.raycaster->IsEnabled();
            node.candidate = static_cast<int>(m_Candidates.size());
            m_Candidates.push_back(Candidate{rect.GetGraphic(), context.batch, depth});
        }
    }
    const int index = static_cast<int>(m_Nodes.size());
    m_Nodes.push_back(node);

    UIWalker::ForEachActiveChildRect(rect, [this, index, &context](RectTransform& child) {
        Visit(child, index, context, false);
    });
    const int end = static_cast<int>(m_Nodes.size());
    if (end == index + 1 && !node.raycaster) {
        m_Nodes.pop_back();  // nothing at or below it takes hits: raycasts need not place it
        return;
    }
    m_Nodes[static_cast<size_t>(index)].end = end;
}

}  // namespace Engine
