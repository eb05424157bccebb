#pragma once

#include "services/ads/TaurusXFullScreenHandler.h"

#include <memory>
#include <string>

namespace Halvern {

namespace TaurusX {
class RewardedVideoAd;
}

// One rewarded-video unit of the mediation network. Made by its adapter, owned by the ads
// manager; the network's ad object is made on the first preload and kept.
class TaurusXAdRewardedVideoHandler : public TaurusXFullScreenHandler {
public:
    TaurusXAdRewardedVideoHandler();
    ~TaurusXAdRewardedVideoHandler() override;
    // "#OrvaneRewardVideo:<row id>"
    [[nodiscard]] std::string ToString() const;

protected:
    bool DoPreLoadAd() override;
    [[nodiscard]] TaurusX::Ad* sdkAd() const override;

private:
    void OnSdkFailed(const TaurusX::AdError& error);

    std::unique_ptr<TaurusX::RewardedVideoAd> m_RewardVideoAd;
};

}  // namespace Halvern
