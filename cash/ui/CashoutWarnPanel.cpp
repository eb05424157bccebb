/*
 * Shows what the selected cash-out tier still lacks, taking the data from the small cash-out panel
 * that is open beside it. OnPanelOpen finds that panel among its siblings, reads the selected
 * item's id and fills the text and bar through SmallPaymentPanel::ProgressOf. Both buttons end in
 * CloseWithSound, and OnClose then asks for a refresh of the red points.
 */
#include "cash/ui/CashoutWarnPanel.h"

#include "cash/ui/SmallPaymentPanel.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/core/EventSystem.h"
#include "framework/core/Log.h"
#include "framework/res/AudioMgr.h"
#include "framework/ui/EngineUI.h"
#include "game/core/EventID.h"

namespace Fenmark::Game {

void CashoutWarnPanel::RegisterComponent(Engine::ComponentRegistry& registry) {
    registry.Add<CashoutWarnPanel>()
        .Base<Halvern::AbstractAnimPanel>()
        .Field("m_BtnClose", &CashoutWarnPanel::m_BtnClose)
        .Field("m_BtnGet", &CashoutWarnPanel::m_BtnGet)
        .Field("m_TxtTitle", &CashoutWarnPanel::m_TxtTitle)
        .Field("m_IconProgress", &CashoutWarnPanel::m_IconProgress)
        .Field("m_TxtInfo", &CashoutWarnPanel::m_TxtInfo)
        .Field("m_Progress", &CashoutWarnPanel::m_Progress)
        .Field("m_TextProgress", &CashoutWarnPanel::m_TextProgress);
}

void CashoutWarnPanel::OnUIInit() {
    if (Engine::Button* close = m_BtnClose.Get()) close->onClick.AddListener(this, &CashoutWarnPanel::OnClickClose);
    if (Engine::Button* get = m_BtnGet.Get()) get->onClick.AddListener(this, &CashoutWarnPanel::OnClickContinue);
}

void CashoutWarnPanel::OnPanelOpen(const Halvern::EventParam& args) {
    (void)args;
    OpenDependPanel(Halvern::EngineUI::MaskPanel, -1);
    // The small cash-out panel stands beside this one under the panel root.
    m_SmallPaymentPanel = nullptr;
    if (Engine::Transform* root = GetTransform()->GetParent()) {
        for (int i = 0; i < root->GetChildCount(); ++i) {
            if (auto* panel = root->GetChild(i)->GetGameObject()->GetComponent<SmallPaymentPanel>()) {
                m_SmallPaymentPanel = panel;
                break;
            }
        }
    }
    const SmallPaymentPanel* payment = m_SmallPaymentPanel.Get();
    // The warning still opens without that panel, but its texts and bar keep what they showed
    // before.
    if (!payment) {
        Halvern::Log::w("CashoutWarnPanel: no small cash-out panel is open");
        return;
    }
    // The progress is read once at opening, so the display does not follow later changes while it
    // is open.
    const SmallPaymentProgress progress = SmallPaymentPanel::ProgressOf(payment->curSelectItemId());
    if (Engine::Text* info = m_TxtInfo.Get()) info->SetText(progress.info);
    if (Engine::Image* fill = m_Progress.Get()) fill->SetFillAmount(progress.fill);
    if (Engine::Text* text = m_TextProgress.Get()) text->SetText(progress.progress);
}

// Sent from OnClose and not from the button handlers, so the refresh does not depend on which
// button was used.
void CashoutWarnPanel::OnClose() { Halvern::EventSystem::S().Send(EventID::OnRefreshRedPoint); }

void CashoutWarnPanel::OnClickClose() { CloseWithSound(); }

void CashoutWarnPanel::OnClickContinue() { CloseWithSound(); }

void CashoutWarnPanel::CloseWithSound() {
    // The sound is optional: without an audio manager the panel closes silently.
    if (Halvern::AudioMgr* audio = Halvern::AudioMgr::S()) audio->PlaySound(kSound);
    CloseSelfPanel();
}

}  // namespace Fenmark::Game
