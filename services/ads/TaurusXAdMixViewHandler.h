#pragma once

#include "framework/core/LifeToken.h"
#include "services/ads/AdMixHandler.h"

#include <memory>

namespace Halvern {

namespace TaurusX {
class AdError;
class MixViewAd;
}  // namespace TaurusX

// One mixed-view unit of the mediation network: a native-layout ad placed on screen at the
// mixed interface's anchor, sized from it, asked for again as soon as it is hidden. Made by
// its adapter, owned by the ads manager; clean drops the network's ad object.
class TaurusXAdMixViewHandler : public AdMixHandler {
public:
    TaurusXAdMixViewHandler();
    ~TaurusXAdMixViewHandler() override;
    [[nodiscard]] bool isAdReady() const override;
    void SyncAdPosition() override;
    void DoCleanAd() override;

protected:
    bool DoShowAd() override;
    void DoHideAd() override;
    bool DoPreLoadAd() override;

private:
    void OnSdkLoaded() { HandleOnAdLoaded(); }
    void OnSdkFailed(const TaurusX::AdError& error);
    void OnSdkShown();
    void OnSdkClicked();

    LifeToken m_Life;  // main-thread steps of a gone handler do nothing
    std::unique_ptr<TaurusX::MixViewAd> m_MixViewAd;
};

}  // namespace Halvern
