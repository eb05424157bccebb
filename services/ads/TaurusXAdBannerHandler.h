#pragma once

#include "services/ads/AdBannerHandler.h"

#include <memory>
#include <string>

namespace Halvern {

namespace TaurusX {
class AdError;
class BannerAd;
}  // namespace TaurusX

// One banner unit of the mediation network: placed at the interface's anchor or grid point,
// loaded again on every preload and refresh. Made by its adapter, owned by the ads manager.
class TaurusXAdBannerHandler : public AdBannerHandler {
public:
    TaurusXAdBannerHandler();
    ~TaurusXAdBannerHandler() override;
    // A banner is ready unless its last load failed.
    [[nodiscard]] bool isAdReady() const override { return adState() != AdState::Failed; }
    // "#OrvaneBanner:<row id>"
    [[nodiscard]] std::string ToString() const;

protected:
    bool DoRefreshAd() override;
    bool DoShowAd() override;
    void DoHideAd() override;
    bool DoPreLoadAd() override;

private:
    void OnSdkLoaded() { HandleOnAdLoaded(); }
    void OnSdkFailed(const TaurusX::AdError& error);
    void OnSdkShown() { HandleOnAdOpened(); }
    void OnSdkClosed() { HandleOnAdClosed(); }

    std::unique_ptr<TaurusX::BannerAd> m_BannerView;
};

}  // namespace Halvern
