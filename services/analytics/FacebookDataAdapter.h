#pragma once

#include "services/analytics/IDataAnalysisAdapter.h"
#include "services/config/ISDKAdapter.h"

namespace Halvern {

// Analytics to Facebook app events ("facebook"): custom and dictionary events once the SDK
// reports itself initialised, level and purchase events at once. Owned by the hub.
class FacebookDataAdapter : public DataAnalysisAdapterBase, public ISDKAdapter {
public:
    [[nodiscard]] std::string Platform() const override { return "facebook"; }
    [[nodiscard]] int GetPriorityScore() const override { return 0; }
    bool InitWithConfig(const SDKConfig& config, const SDKAdapterConfig& adapterConfig) override;

    void CustomEvent(const std::string& eventID, const Engine::Value& label) override;
    void CustomEventDic(const std::string& eventID, const TextDic& dic) override;
    void CustomEventDic(const std::string& eventID, const ValueDic* dic) override;
    void CustomValueEvent(const std::string& eventID, float value, const std::string& label,
                          const TextDic* dic) override;
    void CustomValueEvent(const std::string& eventID, float value, const std::string& label, ValueDic* dic) override;
    void LevelBegin(const std::string& levelID) override;
    void LevelComplate(const std::string& levelID) override;
    void LevelFailed(const std::string& levelID, const std::string& reason) override;
    void Pay(double cash, double coin) override;
};

}  // namespace Halvern
