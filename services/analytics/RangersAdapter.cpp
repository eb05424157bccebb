/*
 * Shapes hub events into parameter maps and passes them to the one client held by
 * RangersClientMgr. DoAdapterInit configures that same client, so the events that follow reach the
 * configured object.
 */
#include "services/analytics/RangersAdapter.h"

#include "framework/core/CustomExtensions.h"
#include "services/analytics/RangersClientMgr.h"

namespace Halvern {

bool RangersAdapter::DoAdapterInit(const SDKConfig& /*config*/, const SDKAdapterConfig& adapterConfig) {
    const auto* record = dynamic_cast<const RangersConfig*>(&adapterConfig);
    // A record of another type is refused like one with an empty id, before the client is touched.
    if (!record || record->appId.empty()) return false;
    // Without a channel of its own the block takes the ad SDK's.
    const std::string channel = record->channel.empty() ? CustomExtensions::GetSDKChannel() : record->channel;
    RangersClientMgr::S().GetInstance().InitConf(record->appId, channel);
    return true;
}

void RangersAdapter::CustomEvent(const std::string& eventID, const Engine::Value& label) {
    ValueDic params;
    if (label.IsNull()) {
        // A null label still sends a map, with this one marker entry.
        params.Set("null", "null");
    } else {
        params.Set("label", label);
    }
    RangersClientMgr::S().GetInstance().SendEvent(eventID, &params);
}

void RangersAdapter::CustomEventDic(const std::string& eventID, const TextDic& dic) {
    ValueDic copy;
    for (const auto& [key, value] : dic) copy.Set(key, value);
    RangersClientMgr::S().GetInstance().SendEvent(eventID, &copy);
}

void RangersAdapter::CustomEventDic(const std::string& eventID, const ValueDic* dic) {
    // A null map is passed on as it is, and the client then sends the event alone.
    RangersClientMgr::S().GetInstance().SendEvent(eventID, dic);
}

}  // namespace Halvern
