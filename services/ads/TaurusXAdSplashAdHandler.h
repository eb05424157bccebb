#pragma once

#include "services/ads/AdFullScreenHandler.h"

#include <memory>

namespace Halvern {

namespace TaurusX {
class SplashAd;
}

// A splash unit of the mediation network, shown in the screen's orientation. The adapter
// makes none from the tables (the ads manager shows splash ads itself); kept for a network
// set-up that serves them through a handler.
class TaurusXAdSplashAdHandler : public AdFullScreenHandler {
public:
    TaurusXAdSplashAdHandler();
    ~TaurusXAdSplashAdHandler() override;
    [[nodiscard]] bool isAdReady() const override { return true; }

protected:
    bool DoPreLoadAd() override;
    bool DoShowAd() override;

private:
    std::unique_ptr<TaurusX::SplashAd> m_SplashAd;
};

}  // namespace Halvern
