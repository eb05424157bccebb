/*
 * Picks the analytics keys for an ad type once, at construction, then turns each ad event into a
 * text entry kept in memory. Every logging call goes through Note; the two IPU calls then go on to
 * analytics if the logger is enabled and its type has an IPU key. The interface name has to be set
 * before an impression is logged, since it is handed on with it.
 */
#include "services/ads/AdEventLogger.h"

#include "services/ads/AdDefine.h"
#include "services/ads/AdAnalysisMgr.h"
#include "services/ads/TDAdConfigTable.h"
#include "services/analytics/DataAnalysisDefine.h"
#include "services/analytics/DataAnalysisMgr.h"

namespace Halvern {

namespace {
constexpr std::size_t kJournalLimit = 256;  // a long run keeps its recent events only
}

// Both mixed types share one set of keys. An unlisted type leaves all three null, so its
// impressions and start reach the journal and go no further.
AdEventLogger::AdEventLogger(int adType) : m_AdType(adType) {
    using DAD = DataAnalysisDefine;
    switch (adType) {
        case AdType::Interstitial:
            m_StateEventKey = DAD::INTERSTITIAL_STATE;
            m_IPUEventKey = DAD::INTERSTITIAL_IPU;
            m_ImpressionKey = DAD::IMPRESSION_INTERSTITIAL;
            break;
        case AdType::RewardedVideo:
            m_StateEventKey = DAD::REWARD_VIDEO_STATE;
            m_IPUEventKey = DAD::REWARD_VIDEO_IPU;
            m_ImpressionKey = DAD::IMPRESSION_VIDEO;
            break;
        case AdType::MixView:
        case AdType::MixFullScreen:
            m_StateEventKey = DAD::MIXVIEW_STATE;
            m_IPUEventKey = DAD::MIXVIEW_VIDEO_IPU;
            m_ImpressionKey = DAD::IMPRESSION_MIXVIEW;
            break;
        default:
            break;
    }
}

void AdEventLogger::Note(std::string entry) {
    if (!m_IsEnable) return;
    // Dropping half at once keeps the front erase rare: at 256 entries the oldest 128 go and the
    // new one makes 129.
    if (m_Journal.size() >= kJournalLimit) m_Journal.erase(m_Journal.begin(), m_Journal.begin() + kJournalLimit / 2);
    m_Journal.push_back(std::move(entry));
}

void AdEventLogger::Log(std::string_view label) { Note(std::string(label)); }

void AdEventLogger::LogRequest(const TDAdConfig* row) {
    Note("request:" + std::string(row ? row->id() : std::string_view{}));
}

void AdEventLogger::LogFill(const TDAdConfig* row) { Note("fill:" + std::string(row ? row->id() : std::string_view{})); }

void AdEventLogger::LogIPU(const TDAdConfig* row) {
    Note("ipu:" + std::string(row ? row->id() : std::string_view{}));
    if (!m_IsEnable || !m_IPUEventKey) return;
    if (DataAnalysisMgr* hub = DataAnalysisMgr::S()) hub->CustomEventWithDate(m_IPUEventKey, "IPU", true);
    AdAnalysisMgr::S().RecordAdReward(m_AdInterface);
    // A null row still counts as an IPU above, but it has no platform to report, so the impression
    // event is left out.
    if (row && m_ImpressionKey) {
        if (DataAnalysisMgr* hub = DataAnalysisMgr::S()) hub->CustomEventWithAppsflyer(m_ImpressionKey, Engine::Value(row->adPlatform()));
    }
}

void AdEventLogger::LogIPUInit() {
    Note("ipu_init");
    if (!m_IsEnable || !m_IPUEventKey) return;
    if (DataAnalysisMgr* hub = DataAnalysisMgr::S()) hub->CustomEventDailySingle(m_IPUEventKey, "INIT", true);
}

}  // namespace Halvern
