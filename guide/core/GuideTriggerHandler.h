#pragma once

#include "guide/core/ITrigger.h"

#include <memory>
#include <optional>
#include <vector>

namespace Halvern {

// The trigger side shared by guides and steps: the trigger list (loaded on the first
// tracking start and kept for later ones), tracking on and off, and the readiness check
// run whenever a trigger reports. Main thread only.
class GuideTriggerHandler {
public:
    using TriggerList = std::vector<std::unique_ptr<ITrigger>>;

    GuideTriggerHandler() = default;
    virtual ~GuideTriggerHandler();
    GuideTriggerHandler(const GuideTriggerHandler&) = delete;
    GuideTriggerHandler& operator=(const GuideTriggerHandler&) = delete;

    // False when the handler jumps or has no trigger; otherwise starts the triggers (once)
    // and checks them all.
    bool StartTrack();
    void StopTrack();
    // Asks the triggers in order; reports false at the first not ready, else true.
    void CheckAllTriggerState();
    // The listener every trigger is started with; its arguments are not read.
    void OnTriggerEvent(bool ready, ITrigger* trigger);
    [[nodiscard]] bool isTracking() const { return m_IsTracking; }

protected:
    [[nodiscard]] virtual bool CheckNeedJump() { return false; }
    virtual void OnAllTriggerEvent(bool ready) { (void)ready; }
    [[nodiscard]] virtual std::optional<TriggerList> GetTriggerArray() { return std::nullopt; }

private:
    std::optional<TriggerList> m_Trigger;  // nullopt until loaded
    bool m_IsTracking = false;
};

}  // namespace Halvern
