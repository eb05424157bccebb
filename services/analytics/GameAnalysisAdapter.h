#pragma once

#include "services/analytics/IDataAnalysisAdapter.h"
#include "services/config/ISDKAdapter.h"

namespace Halvern {

// Analytics to GameAnalytics ("gameanalysis"): design events (a float label as the value,
// another label after a colon), value-map design events and level progression. Owned by the hub.
class GameAnalysisAdapter : public DataAnalysisAdapterBase, public ISDKAdapter {
public:
    [[nodiscard]] std::string Platform() const override { return "gameanalysis"; }
    [[nodiscard]] int GetPriorityScore() const override { return 0; }
    bool InitWithConfig(const SDKConfig& config, const SDKAdapterConfig& adapterConfig) override;

    void CustomEvent(const std::string& eventID, const Engine::Value& label) override;
    using DataAnalysisAdapterBase::CustomEventDic;
    void CustomEventDic(const std::string& eventID, const ValueDic* dic) override;
    void LevelBegin(const std::string& levelID) override;
    void LevelComplate(const std::string& levelID) override;
    void LevelFailed(const std::string& levelID, const std::string& reason) override;
};

}  // namespace Halvern
