#pragma once

#include "services/analytics/IDataAnalysisAdapter.h"
#include "services/config/AbstractSDKAdapter.h"

namespace Halvern {

// Analytics to TalkingData ("talkingData"), a platform class reached through the native
// bridge: the session starts with the block's application id; custom events with or
// without a label, dictionary events as parameters. Owned by the hub.
class TalkingDataAdapter : public DataAnalysisAdapterBase, public AbstractSDKAdapter {
public:
    static constexpr const char* kJavaClass = "com.talkingdata.sdk.TalkingData";

    [[nodiscard]] std::string Platform() const override { return "talkingData"; }
    void CustomEvent(const std::string& eventID, const Engine::Value& label) override;
    void CustomEventDic(const std::string& eventID, const TextDic& dic) override;
    void CustomEventDic(const std::string& eventID, const ValueDic* dic) override;

protected:
    bool DoAdapterInit(const SDKConfig& config, const SDKAdapterConfig& adapterConfig) override;
};

}  // namespace Halvern
