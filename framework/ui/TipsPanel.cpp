#include "framework/ui/TipsPanel.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/scene/Time.h"
#include "framework/core/ComponentSingleton.h"
#include "framework/core/EngineEventID.h"
#include "framework/core/EventSystem.h"
#include "framework/ui/AbstractPanel.h"
#include "framework/ui/UIMgr.h"

namespace Halvern {

void TipsPanel::Awake() {
    TipsBehaviour::Awake();
    if (!m_Panel) m_Panel = GetComponent<AbstractPanel>();
    EventSystem::S().Register(EngineEventID::OnPanelUpdate, OnEvent(this, &TipsPanel::OnPanelUpdate));
}

void TipsPanel::OnDestroy() {
    if (ComponentSingleton::isApplicationQuit()) return;
    EventSystem::S().UnRegister(EngineEventID::OnPanelUpdate, OnEvent(this, &TipsPanel::OnPanelUpdate));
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
    if (m_CheckOnlyTop && mgr->FindTopPanel() != panel->uiID()) return;
    if (panel->lastOpenFrame() >= frame) return;
    if (m_Listener) {
        m_Listener();
        return;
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
