#pragma once

#include "framework/core/OnEvent.h"
#include "framework/core/SDKEventID.h"
#include "services/ads/AbstractAdsAdapter.h"
#include "services/config/SDKConfig.h"

#include <memory>
#include <string>

namespace Halvern {

namespace TaurusX {
struct TrackerEventArgs;
}

// The mediation network's adapter ("orvkit"): starts the network's SDK with the configured
// application id, makes the handlers of the ad types the network serves and reports each
// closed ad's eCPM (OnAdECPM) on the main thread. Owned by the ads manager.
class TaurusXAdsAdapter : public AbstractAdsAdapter {
public:
    static constexpr const char* kPlatform = "orvkit";

    // Makes the ads manager build this adapter when the ads configuration names it.
    static void Register();

    [[nodiscard]] std::string adPlatform() const override { return kPlatform; }
    [[nodiscard]] std::unique_ptr<AdHandler> CreateBannerHandler() override;
    [[nodiscard]] std::unique_ptr<AdHandler> CreateInterstitialHandler() override;
    [[nodiscard]] std::unique_ptr<AdHandler> CreateRewardVideoHandler() override;
    [[nodiscard]] std::unique_ptr<AdHandler> CreateMixViewHandler() override;
    [[nodiscard]] std::unique_ptr<AdHandler> CreateMixFullScreenHandler() override;

    // The configuration of the last start, shared by every instance; null before one.
    [[nodiscard]] static const TaurusXAdsConfig* config() { return m_Config.get(); }
    // The eCPM a closed ad earned: a mediating network's inner line item, else its own.
    [[nodiscard]] static float ClosedAdEcpm(const TaurusX::TrackerEventArgs& args);
    // Sends a bus event on the main thread, after any sent before it from any thread.
    static void SendOnMainThread(SDKEventID id, EventParam param = {});

protected:
    bool DoAdapterInit(const SDKConfig& config, const SDKAdapterConfig& adapterConfig) override;

private:
    static void OnAdClosed(const TaurusX::TrackerEventArgs& args);
    static void OnVideoCompleted(const TaurusX::TrackerEventArgs& args);
    static void OnVideoStarted(const TaurusX::TrackerEventArgs& args);
    static void OnRewarded(const TaurusX::TrackerEventArgs& args);

    static inline std::unique_ptr<TaurusXAdsConfig> m_Config;  // class-wide: every instance and handler share it
};

}  // namespace Halvern
