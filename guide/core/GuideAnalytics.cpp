#include "guide/core/GuideAnalytics.h"

#include <utility>

namespace Halvern {
namespace {

GuideAnalytics::Sink& CurrentSink() {
    static GuideAnalytics::Sink s_Sink;
    return s_Sink;
}

}  // namespace

void GuideAnalytics::SetSink(Sink sink) { CurrentSink() = std::move(sink); }

void GuideAnalytics::CustomEvent(std::string_view eventName, std::string_view label) {
    // A copy: the receiver may install another sink while it runs.
    const Sink sink = CurrentSink();
    if (sink) sink(eventName, label);
}

}  // namespace Halvern
