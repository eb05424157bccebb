#pragma once

#include "framework/core/OnEvent.h"
#include "guide/core/ITrigger.h"

namespace Halvern {

// The base of triggers that look at the panel stack: while started they hear every panel
// update (EngineEventID::OnPanelUpdate) and report their readiness then.
class PanelUpdateTrigger : public ITrigger {
public:
    PanelUpdateTrigger() = default;
    ~PanelUpdateTrigger() override;
    PanelUpdateTrigger(const PanelUpdateTrigger&) = delete;
    PanelUpdateTrigger& operator=(const PanelUpdateTrigger&) = delete;

    void Start(const Listener& listener) override;
    void Stop() override;

protected:
    // Reports the current readiness to the listener, when there is one.
    void Report();

private:
    void HandlePanelUpdate(int key, const EventParam& param);

    Listener m_Listener;
    bool m_IsRegistered = false;
};

}  // namespace Halvern
