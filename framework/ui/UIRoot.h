#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "framework/ui/PanelType.h"

namespace Engine {
class Camera;
class Canvas;
class ComponentRegistry;
class Transform;
}  // namespace Engine

namespace Halvern {

// The component on the UI root object: the parents of live and freshly loaded panels, the
// UI camera and root canvas (all set on the root's template), and the counters that hand
// out sort indices and parking places. Owned by its scene object; main thread only.
class UIRoot : public Engine::Behaviour {
public:
    static constexpr int TOP_PANEL_INDEX = 10000000;
    static constexpr int GM_PANEL_INDEX = 20000000;
    static constexpr int FLOAT_PANEL_INDEX = 20000001;  // the float-message panel's own sort index
    static constexpr int kOrderStep = 10;                // between two panels of one layer
    static constexpr float kFreePosStep = 1000.f;       // between two parking places
    static constexpr Engine::Vector3 kFirstFreePos{5000.f, 5000.f, 0.f};

    // --- scene parts
    [[nodiscard]] Engine::Transform* panelRoot() const { return m_PanelRoot.Get(); }
    [[nodiscard]] Engine::Transform* hideRoot() const { return m_HideRoot.Get(); }
    [[nodiscard]] Engine::Camera* uiCamera() const { return m_UICamera.Get(); }
    [[nodiscard]] Engine::Canvas* rootCanvas() const { return m_RootCanvas.Get(); }

    // --- sort indices
    // Bottom: 0; Auto and Top: the layer's counter raised by 10.
    int RequireNextPanelSortingOrder(PanelType type);
    // Only the index last handed out in a layer lowers that layer's counter.
    void ReleasePanelSortingOrder(int sortingIndex);
    [[nodiscard]] int autoPanelOrder() const { return m_AutoPanelOrder; }
    [[nodiscard]] int topPanelOrder() const { return m_TopPanelOrder; }

    // --- parking places of hidden panels, handed out as a stack
    Engine::Vector3 RequireNextFreePos();
    // Only the place last handed out is given back.
    void ReleaseFreePos(Engine::Vector3 pos);
    [[nodiscard]] Engine::Vector3 nextFreePos() const { return m_NextFreePos; }

    static void RegisterComponent(Engine::ComponentRegistry& registry);

    // --- UI camera
    // Over a screen-space overlay root canvas, the UI camera is kept looking at the screen in
    // canvas pixels (centred, half the screen height tall), so a viewport point it turns into a
    // world point lands where the canvas draws it: what world-space bars and marks rely on.
    void FitUICamera();

protected:
    void Awake() override { FitUICamera(); }
    void LateUpdate() override { FitUICamera(); }

private:
    Engine::Ref<Engine::Transform> m_PanelRoot;  // parent of every live panel
    Engine::Ref<Engine::Transform> m_HideRoot;   // parent under which templates are first made
    Engine::Ref<Engine::Camera> m_UICamera;
    Engine::Ref<Engine::Canvas> m_RootCanvas;
    int m_AutoPanelOrder = 10;                   // last index handed to an auto panel
    int m_TopPanelOrder = TOP_PANEL_INDEX;       // last index handed to a top panel
    Engine::Vector3 m_NextFreePos = kFirstFreePos;  // last parking place handed out
};

}  // namespace Halvern
