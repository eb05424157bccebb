/*
 * Binds the two buttons once at init, hides the decline button at each opening and brings it back
 * through a delayed call, then routes the two ways out. Declining closes this panel and opens the
 * level-failed panel, while the ad's callback only closes. The delayed call and the ad callback
 * both hold an Engine::Ref and test it before use, since the panel may be gone by the time they
 * run.
 */
#include "game/ui/RevivePanel.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "framework/core/CustomExtensions.h"
#include "framework/ui/UIMgr.h"
#include "game/core/UIID.h"
#include "game/ui/HubAds.h"

namespace Fenmark::Game {

void RevivePanel::RegisterComponent(Engine::ComponentRegistry& registry) {
    registry.Add<RevivePanel>()
        .Base<Halvern::AbstractAnimPanel>()
        .Field("m_BtnRevive", &RevivePanel::m_BtnRevive)
        .Field("m_BtnNo", &RevivePanel::m_BtnNo);
}

void RevivePanel::OnUIInit() {
    if (Engine::Button* revive = m_BtnRevive.Get()) revive->onClick.AddListener(this, &RevivePanel::OnClickRevive);
    if (Engine::Button* no = m_BtnNo.Get()) no->onClick.AddListener(this, &RevivePanel::OnClickNo);
}

void RevivePanel::OnPanelOpen(const Halvern::EventParam& /*args*/) {
    if (m_BtnNo) m_BtnNo->GetGameObject()->SetActive(false);
    // A reopening within the delay starts the wait again rather than showing the button early.
    StopCoroutine(m_ShowNoTask);
    Engine::Ref<RevivePanel> self(this);
    m_ShowNoTask = Halvern::CustomExtensions::CallWithDelay(
        *this,
        [self] {
            if (RevivePanel* panel = self.Get()) panel->ShowDecline();
        },
        kDeclineDelaySeconds);
}

void RevivePanel::ShowDecline() {
    if (m_BtnNo) m_BtnNo->GetGameObject()->SetActive(true);
}

void RevivePanel::OnClickRevive() {
    Engine::Ref<RevivePanel> self(this);
    // The flag handed to the callback is ignored, so the panel closes for either value.
    Halvern::CustomExtensions::PlayAd(
        "Revive",
        [self](bool /*isClicked*/) {
            if (RevivePanel* panel = self.Get()) panel->CloseSelfPanel();
        },
        HubAds::kReadyKey, HubAds::kPlacement);
}

void RevivePanel::OnClickNo() {
    CloseSelfPanel();
    if (Halvern::UIMgr* ui = Halvern::UIMgr::S()) ui->OpenPanel(UIID::LevelFailedPanel);
}

// The end of a hide animation leads to the same close as the buttons use.
void RevivePanel::OnPanelHideComplete() { CloseSelfPanel(); }

}  // namespace Fenmark::Game
