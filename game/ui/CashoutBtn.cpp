/*
 * Shows one task kind of the cash-out ladder on a button and opens the small cash-out panel on a
 * tap. UpdateShow has two looks: for kind none a full bar, a fixed text and the red point,
 * otherwise the fill and text that the static s_ProgressSource works out for that kind. Both end
 * in UpdateIconShow, so the icon follows the kind. Widget references are tested before use, so a
 * template may leave some unset.
 */
#include "game/ui/CashoutBtn.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/data/TDLanguageTable.h"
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
    // Pairs with OnEnable, so that disabling and enabling the object does not stack listeners.
    if (Engine::Button* enter = m_BtnEnter.Get()) enter->onClick.RemoveListener(this, &CashoutBtn::OnClickEnter);
}

void CashoutBtn::UpdateShow(SmallCashoutTaskKind kind) {
    Engine::Slider* slider = m_SldPercent.Get();
    Engine::Text* progress = m_ProgressText.Get();
    Engine::Image* redPoint = m_IconRedPoint.Get();
    if (kind == SmallCashoutTaskKind::none) {
        if (progress) {
            // An empty table text falls back to the key itself, so the button is not left blank.
            const std::string text = Halvern::TDLanguageTable::Get("CashOut_button");
            progress->SetText(text.empty() ? std::string("CashOut_button") : text);
        }
        if (slider) slider->SetValue(1.f);
        if (redPoint) redPoint->SetEnabled(true);
    } else {
        if (redPoint) redPoint->SetEnabled(false);
        // Without a source the bar and text keep what they last showed; only the red point and the
        // icon change.
        if (s_ProgressSource) {
            const Progress shown = s_ProgressSource(kind);
            if (slider) slider->SetValue(shown.fill);
            if (progress) progress->SetText(shown.text);
        }
    }
    UpdateIconShow(kind);
}

void CashoutBtn::UpdateIconShow(SmallCashoutTaskKind kind) {
    for (std::size_t i = 0; i < m_IconGroup.size(); ++i) {
        // The slot number is compared with the numeric value of kind: value 2 leaves only slot 2
        // active, and a value outside the list hides them all.
        if (Engine::GameObject* icon = m_IconGroup[i].Get()) icon->SetActive(static_cast<int>(i) == static_cast<int>(kind));
    }
}

void CashoutBtn::OnClickEnter() {
    if (Halvern::UIMgr* ui = Halvern::UIMgr::Find()) ui->OpenTopPanel(UIID::SmallPaymentPanel);
    if (Halvern::AudioMgr* audio = Halvern::AudioMgr::S()) audio->PlaySound(kOpenSound);
}

}  // namespace Fenmark::Game
