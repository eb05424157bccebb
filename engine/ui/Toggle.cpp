/*
 * Changes of the on state go through Set, which lets an active group refuse the change or switch
 * others off before the checkmark fades and listeners are told. The toggle is registered with its
 * group while enabled; m_Group is kept on disabling so that enabling can join again.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/ToggleGroup.h"

namespace Engine {

void Toggle::SetGroup(ToggleGroup* group) {
    if (m_Group.Get() == group) return;
    if (ToggleGroup* old = m_Group.Get()) old->UnregisterToggle(this);
    m_Group = group;
    if (IsActiveAndEnabled()) JoinGroup(group);
}

void Toggle::JoinGroup(ToggleGroup* group) {
    if (!group) return;
    // Registered before notifying: a group that must keep one on lets the others go off because it
    // finds this one on.
    group->RegisterToggle(this);
    if (m_IsOn) group->NotifyToggleOn(this);
}

void Toggle::SetGraphic(Graphic* graphic) {
    m_Graphic = graphic;
    PlayEffect(true);
}

void Toggle::Set(bool isOn, bool sendCallback) {
    const bool wasOn = m_IsOn;
    if (wasOn == isOn) return;
    // Stored before the group is asked, so AnyTogglesOn no longer counts this toggle when it is
    // going off.
    m_IsOn = isOn;
    ToggleGroup* group = m_Group.Get();
    if (group && group->IsActiveAndEnabled() && IsActiveAndEnabled()) {
        // Switching off the last one of a group that must keep one on is refused.
        if (m_IsOn || (!group->AnyTogglesOn() && !group->GetAllowSwitchOff())) {
            m_IsOn = true;
            group->NotifyToggleOn(this, sendCallback);
        }
    }
    PlayEffect(m_ToggleTransition == ToggleTransition::kNone);
    // A refused switch changed nothing, so it is not announced.
    if (sendCallback && m_IsOn != wasOn) onValueChanged.Invoke(m_IsOn);
}

void Toggle::PlayEffect(bool isInstant) {
    Graphic* graphic = m_Graphic.Get();
    if (!graphic) return;
    // A disabled toggle jumps straight to the final alpha.
    graphic->CrossFadeAlpha(m_IsOn ? 1.f : 0.f, isInstant || !IsActiveAndEnabled() ? 0.f : 0.1f, true);
}

void Toggle::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerButton::kLeft) return;
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    SetIsOn(!m_IsOn);
}

void Toggle::OnControlEnable() {
    JoinGroup(m_Group.Get());
    PlayEffect(true);
}

void Toggle::OnControlDisable() {
    if (ToggleGroup* group = m_Group.Get()) group->UnregisterToggle(this);
}

}  // namespace Engine
