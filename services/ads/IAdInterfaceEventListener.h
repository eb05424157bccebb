#pragma once

#include <string>

namespace Halvern {

// The one listener of an ad interface (the ad displayer, a mixed view). Main thread.
class IAdInterfaceEventListener {
public:
    virtual ~IAdInterfaceEventListener() = default;
    virtual void OnAdLoadEvent() = 0;
    virtual void OnAdLoadFailedEvent() = 0;
    virtual void OnAdRewardEvent() = 0;
    virtual void OnAdCloseEvent() = 0;
    virtual void OnOffwallCloseEvent(const std::string& rewardId, double amount) = 0;
    virtual void OnAdClickEvent() = 0;
    [[nodiscard]] virtual std::string adPlacementID() const = 0;
};

}  // namespace Halvern
