/*
 * Takes a network's answers about one unit and applies them as ordered steps, at once on the owner
 * thread or through the main thread's queue. Load, failure and close steps move the unit's state,
 * and the interface is told of these and the other events. A failure, or a close under frequency
 * control, starts a timer that frees the unit and asks for a new preload. Units of one platform
 * and ad type share a mark that a serious load error switches off for a time.
 */
#include "services/ads/AdHandler.h"

#include "engine/base/Format.h"
#include "engine/base/StringUtil.h"
#include "framework/core/IThreadHandler.h"
#include "framework/core/Log.h"
#include "framework/core/ThreadMgr.h"
#include "services/ads/AdInterface.h"
#include "services/ads/AdTimers.h"
#include "services/ads/IAdAdapter.h"
#include "services/ads/TDAdConfigTable.h"
#include "services/analytics/DataAnalysisMgr.h"

#include <exception>

namespace Halvern {

// --- the shared pause mark

std::map<std::string, std::shared_ptr<AdHandler::PlatformAdHandlerState>>& AdHandler::PlatformAdHandlerState::StateMap() {
    static std::map<std::string, std::shared_ptr<PlatformAdHandlerState>> s_StateMap;
    return s_StateMap;
}

// Units with the same platform and ad type get the same object. The static map holds a reference
// too, so a mark outlives its units.
std::shared_ptr<AdHandler::PlatformAdHandlerState> AdHandler::PlatformAdHandlerState::GetAdHandlerState(const TDAdConfig& row) {
    const std::string key = Engine::Format("{0}-{1}", row.adPlatform(), row.adType());
    auto& map = StateMap();
    auto it = map.find(key);
    if (it == map.end()) it = map.emplace(key, std::make_shared<PlatformAdHandlerState>(key)).first;
    return it->second;
}

// --- handler

AdHandler::AdHandler() : m_OwnerThread(std::this_thread::get_id()) {}

AdHandler::~AdHandler() { AdTimers::Cancel(m_ResetTimer); }

void AdHandler::SetAdConfig(const TDAdConfig* row) {
    m_Config = row;
    m_PlatformAdHandlerState = row ? PlatformAdHandlerState::GetAdHandlerState(*row) : nullptr;
    m_FailedWaitDuration = AdInterface::AD_FAILED_WAIT_DURATION;
}

int AdHandler::ecpm() const {
    // A row value of 20 and a platform score of 5 give 25; a missing row or adapter adds 0.
    return (m_Config ? m_Config->ecpm() : 0) + (m_Adapter ? m_Adapter->adPlatformScore() : 0);
}

bool AdHandler::HasUnitId() const { return m_Config && !m_Config->unitID().empty(); }

std::string AdHandler::RowId() const { return m_Config ? std::string(m_Config->id()) : std::string(); }

// Runs a step at once only if the caller allows it, the thread is the one that constructed the
// handler, and nothing is queued. The last condition keeps the order: a click arriving while a
// load answer waits goes behind it.
void AdHandler::Deliver(const char* what, std::function<void()> step, bool isImmediateAllowed) {
    if (isImmediateAllowed && std::this_thread::get_id() == m_OwnerThread && m_PendingSteps.load() == 0) {
        step();
        return;
    }
    IThreadHandler* mainThread = ThreadMgr::S().mainThread();
    if (!mainThread) {
        Log::w("AD-{0}:{1} no main thread to take the network's answer; dropped", what, RowId());
        return;
    }
    m_PendingSteps.fetch_add(1);
    mainThread->PostAction(Run<>([this, watch = m_Life.Watch(), step = std::move(step)] {
        if (!watch) return;  // the handler went with its manager
        // Lowered before the step runs, so an event raised inside it can be delivered at once if
        // nothing else waits.
        m_PendingSteps.fetch_sub(1);
        step();
    }));
}

void AdHandler::HandleOnAdLoaded() {
    Deliver("Loaded", [this] { OnLoadedStep(); }, false);
}

void AdHandler::HandleOnAdFailedToLoad(std::optional<std::string> message) {
    Deliver("LoadFailed", [this, message = std::move(message)] { OnFailedStep(message); }, false);
}

// Queued even on the owner thread, so a close reported from inside the network's show call is
// applied after ShowAd has set Showing.
void AdHandler::HandleOnAdClosed() {
    Deliver("Closed", [this] { OnClosedStep(); }, false);
}

// Leaves the unit's state alone, so it may run inside the network's own call; rewards, clicks and
// off-wall returns do the same.
void AdHandler::HandleOnAdOpened() {
    Deliver("Opened", [this] {
        if (m_AdInterface) m_AdInterface->OnAdOpen();
    }, true);
}

void AdHandler::HandleOnAdRewarded() {
    Deliver("Rewarded", [this] {
        if (m_AdInterface) m_AdInterface->OnAdReward();
    }, true);
}

void AdHandler::HandleOnAdClick() {
    Deliver("Click", [this] {
        if (!m_AdInterface) return;
        m_AdInterface->OnAdClick();
        if (DataAnalysisMgr* hub = DataAnalysisMgr::S()) hub->CustomEvent("InterfaceClickCount", Engine::Value(m_AdInterface->adInterfaceName()));
    }, true);
}

void AdHandler::HandleOnOffwallBack(const std::string& rewardId, double amount) {
    Deliver("OffwallBack", [this, rewardId, amount] {
        if (m_AdInterface) m_AdInterface->OnOffwallClose(rewardId, amount);
    }, true);
}

void AdHandler::OnLoadedStep() {
    m_FailedWaitDuration = failedWaitDuration();
    m_AdState = AdState::Loaded;
    if (m_AdInterface) m_AdInterface->OnAdLoad(m_Config);
}

void AdHandler::OnFailedStep(const std::optional<std::string>& message) {
    try {
        // Serious means a message with neither "fill" nor "net" in it, whatever the case: "No
        // Fill" and "Network error" are not serious, "Invalid app id" is. A failure without a
        // message is not.
        const bool isSerious = message.has_value() && Engine::ToLower(*message).find("fill") == std::string::npos &&
                               Engine::ToLower(*message).find("net") == std::string::npos;
        if (isSerious && m_PlatformAdHandlerState && m_PlatformAdHandlerState->isEnable()) {
            m_PlatformAdHandlerState->SetIsEnable(false);
            // The timer holds only the mark, not this handler, so the pause ends even if the
            // handler is destroyed meanwhile.
            std::weak_ptr<PlatformAdHandlerState> mark = m_PlatformAdHandlerState;
            (void)AdTimers::PostReal(Run<int>([mark](int) {
                if (auto state = mark.lock()) state->SetIsEnable(true);
            }), kSeriousErrorPauseSeconds);
        }
        Log::w("AD-AdLoadFailed:{0}-{1}", RowId(), message.value_or(std::string()));
    } catch (const std::exception& e) {
        Log::i("AD-LoadFailed");
        Log::e(e, "AD-LoadFailed");
    }
    // Placed after the try block, so the retry is scheduled even if handling the message threw.
    StartRetryWait();
    m_AdState = AdState::Failed;
    DoCleanAd();
    if (m_AdInterface) m_AdInterface->OnAdLoadFailed();
}

void AdHandler::OnClosedStep() {
    if (m_IsShowClosedByUs) {
        // The show already counted as closed (its close never came in time): this late
        // close must not undo a load that began since.
        m_IsShowClosedByUs = false;
        Log::i("AD-Closed:{0} came after the show was counted as closed; ignored", RowId());
        return;
    }
    AdState next = AdState::NONE;
    // Frequency control parks the unit in Failed until the wait ends, because from NONE a new load
    // could start straight away.
    if (isFrquencyControl()) {
        StartRetryWait();
        next = AdState::Failed;
    }
    m_AdState = next;
    if (m_AdInterface) m_AdInterface->OnAdClose(m_Config);
    DoCleanAd();
}

void AdHandler::CloseUnansweredShow() {
    if (m_AdState != AdState::Showing) return;
    OnClosedStep();
    // Set after OnClosedStep, which would otherwise take this very call for the late close and
    // return early.
    m_IsShowClosedByUs = true;
}

void AdHandler::StartRetryWait() {
    AdTimers::Cancel(m_ResetTimer);
    m_ResetTimer = AdTimers::PostReal(Run<int>(this, &AdHandler::ResetAdState), static_cast<float>(m_FailedWaitDuration));
}

void AdHandler::ResetAdState(int /*count*/) {
    m_ResetTimer = -1;
    // Only Failed is reset; a unit that has moved on keeps its state. The preload goes through the
    // interface, so its other units may load as well.
    if (m_AdState == AdState::Failed) m_AdState = AdState::NONE;
    if (m_AdInterface) m_AdInterface->PreLoadAd();
}

// Starts the same retry wait as a failed load, but without cleaning the ad or telling the
// interface.
void AdHandler::SetAdStateFailed() {
    m_AdState = AdState::Failed;
    StartRetryWait();
}

}  // namespace Halvern
