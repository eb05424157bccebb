#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/UIMatrix.h"

namespace Engine {

class CanvasScaler;
class RectTransform;

enum class RenderMode {
    kScreenSpaceOverlay,  // drawn over everything, in screen pixels
    kScreenSpaceCamera,   // placed in front of its camera, filling the screen
    kWorldSpace,          // placed in the scene like any object (not drawn by the UI pass)
};

// The surface a tree of UI is drawn on. A canvas with no canvas above it is a root:
// its rectangle covers the screen (in pixels divided by its scale factor, which a
// CanvasScaler on the same object sets) and its render mode decides whether the
// rectangle lives in screen pixels or in front of its camera. A nested canvas draws
// with its root unless it overrides sorting, in which case it sorts by its own order
// among all canvases of the same mode. Drawing sorts camera canvases first, then
// overlays, each by sorting order, then by creation; inside one, graphics draw in
// tree order. Owned by its game object; main thread only.
class Canvas : public Behaviour {
public:
    static constexpr int kExecutionOrder = -900;  // after the event system, before game scripts

    // --- mode
    [[nodiscard]] RenderMode GetRenderMode() const { return m_RenderMode; }
    void SetRenderMode(RenderMode mode);
    // The camera a camera canvas is placed before (the render module's camera component).
    [[nodiscard]] Component* GetWorldCamera() const { return m_WorldCamera.Get(); }
    void SetWorldCamera(Component* camera);
    [[nodiscard]] float GetPlaneDistance() const { return m_PlaneDistance; }
    void SetPlaneDistance(float distance);

    // --- sorting
    [[nodiscard]] int GetSortingOrder() const { return m_SortingOrder; }
    void SetSortingOrder(int order);
    [[nodiscard]] bool GetOverrideSorting() const { return m_OverrideSorting; }
    void SetOverrideSorting(bool isOverriding);
    [[nodiscard]] bool GetPixelPerfect() const { return m_PixelPerfect; }
    void SetPixelPerfect(bool isPixelPerfect) { m_PixelPerfect = isPixelPerfect; }
    // The order this canvas draws with: its own as a root or when overriding, else its parent canvas's.
    [[nodiscard]] int GetRenderSortingOrder() const;
    // Position in the creation order of canvases; ties of sorting order break by it.
    [[nodiscard]] long long GetCreationIndex() const { return m_CreationIndex; }

    // --- hierarchy
    [[nodiscard]] bool IsRootCanvas() const { return GetParentCanvas() == nullptr; }
    [[nodiscard]] Canvas* GetParentCanvas() const;
    [[nodiscard]] Canvas* GetRootCanvas() const;
    [[nodiscard]] RectTransform* GetRectTransform() const;

    // --- scale
    // Canvas units to screen pixels (set by the CanvasScaler on a root; 1 by default).
    [[nodiscard]] float GetScaleFactor() const;
    void SetScaleFactor(float factor);
    [[nodiscard]] float GetReferencePixelsPerUnit() const;
    void SetReferencePixelsPerUnit(float pixelsPerUnit) { m_ReferencePixelsPerUnit = pixelsPerUnit; }

    // --- placement
    // Local canvas space of a root to screen pixels, as last placed.
    [[nodiscard]] UIScreenMatrix GetRootScreenMatrix() const;
    // Re-places every root canvas for the current screen and camera, then runs the
    // pending layout rebuilds, as the end of each frame does.
    static void ForceUpdateCanvases();
    // Re-places this root now (no-op for a nested canvas).
    void PlaceRoot();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    CanvasScaler* FindScaler() const;

    RenderMode m_RenderMode = RenderMode::kScreenSpaceOverlay;
    Ref<Component> m_WorldCamera;
    float m_PlaneDistance = 100.f;
    int m_SortingOrder = 0;
    bool m_OverrideSorting = false;
    bool m_PixelPerfect = false;
    float m_ScaleFactor = 1.f;
    float m_ReferencePixelsPerUnit = 100.f;
    long long m_CreationIndex = 0;
    Vector2 m_PlacedScreenSize;  // screen size at the last placement
    float m_PlacedScale = 1.f;   // scale factor at the last placement
};

}  // namespace Engine
