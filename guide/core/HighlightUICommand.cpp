#include "guide/core/HighlightUICommand.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/Helper.h"
#include "framework/core/Log.h"
#include "framework/ui/AbstractPage.h"
#include "framework/ui/EngineUI.h"
#include "framework/ui/UIMgr.h"
#include "guide/core/IUINodeFinder.h"

namespace Halvern {
namespace {

// A component that is still there and not about to go at the end of the frame.
template <class T>
T* LiveComponent(Engine::GameObject* go) {
    T* component = go->GetComponent<T>();
    return component && !component->IsDestroyRequested() ? component : nullptr;
}

}  // namespace

void HighlightUICommand::SetParam(const GuideArgs& args) {
    if (!args) return;
    if (args->empty()) {
        Log::w("HighlightUICommand Init With Invalid Param.");
        return;
    }
    m_Finder = GuideArg::As<IUINodeFinder>(args, 0);
    if (const auto flag = GuideArg::Text(args, 1)) m_NeedClose = Helper::String2Bool(*flag);
}

void HighlightUICommand::OnStart() {
    Engine::Transform* node = m_Finder ? m_Finder->FindNode(false) : nullptr;
    if (!dynamic_cast<Engine::RectTransform*>(node)) return;
    Engine::GameObject* go = node->GetGameObject();

    if (Engine::Canvas* own = LiveComponent<Engine::Canvas>(go)) {
        m_Canvas = own;
        m_CanvasPreSortingOrder = own->GetSortingOrder();
        m_IsCreateCanvas = false;
    } else {
        Engine::Canvas* added = go->AddComponent<Engine::Canvas>();
        added->SetOverrideSorting(true);
        m_Canvas = added;
        m_CanvasPreSortingOrder = -1;
        m_IsCreateCanvas = true;
    }
    if (Engine::GraphicRaycaster* own = LiveComponent<Engine::GraphicRaycaster>(go)) {
        m_GraphicRaycaster = own;
        m_IsCreateGraphicRaycaster = false;
    } else {
        m_GraphicRaycaster = go->AddComponent<Engine::GraphicRaycaster>();
        m_IsCreateGraphicRaycaster = true;
        // The panel's input state reaches the new raycaster at the manager's next sort.
        if (const auto* page = go->GetComponentInParent<AbstractPage>(true)) {
            if (UIMgr* mgr = UIMgr::Find()) mgr->SetPanelStateDirtyByPanelId(page->GetParentPanelID());
        }
    }

    const LifeWatch watch = m_Life.Watch();
    const Run<int> listener([this, watch](int order) {
        if (watch) OnMaskSortingOrder(order);
    });
    if (UIMgr* mgr = UIMgr::S()) mgr->OpenTopPanel(EngineUI::HighlightMaskPanel, nullptr, EventParam{Engine::Value::Box(listener)});
}

void HighlightUICommand::OnMaskSortingOrder(int order) {
    if (!m_Canvas) return;
    m_PanelOrder = order;
    Lift();
    PostTimer();
}

void HighlightUICommand::Lift() {
    Engine::Canvas* canvas = m_Canvas.Get();
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(m_PanelOrder + 1);
}

void HighlightUICommand::PostTimer() {
    // One chain only: a new report starts it over.
    m_Timer.Post(kReassertSeconds, [this] { OnTimer(); });
}

void HighlightUICommand::OnTimer() {
    if (!m_Canvas) return;
    Lift();
    PostTimer();
}

void HighlightUICommand::OnFinish(bool forceClean) {
    m_Timer.Cancel();
    if (m_NeedClose || forceClean) {
        if (UIMgr* mgr = UIMgr::Find()) mgr->ClosePanelAsUIID(EngineUI::HighlightMaskPanel);
    }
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
