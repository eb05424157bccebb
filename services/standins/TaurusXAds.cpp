/*
 * Plays an ad network from scripts: calls on ad objects are recorded, and loads and shows are
 * answered later on one SDK thread as the script of their unit id says. A load makes an object
 * ready, a show uses that readiness up, and closing a rewarded or interstitial ad starts the next
 * load. Each ad keeps its state and events in a shared core, which queued answers hold only
 * weakly. Scripts, the init flag and the screen hook are shared by all ads behind one mutex.
 */
#include "services/standins/TaurusXAds.h"

#include "engine/base/Format.h"
#include "services/standins/SdkThread.h"
#include "services/standins/StandinRecorder.h"

#include <atomic>
#include <condition_variable>
#include <map>
#include <thread>

namespace Halvern::TaurusX {

namespace {

constexpr const char* kService = "taurusx";
// Every scripted load failure carries this code; only its text varies.
constexpr int kNoFillCode = 3;

// The thread starts on first use and is then shared by every ad object.
SdkThread& Sdk() {
    static SdkThread s_Sdk;
    return s_Sdk;
}

struct State {
    // Not recursive: code that holds it must not call ScriptOf, nor Track, which calls ScriptOf.
    std::mutex mutex;
    std::map<std::string, UnitScript> scripts;
    bool isInitialized = false;
    std::function<void(ShownAd)> screen;
};

State& Shared() {
    static State s_State;
    return s_State;
}

}  // namespace

std::string AdError::ToString() const { return Engine::Format("AdError({0}): {1}", m_Code, m_Message); }

// --- SDK entry

void TaurusXAds::SetLogEnable(bool isEnabled) { StandinRecorder::Record(kService, "SetLogEnable", isEnabled ? "true" : "false"); }

void TaurusXAds::SetGdprConsent(bool isGranted) { StandinRecorder::Record(kService, "SetGdprConsent", isGranted ? "true" : "false"); }

void TaurusXAds::Init(const std::string& appId) {
    StandinRecorder::Record(kService, "Init", appId);
    std::lock_guard lock(Shared().mutex);
    Shared().isInitialized = true;
}

bool TaurusXAds::IsInitialized() {
    std::lock_guard lock(Shared().mutex);
    return Shared().isInitialized;
}

// Replaces the unit's whole script. Answers read the script again when they run, so a change also
// reaches a load already under way.
void TaurusXAds::Script(const std::string& unitId, UnitScript script) {
    std::lock_guard lock(Shared().mutex);
    Shared().scripts[unitId] = std::move(script);
}

UnitScript TaurusXAds::ScriptOf(const std::string& unitId) {
    std::lock_guard lock(Shared().mutex);
    auto it = Shared().scripts.find(unitId);
    // A unit without a script behaves as a default UnitScript says. The result is a copy, so it
    // can be used without the lock.
    return it == Shared().scripts.end() ? UnitScript{} : it->second;
}

void TaurusXAds::Post(int delayMs, std::function<void()> task) { Sdk().Post(delayMs, std::move(task)); }

bool TaurusXAds::WaitForAnswers(std::chrono::milliseconds timeout) { return Sdk().WaitForAnswers(timeout); }

bool TaurusXAds::IsSdkThread() { return Sdk().IsThisThread(); }

// Null removes the hook; later shows then close by their script's delay. A show already handed to
// a screen still waits for that screen's close.
void TaurusXAds::SetScreen(std::function<void(ShownAd)> screen) {
    std::lock_guard lock(Shared().mutex);
    Shared().screen = std::move(screen);
}

void TaurusXAds::ResetForTest() {
    // Waiting answers are dropped first, then a running one gets up to 5 seconds to end, before
    // the tracker's listeners and the scripts it uses are cleared. The screen hook stays
    // installed.
    Sdk().Clear();
    (void)Sdk().WaitForAnswers(std::chrono::seconds(5));
    TaurusXTracker::ClearForTest();
    std::lock_guard lock(Shared().mutex);
    Shared().scripts.clear();
    Shared().isInitialized = false;
}

// --- tracker

SdkEvent<const TrackerEventArgs&> TaurusXTracker::OnAdRequest, TaurusXTracker::OnAdLoaded, TaurusXTracker::OnAdShown,
    TaurusXTracker::OnAdCallShow, TaurusXTracker::OnAdClicked, TaurusXTracker::OnAdClosed, TaurusXTracker::OnAdFailedToLoad,
    TaurusXTracker::OnVideoStarted, TaurusXTracker::OnVideoCompleted, TaurusXTracker::OnRewarded, TaurusXTracker::OnRewardFailed;

void TaurusXTracker::ClearForTest() {
    for (SdkEvent<const TrackerEventArgs&>* event : {&OnAdRequest, &OnAdLoaded, &OnAdShown, &OnAdCallShow, &OnAdClicked, &OnAdClosed,
                                                     &OnAdFailedToLoad, &OnVideoStarted, &OnVideoCompleted, &OnRewarded, &OnRewardFailed}) {
        event->Clear();
    }
}

// --- ad objects

struct Ad::Core {
    std::string kind;
    std::string unitId;
    // Atomic because the game's thread reads and sets these flags while answers change them on the
    // SDK thread.
    std::atomic<bool> isReady{false};
    std::atomic<bool> isLoading{false};
    std::atomic<bool> isShowing{false};
    SdkEvent<> loaded, shown, clicked, closed, videoCompleted, rewarded;
    SdkEvent<const AdError&> failed;

