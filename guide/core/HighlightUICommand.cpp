/*
 * Raises a found node above the mask panel in a round trip: the start takes the node and opens the
 * panel with a listener, and the panel's reported order triggers the lift. A repeating timer then
 * holds that order until the finish cancels it and restores the node.
 */
#include "guide/core/HighlightUICommand.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/Helper.h"
#include "framework/core/Log.h"
#include "framework/ui/EngineUI.h"
#include "framework/ui/UIMgr.h"
#include "guide/core/IUINodeFinder.h"

namespace Halvern {

void HighlightUICommand::SetParam(const GuideArgs& args) {
    if (!args) return;
    if (args->empty()) {
        Log::w("HighlightUICommand Init With Invalid Param.");
        return;
    }
    m_Finder = GuideArg::As<IUINodeFinder>(args, 0);
    // Without a second argument the flag stays true, so the mask closes at the end.
    if (const auto flag = GuideArg::Text(args, 1)) m_NeedClose = Helper::String2Bool(*flag);
}

void HighlightUICommand::OnStart() {
    Engine::Transform* node = m_Finder ? m_Finder->FindNode(false) : nullptr;
    // The cast also yields null for a null node, so a missing node and one without a RectTransform
    // both stop here, before the mask opens.
    if (!dynamic_cast<Engine::RectTransform*>(node)) return;
    m_Node.Take(node->GetGameObject());

    const LifeWatch watch = m_Life.Watch();
    const Run<int> listener([this, watch](int order) {
        if (watch) OnMaskSortingOrder(order);
    });
    if (UIMgr* mgr = UIMgr::S()) mgr->OpenTopPanel(EngineUI::HighlightMaskPanel, nullptr, EventParam{Engine::Value::Box(listener)});
}

void HighlightUICommand::OnMaskSortingOrder(int order) {
    if (!canvas()) return;
    m_PanelOrder = order;
    // One above the mask: a reported order of 100 puts the node at 101.
    m_Node.Lift(m_PanelOrder + 1);
    PostTimer();
}

void HighlightUICommand::PostTimer() {
    // One chain only: a new report starts it over.
    m_Timer.Post(kReassertSeconds, [this] { OnTimer(); });
}

// Each post fires once, so the repetition lasts only while this method posts again; a lost canvas
// ends it.
void HighlightUICommand::OnTimer() {
    if (!canvas()) return;
    m_Node.Lift(m_PanelOrder + 1);
    PostTimer();
}

void HighlightUICommand::OnFinish(bool forceClean) {
    m_Timer.Cancel();
    // The mask stays open only when the close flag is off and the finish is normal; a forced
    // clean-up closes it regardless.
    if (m_NeedClose || forceClean) {
        if (UIMgr* mgr = UIMgr::Find()) mgr->ClosePanelAsUIID(EngineUI::HighlightMaskPanel);
    }
    m_Node.Restore();
}

}  // namespace Halvern
