#pragma once

#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"
#include "framework/ui/AbstractPanel.h"
#include "services/ads/IAdInterfaceEventListener.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine {
class GameObject;
class Image;
}  // namespace Engine

namespace Halvern {

class AdInterface;
class AdPlacement;
class TDAdPlacement;

// Runs one full-screen ad request from start to finish: decides whether the placement may
// show an ad (no-ads switch, placement switch, interval), shows its first interface's ad or
// waits with a spinner for it to load, may follow it with a second interstitial, and when
// done closes itself and reports once (shown, rewarded, clicked, reward id). A top panel of
// the SDK panel set ("Common/AdDisplayer"), one instance cached and reused, so every request
// resets what it relies on. Main thread.
class AdDisplayer : public AbstractPanel, public IAdInterfaceEventListener {
public:
    static constexpr float kInterTimeoutSeconds = 60.f;  // an interstitial request's bound

    // One request: placement, reward id, result callback, forced or not, the caller's tag.
    class AdDisplayerBuilder : public std::enable_shared_from_this<AdDisplayerBuilder> {
    public:
        // Called with (isShowSuccess, isRewardSuccess, isClickAd, rewardID), handlers in order.
        class AdShowResultDelegate {
        public:
            using Handler = std::function<void(bool, bool, bool, const std::string&)>;
            void Add(Handler handler) { m_Handlers.push_back(std::move(handler)); }
            [[nodiscard]] bool empty() const { return m_Handlers.empty(); }
            void operator()(bool isShowSuccess, bool isRewardSuccess, bool isClickAd, const std::string& rewardID) const;

        private:
            std::vector<Handler> m_Handlers;
        };

        AdDisplayerBuilder& SetPlacementID(std::string placementID);
        AdDisplayerBuilder& SetRewardID(std::string name);
        AdDisplayerBuilder& SetForceShow(bool forceShow);
        AdDisplayerBuilder& SetOnAdShowResultCallback(AdShowResultDelegate::Handler callBack);
        // Index 0: the row's first interface, 1: its second; "" otherwise or without a row.
        [[nodiscard]] std::string GetAdInterfaceName(int index) const;
        [[nodiscard]] static int GetAdInterfaceCount() { return 2; }
        // Starts the request: opens the displayer on the UI manager's next pass.
        void Show(const std::string& tag);

        [[nodiscard]] const std::string& placementID() const { return m_PlacementID; }
        [[nodiscard]] const std::string& adTag() const { return m_AdTag; }
        [[nodiscard]] bool forceShow() const { return m_ForceShow; }
        [[nodiscard]] const std::string& rewardID() const { return m_RewardID; }
        [[nodiscard]] const AdShowResultDelegate& onAdShowResultCallback() const { return m_OnAdShowResultCallback; }
        // The placement row; null for an empty id or one the table lacks.
        [[nodiscard]] const TDAdPlacement* placementData() const;

    private:
        std::string m_PlacementID;
        std::string m_RewardID;
        AdShowResultDelegate m_OnAdShowResultCallback;
        bool m_ForceShow = false;
        std::string m_AdTag;
    };

    [[nodiscard]] static std::shared_ptr<AdDisplayerBuilder> Builder() { return std::make_shared<AdDisplayerBuilder>(); }

    ~AdDisplayer() override;

    // --- read by others
    // The interface name of the current ad; "" without a request.
    [[nodiscard]] std::string currentAdName() const;
    [[nodiscard]] std::string adPlacementID() const override;
    [[nodiscard]] bool isFinish() const { return m_IsFinish; }
    [[nodiscard]] bool isWaiting() const { return m_WaitTimer > 0; }
    [[nodiscard]] int adIndex() const { return m_AdIndex; }

    // --- the interface's events
    void OnAdLoadEvent() override;
    void OnAdLoadFailedEvent() override;
    void OnAdRewardEvent() override;
    void OnAdCloseEvent() override;
    void OnOffwallCloseEvent(const std::string& rewardId, double amount) override;
    void OnAdClickEvent() override;

    static void RegisterComponent(Engine::ComponentRegistry& registry);

protected:
    void OnOpen() override;
    void OnPanelOpen(const EventParam& args) override;
    void OnClose() override;
    void Update() override;
    // The player may give up waiting for a late ad (nothing else would end a rewarded wait).
    BackKeyCodeResult OnBackKeyDown() override;

private:
    void ShowAD();
    bool ShowFullAd(const std::string& adName, bool isWait);
    void Listen(AdInterface* adInterface);
    void StopListening();
    void StartWaitAdLoading();
    void CancelWaitAdLoading();
    void OnWaitOver(int count);
    void OnInterTimeout(int count);
    [[nodiscard]] bool CheckSecInterShow() const;
    void OnAdShowFailed();
    void TryCloseSelfPanel();
    void Finish(bool isShow, bool isReward);
    void SendShowEvents(const std::string& state, const char* success) const;

    // --- template fields
    Engine::Ref<Engine::GameObject> m_LoadingRoot;  // the waiting spinner; up only while waiting
    Engine::Ref<Engine::Image> m_MaskImg;           // full-screen mask; on once the first ad closed
    Engine::Ref<Engine::GameObject> m_Spinner;      // the turning part of the spinner (optional)

    std::shared_ptr<AdDisplayerBuilder> m_Builder;  // the request served; null when none
    int m_WaitTimer = -1;
    int m_AdIndex = -1;                // 0 first interface, 1 second; -1 before a request
    bool m_IsShowSuccess = false;
    bool m_IsRewardSuccess = false;
    bool m_IsClickAd = false;
    bool m_IsFinish = false;
    bool m_IsCloseAsked = false;       // the close was sent for this request
    bool m_IsRewardCounted = false;    // this ad's reward was counted (one per show)
    bool m_IsTimedOut = false;         // the interstitial bound passed while the ad was up
    AdInterface* m_AdInterface = nullptr;  // listened to; owned by the ads manager
    AdPlacement* m_Placement = nullptr;    // owned by the ads manager
    int m_ErrorTimer = -1;
    Engine::Tween m_SpinTween;
};

}  // namespace Halvern
