/*
 * Turns a tap on a star into an analytics event, a filled row of stars and a hiding panel. Toggle
 * listeners lead to ShowStar, which switches on the lower stars and so re-enters itself through
 * their listeners. Hiding ends in OnPanelHideComplete, which closes the panel and stores the flag,
 * whichever way the hide began.
 */
#include "game/ui/RatePanel.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/platform/Application.h"
#include "engine/platform/Preferences.h"
#include "framework/core/Log.h"
#include "framework/core/ServiceHooks.h"
#include "framework/ui/EngineUI.h"

#include <string>

namespace Fenmark::Game {

void RatePanel::RegisterComponent(Engine::ComponentRegistry& registry) {
    registry.Add<RatePanel>().Base<Halvern::AbstractAnimPanel>().Field("m_StarToggles", &RatePanel::m_StarToggles);
}

void RatePanel::OnUIInit() {
    for (std::size_t i = 0; i < m_StarToggles.size(); ++i) {
        Engine::Toggle* toggle = m_StarToggles[i].Get();
        if (!toggle) continue;
        // The index is the list position, so an unset toggle leaves a gap and does not shift the
        // stars after it.
        const int index = static_cast<int>(i);
        Engine::Ref<RatePanel> self(this);
        toggle->onValueChanged.AddListener([self, index](bool on) {
            RatePanel* panel = self.Get();
            // Switching a star off is ignored.
            if (on && panel) panel->ShowStar(index);
        });
    }
}

void RatePanel::OnOpen() { OpenDependPanel(Halvern::EngineUI::MaskPanel, -1); }

void RatePanel::ShowStar(int index) {
    if (Halvern::IAnalyticsHook* analytics = Halvern::ServiceHooks::GetAnalytics()) {
        analytics->CustomEvent("RateStar", std::to_string(index));
    }
    // Each lower star that turns on here runs its own listener (its own event and hide).
    for (int i = 0; i <= index && i < static_cast<int>(m_StarToggles.size()); ++i) {
        if (Engine::Toggle* toggle = m_StarToggles[static_cast<std::size_t>(i)].Get()) toggle->SetIsOn(true);
    }
    // Nested calls for lower stars have an index of at most 3, so they do not open the page a
    // second time.
    if (index >= 4) {
        Halvern::Log::i("OpenMarketRatePage");
        OpenMarketRatePage();
    }
    HideSelfWithAnim();
}

void RatePanel::OpenMarketRatePage() {
    if (s_OpenMarketRatePage) {
        s_OpenMarketRatePage();
        return;
    }
    Engine::Application::OpenURL("market://details?id=" + Engine::Application::GetIdentifier());
}

Halvern::BackKeyCodeResult RatePanel::OnBackKeyDown() {
    HideSelfWithAnim();
    return Halvern::BackKeyCodeResult::PROCESS_AND_BLOCK;
}

void RatePanel::OnPanelHideComplete() {
    CloseSelfPanel();
    // Nothing of the panel object is used after the close, only a static key.
    Engine::Preferences::SetInt(kHasRateKey, 1);
}

}  // namespace Fenmark::Game
