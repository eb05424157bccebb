#pragma once

namespace Halvern {

class SDKAdapterConfig;
class SDKConfig;

// The start-up side of every outside-service adapter, ads and analytics alike.
class ISDKAdapter {
public:
    virtual ~ISDKAdapter() = default;
    [[nodiscard]] virtual int GetPriorityScore() const = 0;
    // Starts the service from its block; true when the adapter is to be registered.
    virtual bool InitWithConfig(const SDKConfig& config, const SDKAdapterConfig& adapterConfig) = 0;
};

}  // namespace Halvern
