/*
 * Keeps one banner unit on screen and decides when to refresh or replace it. ShowAd, both timers
 * and a failed load all lead to SelectAd2Show, which either keeps the current unit or hides it and
 * starts another. The two one-shot timers are armed again after each show or refresh, and HideAd
 * stops them and forgets the unit.
 */
#include "services/ads/AdBannerInterface.h"

#include "engine/scene/Time.h"
#include "services/ads/AdHandler.h"
#include "services/ads/AdTimers.h"

namespace Halvern {

AdBannerInterface::~AdBannerInterface() {
    // Both timers call back into this object, so they must not outlive it.
    AdTimers::Cancel(m_RefreshTickTimer);
    AdTimers::Cancel(m_CheckTickTimer);
}

bool AdBannerInterface::ShowAd(const std::string& /*rewardID*/) {
    if (m_IsBannerShow) return false;
    SelectAd2Show();  // runs while the banner still counts as not shown
    m_IsBannerShow = true;
    return true;
}

void AdBannerInterface::SelectAd2Show() {
    const float now = Engine::Time::GetRealtimeSinceStartup();
    AdHandler* candidate = nullptr;
    // List order is the priority: an earlier unit that is no longer failed wins over the one now
    // on screen.
    for (AdHandler* handler : m_AdHandler) {
        if (handler->adState() != AdState::Failed) {
            candidate = handler;
            break;
        }
    }
    if (candidate == m_CurrentHandler) {
        if (!m_CurrentHandler) return;
        // A refresh tick comes 31 s after the last refresh, which passes the 30 s limit. A failed
        // load reported after 12 s also gets here, but returns below with the banner and its
        // timers left as they are.
        float shown = m_AlreadyShowDuration;
        if (m_RefreshTime > 0.f) shown += now - m_RefreshTime;
        if (!m_IsBannerShow) (void)m_CurrentHandler->ShowAd();
        if (shown < REFRESH_DURATION) return;
        m_CurrentHandler->RefreshAd();
        m_RefreshTime = now;
        RestartTimers();
        return;
    }
    // The old banner is hidden before the switch, even when no candidate is left to replace it.
    if (m_CurrentHandler) m_CurrentHandler->HideAd();
    m_CurrentHandler = candidate;
    m_AlreadyShowDuration = 0.f;
    if (!candidate) return;
    (void)candidate->PreLoadAd();
    candidate->SyncAdPosition();
    m_RefreshTime = now;
    (void)candidate->ShowAd();
    candidate->RefreshAd();
    RestartTimers();
}

void AdBannerInterface::RestartTimers() {
    AdTimers::Cancel(m_RefreshTickTimer);
    m_RefreshTickTimer = AdTimers::PostReal(Run<int>(this, &AdBannerInterface::OnRefreshTick), kRefreshTickSeconds);
    AdTimers::Cancel(m_CheckTickTimer);
    m_CheckTickTimer = AdTimers::PostReal(Run<int>(this, &AdBannerInterface::OnCheckTick), kCheckTickSeconds);
}

void AdBannerInterface::OnRefreshTick(int /*count*/) {
    // The timer has fired, so its id is cleared before SelectAd2Show can reach RestartTimers and
    // cancel a spent id.
    m_RefreshTickTimer = -1;
    SelectAd2Show();
}

void AdBannerInterface::OnCheckTick(int /*count*/) {
    m_CheckTickTimer = -1;
    if (!m_CurrentHandler || m_CurrentHandler->adState() != AdState::Loading) return;
    m_CurrentHandler->HideAd();
    // The unit is marked failed before the new selection, which would otherwise pick the same one
    // again.
    m_CurrentHandler->SetAdStateFailed();
    SelectAd2Show();
}

void AdBannerInterface::HideAd() {
    if (!m_IsBannerShow) return;
    m_IsBannerShow = false;
    if (m_CurrentHandler) {
        m_CurrentHandler->HideAd();
        // With no current unit, the next ShowAd takes the full path of preload, position and show.
        m_CurrentHandler = nullptr;
        m_RefreshTime = -1.f;
    }
    AdTimers::Cancel(m_RefreshTickTimer);
    AdTimers::Cancel(m_CheckTickTimer);
}

void AdBannerInterface::SyncAdPosition() {
    if (m_CurrentHandler) m_CurrentHandler->SyncAdPosition();
}

void AdBannerInterface::OnAdLoadFailed() {
    AdInterface::OnAdLoadFailed();
    if (m_IsBannerShow) SelectAd2Show();
}

}  // namespace Halvern
