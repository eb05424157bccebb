/*
 * Guides the player from the review to an e-wallet, with buttons chosen by country. OnUIInit reads
 * the country and the wallet state once, shows the matching wallet buttons and decides what the
 * sure button does. The wallet buttons open a page and leave the panel open; only ClosePanel
 * closes it and sends the event that other code waits for.
 */
#include "cash/ui/GuideStoreLinkPanel.h"

#include "cash/country/CountryMgr.h"
#include "cash/rewards/SmallPaymentCtl.h"
#include "cash/ui/SmallPaymentPanel.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/platform/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "framework/core/EventSystem.h"
#include "framework/ui/EngineUI.h"
#include "game/core/EventID.h"

namespace Fenmark::Game {

void GuideStoreLinkPanel::RegisterComponent(Engine::ComponentRegistry& registry) {
    registry.Add<GuideStoreLinkPanel>()
        .Base<Halvern::AbstractPanel>()
        .Field("m_StarToggles", &GuideStoreLinkPanel::m_StarToggles)
        .Field("m_BtnClose", &GuideStoreLinkPanel::m_BtnClose)
        .Field("m_BtnSure", &GuideStoreLinkPanel::m_BtnSure)
        .Field("m_BtnDana", &GuideStoreLinkPanel::m_BtnDana)
        .Field("m_BtnOvo", &GuideStoreLinkPanel::m_BtnOvo)
        .Field("m_BtnWallet", &GuideStoreLinkPanel::m_BtnWallet)
        .Field("m_TextInfo", &GuideStoreLinkPanel::m_TextInfo)
        .Field("m_TextTitle", &GuideStoreLinkPanel::m_TextTitle)
        .Field("m_TextBtn", &GuideStoreLinkPanel::m_TextBtn)
        .Field("dataURL", &GuideStoreLinkPanel::dataURL)
        .Field("ovoURL", &GuideStoreLinkPanel::ovoURL);
}

void GuideStoreLinkPanel::OnUIInit() {
    const CountryCodeISO country = CountryMgr::S().countryCodeISO();
    const bool isBrazil = country == CountryCodeISO::BR;
    const bool isIndonesia = country == CountryCodeISO::ID;
    if (Engine::Button* close = m_BtnClose.Get()) close->onClick.AddListener(this, &GuideStoreLinkPanel::ClosePanel);
    if (Engine::Button* sure = m_BtnSure.Get()) {
        // In Brazil with no wallet bound, sure opens the binding page and does not close the
        // panel. In every other case it acts like the close button. The choice is made here once,
        // so a wallet bound while the panel is open does not change it.
        if (isBrazil && !SmallPaymentCtl::S().IsBrazilianWalletBound()) {
            sure->onClick.AddListener(this, &GuideStoreLinkPanel::OnWalletBtnClick);
        } else {
            sure->onClick.AddListener(this, &GuideStoreLinkPanel::ClosePanel);
        }
    }
    // The wallet buttons get their listeners in any country, and visibility alone separates them:
    // DANA and OVO for Indonesia, the wallet button for Brazil, none of the three elsewhere.
    if (Engine::Button* dana = m_BtnDana.Get()) {
        dana->onClick.AddListener(this, &GuideStoreLinkPanel::OnDanaBtnClick);
        dana->GetGameObject()->SetActive(isIndonesia);
    }
    if (Engine::Button* ovo = m_BtnOvo.Get()) {
        ovo->onClick.AddListener(this, &GuideStoreLinkPanel::OnOVOBtnClick);
        ovo->GetGameObject()->SetActive(isIndonesia);
    }
    if (Engine::Button* wallet = m_BtnWallet.Get()) {
        wallet->onClick.AddListener(this, &GuideStoreLinkPanel::OnWalletBtnClick);
        wallet->GetGameObject()->SetActive(isBrazil);
    }
    if (Engine::Text* title = m_TextTitle.Get()) title->SetText(SmallPaymentPanel::LangFormat("Register_title"));
    if (Engine::Text* info = m_TextInfo.Get()) info->SetText(SmallPaymentPanel::LangFormat("Register_description"));
    if (Engine::Text* label = m_TextBtn.Get()) label->SetText(SmallPaymentPanel::LangFormat("Register_button"));
}

void GuideStoreLinkPanel::OnOpen() { OpenDependPanel(Halvern::EngineUI::MaskPanel, -1); }

// The panel is closed before the event goes out, so listeners run after the close has been asked
// for. Code that closes the panel some other way must send the event itself, or the review gate
// stays open.
void GuideStoreLinkPanel::ClosePanel() {
    CloseSelfPanel();
    Halvern::EventSystem::S().Send(EventID::OnCloseRatePanel);
}

void GuideStoreLinkPanel::OnDanaBtnClick() { Engine::Application::OpenURL(dataURL); }

void GuideStoreLinkPanel::OnOVOBtnClick() { Engine::Application::OpenURL(ovoURL); }

// The binding goes through SmallPaymentCtl, unlike the two store pages, which open directly from
// this panel's fields.
void GuideStoreLinkPanel::OnWalletBtnClick() { SmallPaymentCtl::S().OpenBrWalletUrl(0); }

}  // namespace Fenmark::Game
