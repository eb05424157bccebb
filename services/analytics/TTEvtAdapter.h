#pragma once

#include "services/analytics/IDataAnalysisAdapter.h"
#include "services/config/AbstractSDKAdapter.h"

namespace Halvern {

// The event SDK's adapter ("tea"): builds the SDK's text maps and hands them to the
// sender, which sends nothing; the hub never registers it. Owned by whoever creates it.
class TTEvtAdapter : public DataAnalysisAdapterBase, public AbstractSDKAdapter {
public:
    [[nodiscard]] std::string Platform() const override { return "tea"; }
    void CustomEvent(const std::string& eventID, const Engine::Value& label) override;
    void CustomEventDic(const std::string& eventID, const TextDic& dic) override;
    void CustomEventDic(const std::string& eventID, const ValueDic* dic) override;
};

}  // namespace Halvern
