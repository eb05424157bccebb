#include "guide/core/GuideLiftedNode.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "framework/ui/AbstractPage.h"
#include "framework/ui/UIMgr.h"

namespace Halvern {
namespace {

// A component that is still there and not about to go at the end of the frame.
template <class T>
T* LiveComponent(Engine::GameObject* go) {
    T* component = go->GetComponent<T>();
    return component && !component->IsDestroyRequested() ? component : nullptr;
}

}  // namespace

void GuideLiftedNode::Take(Engine::GameObject* node) {
    if (Engine::Canvas* own = LiveComponent<Engine::Canvas>(node)) {
        m_Canvas = own;
        m_CanvasPreSortingOrder = own->GetSortingOrder();
        m_IsCreateCanvas = false;
    } else {
        Engine::Canvas* added = node->AddComponent<Engine::Canvas>();
        added->SetOverrideSorting(true);
        m_Canvas = added;
        m_CanvasPreSortingOrder = -1;
        m_IsCreateCanvas = true;
    }
    if (Engine::GraphicRaycaster* own = LiveComponent<Engine::GraphicRaycaster>(node)) {
        m_GraphicRaycaster = own;
        m_IsCreateGraphicRaycaster = false;
    } else {
        m_GraphicRaycaster = node->AddComponent<Engine::GraphicRaycaster>();
        m_IsCreateGraphicRaycaster = true;
        // The panel's input state reaches the new raycaster at the manager's next sort.
        if (const auto* page = node->GetComponentInParent<AbstractPage>(true)) {
            if (UIMgr* mgr = UIMgr::Find()) mgr->SetPanelStateDirtyByPanelId(page->GetParentPanelID());
        }
    }
}

void GuideLiftedNode::Lift(int order) const {
    Engine::Canvas* canvas = m_Canvas.Get();
    if (!canvas) return;
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(order);
}

void GuideLiftedNode::Restore() {
    if (Engine::GraphicRaycaster* raycaster = m_GraphicRaycaster.Get()) {
        if (m_IsCreateGraphicRaycaster) Engine::Object::Destroy(raycaster);
    }
    m_GraphicRaycaster = nullptr;
    m_IsCreateGraphicRaycaster = false;
    if (Engine::Canvas* canvas = m_Canvas.Get()) {
        // A canvas of the node's own with a negative order is restored, not removed.
        if (m_IsCreateCanvas) {
            Engine::Object::Destroy(canvas);
        } else {
            canvas->SetSortingOrder(m_CanvasPreSortingOrder);
        }
    }
    m_Canvas = nullptr;
    m_IsCreateCanvas = false;
}

}  // namespace Halvern
