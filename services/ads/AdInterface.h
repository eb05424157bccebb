#pragma once

#include "services/ads/AdDefine.h"
#include "services/ads/AdEventLogger.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Halvern {

class AdHandler;
class IAdInterfaceEventListener;
class TDAdConfig;

// What the game asks for ads: the handlers of every unit of one interface name, highest
// eCPM first, with one listener and one event logger. Full-screen, mixed and banner kinds
// derive from it; the base serves splash units. Owned by the ads manager, which also owns
// the handlers it lists. Main thread.
class AdInterface {
public:
    // --- limits shared by every interface (the ads manager applies the remote values)
    static inline int MAX_LOADING_AD_COUNT = 2;
    static inline int MAX_LOADED_AD_COUNT = 12;
    static inline float FULLSCREEN_AD_LOAD_OFFSET = 3.f;  // seconds between waterfall passes
    static inline int AD_FAILED_WAIT_DURATION = 50;       // seconds a failed full-screen unit waits
    static inline int AD_FAILED_ADD_OFFSET = 5;
    static void ResetLimits();

    // Whether interstitials may show now (the player-value pacing installs it); open without one.
    static void SetInterstitialGate(std::function<bool()> gate) { InterstitialGate() = std::move(gate); }

    AdInterface();
    virtual ~AdInterface();
    AdInterface(const AdInterface&) = delete;
    AdInterface& operator=(const AdInterface&) = delete;

    // --- what a kind decides
    [[nodiscard]] virtual bool isLogEnable() const { return true; }
    virtual void InitInterfaceView() {}
    virtual bool ShowAd(const std::string& rewardID);
    virtual void PreLoadAd() {}
    virtual void SyncAdPosition() {}
    virtual void HideAd() {}
    virtual void ShowSplashAD();
    virtual void BeforeAdHandlerInit() {}
    virtual void AfterAdHandlerInit() {}
    virtual void ProcessNewAdHandler(AdHandler* handler);
    virtual void OnAdLoad(const TDAdConfig* row);
    virtual void OnAdLoadFailed();
    // The application regained focus (full-screen kinds settle a show that never closed).
    virtual void OnApplicationFocus(bool hasFocus);

    // --- set-up
    void InitAdInterface(const std::string& name, int adType);
    // Adds handlers for rows that have none yet and sorts the list again.
    void InitAdHandlerList();
    void RebuildAdHandlerList() { InitAdHandlerList(); }

    // --- properties
    [[nodiscard]] const std::string& adInterfaceName() const { return m_AdInterfaceName; }
    [[nodiscard]] int adType() const { return m_AdType; }
    [[nodiscard]] const std::string& rewardID() const { return m_RewardID; }
    [[nodiscard]] AdSize adSize() const { return m_AdSize; }
    void SetAdSize(AdSize size) { m_AdSize = size; }
    [[nodiscard]] AdPosition adPosition() const { return m_AdPosition; }
    void SetAdPosition(AdPosition position) { m_AdPosition = position; }
    [[nodiscard]] std::pair<int, int> adCustomGrid() const { return m_AdCustomGrid; }
    void SetAdCustomGrid(std::pair<int, int> grid) { m_AdCustomGrid = grid; }
    [[nodiscard]] const std::string& adSceneId() const { return m_AdSceneId; }
    // The scene table's id for the tag when it has one, else the tag itself.
    void SetAdSceneId(const std::string& tag);
    [[nodiscard]] IAdInterfaceEventListener* adEventListener() const { return m_EventListener; }
    // The listener is borrowed; it clears itself (nullptr) before it goes.
    void SetAdEventListener(IAdInterfaceEventListener* listener);
    [[nodiscard]] bool isAdReady() const;
    [[nodiscard]] bool isAdStateReady() const { return isAdReady(); }
    [[nodiscard]] bool isShowing() const { return m_IsShowing; }
    [[nodiscard]] bool hasReward() const { return m_HasReward; }
    [[nodiscard]] const std::vector<AdHandler*>& GetHandlerList() const { return m_AdHandler; }
    [[nodiscard]] AdEventLogger& adLogger() { return *m_AdLogger; }
    // Called with the ready state when it changes.
    std::function<void(bool)> On_AdStateUpdateEvent;

    // --- queries
    [[nodiscard]] bool CheckIsAdReady(const std::string& platform) const;
    // The last handler of the platform in the list (its lowest eCPM), or null.
    [[nodiscard]] AdHandler* GetAdHandlerByPlatform(const std::string& platform) const;
    void SetAdTag(const std::string& tag);
    void CheckAdState();

    // --- events from the handlers
    void OnAdRequest(const TDAdConfig* row);
    void OnAdOpen();
    void OnAdClick();
    void OnAdReward();
    void OnAdClose(const TDAdConfig* row);
    void OnOffwallClose(const std::string& rewardId, double amount);

protected:
    // A show ended (closed or settled): the kinds that watch shows stop watching.
    virtual void OnShowEnded() {}
    static std::function<bool()>& InterstitialGate();

    int m_AdType = 0;
    std::string m_AdInterfaceName;
    std::string m_AdSceneId;
    std::vector<AdHandler*> m_AdHandler;   // highest eCPM first; owned by the ads manager
    bool m_IsShowing = false;              // a full-screen or mixed ad is on screen
    std::string m_RewardID;
    bool m_HasReward = false;
    AdSize m_AdSize = AdSize::Banner;
    AdPosition m_AdPosition = AdPosition::Bottom;
    std::pair<int, int> m_AdCustomGrid{0, 0};
    std::unique_ptr<AdEventLogger> m_AdLogger;
    IAdInterfaceEventListener* m_EventListener = nullptr;  // borrowed
    bool m_PreAdState = false;             // the ready state last reported
};

}  // namespace Halvern
