/*
 * Shows a mixed ad while a countdown of one-second real-time ticks runs, then closes the panel and
 * runs the action it was opened with. OnPanelOpen stores that action, shows the ad and starts the
 * timer; OnCountdown and the close button both end in CloseSplash. m_CloseTimer is cancelled
 * before a new start, at zero and in OnClose.
 */
#include "services/ads/SplashPanel.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "services/ads/AdMixViewView.h"
#include "services/ads/AdTimers.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace Fenmark::Game {

namespace {
constexpr int kCentre = 6;  // the network's centre anchor
}

void SplashPanel::OnUIInit() {
    if (Engine::Button* close = m_BtnClose.Get()) close->onClick.AddListener(this, &SplashPanel::CloseSplash);
    if (Halvern::AdMixViewView* view = m_AdView.Get()) {
        view->BindAdInterface(kPlacement);
        view->SetRetryParams(1, 2);
    }
}

void SplashPanel::OnPanelOpen(const Halvern::EventParam& args) {
    std::shared_ptr<Halvern::Run<>> listener;
    if (!args.empty() && args[0].TryGet(listener)) m_Listener = std::move(listener);
    if (Halvern::AdMixViewView* view = m_AdView.Get()) {
        // The height is passed without sign or fraction: an anchored y of -120.7 gives 120, and a
        // view without a RectTransform gives 0.
        const auto* rect = dynamic_cast<const Engine::RectTransform*>(view->GetTransform());
        const int y = rect ? static_cast<int>(std::fabs(rect->GetAnchoredPosition().y)) : 0;
        view->ShowAd(0, y, kCentre);
    }
    Halvern::AdTimers::Cancel(m_CloseTimer);
    m_CloseTimer = Halvern::AdTimers::PostReal(Halvern::Run<int>(this, &SplashPanel::OnCountdown), 1.f, m_CloseDuration);
    if (Engine::Text* text = m_TxtClose.Get()) text->SetText(std::to_string(m_CloseDuration));
}

void SplashPanel::OnCountdown(int tick) {
    // With a duration of 3, tick 1 shows 2, and tick 3 shows 0 and closes; a tick past the
    // duration is held at 0.
    const int remaining = std::max(0, m_CloseDuration - tick);
    if (Engine::Text* text = m_TxtClose.Get()) text->SetText(std::to_string(remaining));
    if (remaining > 0) return;
    Halvern::AdTimers::Cancel(m_CloseTimer);
    CloseSplash();
}

void SplashPanel::CloseSplash() {
    CloseSelfPanel();
    // Once, whether the countdown or the button came first.
    std::shared_ptr<Halvern::Run<>> listener = std::move(m_Listener);
    // Emptied before the call, so a CloseSplash reached from inside the action finds nothing left
    // to run.
    m_Listener = nullptr;
    if (listener && *listener) (*listener)();
}

void SplashPanel::OnClose() {
    if (Halvern::AdMixViewView* view = m_AdView.Get()) view->HideAd();
    Halvern::AdTimers::Cancel(m_CloseTimer);
}

void SplashPanel::RegisterComponent(Engine::ComponentRegistry& registry) {
    registry.Add<SplashPanel>()
        .Base<Halvern::AbstractPanel>()
        .Field("m_BtnClose", &SplashPanel::m_BtnClose)
        .Field("m_TxtClose", &SplashPanel::m_TxtClose)
        .Field("m_CloseDuration", &SplashPanel::m_CloseDuration)
        .Field("m_AdView", &SplashPanel::m_AdView);
}

}  // namespace Fenmark::Game
