#pragma once

#include "services/analytics/IDataAnalysisAdapter.h"
#include "services/config/AbstractSDKAdapter.h"

namespace Halvern {

class TenjinInstance;

// Attribution analytics to Tenjin ("tenjinData"): refuses to register without its API key;
// connects at the start and again on every focus gain; custom events only when the block
// asks for them. Owned by the hub.
class TenjinDataAdapter : public DataAnalysisAdapterBase, public AbstractSDKAdapter {
public:
    [[nodiscard]] std::string Platform() const override { return "tenjinData"; }
    void CustomEvent(const std::string& eventID, const Engine::Value& label) override;
    void OnApplicationFocus() override;

protected:
    bool DoAdapterInit(const SDKConfig& config, const SDKAdapterConfig& adapterConfig) override;

private:
    void Connect(const TenjinConfig& record);

    TenjinInstance* m_tjBase = nullptr;  // the SDK's instance for the key (the SDK owns it)
};

}  // namespace Halvern
