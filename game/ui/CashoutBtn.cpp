#include "game/ui/CashoutBtn.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/res/AudioMgr.h"
#include "framework/ui/UIMgr.h"
#include "game/core/UIID.h"

namespace Fenmark::Game {

void CashoutBtn::RegisterComponent(Engine::ComponentRegistry& registry) {
    registry.Add<CashoutBtn>()
        .Field("m_SldPercent", &CashoutBtn::m_SldPercent)
        .Field("m_ProgressText", &CashoutBtn::m_ProgressText)
        .Field("m_IconGroup", &CashoutBtn::m_IconGroup)
        .Field("m_BtnEnter", &CashoutBtn::m_BtnEnter)
        .Field("m_IconRedPoint", &CashoutBtn::m_IconRedPoint);
}

void CashoutBtn::OnEnable() {
    if (Engine::Button* enter = m_BtnEnter.Get()) enter->onClick.AddListener(this, &CashoutBtn::OnClickEnter);
}

void CashoutBtn::OnDisable() {
    if (Engine::Button* enter = m_BtnEnter.Get()) enter->onClick.RemoveListener(this, &CashoutBtn::OnClickEnter);
}

void CashoutBtn::UpdateShow(SmallCashoutTaskKind kind) { UpdateIconShow(kind); }

void CashoutBtn::UpdateIconShow(SmallCashoutTaskKind kind) {
    for (std::size_t i = 0; i < m_IconGroup.size(); ++i) {
        if (Engine::GameObject* icon = m_IconGroup[i].Get()) icon->SetActive(static_cast<int>(i) == static_cast<int>(kind));
    }
}

void CashoutBtn::OnClickEnter() {
    if (Halvern::UIMgr* ui = Halvern::UIMgr::Find()) ui->OpenTopPanel(UIID::SmallPaymentPanel);
    if (Halvern::AudioMgr* audio = Halvern::AudioMgr::S()) audio->PlaySound(kOpenSound);
}

}  // namespace Fenmark::Game
