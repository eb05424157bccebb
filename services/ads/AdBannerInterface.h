#pragma once

#include "services/ads/AdInterface.h"

namespace Halvern {

// Banners: the first unit that has not failed is shown, refreshed in place after 30 s on
// screen, and passed over for the next when it is still loading 5 s after a show. Logs no
// ad events. Main thread.
class AdBannerInterface : public AdInterface {
public:
    static constexpr float REFRESH_DURATION = 30.f;
    static constexpr float MAX_DISPLAY_DURATION = 120.f;
    static constexpr float kRefreshTickSeconds = 31.f;
    static constexpr float kCheckTickSeconds = 5.f;

    ~AdBannerInterface() override;

    [[nodiscard]] bool isLogEnable() const override { return false; }
    bool ShowAd(const std::string& rewardID) override;
    void SyncAdPosition() override;
    void HideAd() override;
    void OnAdLoadFailed() override;
    void SelectAd2Show();

    [[nodiscard]] AdHandler* currentHandler() const { return m_CurrentHandler; }
    [[nodiscard]] bool isBannerShow() const { return m_IsBannerShow; }

private:
    void RestartTimers();
    void OnRefreshTick(int count);
    void OnCheckTick(int count);

    AdHandler* m_CurrentHandler = nullptr;  // the banner on screen; owned by the ads manager
    int m_RefreshTickTimer = -1;
    int m_CheckTickTimer = -1;
    float m_RefreshTime = -1.f;             // real seconds at the last show or refresh; -1 hidden
    float m_AlreadyShowDuration = 0.f;
    bool m_IsBannerShow = false;
};

}  // namespace Halvern
