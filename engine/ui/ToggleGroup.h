#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

#include <vector>

namespace Engine {

class Toggle;

// Keeps at most one of its toggles on (exactly one unless switching off is allowed).
// Toggles join it through Toggle::SetGroup while they are enabled. Main thread only.
class ToggleGroup : public Behaviour {
public:
    [[nodiscard]] bool GetAllowSwitchOff() const { return m_AllowSwitchOff; }
    void SetAllowSwitchOff(bool isAllowed) { m_AllowSwitchOff = isAllowed; }

    // --- members
    void RegisterToggle(Toggle* toggle);
    void UnregisterToggle(Toggle* toggle);
    // Switches every other member off (announcing it when sendCallback).
    void NotifyToggleOn(Toggle* toggle, bool sendCallback = true);
    [[nodiscard]] bool AnyTogglesOn() const;
    [[nodiscard]] std::vector<Toggle*> ActiveToggles() const;
    [[nodiscard]] Toggle* GetFirstActiveToggle() const;
    void SetAllTogglesOff(bool sendCallback = true);
    // One on when switching off is not allowed, never more than one.
    void EnsureValidState();

protected:
    void Start() override { EnsureValidState(); }
    void OnEnable() override { EnsureValidState(); }

private:
    bool m_AllowSwitchOff = false;
    std::vector<Ref<Toggle>> m_Toggles;  // in joining order
};

}  // namespace Engine
