#pragma once

#include "services/ads/TaurusXFullScreenHandler.h"

#include <memory>
#include <string>

namespace Halvern {

namespace TaurusX {
class InterstitialAd;
}

// One interstitial unit of the mediation network. Made by its adapter, owned by the ads
// manager; the network's ad object is made on the first preload and kept.
class TaurusXAdInterstitialHandler : public TaurusXFullScreenHandler {
public:
    TaurusXAdInterstitialHandler();
    ~TaurusXAdInterstitialHandler() override;
    // "#OrvaneInterstitial:<row id>"
    [[nodiscard]] std::string ToString() const;

protected:
    bool DoPreLoadAd() override;
    [[nodiscard]] TaurusX::Ad* sdkAd() const override;

private:
    std::unique_ptr<TaurusX::InterstitialAd> m_InterstitialAd;
};

}  // namespace Halvern
