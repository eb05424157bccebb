/*
 * Reduces each form of custom event to one text map and hands it to TTEventSender, the single way
 * out for this adapter's events.
 */
#include "services/analytics/TTEvtAdapter.h"

#include "services/analytics/TTEventSender.h"

namespace Halvern {

void TTEvtAdapter::CustomEvent(const std::string& eventID, const Engine::Value& label) {
    TTEventSender::TTEventSendV3(eventID, {{"label", label.IsNull() ? std::string("null") : label.ToString()}});
}

void TTEvtAdapter::CustomEventDic(const std::string& eventID, const TextDic& dic) {
    TTEventSender::TTEventSendV3(eventID, dic);
}

void TTEvtAdapter::CustomEventDic(const std::string& eventID, const ValueDic* dic) {
    TextDic texts;
    // A null dictionary leaves the map empty, and the event still goes to the sender.
    if (dic) {
        for (const auto& [key, value] : *dic) texts.Set(key, value.ToString());
    }
    TTEventSender::TTEventSendV3(eventID, texts);
}

}  // namespace Halvern
