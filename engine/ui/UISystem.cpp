/*
 * Holds the registries of canvases, layout groups, pending layout roots and fades, and works
 * through them in a pass hooked after the late update. Layout roots and fades are work queues,
 * swapped out before being processed so that work added meanwhile lands in a fresh list. Queries
 * can run the canvas and layout steps early, and a world reset empties the registries.
 */
#include "engine/ui/UISystem.h"

#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RaycastCache.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIEventSystem.h"
#include "engine/ui/UIWalker.h"

#include <algorithm>

namespace Engine {

UISystem& UISystem::Get() {
    static UISystem system;
    return system;
}

void UISystem::EnsureInstalled() {
    // The two flags have different lifetimes: the reset listener is added once and its flag is
    // kept, while a world reset clears m_IsInstalled so that the next call hooks the new frame
    // pass.
    if (!m_HasResetListener) {
        m_HasResetListener = true;
        World::AddResetListener([] { Get().OnWorldReset(); });
    }
    if (m_IsInstalled) return;
    m_IsInstalled = true;
    World::Get().AddFrameHook(FramePhase::kAfterLateUpdate, [] { Get().EndOfFramePass(); });
}

// m_CanvasCounter is left alone, so canvas indices keep rising across worlds.
void UISystem::OnWorldReset() {
    // The world dropped our hook and destroyed every UI object (they removed themselves).
    m_IsInstalled = false;
    m_Canvases.clear();
    m_LayoutGroups.clear();
    m_LayoutRoots.clear();
    m_Fades.clear();
    RaycastCache::Get().Clear();
    UIEventSystem::DropQueuedInput();  // input meant for the old world
}

void UISystem::AddCanvas(Canvas* canvas) {
    if (std::find(m_Canvases.begin(), m_Canvases.end(), canvas) == m_Canvases.end()) m_Canvases.push_back(canvas);
}

void UISystem::RemoveCanvas(Canvas* canvas) { std::erase(m_Canvases, canvas); }

void UISystem::AddLayoutRoot(RectTransform* root) {
    if (!root) return;
    // Null was turned away above, so an entry whose object is gone, which reads as null, cannot
    // match.
    for (const Ref<RectTransform>& pending : m_LayoutRoots) {
        if (pending.Get() == root) return;
    }
    m_LayoutRoots.emplace_back(root);
}

void UISystem::AddLayoutGroup(LayoutGroup* group) {
    if (std::find(m_LayoutGroups.begin(), m_LayoutGroups.end(), group) == m_LayoutGroups.end()) {
        m_LayoutGroups.push_back(group);
    }
}

void UISystem::RemoveLayoutGroup(LayoutGroup* group) { std::erase(m_LayoutGroups, group); }

void UISystem::MarkChangedLayoutGroups() {
    // Groups whose children came, went, or were switched on or off since their last layout.
    std::vector<LayoutGroup*> groups = m_LayoutGroups;
    // Walks a copy, so the loop stays valid if SetDirty leads to a change in the registry.
    for (LayoutGroup* group : groups) {
        if (group->IsActiveAndEnabled() && group->HaveChildrenChanged()) group->SetDirty();
    }
}

void UISystem::RebuildLayouts() {
    if (m_IsRebuilding) return;  // a rebuild asked for more work: it is picked up by the loop below
    m_IsRebuilding = true;
    // Rebuilding may mark more roots (a fitter resizing a parent's child); a few rounds settle it.
    for (int round = 0; round < 8 && !m_LayoutRoots.empty(); ++round) {
        std::vector<Ref<RectTransform>> roots;
        // Roots marked during this round go into the emptied member list and wait for the next
        // round.
        roots.swap(m_LayoutRoots);
        for (const Ref<RectTransform>& root : roots) {
            // Roots that are gone or inactive are dropped here without a rebuild.
            if (RectTransform* rect = root.Get(); rect && rect->GetGameObject()->IsActiveInHierarchy()) {
                LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
            }
        }
    }
    // Whatever is still pending after eight rounds is discarded, so layouts that keep marking each
    // other cannot carry work into the next frame.
    m_LayoutRoots.clear();
    m_IsRebuilding = false;
}

void UISystem::AddFade(Graphic* graphic) {
    for (const Ref<Graphic>& fade : m_Fades) {
        if (fade.Get() == graphic) return;
    }
    m_Fades.emplace_back(graphic);
}

void UISystem::AdvanceFades() {
    if (m_Fades.empty()) return;
    const float realDelta = Time::GetUnscaledDeltaTime();
    const float gameDelta = Time::GetDeltaTime();
    std::vector<Ref<Graphic>> fades;
    fades.swap(m_Fades);
    for (const Ref<Graphic>& fade : fades) {
        Graphic* graphic = fade.Get();
        // A fade stays queued only while AdvanceFade returns true; AddFade skips the graphic if it
        // was queued again during the call.
        if (graphic && graphic->AdvanceFade(realDelta, gameDelta)) AddFade(graphic);
    }
}

void UISystem::UpdateCanvases() {
    for (Canvas* canvas : UIWalker::GetRootCanvases()) canvas->PlaceRoot();
}

// Neither looks for changed layout groups nor advances fades, so repeated queries within a frame
// do not speed fades up.
void UISystem::PrepareForQuery() {
    UpdateCanvases();
    RebuildLayouts();
}

// Canvases are placed before layouts are rebuilt beneath them, and groups are marked before the
// rebuild so that roots queued by marking are handled in this same pass.
void UISystem::EndOfFramePass() {
    UpdateCanvases();
    MarkChangedLayoutGroups();
    RebuildLayouts();
    AdvanceFades();
}

}  // namespace Engine
