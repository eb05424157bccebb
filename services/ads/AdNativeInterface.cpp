/*
 * Shows one native unit at a time: a show takes the first handler in list order that has not
 * failed, preloads it and shows it, and a hide lets go of it, so the next show chooses again from
 * the top of the list.
 */
#include "services/ads/AdNativeInterface.h"

#include "services/ads/AdHandler.h"

namespace Halvern {

bool AdNativeInterface::ShowAd(const std::string& /*rewardID*/) {
    // A show while one is up is refused; HideAd has to come first.
    if (m_IsNativeShow) return false;
    SelectAd2Show();
    m_IsNativeShow = true;
    return true;
}

void AdNativeInterface::SelectAd2Show() {
    AdHandler* candidate = nullptr;
    for (AdHandler* handler : m_AdHandler) {
        if (handler->adState() != AdState::Failed) {
            candidate = handler;
            break;
        }
    }
    if (candidate != m_CurrentHandler) {
        if (m_CurrentHandler) m_CurrentHandler->HideAd();
        m_CurrentHandler = candidate;
        if (candidate) {
            (void)candidate->PreLoadAd();
            (void)candidate->ShowAd();
        }
    } else if (m_CurrentHandler && !m_IsNativeShow) {
        (void)m_CurrentHandler->ShowAd();
    }
}

void AdNativeInterface::HideAd() {
    if (!m_IsNativeShow) return;
    m_IsNativeShow = false;
    if (m_CurrentHandler) m_CurrentHandler->HideAd();
    m_CurrentHandler = nullptr;
}

}  // namespace Halvern
