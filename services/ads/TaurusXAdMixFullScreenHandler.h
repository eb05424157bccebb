#pragma once

#include "framework/core/LifeToken.h"
#include "services/ads/AdMixHandler.h"

#include <memory>

namespace Halvern {

namespace TaurusX {
class AdError;
class MixFullScreenAd;
}  // namespace TaurusX

// One full-screen mixed unit of the mediation network: a native-layout ad over the whole
// screen, loaded again on every preload. Made by its adapter, owned by the ads manager.
class TaurusXAdMixFullScreenHandler : public AdMixHandler {
public:
    TaurusXAdMixFullScreenHandler();
    ~TaurusXAdMixFullScreenHandler() override;
    [[nodiscard]] bool isAdReady() const override;
    // The network's ad object stays for the next ad.
    void DoCleanAd() override {}

protected:
    bool DoShowAd() override;
    bool DoPreLoadAd() override;

private:
    void OnSdkLoaded() { HandleOnAdLoaded(); }
    void OnSdkFailed(const TaurusX::AdError& error);
    void OnSdkShown() { HandleOnAdOpened(); }
    void OnSdkClicked();
    void OnSdkClosed();

    LifeToken m_Life;  // main-thread steps of a gone handler do nothing
    std::unique_ptr<TaurusX::MixFullScreenAd> m_MixFullscreenAd;
};

}  // namespace Halvern
