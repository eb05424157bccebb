#pragma once

#include "services/analytics/IDataAnalysisAdapter.h"
#include "services/config/AbstractSDKAdapter.h"

namespace Halvern {

// Analytics to the Rangers event SDK ("rangers"): refuses to register without its
// application id; events go to the shared client with their label or their map as JSON.
// Owned by the hub.
class RangersAdapter : public DataAnalysisAdapterBase, public AbstractSDKAdapter {
public:
    [[nodiscard]] std::string Platform() const override { return "rangers"; }
    void CustomEvent(const std::string& eventID, const Engine::Value& label) override;
    void CustomEventDic(const std::string& eventID, const TextDic& dic) override;
    void CustomEventDic(const std::string& eventID, const ValueDic* dic) override;

protected:
    bool DoAdapterInit(const SDKConfig& config, const SDKAdapterConfig& adapterConfig) override;
};

}  // namespace Halvern
