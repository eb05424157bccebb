/*
 * Turns the hub's calls into Facebook app events and purchases, packing what each call carries
 * into a parameter map. Free text, such as a label or a failure reason, goes under one shared
 * description key. Custom events sent before the SDK is up are dropped, not queued, which is why
 * InitWithConfig starts it. Events without a value of their own are logged with 1.
 */
#include "services/analytics/FacebookDataAdapter.h"

#include "services/analytics/DataAnalysisDefine.h"
#include "services/standins/FacebookAppEvents.h"

namespace Halvern {

namespace {
constexpr const char* kDescription = "fb_description";

ValueDic Copy(const TextDic& dic) {
    ValueDic out;
    for (const auto& [key, value] : dic) out.Set(key, value);
    return out;
}
}  // namespace

bool FacebookDataAdapter::InitWithConfig(const SDKConfig& /*config*/, const SDKAdapterConfig& /*adapterConfig*/) {
    // An SDK that is already running is left as it is.
    if (!FacebookAppEvents::IsInitialized()) FacebookAppEvents::Init();
    return true;
}

void FacebookDataAdapter::CustomEvent(const std::string& eventID, const Engine::Value& label) {
    if (!FacebookAppEvents::IsInitialized()) return;
    ValueDic parameters;
    if (!label.IsNull()) parameters.Set(kDescription, label);
    FacebookAppEvents::LogAppEvent(eventID, 1.f, parameters);
}

void FacebookDataAdapter::CustomEventDic(const std::string& eventID, const TextDic& dic) {
    if (!FacebookAppEvents::IsInitialized()) return;
    FacebookAppEvents::LogAppEvent(eventID, 1.f, Copy(dic));
}

void FacebookDataAdapter::CustomEventDic(const std::string& eventID, const ValueDic* dic) {
    // A null map drops the event here, whereas CustomValueEvent still logs its event without one.
    if (!FacebookAppEvents::IsInitialized() || !dic) return;
    FacebookAppEvents::LogAppEvent(eventID, 1.f, *dic);
}

void FacebookDataAdapter::CustomValueEvent(const std::string& eventID, float value, const std::string& label,
                                           const TextDic* dic) {
    if (!FacebookAppEvents::IsInitialized()) return;
    ValueDic parameters;
    if (!label.empty()) parameters.Set(kDescription, label);
    if (dic) {
        for (const auto& [key, text] : *dic) parameters.Set(key, text);
    }
    FacebookAppEvents::LogAppEvent(eventID, value, parameters);
}

void FacebookDataAdapter::CustomValueEvent(const std::string& eventID, float value, const std::string& label,
                                           ValueDic* dic) {
    if (!FacebookAppEvents::IsInitialized()) return;
    ValueDic own;
    // The reference binds to the caller's map when there is one, else to the local map, so a label
    // can be sent either way. A description already in the caller's map wins over the label.
    ValueDic& parameters = dic ? *dic : own;
    // The caller's map keeps the tag it gains here.
    if (!label.empty() && !parameters.Contains(kDescription)) parameters.Set(kDescription, label);
    FacebookAppEvents::LogAppEvent(eventID, value, parameters);
}

void FacebookDataAdapter::LevelBegin(const std::string& levelID) {
    FacebookAppEvents::LogAppEvent(DataAnalysisDefine::EVENTID_STARTLEVEL, 1.f, {{"fb_level", levelID}});
}

void FacebookDataAdapter::LevelComplate(const std::string& levelID) {
    FacebookAppEvents::LogAppEvent(DataAnalysisDefine::EVENTID_OVERLEVEL, 1.f, {{"fb_level", levelID}});
}

void FacebookDataAdapter::LevelFailed(const std::string& levelID, const std::string& reason) {
    FacebookAppEvents::LogAppEvent(DataAnalysisDefine::EVENTID_DYING, 1.f,
                                   {{"fb_level", levelID}, {kDescription, reason}});
}

void FacebookDataAdapter::Pay(double cash, double coin) {
    // The amount is narrowed to float and the currency is fixed; the coin count travels only as
    // description text.
    FacebookAppEvents::LogPurchase(static_cast<float>(cash), "USD", {{kDescription, Engine::Value(coin).ToString()}});
}

}  // namespace Halvern
