#pragma once

#include <string_view>

#include "framework/ui/PanelEventLogType.h"

namespace Halvern {

// Receives the open and close reports of top-level panels (by short name). The analytics
// hub installs itself on the UI manager at start-up. Main thread only.
class IPanelEventLogger {
public:
    virtual ~IPanelEventLogger() = default;
    virtual void LogPanelOpen(std::string_view panelName, PanelEventLogType eventType) = 0;
    virtual void LogPanelClose(std::string_view panelName, PanelEventLogType eventType) = 0;
};

}  // namespace Halvern
