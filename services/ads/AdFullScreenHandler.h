#pragma once

#include "services/ads/AdHandler.h"

namespace Halvern {

// An interstitial, rewarded-video or splash unit: loads from NONE, shows only when loaded.
class AdFullScreenHandler : public AdHandler {
public:
    [[nodiscard]] int failedWaitDuration() const override;
    [[nodiscard]] int failedWaitAddOffset() const override;
    bool PreLoadAd() override;
    bool ShowAd() override;

protected:
    // The network's load and show requests: true when the network took them.
    virtual bool DoPreLoadAd() { return false; }
    virtual bool DoShowAd() { return false; }
};

}  // namespace Halvern
