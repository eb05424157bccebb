/*
 * Guards the network's banner calls with the showing flag, so a banner is not shown twice or
 * hidden when it is not up, and reports the value of each successful show.
 */
#include "services/ads/AdBannerHandler.h"

#include "engine/base/StringUtil.h"
#include "services/ads/TDAdConfigTable.h"
#include "services/analytics/DataAnalysisMgr.h"

namespace Halvern {

bool AdBannerHandler::ShowAd() {
    if (m_IsShowing || adState() == AdState::Failed) return false;
    // A DoShowAd that returns false may still have set m_IsShowing itself, so the flag is the
    // answer.
    if (!DoShowAd()) return m_IsShowing;
    if (adConfig() && Engine::ToLower(adConfig()->adPlatform()) != "orvkit") {
        if (DataAnalysisMgr* hub = DataAnalysisMgr::S()) {
            ValueDic dic;
            for (const auto& [key, value] : afDataDic()) dic.Set(key, Engine::Value(value));
            // An ecpm of 2500 is sent as 2.5, the value of one impression.
            hub->CustomValueEvent("ADShow", static_cast<float>(adConfig()->ecpm()) / 1000.f, std::string(), &dic);
        }
    }
    m_IsShowing = true;
    return true;
}

void AdBannerHandler::HideAd() {
    if (!m_IsShowing) return;
    m_IsShowing = false;
    DoHideAd();
}

void AdBannerHandler::RefreshAd() {
    if (m_IsShowing) (void)DoRefreshAd();
}

}  // namespace Halvern
