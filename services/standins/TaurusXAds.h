#pragma once

#include "engine/base/Event.h"

#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Halvern::TaurusX {

// --- what the mediation network tells about a served ad

enum class Network { Unknown = 0, AdMob = 1, Facebook = 2, AppLovin_Max = 47, TradPlus = 56 };

// The ad unit a mediating network chose inside its own waterfall.
class SecondaryLineItem {
public:
    explicit SecondaryLineItem(float ecpm) : m_Ecpm(ecpm) {}
    [[nodiscard]] float GetEcpm() const { return m_Ecpm; }

private:
    float m_Ecpm = 0.f;
};

// The network ad unit behind a served ad.
class LineItem {
public:
    LineItem() = default;
    LineItem(Network network, float ecpm, std::optional<SecondaryLineItem> secondary = std::nullopt)
        : m_Network(network), m_Ecpm(ecpm), m_Secondary(secondary) {}
    [[nodiscard]] Network GetNetwork() const { return m_Network; }
    [[nodiscard]] float GetEcpm() const { return m_Ecpm; }
    // Null when the network did not mediate.
    [[nodiscard]] const SecondaryLineItem* GetSecondaryLineItem() const { return m_Secondary ? &*m_Secondary : nullptr; }

private:
    Network m_Network = Network::Unknown;
    float m_Ecpm = 0.f;
    std::optional<SecondaryLineItem> m_Secondary;
};

class TrackerInfo {
public:
    TrackerInfo(std::string adUnitId, LineItem lineItem) : m_AdUnitId(std::move(adUnitId)), m_LineItem(std::move(lineItem)) {}
    [[nodiscard]] const std::string& GetAdUnitId() const { return m_AdUnitId; }
    [[nodiscard]] const LineItem* GetLineItem() const { return &m_LineItem; }

private:
    std::string m_AdUnitId;
    LineItem m_LineItem;
};

struct TrackerEventArgs {
    TrackerInfo info;
};

class AdError {
public:
    AdError(int code, std::string message) : m_Code(code), m_Message(std::move(message)) {}
    [[nodiscard]] int GetCode() const { return m_Code; }
    [[nodiscard]] const std::string& GetMessage() const { return m_Message; }
    // "AdError(3): No Fill"
    [[nodiscard]] std::string ToString() const;

private:
    int m_Code = 0;
    std::string m_Message;
};

// An SDK event: listeners may be added on one thread while the SDK calls them on its own.
// Calling holds the list, so Clear returns only once no listener is still running.
template <class... Args>
class SdkEvent {
public:
    template <class T, class M>
    void Add(T* object, M method) {
        std::lock_guard lock(m_Mutex);
        m_Event.Add(object, method);
    }
    void Add(typename Engine::Event<Args...>::Listener listener) {
        std::lock_guard lock(m_Mutex);
        m_Event.Add(std::move(listener));
    }
    [[nodiscard]] int Count() const {
        std::lock_guard lock(m_Mutex);
        return m_Event.Count();
    }
    void Clear() {
        std::lock_guard lock(m_Mutex);
        m_Event.Clear();
    }
    void operator()(Args... args) const {
        std::lock_guard lock(m_Mutex);
        m_Event(args...);
    }

private:
    mutable std::recursive_mutex m_Mutex;
    Engine::Event<Args...> m_Event;
};

// --- scripting (the stand-in's own controls)

// How one ad unit answers, set per unit id before its ad object loads or shows.
struct UnitScript {
    int loadDelayMs = 0;
    std::optional<std::string> failureText;  // set: every load fails with this text; else the unit fills
    bool isRewarding = true;                 // the video plays to its end (video completed, then rewards)
    int rewardNotices = 1;                   // how many reward notifications one finished video sends
    bool isClicked = false;                  // the player taps the ad while it is shown
    int closeDelayMs = 0;                    // from shown to closed
    int retryDelayMs = 30000;                // a failed unit loads again on its own after this
    LineItem lineItem{Network::AdMob, 1.f};
};

// A full-screen ad just shown, as a screen that draws it gets it (on the SDK's thread).
struct ShownAd {
    std::string kind;            // "RewardedVideoAd", "InterstitialAd", "MixFullScreenAd"
    std::string unitId;
    int closeDelayMs = 0;        // the unit's scripted time on screen
    std::function<void()> close;  // the player closed it: the ad ends as its script says (any thread)
};

// The SDK's entry and the stand-in's controls. The SDK answers on its own thread, one task
// at a time in the order they fall due; the calls made to it go to StandinRecorder ("taurusx").
class TaurusXAds {
public:
    TaurusXAds() = delete;

    // --- the SDK
    static void SetLogEnable(bool isEnabled);
    static void SetGdprConsent(bool isGranted);
    static void Init(const std::string& appId);
    [[nodiscard]] static bool IsInitialized();

    // --- the stand-in
    static void Script(const std::string& unitId, UnitScript script);
    [[nodiscard]] static UnitScript ScriptOf(const std::string& unitId);
    // Runs on the SDK's thread after the delay.
    static void Post(int delayMs, std::function<void()> task);
    // Waits until the SDK's thread has run every task due within a second; false on time-out.
    static bool WaitForAnswers(std::chrono::milliseconds timeout = std::chrono::seconds(5));
    // True on the SDK's own thread.
    [[nodiscard]] static bool IsSdkThread();
    // A screen for full-screen ads: each show is handed to it and ends when it calls the ad's
    // close; null (the default) lets every ad close by its script's delay.
    static void SetScreen(std::function<void(ShownAd)> screen);
    // Forgets scripts, pending answers, the tracker's listeners and the start (not the screen).
    static void ResetForTest();
};

