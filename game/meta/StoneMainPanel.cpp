/*
 * Runs the summon screen as a thin shell around its summon controller, which pays for the summons
 * and draws the heroes. Init, open and close are passed on to that controller, while the panel
 * itself handles the mask behind it, the opening sound and the two buttons. Closing also sends out
 * a red point refresh and a notice that this panel has closed.
 */
#include "game/meta/StoneMainPanel.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "framework/core/EventSystem.h"
#include "framework/res/AudioMgr.h"
#include "framework/ui/EngineUI.h"
#include "framework/ui/UIMgr.h"
#include "game/core/EventID.h"
#include "game/core/UIID.h"
#include "game/meta/StoneNormalCtrller.h"

namespace Fenmark::Game {

void StoneMainPanel::RegisterComponent(Engine::ComponentRegistry& registry) {
    registry.Add<StoneMainPanel>()
        .Base<Halvern::AbstractAnimPanel>()
        .Field("m_BtnClose", &StoneMainPanel::m_BtnClose)
        .Field("m_BtnTips", &StoneMainPanel::m_BtnTips)
        .Field("m_SeniorCtrller", &StoneMainPanel::m_SeniorCtrller);
}

void StoneMainPanel::OnUIInit() {
    // The controller is handed the panel here because its OnOpen later registers event listeners
    // through the panel it holds.
    if (StoneNormalCtrller* ctrller = m_SeniorCtrller.Get()) ctrller->OnInit(this);
    if (Engine::Button* close = m_BtnClose.Get()) close->onClick.AddListener(this, &StoneMainPanel::OnClickClose);
    if (Engine::Button* tips = m_BtnTips.Get()) tips->onClick.AddListener(this, &StoneMainPanel::OnClickTips);
}

void StoneMainPanel::OnPanelOpen(const Halvern::EventParam& args) {
    OpenDependPanel(Halvern::EngineUI::MaskPanel, -1);
    if (StoneNormalCtrller* ctrller = m_SeniorCtrller.Get()) ctrller->OnOpen(args);
    if (Halvern::AudioMgr* audio = Halvern::AudioMgr::S()) audio->PlaySound("【8】打开原石界面");
}

void StoneMainPanel::OnClose() {
    // Cancels the controller's one-second countdown, so the refresh does not go on behind a closed
    // screen.
    if (StoneNormalCtrller* ctrller = m_SeniorCtrller.Get()) ctrller->OnClose();
    CloseDependPanel(Halvern::EngineUI::MaskPanel);
    Halvern::EventSystem::S().Send(EventID::OnRefreshRedPoint, Halvern::EventSystem::EmptyParam());
    Halvern::EventSystem::S().Send(EventID::OnPanelClose, {Engine::Value(UIID::StoneMainPanel)});
}

void StoneMainPanel::OnClickClose() { CloseSelfPanel(); }

void StoneMainPanel::OnClickTips() {
    if (Halvern::UIMgr* ui = Halvern::UIMgr::S()) ui->OpenTopPanel(UIID::StoneTipsPanel);
}

}  // namespace Fenmark::Game
