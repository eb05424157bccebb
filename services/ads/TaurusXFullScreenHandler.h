#pragma once

#include "services/ads/AdFullScreenHandler.h"

#include <atomic>

namespace Halvern {

namespace TaurusX {
class Ad;
class AdError;
}  // namespace TaurusX

// What the network's rewarded and interstitial handlers share: readiness from the network's
// ad object alone, the show in the interface's ad scene, and one reward per show however many
// reward notices the network sends. Network callbacks come on the network's thread.
class TaurusXFullScreenHandler : public AdFullScreenHandler {
public:
    [[nodiscard]] bool isAdReady() const override;
    bool ShowAd() override;
    // The network's ad object stays for the next ad.
    void DoCleanAd() override {}

protected:
    bool DoShowAd() override;
    [[nodiscard]] virtual TaurusX::Ad* sdkAd() const = 0;

    // --- network callbacks (the network's thread)
    void OnSdkLoaded() { HandleOnAdLoaded(); }
    void OnSdkShown() { HandleOnAdOpened(); }
    void OnSdkClicked() { HandleOnAdClick(); }
    void OnSdkClosed() { HandleOnAdClosed(); }
    void OnSdkFailedMessage(const TaurusX::AdError& error);
    // A video-completed or rewarded notice: the first of a show is its reward.
    void OnSdkRewardNotice();

private:
    std::atomic<bool> m_IsShowRewarded{false};  // this show's reward was reported
};

}  // namespace Halvern
