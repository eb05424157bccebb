/*
 * Gathers the ad units of one interface name, ranks them by eCPM and turns what they report into
 * log entries and listener calls. InitAdInterface has to run first, because it sets the name the
 * rows are looked up by and builds the handler list. After that the handlers call the OnAd...
 * methods, which feed the logger, the listener or both; a failed load and a close also end in
 * PreLoadAd, where a derived kind can ask for the next ad. Readiness is not stored but worked out
 * from the handlers on each call.
 */
#include "services/ads/AdInterface.h"

#include "engine/base/StringUtil.h"
#include "framework/core/Log.h"
#include "services/ads/AdHandler.h"
#include "services/ads/AdsMgr.h"
#include "services/ads/IAdAdapter.h"
#include "services/ads/IAdInterfaceEventListener.h"
#include "services/ads/TDAdConfigTable.h"
#include "services/ads/TDAdSceneConfigTable.h"

#include <algorithm>

namespace Halvern {

void AdInterface::ResetLimits() {
    MAX_LOADING_AD_COUNT = 2;
    MAX_LOADED_AD_COUNT = 12;
    FULLSCREEN_AD_LOAD_OFFSET = 3.f;
    AD_FAILED_WAIT_DURATION = 50;
    AD_FAILED_ADD_OFFSET = 5;
}

std::function<bool()>& AdInterface::InterstitialGate() {
    static std::function<bool()> s_Gate;
    return s_Gate;
}

// The type 0 logger keeps m_AdLogger non-null until InitAdInterface, since SetAdTag and
// SetAdEventListener use it unchecked.
AdInterface::AdInterface() : m_AdLogger(std::make_unique<AdEventLogger>(0)) {}

AdInterface::~AdInterface() = default;

bool AdInterface::ShowAd(const std::string& /*rewardID*/) { return false; }

void AdInterface::ShowSplashAD() {
    // The network adapter starts its SDK when it registers; here the ready units show.
    for (AdHandler* handler : m_AdHandler) {
        // The loop goes on after a success, so each ready unit is shown; one success is enough to
        // set m_IsShowing.
        if (handler->isAdReady() && handler->ShowAd()) m_IsShowing = true;
    }
}

void AdInterface::ProcessNewAdHandler(AdHandler* /*handler*/) {}

void AdInterface::OnApplicationFocus(bool /*hasFocus*/) {}

// Call this before SetAdTag and SetAdEventListener: the logger made here replaces the former one,
// and the tag and placement set on that go with it. The name is set before InitInterfaceView
// because an override may find its row by it.
void AdInterface::InitAdInterface(const std::string& name, int adType) {
    m_AdType = adType;
    m_AdInterfaceName = name;
    InitInterfaceView();
    m_AdLogger = std::make_unique<AdEventLogger>(adType);
    m_AdLogger->SetAdInterface(name);
    m_AdLogger->SetIsEnable(isLogEnable());
    m_AdLogger->Log(ADLabelDefine::INIT);
    m_AdLogger->LogIPUInit();
    m_AdHandler.clear();
    InitAdHandlerList();
}

void AdInterface::InitAdHandlerList() {
    BeforeAdHandlerInit();
    const std::vector<const TDAdConfig*> rows = TDAdConfigTable::GetAdDataByInterface(m_AdInterfaceName);
    if (rows.empty()) {
        Log::w("Not Find AdConfig For Interface:{0}", m_AdInterfaceName);
        return;
    }
    for (const TDAdConfig* row : rows) {
        // The list is not cleared here, so a rebuild relies on a null result for rows that already
        // have a handler; otherwise a unit would be listed twice.
        if (AdHandler* handler = AdsMgr::S().CreateAdHandler(*row)) {
            m_AdHandler.push_back(handler);
            ProcessNewAdHandler(handler);
        }
    }
    AfterAdHandlerInit();
    // Equal eCPMs keep the table's order.
    std::stable_sort(m_AdHandler.begin(), m_AdHandler.end(),
                     [](const AdHandler* a, const AdHandler* b) { return a->ecpm() > b->ecpm(); });
    for (AdHandler* handler : m_AdHandler) handler->SetAdInterface(this);
}

void AdInterface::SetAdSceneId(const std::string& tag) {
    if (tag.empty()) {
        m_AdSceneId = tag;
        return;
    }
    const TDAdSceneConfig* row = TDAdSceneConfigTable::GetData(tag);
    m_AdSceneId = row ? std::string(row->sceneId()) : tag;
}

void AdInterface::SetAdEventListener(IAdInterfaceEventListener* listener) {
    m_EventListener = listener;
    m_AdLogger->SetAdPlacement(listener ? listener->adPlacementID() : std::string());
}

bool AdInterface::isAdReady() const {
    // A closed gate makes loaded interstitials count as not ready, so CheckAdState reports gate
    // changes too. CheckIsAdReady does not ask the gate.
    if (m_AdType == AdType::Interstitial && InterstitialGate() && !InterstitialGate()()) return false;
    return std::any_of(m_AdHandler.begin(), m_AdHandler.end(), [](const AdHandler* h) { return h->isAdReady(); });
}

bool AdInterface::CheckIsAdReady(const std::string& platform) const {
    const std::string wanted = Engine::ToLower(platform);
    return std::any_of(m_AdHandler.begin(), m_AdHandler.end(), [&wanted](const AdHandler* h) {
        return h->isAdReady() && h->adConfig() && h->adConfig()->adPlatform() == wanted;
    });
}

AdHandler* AdInterface::GetAdHandlerByPlatform(const std::string& platform) const {
    // Walks from the low end: with one platform at eCPM 30 and 10, the unit at 10 is returned. The
    // match is case-sensitive, unlike CheckIsAdReady, which lower-cases its argument.
    for (auto it = m_AdHandler.rbegin(); it != m_AdHandler.rend(); ++it) {
        if ((*it)->adAdapter() && (*it)->adAdapter()->adPlatform() == platform) return *it;
    }
    return nullptr;
}

void AdInterface::SetAdTag(const std::string& tag) { m_AdLogger->SetAdTag(tag); }

void AdInterface::CheckAdState() {
    const bool isReady = isAdStateReady();
    if (isReady == m_PreAdState) return;
    // Stored before the callback, so a callback that calls CheckAdState again does not report the
    // same change twice. The value starts as false, so a first "not ready" is not reported.
    m_PreAdState = isReady;
    if (On_AdStateUpdateEvent) On_AdStateUpdateEvent(isReady);
}

void AdInterface::OnAdRequest(const TDAdConfig* row) { m_AdLogger->LogRequest(row); }

void AdInterface::OnAdLoad(const TDAdConfig* row) {
    m_AdLogger->Log(ADLabelDefine::LOADED_SUCCESS);
    m_AdLogger->LogFill(row);
    if (m_EventListener) m_EventListener->OnAdLoadEvent();
}

void AdInterface::OnAdLoadFailed() {
    m_AdLogger->Log(ADLabelDefine::LOADED_FAILED);
    if (m_EventListener) m_EventListener->OnAdLoadFailedEvent();
    PreLoadAd();
}

void AdInterface::OnAdOpen() {
    m_AdLogger->Log(ADLabelDefine::IMPRESSION);
    // MixView logs its IPU entry on opening, without a row; OnAdClose logs it for the full-screen
    // kinds.
    if (m_AdType == AdType::MixView) m_AdLogger->LogIPU(nullptr);
}

void AdInterface::OnAdClick() {
    if (m_EventListener) m_EventListener->OnAdClickEvent();
}

void AdInterface::OnAdReward() {
    m_HasReward = true;
    if (m_EventListener) m_EventListener->OnAdRewardEvent();
}

void AdInterface::OnAdClose(const TDAdConfig* row) {
    // Cleared before the listener is told, so a listener that asks isShowing() during the close
    // event gets false.
    m_IsShowing = false;
    OnShowEnded();
    if (m_AdType == AdType::RewardedVideo) {
        // The reward has to arrive before the close; a rewarded video closed without one is logged
        // as abandoned.
        if (m_HasReward) {
            m_AdLogger->Log(ADLabelDefine::REWARD);
            m_AdLogger->LogIPU(row);
        } else {
            m_AdLogger->Log(ADLabelDefine::ABANDON);
        }
    } else if (m_AdType == AdType::Interstitial || m_AdType == AdType::MixFullScreen) {
        m_AdLogger->LogIPU(row);
    }
    if (m_EventListener) m_EventListener->OnAdCloseEvent();
    PreLoadAd();
}

void AdInterface::OnOffwallClose(const std::string& rewardId, double amount) {
    if (m_EventListener) m_EventListener->OnOffwallCloseEvent(rewardId, amount);
}

}  // namespace Halvern