// The process-wide tracker: every ad's request, load, show and close, with its line item.
class TaurusXTracker {
public:
    TaurusXTracker() = delete;
    static SdkEvent<const TrackerEventArgs&> OnAdRequest, OnAdLoaded, OnAdShown, OnAdCallShow, OnAdClicked, OnAdClosed,
        OnAdFailedToLoad, OnVideoStarted, OnVideoCompleted, OnRewarded, OnRewardFailed;
    static void ClearForTest();
};

// --- ad objects

enum class AdPosition { Top = 0, Bottom = 1, TopLeft = 2, TopRight = 3, BottomLeft = 4, BottomRight = 5, Center = 6 };
enum class SplashOrientation { Portrait = 1, Landscape = 2 };

// What the handlers build a mixed ad's layout with: the layout name and its tappable areas.
class InteractiveArea {
public:
    InteractiveArea& AddTitle() { return Add("title"); }
    InteractiveArea& AddSubTitle() { return Add("subtitle"); }
    InteractiveArea& AddBody() { return Add("body"); }
    InteractiveArea& AddAdvertiser() { return Add("adv"); }
    InteractiveArea& AddCallToAction() { return Add("action"); }
    InteractiveArea& AddIconLayout() { return Add("icon"); }
    InteractiveArea& AddMediaViewLayout() { return Add("media"); }
    InteractiveArea& AddRatingBar() { return Add("ratebar"); }
    InteractiveArea& AddRatingTextView() { return Add("ratetext"); }
    InteractiveArea& AddPrice() { return Add("price"); }
    InteractiveArea& AddStore() { return Add("store"); }
    InteractiveArea& AddAdChoicesLayout() { return Add("choice"); }
    InteractiveArea& AddRootLayout() { return Add("root"); }
    [[nodiscard]] const std::vector<std::string>& areas() const { return m_Areas; }

private:
    InteractiveArea& Add(const char* area) {
        m_Areas.emplace_back(area);
        return *this;
    }
    std::vector<std::string> m_Areas;
};

class NativeAdLayout {
public:
    explicit NativeAdLayout(std::string layoutName) : m_LayoutName(std::move(layoutName)) {}
    [[nodiscard]] const std::string& layoutName() const { return m_LayoutName; }
    InteractiveArea& interactiveArea() { return m_Area; }
    [[nodiscard]] const InteractiveArea& interactiveArea() const { return m_Area; }

private:
    std::string m_LayoutName;
    InteractiveArea m_Area;
};

// One ad unit's ad object: loads and shows as its unit's script says, answering on the SDK's
// thread. Owned by its handler; once it is gone no answer of it reaches a listener.
class Ad {
public:
    struct Core;
    Ad(std::string kind, std::string unitId);
    virtual ~Ad();
    Ad(const Ad&) = delete;
    Ad& operator=(const Ad&) = delete;

    void LoadAd();
    [[nodiscard]] bool IsReady() const;
    void Show();
    void Show(const std::string& sceneId);
    void Hide();
    [[nodiscard]] const std::string& unitId() const { return m_UnitId; }

    // Events on the SDK's thread.
    SdkEvent<>& OnAdLoaded();
    SdkEvent<const AdError&>& OnAdFailedToLoad();
    SdkEvent<>& OnAdShown();
    SdkEvent<>& OnAdClicked();
    SdkEvent<>& OnAdClosed();
    SdkEvent<>& OnVideoCompleted();
    SdkEvent<>& OnRewarded();

protected:
    void Record(const std::string& method, const std::string& args = {}) const;

private:
    std::string m_Kind;  // "RewardedVideoAd", ... in the recorded calls
    std::string m_UnitId;
    std::shared_ptr<Core> m_Core;  // shared with the SDK thread's pending answers
};

class RewardedVideoAd : public Ad {
public:
    explicit RewardedVideoAd(const std::string& unitId) : Ad("RewardedVideoAd", unitId) {}
};

class InterstitialAd : public Ad {
public:
    explicit InterstitialAd(const std::string& unitId) : Ad("InterstitialAd", unitId) {}
};

class BannerAd : public Ad {
public:
    explicit BannerAd(const std::string& unitId) : Ad("BannerAd", unitId) {}
    void SetPosition(AdPosition position);
    void SetPosition(int x, int y);
};

class MixViewAd : public Ad {
public:
    explicit MixViewAd(const std::string& unitId) : Ad("MixViewAd", unitId) {}
    void SetNativeAdLayout(const NativeAdLayout& layout);
    void SetExpressAdSize(int widthDp, int heightDp);
    void SetAndroidWidth(int widthDp);
    void SetAndroidHeight(int heightDp);
    void SetPosition(int x, int y);
    void SetPositionRelative(int anchor, int x, int y);
};

class MixFullScreenAd : public Ad {
public:
    explicit MixFullScreenAd(const std::string& unitId) : Ad("MixFullScreenAd", unitId) {}
    void SetNativeAdLayout(const NativeAdLayout& layout);
};

class SplashAd {
public:
    explicit SplashAd(std::string unitId);
    void Show(SplashOrientation orientation);

private:
    std::string m_UnitId;
};

// The SDK's own configuration: its unit id for a name (the stand-in keeps names as they are).
class TaurusXConfigUtil {
public:
    [[nodiscard]] static std::string GetAdUnitId(const std::string& name) { return name; }
};

class DisplayMetricsUtil {
public:
    // Density-independent pixels at the screen's density (the stand-in's density is 3).
    [[nodiscard]] static int PixelToDp(int px) { return px / 3; }
};

}  // namespace Halvern::TaurusX
