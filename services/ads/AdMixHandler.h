#pragma once

#include "services/ads/AdHandler.h"

namespace Halvern {

// A mixed (native-layout) unit, in a view or full screen.
class AdMixHandler : public AdHandler {
public:
    bool PreLoadAd() override;
    bool ShowAd() override;
    void HideAd() override;
    void RefreshAd() override;
    [[nodiscard]] bool isShowing() const { return m_IsShowing; }

protected:
    virtual bool DoShowAd() { return false; }
    // Hides the network's view and clears m_IsShowing.
    virtual void DoHideAd() {}
    virtual bool DoPreLoadAd() { return false; }
    virtual bool DoRefreshAd() { return false; }

    bool m_IsShowing = false;
};

}  // namespace Halvern
