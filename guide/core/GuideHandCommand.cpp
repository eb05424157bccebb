/*
 * Points the guide hand at a UI node and waits for the hand's click to end the step. SetParam
 * stores the finder and options, OnStart looks the node up, subscribes and opens the panel, and a
 * click unsubscribes before it finishes the step. The listening flag pairs each registration with
 * one removal, whichever of click, finish or destruction comes first.
 */
#include "guide/core/GuideHandCommand.h"

#include "engine/scene/Ref.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/EngineEventID.h"
#include "framework/core/EventSystem.h"
#include "framework/core/Helper.h"
#include "framework/core/Log.h"
#include "framework/ui/EngineUI.h"
#include "framework/ui/UIMgr.h"
#include "guide/core/IUINodeFinder.h"

namespace Halvern {

GuideHandCommand::~GuideHandCommand() { StopListening(); }

void GuideHandCommand::SetParam(const GuideArgs& args) {
    if (!args) return;
    if (args->empty()) {
        Log::w("GuideHandCommand Init With Invalid Param.");
        return;
    }
    m_Finder = GuideArg::As<IUINodeFinder>(args, 0);
    // A missing item leaves the member's default in place: close flag on, zero offset.
    if (const auto flag = GuideArg::Text(args, 1)) m_NeedClose = Helper::String2Bool(*flag);
    if (const auto offset = GuideArg::Text(args, 2)) m_Offset = Helper::String2Vector3(*offset, "|");
}

void GuideHandCommand::OnStart() {
    Engine::Transform* node = m_Finder ? m_Finder->FindNode(false) : nullptr;
    auto* rect = dynamic_cast<Engine::RectTransform*>(node);
    // Without a rect node no panel opens and no click is awaited, so this command will not end the
    // step by itself.
    if (!rect) return;
    // Guards against a second registration if the command is started again while still listening.
    if (!m_IsListening) {
        m_IsListening = EventSystem::S().Register(EngineEventID::OnWorldHandBeClick,
                                                  Halvern::OnEvent(this, &GuideHandCommand::OnHandClick));
    }
    if (UIMgr* mgr = UIMgr::S()) {
        mgr->OpenTopPanel(EngineUI::GuideHandPanel, nullptr,
                          EventParam{Engine::Value::Box(Engine::Ref<Engine::Transform>(rect)), m_Offset});
    }
}

void GuideHandCommand::OnHandClick(int key, const EventParam& param) {
    (void)key;
    (void)param;
    StopListening();
    FinishStep();
}

void GuideHandCommand::OnFinish(bool forceClean) {
    StopListening();
    // A forced clean closes the panel even with the close flag off; only a normal end can leave
    // the hand on screen.
    if (!m_NeedClose && !forceClean) return;
    if (UIMgr* mgr = UIMgr::Find()) mgr->ClosePanelAsUIID(EngineUI::GuideHandPanel);
}

void GuideHandCommand::StopListening() {
    if (!m_IsListening) return;
    // Cleared first, so repeated calls from click, finish and destructor do nothing more.
    m_IsListening = false;
    EventSystem::S().UnRegister(EngineEventID::OnWorldHandBeClick, Halvern::OnEvent(this, &GuideHandCommand::OnHandClick));
}

}  // namespace Halvern
