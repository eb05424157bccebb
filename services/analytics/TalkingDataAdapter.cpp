/*
 * Forwards analytics calls by method name to static methods of the TalkingData platform class.
 * Initialisation opens the session, and event calls then go straight through with no state kept
 * here. Both dictionary forms end in the same platform method.
 */
#include "services/analytics/TalkingDataAdapter.h"

#include "engine/platform/NativeClass.h"

namespace Halvern {

namespace {
Engine::NativeClass TalkingData() { return Engine::NativeClass(TalkingDataAdapter::kJavaClass); }
}  // namespace

bool TalkingDataAdapter::DoAdapterInit(const SDKConfig& /*config*/, const SDKAdapterConfig& adapterConfig) {
    // A record of another type casts to null; the session then starts with an empty application
    // id, and the adapter still reports success.
    const auto* record = dynamic_cast<const TalkingDataConfig*>(&adapterConfig);
    TalkingData().CallStatic("SessionStarted", record ? record->appId : std::string(), std::string("GP"));
    TalkingData().CallStatic("SetExceptionReportEnabled", true);
    return true;
}

void TalkingDataAdapter::CustomEvent(const std::string& eventID, const Engine::Value& label) {
    if (label.IsNull()) {
        TalkingData().CallStatic("TrackEvent", eventID);
    } else {
        TalkingData().CallStatic("TrackEventWithLabel", eventID, label.ToString());
    }
}

void TalkingDataAdapter::CustomEventDic(const std::string& eventID, const TextDic& dic) {
    // The parameters travel as one boxed value, so the texts are first copied into a value map,
    // which can be moved because it is local.
    ValueDic copy;
    for (const auto& [key, value] : dic) copy.Set(key, value);
    TalkingData().CallStatic("TrackEventWithParameters",
                             Engine::NativeArgs{eventID, std::string("label"), Engine::Value::Box(std::move(copy))});
}

void TalkingDataAdapter::CustomEventDic(const std::string& eventID, const ValueDic* dic) {
    // Without a dictionary the parameters are a null value, not an empty map.
    TalkingData().CallStatic("TrackEventWithParameters",
                             Engine::NativeArgs{eventID, std::string("label"),
                                                dic ? Engine::Value::Box(*dic) : Engine::Value()});
}

}  // namespace Halvern
