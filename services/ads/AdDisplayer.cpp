/*
 * Runs one full-screen ad request from the builder to its result. Show opens the panel with the
 * builder, OnPanelOpen settles the cases that need no ad, and ShowAD then shows the interface at
 * m_AdIndex or waits for it to load. From there the interface's events and the timers drive the
 * request, which may go on to a second ad when the first closes. Endings go through
 * TryCloseSelfPanel, which only marks the request finished; Update closes the panel later, and
 * OnClose hands the result flags to the callbacks.
 */
#include "services/ads/AdDisplayer.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/base/Format.h"
#include "engine/base/StringUtil.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Image.h"
#include "framework/core/Log.h"
#include "framework/ui/UIMgr.h"
#include "game/core/SDKUI.h"
#include "services/ads/AdDefine.h"
#include "services/ads/AdInterface.h"
#include "services/ads/AdPlacement.h"
#include "services/ads/AdTimers.h"
#include "services/ads/AdsAnalysisMgr.h"
#include "services/ads/AdsMgr.h"
#include "services/ads/TDAdPlacementTable.h"
#include "services/analytics/DataAnalysisDefine.h"
#include "services/analytics/DataAnalysisMgr.h"

namespace Halvern {

namespace {
using DAD = DataAnalysisDefine;
constexpr float kSpinSeconds = 5.f;  // one turn of the waiting spinner
// Written by an attribution answer that marks a paid install; nothing of ours writes it.
constexpr const char* kAttributionKey = "AppsFlyerAttrNew";
}  // namespace

// --- the request

void AdDisplayer::AdDisplayerBuilder::AdShowResultDelegate::operator()(bool isShowSuccess, bool isRewardSuccess,
                                                                       bool isClickAd, const std::string& rewardID) const {
    // Handlers run in the order they were added, and empty ones are skipped.
    for (const Handler& handler : m_Handlers) {
        if (handler) handler(isShowSuccess, isRewardSuccess, isClickAd, rewardID);
    }
}

AdDisplayer::AdDisplayerBuilder& AdDisplayer::AdDisplayerBuilder::SetPlacementID(std::string placementID) {
    m_PlacementID = std::move(placementID);
    return *this;
}

AdDisplayer::AdDisplayerBuilder& AdDisplayer::AdDisplayerBuilder::SetRewardID(std::string name) {
    m_RewardID = std::move(name);
    return *this;
}

AdDisplayer::AdDisplayerBuilder& AdDisplayer::AdDisplayerBuilder::SetForceShow(bool forceShow) {
    m_ForceShow = forceShow;
    return *this;
}

AdDisplayer::AdDisplayerBuilder& AdDisplayer::AdDisplayerBuilder::SetOnAdShowResultCallback(AdShowResultDelegate::Handler callBack) {
    // Callbacks add up: a second call does not replace the first handler.
    m_OnAdShowResultCallback.Add(std::move(callBack));
    return *this;
}

const TDAdPlacement* AdDisplayer::AdDisplayerBuilder::placementData() const {
    if (m_PlacementID.empty()) return nullptr;
    return TDAdPlacementTable::GetData(m_PlacementID);
}

// An unknown placement or an index other than 0 and 1 gives an empty name, which ShowAD and
// CheckSecInterShow take as no ad.
std::string AdDisplayer::AdDisplayerBuilder::GetAdInterfaceName(int index) const {
    const TDAdPlacement* row = placementData();
    if (!row) return {};
    if (index == 0) return std::string(row->adInterface0());
    if (index == 1) return std::string(row->adInterface1());
    return {};
}

// When the placement is invalid or there is no UI manager, no panel opens and the result callbacks
// do not run.
void AdDisplayer::AdDisplayerBuilder::Show(const std::string& tag) {
    const TDAdPlacement* row = placementData();
    if (!row || row->adInterface0().empty()) {
        Log::e("Invalid First AD PlacementID.");
        return;
    }
    m_AdTag = tag;
    if (AdInterface* first = AdsMgr::S().GetAdInterfaceByPlacementID(m_PlacementID, 0)) first->SetAdSceneId(tag);
    UIMgr* ui = UIMgr::S();
    if (!ui) {
        Log::e("AdDisplayer: no UI manager to open the ad panel for {0}", m_PlacementID);
        return;
    }
    // The panel shares ownership of the builder until it closes, so the caller may let go of it.
    // shared_from_this needs the builder to be held by a shared_ptr already.
    ui->OpenTopPanel(Fenmark::Game::SDKUI::AdDisplayer, nullptr, EventParam{Engine::Value(shared_from_this())});
}

// --- the panel

AdDisplayer::~AdDisplayer() {
    // The interface, both timers and the tween refer to this panel or its objects, so all are
    // released before it goes.
    StopListening();
    AdTimers::Cancel(m_WaitTimer);
    AdTimers::Cancel(m_ErrorTimer);
    m_SpinTween.Kill();
}

std::string AdDisplayer::currentAdName() const { return m_Builder ? m_Builder->GetAdInterfaceName(m_AdIndex) : std::string(); }

std::string AdDisplayer::adPlacementID() const {
    return m_Placement && m_Placement->data() ? std::string(m_Placement->data()->id()) : std::string();
}

void AdDisplayer::OnOpen() {
    if (Engine::GameObject* root = m_LoadingRoot.Get()) root->SetActive(false);
    if (Engine::Image* mask = m_MaskImg.Get()) mask->SetEnabled(false);
}

void AdDisplayer::OnPanelOpen(const EventParam& args) {
    // A cached displayer serves the next request: nothing of the last one stays.
    m_AdIndex = -1;
    m_IsShowSuccess = m_IsRewardSuccess = m_IsClickAd = false;
    // Clearing the finish and close flags lets Update close the panel again for this request.
    m_IsFinish = m_IsCloseAsked = m_IsRewardCounted = m_IsTimedOut = false;
    m_Placement = nullptr;
    std::shared_ptr<AdDisplayerBuilder> builder;
    if (!args.empty()) (void)args[0].TryGet(builder);
    if (!builder) {
        m_Builder = nullptr;
        OnAdShowFailed();
        return;
    }
    m_Builder = std::move(builder);
    AdsMgr& ads = AdsMgr::S();
    // In no-ads mode the player gets the reward without an ad, unless the request forces the show.
    if (!m_Builder->forceShow() && ads.isNoAdsMode()) {
        Finish(true, true);
        return;
    }
    const TDAdPlacement* row = m_Builder->placementData();
    m_Placement = ads.GetAdPlacement(m_Builder->placementID());
    if (!row || !m_Placement) {
        // The ads are not built yet: there is no interval to check and no show to record.
        Log::w("AdDisplayer: placement {0} has no ads yet", m_Builder->placementID());
        OnAdShowFailed();
        return;
    }
    if (!row->isEnable()) {
        // A disabled placement reports shown and rewarded alike, both as its row says.
        Finish(row->rewardWhenDisable(), row->rewardWhenDisable());
        return;
    }
    // Too soon after the last recorded show: the request ends as neither shown nor rewarded.
    if (!m_Placement->IsTimeShowAble()) {
        if (DataAnalysisMgr* hub = DataAnalysisMgr::S()) hub->CustomEvent(DAD::AD_IN_CD, Engine::Value(m_Builder->adTag()));
        Finish(false, false);
        return;
    }
    const std::string& tag = m_Builder->adTag();
    if (!tag.empty()) {
        if (DataAnalysisMgr* hub = DataAnalysisMgr::S()) {
            hub->CustomEventWithAppsflyer(DAD::AD_DISPLAY, Engine::Value(Engine::Format("{0}-{1}", tag, "request")));
            hub->CustomEventDic(DAD::TT_AD_CLICK, TextDic{{DAD::TT_AD_POSITION, tag}});
        }
    }
    m_AdIndex = 0;
    AdTimers::Cancel(m_ErrorTimer);
    // "Inter0" matches and "Reward0" does not, so a rewarded first ad gets no timeout. The timer
    // is started once for the whole request and also covers a second ad.
    if (row->adInterface0().substr(0, 5) == "Inter") {
        m_ErrorTimer = AdTimers::PostReal(Run<int>(this, &AdDisplayer::OnInterTimeout), kInterTimeoutSeconds);
    }
    ShowAD();
}

void AdDisplayer::Finish(bool isShow, bool isReward) {
    m_IsShowSuccess = isShow;
    m_IsRewardSuccess = isReward;
    m_IsClickAd = false;
    TryCloseSelfPanel();
}

void AdDisplayer::ShowAD() {
    // Repeated load events never show a first ad twice; the second ad passes.
    if ((m_IsFinish || m_IsShowSuccess) && m_AdIndex < 1) return;
    StopListening();
    // The events below can still read the tag after OnAdShowFailed, because the builder is only
    // released when the panel closes on a later Update.
    if (m_AdIndex >= AdDisplayerBuilder::GetAdInterfaceCount()) {
        OnAdShowFailed();
        SendShowEvents("failed", "failed");
        return;
    }
    const std::string name = m_Builder ? m_Builder->GetAdInterfaceName(m_AdIndex) : std::string();
    // True means the ad is up or a wait has begun; in both cases the next step comes from an event
    // or a timer.
    if (!name.empty() && ShowFullAd(name, true)) return;
    if (m_AdIndex == 1) {
        TryCloseSelfPanel();  // the first ad's results stand
    } else {
        OnAdShowFailed();
    }
}

// Returns true when the ad was shown or when a wait for it was started, and false when the
// interface is unknown, refuses to show, or is not ready and the placement allows no waiting.
bool AdDisplayer::ShowFullAd(const std::string& adName, bool isWait) {
    AdInterface* adInterface = AdsMgr::S().GetAdInterface(adName);
    if (!adInterface) {
        Log::e("Not Find ADInterface:{0}", adName);
        return false;
    }
    if (adInterface->isAdStateReady()) {
        if (adInterface->adType() == AdType::Interstitial) {
            // Set ahead of ShowAd; if the first ad then refuses to show, ShowAD clears it again
            // through OnAdShowFailed. A second interstitial leaves the first ad's reward result
            // untouched.
            if (m_AdIndex == 0) m_IsRewardSuccess = true;  // an interstitial needs no reward notice
            AdsAnalysisMgr::S().AddInterShowCount();
        }
        // Each ad shown may count one reward, so the mark is cleared for the second ad too.
        m_IsRewardCounted = false;
        if (!adInterface->ShowAd(m_Builder->rewardID())) return false;
        adInterface->SetAdTag(m_Builder->adTag());
        m_IsShowSuccess = true;
        SendShowEvents(std::to_string(m_AdIndex), "success");
        Listen(adInterface);
        // Starts the interval that IsTimeShowAble checks for the next request.
        if (m_Placement) m_Placement->RecordShowTime();
        return true;
    }
    const TDAdPlacement* row = m_Builder->placementData();
    if (isWait && row && row->maxWaitTime() > 0) {
        StartWaitAdLoading();
        // Listening starts before the preload, so an answer that comes at once still reaches this
        // panel.
        Listen(adInterface);
        adInterface->PreLoadAd();
        return true;
    }
    return false;
}

void AdDisplayer::Listen(AdInterface* adInterface) {
    m_AdInterface = adInterface;
    adInterface->SetAdEventListener(this);
    adInterface->SetAdSceneId(m_Builder ? m_Builder->adTag() : std::string());
}

void AdDisplayer::StopListening() {
    // The listener is cleared only while it is still this panel, so one that took over the
    // interface is kept.
    if (m_AdInterface && m_AdInterface->adEventListener() == this) m_AdInterface->SetAdEventListener(nullptr);
    m_AdInterface = nullptr;
}

// --- waiting for a late ad

void AdDisplayer::StartWaitAdLoading() {
    // A wait already running keeps its timer and its spinner.
    if (m_WaitTimer > 0) return;
    const TDAdPlacement* row = m_Builder ? m_Builder->placementData() : nullptr;
    const float seconds = row ? static_cast<float>(row->maxWaitTime()) : 0.f;
    m_WaitTimer = AdTimers::PostReal(Run<int>(this, &AdDisplayer::OnWaitOver), seconds);
    if (Engine::GameObject* root = m_LoadingRoot.Get()) {
        root->SetActive(true);
        Engine::GameObject* spinner = m_Spinner.Get() ? m_Spinner.Get() : root;
        m_SpinTween.Kill();
        // A turn of -360 degrees added every 5 s at linear ease is a steady 72 degrees per second,
        // with no jump between loops. Without a spinner object the whole loading root turns.
        m_SpinTween = Engine::TransformTweens::LocalRotate(spinner->GetTransform(), {0.f, 0.f, -360.f}, kSpinSeconds,
                                                           Engine::RotateMode::kLocalAxisAdd)
                          .SetEase(Engine::Ease::kLinear)
                          .SetLoops(-1, Engine::LoopType::kRestart);
    }
}

void AdDisplayer::CancelWaitAdLoading() {
    if (m_WaitTimer <= 0) return;
    AdTimers::Cancel(m_WaitTimer);
    m_SpinTween.Kill();
    if (Engine::GameObject* root = m_LoadingRoot.Get()) root->SetActive(false);
}

void AdDisplayer::OnWaitOver(int /*count*/) {
    // The id must be cleared first: StartWaitAdLoading does nothing while it is above 0, and the
    // next wait would not start.
    m_WaitTimer = -1;
    ShowAD();  // still not ready: another wait and another preload
}

void AdDisplayer::OnInterTimeout(int /*count*/) {
    m_ErrorTimer = -1;
    if (m_IsFinish) return;
    // An interstitial on screen reports when it closes: a shown ad is never reported as not shown.
    if (m_AdInterface && m_AdInterface->isShowing()) {
        // Makes OnAdCloseEvent end the request when this ad closes, without going on to a second
        // one.
        m_IsTimedOut = true;
        return;
    }
    if (m_IsShowSuccess) {
        TryCloseSelfPanel();  // a second ad that never came; the first one's results stand
        return;
    }
    OnAdShowFailed();
}

// --- the interface's events

void AdDisplayer::OnAdLoadEvent() {
    CancelWaitAdLoading();
    ShowAD();
}

void AdDisplayer::OnAdLoadFailedEvent() {
    // A failed load does not end the request: ShowAD asks the interface again, which shows an ad
    // that is ready by now or starts a new wait where the placement allows one.
    CancelWaitAdLoading();
    ShowAD();
}

void AdDisplayer::OnAdRewardEvent() {
    // The reward is set before the check for repeated notices, which only protects the count.
    m_IsRewardSuccess = true;
    CancelWaitAdLoading();
    // One watched video is one rewarded show, however many notices the network sends.
    if (m_IsRewardCounted) return;
    m_IsRewardCounted = true;
    AdsAnalysisMgr::S().AddRewardShowCount();
}

void AdDisplayer::OnAdClickEvent() { m_IsClickAd = true; }

void AdDisplayer::OnOffwallCloseEvent(const std::string& /*rewardId*/, double /*amount*/) {}

void AdDisplayer::OnAdCloseEvent() {
    if (Engine::Image* mask = m_MaskImg.Get()) mask->SetEnabled(true);
    // After the first ad the index goes from 0 to 1 and names the second interface. After the
    // second it becomes 2, CheckSecInterShow refuses, and the request ends.
    ++m_AdIndex;
    CancelWaitAdLoading();
    if (!m_IsTimedOut && CheckSecInterShow()) {
        m_IsFinish = false;
        ShowAD();
        return;
    }
    TryCloseSelfPanel();
}

// A second ad needs a configured and existing interface, an attribution of "non-organic" and the
// consent of the analysis manager. The attribution is trimmed and put in lower case first, so "
// Non-Organic" matches as well.
bool AdDisplayer::CheckSecInterShow() const {
    if (m_AdIndex > 1 || !m_Builder) return false;
    const std::string name = m_Builder->GetAdInterfaceName(m_AdIndex);
    if (name.empty() || !AdsMgr::S().GetAdInterface(name)) return false;
    const std::string attribution = Engine::ToLower(Engine::Trim(Engine::Preferences::GetString(kAttributionKey)));
    if (attribution != "non-organic") return false;
    return AdsAnalysisMgr::S().IsSecInterAvaliable();
}

// --- ending

void AdDisplayer::OnAdShowFailed() {
    // Also wipes a reward set early for an interstitial, so a failure never reports one.
    m_IsClickAd = m_IsShowSuccess = m_IsRewardSuccess = false;
    TryCloseSelfPanel();
}

void AdDisplayer::TryCloseSelfPanel() {
    // Several events may try to end the same request; only the first counts. Listening stops at
    // once, so late events cannot change the result before the panel closes.
    if (m_IsFinish) return;
    m_IsFinish = true;
    StopListening();
}

void AdDisplayer::Update() {
    // The panel closes on the frame after the request ended.
    if (!m_IsFinish || m_IsCloseAsked) return;
    // CloseSelfPanel is asked for once, even if the panel stays alive for more frames.
    m_IsCloseAsked = true;
    CloseSelfPanel();
}

void AdDisplayer::OnClose() {
    AdTimers::Cancel(m_ErrorTimer);
    CancelWaitAdLoading();
    StopListening();
    // The builder is moved out before the callbacks run, so the panel no longer holds this request
    // if one of them starts another. The local copy keeps the reward id alive during the calls,
    // and a second OnClose finds no builder and reports nothing.
    std::shared_ptr<AdDisplayerBuilder> builder = std::move(m_Builder);
    m_Builder = nullptr;
    m_IsFinish = true;
    if (builder && !builder->onAdShowResultCallback().empty()) {
        builder->onAdShowResultCallback()(m_IsShowSuccess, m_IsRewardSuccess, m_IsClickAd, builder->rewardID());
    }
}

BackKeyCodeResult AdDisplayer::OnBackKeyDown() {
    // While no ad is up the player may give up waiting; the result so far is reported.
    if (!m_IsFinish && !(m_AdInterface && m_AdInterface->isShowing())) TryCloseSelfPanel();
    // The key is blocked in every case, so it does not reach whatever lies under the panel.
    return BackKeyCodeResult::PROCESS_AND_BLOCK;
}

void AdDisplayer::SendShowEvents(const std::string& state, const char* success) const {
    const std::string tag = m_Builder ? m_Builder->adTag() : std::string();
    if (tag.empty()) return;
    DataAnalysisMgr* hub = DataAnalysisMgr::S();
    if (!hub) return;
    // With the tag "shop", a first ad shown sends "shop-0" and a failed request "shop-failed".
    // Requests without a tag send no show events.
    hub->CustomEventWithAppsflyer(DAD::AD_DISPLAY, Engine::Value(Engine::Format("{0}-{1}", tag, state)));
    hub->CustomEventDic(DAD::TT_AD_SHOW, TextDic{{DAD::TT_AD_POSITION, tag}, {DAD::TT_IS_AD_SUCCESS, success}});
}

void AdDisplayer::RegisterComponent(Engine::ComponentRegistry& registry) {
    registry.Add<AdDisplayer>()
        .Base<AbstractPanel>()
        .Field("m_LoadingRoot", &AdDisplayer::m_LoadingRoot)
        .Field("m_MaskImg", &AdDisplayer::m_MaskImg)
        .Field("m_Spinner", &AdDisplayer::m_Spinner);
}

}  // namespace Halvern
