#pragma once

#include <functional>
#include <string_view>

namespace Halvern {

// The one way the guide's analytics leave the guide: a custom event with a label
// ("Guide", "Start_101"). The services' analytics hub installs its call at start-up
// (SetSink); until then, and in tests that install none, events reach nobody, as analytics
// sent before the adapters exist do. Main thread.
class GuideAnalytics {
public:
    using Sink = std::function<void(std::string_view eventName, std::string_view label)>;

    GuideAnalytics() = delete;

    // Replaces the receiver; an empty sink drops events again.
    static void SetSink(Sink sink);
    static void CustomEvent(std::string_view eventName, std::string_view label);
};

}  // namespace Halvern
