#pragma once

#include "engine/scene/Ref.h"

#include <vector>

namespace Engine {

class Canvas;
class Graphic;
class LayoutGroup;
class RectTransform;

// The UI's share of the frame: after the late update it re-places root canvases
// for the screen and their cameras, runs the layout rebuilds that were asked for,
// and advances colour fades. Keeps the registries that pass walks. Internal to the
// UI module; main thread only. Re-installs its frame hook after world resets.
class UISystem {
public:
    static UISystem& Get();

    // Hooks the end-of-frame pass into the world when it is not hooked yet.
    void EnsureInstalled();

    // --- canvases
    void AddCanvas(Canvas* canvas);
    void RemoveCanvas(Canvas* canvas);
    [[nodiscard]] const std::vector<Canvas*>& GetCanvases() const { return m_Canvases; }
    long long NextCanvasIndex() { return ++m_CanvasCounter; }

    // --- layout
    // Roots of layout trees to rebuild at the end of the frame (or before the next raycast).
    void AddLayoutRoot(RectTransform* root);
    void AddLayoutGroup(LayoutGroup* group);
    void RemoveLayoutGroup(LayoutGroup* group);
    void RebuildLayouts();
    // Marks the groups whose set of active children changed since their last layout.
    void MarkChangedLayoutGroups();
    [[nodiscard]] bool HasPendingLayouts() const { return !m_LayoutRoots.empty(); }

    // --- fades
    void AddFade(Graphic* graphic);

    // --- passes
    void UpdateCanvases();
    // Canvases placed and layouts rebuilt, so that raycasts and draw lists see this frame's state.
    void PrepareForQuery();
    void EndOfFramePass();

private:
    UISystem() = default;
    void OnWorldReset();
    void AdvanceFades();

    std::vector<Canvas*> m_Canvases;                  // awake canvases, in creation order; they remove themselves
    std::vector<LayoutGroup*> m_LayoutGroups;         // awake layout groups; they remove themselves
    std::vector<Ref<RectTransform>> m_LayoutRoots;    // pending rebuilds
    std::vector<Ref<Graphic>> m_Fades;                // graphics with a running colour fade
    long long m_CanvasCounter = 0;
    bool m_IsInstalled = false;
    bool m_HasResetListener = false;
    bool m_IsRebuilding = false;
};

}  // namespace Engine
