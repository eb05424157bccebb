#pragma once

#include "framework/core/LifeToken.h"
#include "services/ads/AdDefine.h"

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <thread>

namespace Halvern {

class AdInterface;
class IAdAdapter;
class TDAdConfig;

// One ad unit ("ad_config" row) of one ad network: its load state, the retry wait after a
// failure, and the network's callbacks turned into interface events. Network subclasses
// implement the Do... operations. Owned by the ads manager; the interface and the waterfall
// borrow it. Network callbacks may come on any thread; everything else is main thread.
class AdHandler {
public:
    // The pause mark shared by every handler of one platform and ad type ("orvkit-2"): a
    // serious load error clears it for 35 seconds.
    class PlatformAdHandlerState {
    public:
        explicit PlatformAdHandlerState(std::string key) : m_Key(std::move(key)) {}
        [[nodiscard]] const std::string& key() const { return m_Key; }
        [[nodiscard]] bool isEnable() const { return m_IsEnable; }
        void SetIsEnable(bool isEnable) { m_IsEnable = isEnable; }
        // The mark of the row's platform and type, made and filed on first use.
        [[nodiscard]] static std::shared_ptr<PlatformAdHandlerState> GetAdHandlerState(const TDAdConfig& row);
        static void ResetForTest() { StateMap().clear(); }

    private:
        static std::map<std::string, std::shared_ptr<PlatformAdHandlerState>>& StateMap();
        std::string m_Key;
        bool m_IsEnable = true;
    };

    // How long the serious-error pause lasts (real seconds).
    static constexpr float kSeriousErrorPauseSeconds = 35.f;

    AdHandler();
    virtual ~AdHandler();
    AdHandler(const AdHandler&) = delete;
    AdHandler& operator=(const AdHandler&) = delete;

    // --- what a kind or a network decides
    [[nodiscard]] virtual bool isAdHandleEnable() const { return true; }
    [[nodiscard]] virtual bool isAdReady() const { return false; }
    [[nodiscard]] virtual bool isInstanceAd() const { return false; }
    [[nodiscard]] virtual int failedWaitDuration() const { return 10; }
    [[nodiscard]] virtual int failedWaitAddOffset() const { return 3; }
    virtual void SetAdConfig(const TDAdConfig* row);
    virtual bool ShowAd() { return false; }
    virtual bool PreLoadAd() { return false; }
    virtual void RefreshAd() {}
    virtual void HideAd() {}
    virtual void SyncAdPosition() {}
    virtual void DoCleanAd() {}
    [[nodiscard]] virtual bool isFrquencyControl() const { return false; }

    // --- properties
    [[nodiscard]] const TDAdConfig* adConfig() const { return m_Config; }
    [[nodiscard]] IAdAdapter* adAdapter() const { return m_Adapter; }
    [[nodiscard]] AdState adState() const { return m_AdState; }
    [[nodiscard]] bool isAdPlatformEnable() const { return !m_PlatformAdHandlerState || m_PlatformAdHandlerState->isEnable(); }
    // The row's eCPM plus the adapter's platform score: the handler's place in every list.
    [[nodiscard]] int ecpm() const;
    [[nodiscard]] AdInterface* adInterface() const { return m_AdInterface; }
    [[nodiscard]] int failedWaitSeconds() const { return m_FailedWaitDuration; }
    [[nodiscard]] int resetTimer() const { return m_ResetTimer; }
    void BindAdapter(IAdAdapter* adapter) { m_Adapter = adapter; }
    void SetAdInterface(AdInterface* adInterface) { m_AdInterface = adInterface; }

    // --- network callbacks (any thread; applied on the main thread in arrival order)
    void HandleOnAdLoaded();
    // A missing message (nullopt) is never serious.
    void HandleOnAdFailedToLoad(std::optional<std::string> message);
    void HandleOnAdOpened();
    void HandleOnAdClosed();
    virtual void HandleOnAdClick();
    void HandleOnAdLeftApplication() {}
    void HandleOnAdRewarded();
    void HandleOnOffwallBack(const std::string& rewardId, double amount);

    // --- retries
    // The retry timer's callback: a failed unit may load again.
    void ResetAdState(int count);
    // Sets the unit aside for its retry wait without telling the interface.
    void SetAdStateFailed();
    // A show whose close the network never sent counts as closed now (main thread).
    void CloseUnansweredShow();

protected:
    void SetAdState(AdState state) { m_AdState = state; }
    // The network accepted a show: a close that comes later is this show's again.
    void MarkShowStarted() { m_IsShowClosedByUs = false; }
    void StartRetryWait();
    [[nodiscard]] bool HasUnitId() const;
    [[nodiscard]] std::string RowId() const;

    int m_FailedWaitDuration = 10;  // seconds a failed unit waits before it may load again

private:
    void OnLoadedStep();
    void OnFailedStep(const std::optional<std::string>& message);
    void OnClosedStep();
    // Runs a callback's step on the main thread. Steps that may run at once do so when the
    // callback came on the main thread with nothing of this handler still queued.
    void Deliver(const char* what, std::function<void()> step, bool isImmediateAllowed);

    AdState m_AdState = AdState::NONE;
    IAdAdapter* m_Adapter = nullptr;            // owned by the ads manager
    const TDAdConfig* m_Config = nullptr;       // rows stay valid for the run
    int m_ResetTimer = -1;                      // the pending retry; -1 for none
    AdInterface* m_AdInterface = nullptr;       // owned by the ads manager
    std::shared_ptr<PlatformAdHandlerState> m_PlatformAdHandlerState;
    std::map<std::string, std::string> m_AfDataDic;  // sent with the banner show event
    bool m_IsShowClosedByUs = false;            // a late close of that show is dropped
    std::thread::id m_OwnerThread;              // the main thread that made the handler
    std::atomic<int> m_PendingSteps{0};         // callbacks queued for the main thread
    LifeToken m_Life;                           // queued steps of a gone handler do nothing

protected:
    [[nodiscard]] std::map<std::string, std::string>& afDataDic() { return m_AfDataDic; }
};

}  // namespace Halvern
