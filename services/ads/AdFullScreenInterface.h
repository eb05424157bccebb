#pragma once

#include "services/ads/AdInterface.h"
#include "services/ads/AdWaterfall.h"

#include <memory>
#include <vector>

namespace Halvern {

class IAdAdapter;

// Interstitial, rewarded-video and app-wall ads: one waterfall per ad network loads them,
// the best loaded one shows. A show whose close never comes counts as closed, with a
// warning, after kShowCloseTimeoutSeconds or kFocusGraceSeconds after the application
// regains focus, so one lost close does not refuse every later show. Main thread.
class AdFullScreenInterface : public AdInterface {
public:
    static constexpr float kShowCloseTimeoutSeconds = 120.f;  // real time from the show
    static constexpr float kFocusGraceSeconds = 3.f;          // real time after focus returns

    ~AdFullScreenInterface() override;

    bool ShowAd(const std::string& rewardID) override;
    void PreLoadAd() override;
    void BeforeAdHandlerInit() override;
    void AfterAdHandlerInit() override;
    void ProcessNewAdHandler(AdHandler* handler) override;
    void OnAdLoad(const TDAdConfig* row) override;
    void OnApplicationFocus(bool hasFocus) override;

    // The interface's units in state Loaded, of every network.
    [[nodiscard]] int GetAlreadyLoadCount() const;
    // From the highest eCPM down to `ecpm` (equal ones counted): how many are Loaded.
    [[nodiscard]] int CalcualteHandlerSortInLoadedAd(int ecpm) const;
    [[nodiscard]] const std::vector<std::unique_ptr<AdWaterfall>>& waterfalls() const { return m_AdWaterfalls; }

protected:
    void OnShowEnded() override;

private:
    AdWaterfall* FindWaterfall(IAdAdapter* adapter);
    void OnShowWatchOver(int count);
    void OnFocusGraceOver(int count);
    // The show on screen counts as closed, with a warning.
    void SettleUnclosedShow();

    std::vector<std::unique_ptr<AdWaterfall>> m_AdWaterfalls;  // by the adapters' platformIndex
    bool m_IsWaterfallArrayMade = false;
    AdHandler* m_ShowingHandler = nullptr;  // the unit on screen; owned by the ads manager
    int m_ShowWatchTimer = -1;              // the bounded wait for the close
    int m_FocusWatchTimer = -1;             // the grace after focus came back
};

}  // namespace Halvern
