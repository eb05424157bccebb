/*
 * Turns the base class's empty-area taps into closing a panel. Awake subscribes to two sources:
 * the panel's own view events, which enable or disable this component, and the global panel
 * update, which records the frame of the last stack change. OnClickEmptyArea then passes the tap
 * through a row of checks before it runs the listener, the hide animation or a plain close,
 * whichever applies first. OnDestroy takes both subscriptions back.
 */
#include "framework/ui/TipsPanel.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/scene/Time.h"
#include "framework/core/ComponentSingleton.h"
#include "framework/core/EngineEventID.h"
#include "framework/core/EventSystem.h"
#include "framework/core/ViewEvent.h"
#include "framework/ui/AbstractAnimPanel.h"
#include "framework/ui/AbstractPanel.h"
#include "framework/ui/UIMgr.h"

namespace Halvern {

void TipsPanel::Awake() {
    // The base fills the raycaster and white lists, without which Update would report no taps.
    TipsBehaviour::Awake();
    if (!m_Panel) m_Panel = GetComponent<AbstractPanel>();
    // A closed or cached panel stops watching taps until it opens again.
    if (const AbstractPanel* panel = m_Panel.Get()) {
        const int panelID = panel->panelID();
        UIMgr* mgr = UIMgr::Find();
        if (panelID > 0 && mgr) {
            mgr->uiEventSystem().Register(panelID, OnEvent(this, &TipsPanel::OnPanelViewEvent));
            // The id is remembered so that OnDestroy unregisters under the same key, whatever the
            // panel reports or whether it still exists by then.
            m_RegisteredPanelID = panelID;
        }
    }
    EventSystem::S().Register(EngineEventID::OnPanelUpdate, OnEvent(this, &TipsPanel::OnPanelUpdate));
}

void TipsPanel::OnDestroy() {
    // While the application quits, the subscriptions are left alone and neither the manager nor
    // the event system is asked for.
    if (ComponentSingleton::isApplicationQuit()) return;
    if (m_RegisteredPanelID > 0) {
        if (UIMgr* mgr = UIMgr::Find()) {
            mgr->uiEventSystem().UnRegister(m_RegisteredPanelID, OnEvent(this, &TipsPanel::OnPanelViewEvent));
        }
        m_RegisteredPanelID = -1;
    }
    EventSystem::S().UnRegister(EngineEventID::OnPanelUpdate, OnEvent(this, &TipsPanel::OnPanelUpdate));
}

void TipsPanel::OnPanelViewEvent(int key, const EventParam& args) {
    (void)key;
    ViewEvent e = ViewEvent::MIN;
    // An event whose first argument is not a ViewEvent is ignored.
    if (args.empty() || !args.front().TryGet(e)) return;
    if (e == ViewEvent::OnPanelOpen) SetEnabled(true);
    if (e == ViewEvent::OnPanelClose) SetEnabled(false);
}

void TipsPanel::OnPanelUpdate(int key, const EventParam& param) {
    (void)key;
    (void)param;
    m_PanelEventFrame = Engine::Time::GetFrameCount();
}

void TipsPanel::OnClickEmptyArea() {
    const int frame = Engine::Time::GetFrameCount();
    AbstractPanel* panel = m_Panel.Get();
    UIMgr* mgr = UIMgr::S();
    // The stack changed this frame: the tap may belong to what was just opened or closed.
    if (m_PanelEventFrame == frame || !panel || !mgr) return;
    // A closed or cached panel has no live record.
    if (!mgr->FindPanelInfoByPanelID(panel->panelID())) return;
    // The record above is looked up by panel id, but the top of the stack is compared by UI id.
    if (m_CheckOnlyTop && mgr->FindTopPanel() != panel->uiID()) return;
    // A panel opened in frame 100 ignores a tap in frame 100 and accepts one from frame 101.
    if (panel->lastOpenFrame() >= frame) return;
    // The listener replaces closing altogether: the panel stays open unless the listener closes
    // it. The checks above apply to it too.
    if (m_Listener) {
        m_Listener();
        return;
    }
    // An animated panel closes itself from its hide-complete hook.
    if (m_UseShowHideAnim) {
        // A panel that is not an AbstractAnimPanel falls through to the plain close, even with the
        // animation asked for.
        if (auto* animPanel = dynamic_cast<AbstractAnimPanel*>(panel)) {
            animPanel->HideSelfWithAnim();
            return;
        }
    }
    mgr->ClosePanel(panel);
}

void TipsPanel::RegisterComponent(Engine::ComponentRegistry& registry) {
    registry.Add<TipsPanel>()
        .Base<TipsBehaviour>()
        .Field("m_Panel", &TipsPanel::m_Panel)
        .Field("m_CheckOnlyTop", &TipsPanel::m_CheckOnlyTop)
        .Field("m_UseShowHideAnim", &TipsPanel::m_UseShowHideAnim);
}

}  // namespace Halvern
