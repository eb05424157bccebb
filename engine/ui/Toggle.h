#pragma once

#include "engine/scene/Ref.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace Engine {

class Graphic;
class ToggleGroup;

// An on/off control. A click flips it; setting isOn from code raises onValueChanged
// too (SetIsOnWithoutNotify does not). In a group, switching one on switches the
// others off, and a group that does not allow switching off keeps its last one on.
// The checkmark graphic shows while on. Main thread only.
class Toggle : public Selectable, public IPointerClickHandler {
public:
    enum class ToggleTransition { kNone, kFade };

    UIEvent<bool> onValueChanged{"Toggle.onValueChanged"};

    // --- state
    [[nodiscard]] bool GetIsOn() const { return m_IsOn; }
    void SetIsOn(bool isOn) { Set(isOn, true); }
    void SetIsOnWithoutNotify(bool isOn) { Set(isOn, false); }

    // --- group and look
    [[nodiscard]] ToggleGroup* GetGroup() const { return m_Group.Get(); }
    void SetGroup(ToggleGroup* group);
    [[nodiscard]] Graphic* GetGraphic() const { return m_Graphic.Get(); }
    void SetGraphic(Graphic* graphic);
    [[nodiscard]] ToggleTransition GetToggleTransition() const { return m_ToggleTransition; }
    void SetToggleTransition(ToggleTransition transition) { m_ToggleTransition = transition; }

    void OnPointerClick(PointerEventData& eventData) override;

protected:
    void OnControlEnable() override;
    void OnControlDisable() override;

private:
    void Set(bool isOn, bool sendCallback);
    void PlayEffect(bool isInstant);
    void JoinGroup(ToggleGroup* group);

    bool m_IsOn = false;
    Ref<ToggleGroup> m_Group;
    Ref<Graphic> m_Graphic;
    ToggleTransition m_ToggleTransition = ToggleTransition::kFade;
};

}  // namespace Engine
