#pragma once

#include "services/config/ISDKAdapter.h"
#include "services/config/SDKConfig.h"

#include <memory>

namespace Halvern {

// Base of the adapters that keep their block: InitWithConfig stores a copy of it and
// starts the service through DoAdapterInit. Owned by whoever created the adapter.
class AbstractSDKAdapter : public ISDKAdapter {
public:
    // The block's priority; 0 before a block was given.
    [[nodiscard]] int GetPriorityScore() const override { return m_AdapterConfig ? m_AdapterConfig->priority : 0; }
    bool InitWithConfig(const SDKConfig& config, const SDKAdapterConfig& adapterConfig) override {
        m_AdapterConfig = adapterConfig.Clone();
        return DoAdapterInit(config, *m_AdapterConfig);
    }

protected:
    virtual bool DoAdapterInit(const SDKConfig& /*config*/, const SDKAdapterConfig& /*adapterConfig*/) { return true; }
    // The stored block as its own type; null before InitWithConfig or for another type.
    template <class T>
    [[nodiscard]] const T* ConfigAs() const {
        return dynamic_cast<const T*>(m_AdapterConfig.get());
    }

    std::unique_ptr<SDKAdapterConfig> m_AdapterConfig;  // the block as given at the start
};

}  // namespace Halvern
