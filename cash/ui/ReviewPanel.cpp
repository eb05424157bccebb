/*
 * Turns a row of star toggles into a rating and sends the player on from it. OnUIInit binds
 * toggles and buttons, a changed star reshapes the row through OnStarChanged and ShowStar, and
 * ClickOk reads the result with StarCount. Both reshaping methods raise m_IsSettingStars, so the
 * toggles they switch do not start another pass. The buttons and the back key end in
 * CloseSelfPanel, while OnClose decides how the claim continues.
 */
#include "cash/ui/ReviewPanel.h"

#include "cash/country/CountryMgr.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "framework/core/EventSystem.h"
#include "framework/ui/EngineUI.h"
#include "framework/ui/UIMgr.h"
#include "game/core/EventID.h"
#include "game/core/UIID.h"
#include "game/ui/RatePanel.h"
#include "services/analytics/DataAnalysisMgr.h"
#include "services/social/SocialMgr.h"

#include <string>

namespace Fenmark::Game {

namespace {

// Without an analytics manager the event is dropped, so the panel works the same when S() gives
// null.
void Analytics(const std::string& name, const Engine::Value& label) {
    if (Halvern::DataAnalysisMgr* hub = Halvern::DataAnalysisMgr::S()) hub->CustomEvent(name, label);
}

}  // namespace

void ReviewPanel::RegisterComponent(Engine::ComponentRegistry& registry) {
    registry.Add<ReviewPanel>()
        .Base<Halvern::AbstractPanel>()
        .Field("m_StarToggles", &ReviewPanel::m_StarToggles)
        .Field("m_BtnClose", &ReviewPanel::m_BtnClose)
        .Field("m_BtnSure", &ReviewPanel::m_BtnSure);
}

void ReviewPanel::OnUIInit() {
    if (Engine::Button* close = m_BtnClose.Get()) close->onClick.AddListener(this, &ReviewPanel::ClosePanel);
    if (Engine::Button* sure = m_BtnSure.Get()) sure->onClick.AddListener(this, &ReviewPanel::ClickOk);
    for (std::size_t i = 0; i < m_StarToggles.size(); ++i) {
        Engine::Toggle* toggle = m_StarToggles[i].Get();
        if (!toggle) continue;
        // The index is the slot in m_StarToggles, so an empty slot skipped above does not shift
        // the stars after it.
        const int index = static_cast<int>(i);
        Engine::Ref<ReviewPanel> self(this);
        toggle->onValueChanged.AddListener([self, index](bool isOn) {
            if (ReviewPanel* panel = self.Get()) panel->OnStarChanged(index, isOn);
        });
    }
}

void ReviewPanel::OnOpen() {
    OpenDependPanel(Halvern::EngineUI::MaskPanel, -1);
    Analytics("OpenRatePanel", {});
}

// Switching a star off also clears those to its right: with indexes 0 to 3 on, turning off index 1
// clears 2 and 3 and leaves one star.
void ReviewPanel::OnStarChanged(int index, bool isOn) {
    if (m_IsSettingStars) return;
    if (isOn) {
        ShowStar(index);
        return;
    }
    m_IsSettingStars = true;
    for (std::size_t i = static_cast<std::size_t>(index) + 1; i < m_StarToggles.size(); ++i) {
        if (Engine::Toggle* toggle = m_StarToggles[i].Get()) toggle->SetIsOn(false);
    }
    m_IsSettingStars = false;
}

void ReviewPanel::ShowStar(int index) {
    // The flag must be up before the first SetIsOn, since a change raised by that call comes back
    // to OnStarChanged.
    m_IsSettingStars = true;
    for (int i = 0; i <= index && i < static_cast<int>(m_StarToggles.size()); ++i) {
        if (Engine::Toggle* toggle = m_StarToggles[static_cast<std::size_t>(i)].Get()) toggle->SetIsOn(true);
    }
    m_IsSettingStars = false;
}

// An empty slot ends the run just like a star that is off: on, on, off, on counts as 2.
int ReviewPanel::StarCount() const {
    int stars = 0;
    for (const auto& ref : m_StarToggles) {
        const Engine::Toggle* toggle = ref.Get();
        if (!toggle || !toggle->GetIsOn()) break;
        ++stars;
    }
    return stars;
}

// RateStar is sent for any count, then one outcome event: 2 stars give RateStarFail and a plain
// close, 3 give RateStarWin and the store page.
void ReviewPanel::ClickOk() {
    const int stars = StarCount();
    const std::string label = std::to_string(stars);
    Analytics("RateStar", Engine::Value(label));
    if (stars < kStoreStars) {
        Analytics("RateStarFail", Engine::Value(label));
    } else {
        Analytics("RateStarWin", Engine::Value(label));
        Engine::Preferences::SetInt(RatePanel::kHasRateKey, 1);
        Halvern::SocialMgr::S().OpenMarketRatePage();
    }
    CloseSelfPanel();
}

Halvern::BackKeyCodeResult ReviewPanel::OnBackKeyDown() {
    CloseSelfPanel();
    return Halvern::BackKeyCodeResult::PROCESS_AND_BLOCK;
}

void ReviewPanel::OnClose() {
    // Any way out passes the gate, rated or not.
    Engine::Preferences::SetInt(RatePanel::kHasRateKey, 1);
    const CountryCodeISO country = CountryMgr::S().countryCodeISO();
    if (country != CountryCodeISO::ID && country != CountryCodeISO::BR) {
        Halvern::EventSystem::S().Send(EventID::OnCloseRatePanel);
        return;
    }
    // No OnCloseRatePanel is sent from here on this path; the claim waits for the panel opened
    // now.
    if (Halvern::UIMgr* ui = Halvern::UIMgr::Find()) ui->OpenTopPanel(UIID::GuideStoreLinkPanel);
}

}  // namespace Fenmark::Game