    void Track(const SdkEvent<const TrackerEventArgs&>& event) const {
        // The line item is looked up at the moment of the event, so it follows the current script.
        event(TrackerEventArgs{TrackerInfo(unitId, TaurusXAds::ScriptOf(unitId).lineItem)});
    }
    [[nodiscard]] bool IsFullScreen() const { return kind == "RewardedVideoAd" || kind == "InterstitialAd" || kind == "MixFullScreenAd"; }
    // Rewarded and interstitial objects load their next ad on their own after a close.
    [[nodiscard]] bool IsReloadingItself() const { return kind == "RewardedVideoAd" || kind == "InterstitialAd"; }
};

namespace {

// An answer for an ad object that does nothing once the object is gone.
void Answer(const std::shared_ptr<Ad::Core>& core, int delayMs, std::function<void(Ad::Core&)> step) {
    // The weak pointer keeps a queued answer from holding the core alive; the lock then holds it
    // for the length of the step.
    TaurusXAds::Post(delayMs, [weak = std::weak_ptr<Ad::Core>(core), step = std::move(step)] {
        if (std::shared_ptr<Ad::Core> alive = weak.lock()) step(*alive);
    });
}

// Starts a load and returns at once; the request event and the result come as separate answers. It
// also serves retries after a failure and the reload after a close.
void StartLoad(const std::shared_ptr<Ad::Core>& core) {
    if (core->isLoading.exchange(true)) return;  // one load at a time
    // Only the delay is taken from this script. Whether the load fails is decided by the script in
    // force when the answer runs.
    const UnitScript script = TaurusXAds::ScriptOf(core->unitId);
    Answer(core, 0, [](Ad::Core& ad) { ad.Track(TaurusXTracker::OnAdRequest); });
    Answer(core, script.loadDelayMs, [weakSelf = std::weak_ptr<Ad::Core>(core)](Ad::Core& ad) {
        const UnitScript now = TaurusXAds::ScriptOf(ad.unitId);
        // Cleared before the events, so a listener that calls LoadAd gets a new load instead of
        // being turned away.
        ad.isLoading = false;
        if (now.failureText) {
            ad.isReady = false;
            ad.Track(TaurusXTracker::OnAdFailedToLoad);
            ad.failed(AdError(kNoFillCode, *now.failureText));
            if (auto self = weakSelf.lock()) {
                // A failed load tries again by itself, and goes on doing so until the script has
                // no failure text. With a retry delay of 500 ms, the next load starts half a
                // second after the failure. The step receives only a reference, so the weak
                // pointer is passed along to get the shared one StartLoad needs.
                Answer(self, now.retryDelayMs, [weakAgain = weakSelf](Ad::Core&) {
                    if (auto again = weakAgain.lock()) StartLoad(again);
                });
            }
            return;
        }
        ad.isReady = true;
        ad.Track(TaurusXTracker::OnAdLoaded);
        ad.loaded();
    });
}

// "layout, title|body|..." in the recorded calls.
std::string LayoutText(const NativeAdLayout& layout) {
    std::string areas;
    // Areas "title" and "body" give "title|body"; the bar goes before each area once the text is
    // no longer empty.
    for (const std::string& area : layout.interactiveArea().areas()) areas += (areas.empty() ? "" : "|") + area;
    return layout.layoutName() + ", " + areas;
}

void Close(const std::shared_ptr<Ad::Core>& core) {
    // The exchange lets one caller through: an ad already hidden or closed raises no second closed
    // event and starts no second load.
    if (!core->isShowing.exchange(false)) return;
    core->Track(TaurusXTracker::OnAdClosed);
    core->closed();
    if (core->IsReloadingItself()) StartLoad(core);
}

// The end of a full-screen show: a finished video rewards, then the ad closes.
void EndShow(Ad::Core& shownAd, const std::weak_ptr<Ad::Core>& weakSelf) {
    // Read at the end of the show, so a script changed while the ad is up still decides the
    // reward.
    const UnitScript now = TaurusXAds::ScriptOf(shownAd.unitId);
    if (shownAd.kind == "RewardedVideoAd") {
        if (now.isRewarding) {
            shownAd.Track(TaurusXTracker::OnVideoCompleted);
            shownAd.videoCompleted();
            // The count can differ from 1: with 2, the game gets two reward events for one video,
            // and with 0 none, although the video completed.
            for (int i = 0; i < now.rewardNotices; ++i) {
                shownAd.Track(TaurusXTracker::OnRewarded);
                shownAd.rewarded();
            }
        } else {
            shownAd.Track(TaurusXTracker::OnRewardFailed);
        }
    }
    // Closing comes last, so listeners hear about the reward before the close.
    if (auto again = weakSelf.lock()) Close(again);
}

}  // namespace

Ad::Ad(std::string kind, std::string unitId) : m_Kind(std::move(kind)), m_UnitId(std::move(unitId)), m_Core(std::make_shared<Core>()) {
    // Copied from the members, since the constructor's parameters have already been moved from.
    m_Core->kind = m_Kind;
    m_Core->unitId = m_UnitId;
}

Ad::~Ad() {
    // Answers already queued find no object; one running now finishes before the listeners go.
    for (SdkEvent<>* event : {&m_Core->loaded, &m_Core->shown, &m_Core->clicked, &m_Core->closed, &m_Core->videoCompleted, &m_Core->rewarded}) {
        event->Clear();
    }
    m_Core->failed.Clear();
}

void Ad::Record(const std::string& method, const std::string& args) const {
    // The kind becomes part of the method name, as in "RewardedVideoAd.Show", and the unit id is
    // the first argument. A show with a scene is recorded as "unit, scene", one without as "unit".
    StandinRecorder::Record(kService, m_Kind + "." + method, args.empty() ? m_UnitId : m_UnitId + ", " + args);
}

void Ad::LoadAd() {
    Record("LoadAd");
    StartLoad(m_Core);
}

bool Ad::IsReady() const { return m_Core->isReady; }

void Ad::Show() { Show(std::string()); }

void Ad::Show(const std::string& sceneId) {
    Record("Show", sceneId);
    // A show of an ad that is not ready is recorded but gets no answer.
    if (!m_Core->isReady) return;
    Answer(m_Core, 0, [weakSelf = std::weak_ptr<Core>(m_Core)](Core& ad) {
        // Readiness is used up here, not at the call. Two quick calls can both pass the earlier
        // check, but the second answer finds false and stops.
        if (!ad.isReady.exchange(false)) return;
        ad.isShowing = true;
        const UnitScript script = TaurusXAds::ScriptOf(ad.unitId);
        ad.Track(TaurusXTracker::OnAdCallShow);
        ad.Track(TaurusXTracker::OnAdShown);
        ad.shown();
        if (script.isClicked) {
            ad.Track(TaurusXTracker::OnAdClicked);
            ad.clicked();
        }
        if (!ad.IsFullScreen()) return;  // a banner or mixed view stays until it is hidden
        auto self = weakSelf.lock();
        if (!self) return;
        std::function<void(ShownAd)> screen;
        {
            std::lock_guard lock(Shared().mutex);
            // Copied under the lock and called after it, since the hook is outside code that may
            // call back into functions taking the same mutex.
            screen = Shared().screen;
        }
        if (screen) {
            // The screen shows the ad until the player closes it; a second close does nothing.
            auto isClosed = std::make_shared<std::atomic<bool>>(false);
            // The close may be called from any thread, such as the main one when the player
            // clicks, so it only posts the ending back to the SDK thread. The shared flag belongs
            // to this one show: a late second call cannot end a later show of the same object.
            screen(ShownAd{ad.kind, ad.unitId, script.closeDelayMs, [weakSelf, isClosed] {
                               if (isClosed->exchange(true)) return;
                               if (auto again = weakSelf.lock()) Answer(again, 0, [weakSelf](Core& shownAd) { EndShow(shownAd, weakSelf); });
                           }});
            return;
        }
        // With no screen installed, the script's close delay stands for the length of the show.
        Answer(self, script.closeDelayMs, [weakSelf](Core& shownAd) { EndShow(shownAd, weakSelf); });
    });
}

void Ad::Hide() {
    Record("Hide");
    // A hidden banner or mixed view counts as closed for the tracker.
    Answer(m_Core, 0, [](Core& ad) {
        // Raises only the tracker's event, not the object's own closed event, and starts no
        // reload. Hiding something that is not showing does nothing.
        if (ad.isShowing.exchange(false)) ad.Track(TaurusXTracker::OnAdClosed);
    });
}

// These accessors return the core's own events, so listeners added here are called from answers on
// the SDK thread.
SdkEvent<>& Ad::OnAdLoaded() { return m_Core->loaded; }
SdkEvent<const AdError&>& Ad::OnAdFailedToLoad() { return m_Core->failed; }
SdkEvent<>& Ad::OnAdShown() { return m_Core->shown; }
SdkEvent<>& Ad::OnAdClicked() { return m_Core->clicked; }
SdkEvent<>& Ad::OnAdClosed() { return m_Core->closed; }
SdkEvent<>& Ad::OnVideoCompleted() { return m_Core->videoCompleted; }
SdkEvent<>& Ad::OnRewarded() { return m_Core->rewarded; }

// The position is recorded as its enum number. The setters from here on only record their
// arguments; they change nothing in how the ad loads or shows.
void BannerAd::SetPosition(AdPosition position) { Record("SetPosition", std::to_string(static_cast<int>(position))); }

void BannerAd::SetPosition(int x, int y) { Record("SetPosition", Engine::Format("{0}, {1}", x, y)); }

void MixViewAd::SetNativeAdLayout(const NativeAdLayout& layout) {
    Record("SetNativeAdLayout", LayoutText(layout));
}

void MixViewAd::SetExpressAdSize(int widthDp, int heightDp) { Record("SetExpressAdSize", Engine::Format("{0}, {1}", widthDp, heightDp)); }

void MixViewAd::SetAndroidWidth(int widthDp) { Record("SetAndroidWidth", std::to_string(widthDp)); }

void MixViewAd::SetAndroidHeight(int heightDp) { Record("SetAndroidHeight", std::to_string(heightDp)); }

void MixViewAd::SetPosition(int x, int y) { Record("SetPosition", Engine::Format("{0}, {1}", x, y)); }

void MixViewAd::SetPositionRelative(int anchor, int x, int y) {
    Record("SetPositionRelative", Engine::Format("{0}, {1}, {2}", anchor, x, y));
}

void MixFullScreenAd::SetNativeAdLayout(const NativeAdLayout& layout) {
    Record("SetNativeAdLayout", LayoutText(layout));
}

// A splash ad has no core and gets no answers: its creation and its show are only recorded.
SplashAd::SplashAd(std::string unitId) : m_UnitId(std::move(unitId)) { StandinRecorder::Record(kService, "SplashAd", m_UnitId); }

void SplashAd::Show(SplashOrientation orientation) {
    StandinRecorder::Record(kService, "SplashAd.Show", Engine::Format("{0}, {1}", m_UnitId, static_cast<int>(orientation)));
}

}  // namespace Halvern::TaurusX
