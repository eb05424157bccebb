#pragma once

#include "framework/data/TDTableMetaData.h"

#include <optional>
#include <string>

namespace Halvern {

// What the configuration checker asks of the game's services (analytics, ads, the SDK
// settings, the store). The services install an implementation when they start; tests
// install recording fakes. Without one the checker does its own work and skips the calls.
// Main thread only.
class IRemoteConfigServices {
public:
    virtual ~IRemoteConfigServices() = default;

    // The analytics service checks its own remote configuration.
    virtual void CheckRemoteConfig() = 0;
    // The ads service re-reads its ad data after the ad table changed.
    virtual void ReInitAllAdData() = 0;
    // The Android bundle identifier of the SDK settings.
    [[nodiscard]] virtual std::string bundleIDAndroid() const = 0;
    // The ads service's "ad_config" table, when the ads service has one.
    [[nodiscard]] virtual std::optional<TDTableMetaData> adConfigTable() const = 0;
    // Opens the store page of another app.
    virtual void OpenMarketDownloadPage(const std::string& appId) = 0;

    // Not owned; nullptr uninstalls.
    static void Install(IRemoteConfigServices* services);
    [[nodiscard]] static IRemoteConfigServices* Installed();
};

}  // namespace Halvern
