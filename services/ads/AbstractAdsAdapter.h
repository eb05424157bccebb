#pragma once

#include "services/ads/AdHandler.h"
#include "services/ads/IAdAdapter.h"
#include "services/config/AbstractSDKAdapter.h"

#include <memory>
#include <string>

namespace Halvern {

// Base of the ad network adapters: no platform, no score, no handler of any type until a
// network's adapter says otherwise. The ads manager owns it once registered. Main thread.
class AbstractAdsAdapter : public IAdAdapter, public AbstractSDKAdapter {
public:
    [[nodiscard]] std::string adPlatform() const override { return std::string(); }
    [[nodiscard]] int adPlatformScore() const override { return 0; }
    [[nodiscard]] int platformIndex() const override { return m_PlatformIndex; }
    void SetPlatformIndex(int index) override { m_PlatformIndex = index; }
    [[nodiscard]] std::unique_ptr<AdHandler> CreateBannerHandler() override { return nullptr; }
    [[nodiscard]] std::unique_ptr<AdHandler> CreateInterstitialHandler() override { return nullptr; }
    [[nodiscard]] std::unique_ptr<AdHandler> CreateRewardVideoHandler() override { return nullptr; }
    [[nodiscard]] std::unique_ptr<AdHandler> CreateNativeAdHandler() override { return nullptr; }
    [[nodiscard]] std::unique_ptr<AdHandler> CreateAppWallHandler() override { return nullptr; }
    [[nodiscard]] std::unique_ptr<AdHandler> CreateSplashAdHandler() override { return nullptr; }
    [[nodiscard]] std::unique_ptr<AdHandler> CreateMixViewHandler() override { return nullptr; }
    [[nodiscard]] std::unique_ptr<AdHandler> CreateMixFullScreenHandler() override { return nullptr; }
    void InitWithData() override {}

private:
    int m_PlatformIndex = 0;  // the adapter's place in the ads manager's list
};

}  // namespace Halvern
