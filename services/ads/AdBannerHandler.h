#pragma once

#include "services/ads/AdHandler.h"

namespace Halvern {

// A banner unit: shown and hidden in place, refreshed while on screen.
class AdBannerHandler : public AdHandler {
public:
    [[nodiscard]] int failedWaitDuration() const override { return 30; }
    [[nodiscard]] int failedWaitAddOffset() const override { return 10; }
    bool PreLoadAd() override { return DoPreLoadAd(); }
    bool ShowAd() override;
    void HideAd() override;
    void RefreshAd() override;
    [[nodiscard]] bool isShowing() const { return m_IsShowing; }

protected:
    virtual bool DoRefreshAd() { return false; }
    virtual bool DoShowAd() { return false; }
    virtual void DoHideAd() {}
    virtual bool DoPreLoadAd() { return false; }

    bool m_IsShowing = false;
};

}  // namespace Halvern
