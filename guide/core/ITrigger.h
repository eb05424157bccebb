#pragma once

#include "framework/core/Run.h"
#include "guide/core/GuideArgs.h"

namespace Halvern {

// A condition a guide or a guide step waits for. Made by name from a guide table cell
// (GuideTriggerFactory), owned by its guide or step. While started it calls its listener
// whenever its readiness may have changed; the receiver asks every trigger of its list
// again, so a spurious call is harmless. Main thread only.
class ITrigger {
public:
    using Listener = Run<bool, ITrigger*>;

    virtual ~ITrigger() = default;

    [[nodiscard]] virtual bool isReady() = 0;
    // Without an array (nullopt) nothing changes.
    virtual void SetParam(const GuideArgs& args) = 0;
    virtual void Start(const Listener& listener) = 0;
    // Stops watching and drops the listener.
    virtual void Stop() = 0;
};

}  // namespace Halvern
