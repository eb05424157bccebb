#pragma once

#include "services/config/ISDKAdapter.h"

#include <memory>
#include <string>

namespace Halvern {

class AdHandler;

// An ad network's adapter: its platform name and score, and one factory per ad type. The
// ads manager owns it once registered; each factory hands out a new handler or null.
class IAdAdapter {
public:
    virtual ~IAdAdapter() = default;
    [[nodiscard]] virtual std::string adPlatform() const = 0;
    // Added to every unit's eCPM when handlers are ordered.
    [[nodiscard]] virtual int adPlatformScore() const = 0;
    [[nodiscard]] virtual int platformIndex() const = 0;
    virtual void SetPlatformIndex(int index) = 0;
    [[nodiscard]] virtual std::unique_ptr<AdHandler> CreateBannerHandler() = 0;
    [[nodiscard]] virtual std::unique_ptr<AdHandler> CreateInterstitialHandler() = 0;
    [[nodiscard]] virtual std::unique_ptr<AdHandler> CreateRewardVideoHandler() = 0;
    [[nodiscard]] virtual std::unique_ptr<AdHandler> CreateNativeAdHandler() = 0;
    [[nodiscard]] virtual std::unique_ptr<AdHandler> CreateAppWallHandler() = 0;
    [[nodiscard]] virtual std::unique_ptr<AdHandler> CreateSplashAdHandler() = 0;
    [[nodiscard]] virtual std::unique_ptr<AdHandler> CreateMixViewHandler() = 0;
    [[nodiscard]] virtual std::unique_ptr<AdHandler> CreateMixFullScreenHandler() = 0;
    // Once the tables are read, before the interfaces are built.
    virtual void InitWithData() = 0;
};

}  // namespace Halvern
