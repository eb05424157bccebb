/*
 * Keeps the toggles of a group exclusive by switching members through their own setters, which
 * call back into the group to ask whether going off is allowed. Members are weakly held, so dead
 * references are skipped or erased along the way. Loops that switch toggles walk a copy, since
 * listeners may change the membership.
 */
#include "engine/ui/ToggleGroup.h"

#include "engine/ui/Toggle.h"

namespace Engine {

void ToggleGroup::RegisterToggle(Toggle* toggle) {
    if (!toggle) return;
    std::erase_if(m_Toggles, [](const Ref<Toggle>& t) { return !t; });
    // A toggle that joins twice keeps its first place in the order.
    for (const Ref<Toggle>& t : m_Toggles) {
        if (t.Get() == toggle) return;
    }
    m_Toggles.emplace_back(toggle);
}

void ToggleGroup::UnregisterToggle(Toggle* toggle) {
    std::erase_if(m_Toggles, [toggle](const Ref<Toggle>& t) { return !t || t.Get() == toggle; });
}

void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool sendCallback) {
    const std::vector<Ref<Toggle>> members = m_Toggles;  // switching off may unregister
    for (const Ref<Toggle>& member : members) {
        Toggle* other = member.Get();
        if (!other || other == toggle) continue;
        if (sendCallback) {
            other->SetIsOn(false);
        } else {
            other->SetIsOnWithoutNotify(false);
        }
    }
}

bool ToggleGroup::AnyTogglesOn() const { return GetFirstActiveToggle() != nullptr; }

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> on;
    for (const Ref<Toggle>& member : m_Toggles) {
        if (Toggle* t = member.Get(); t && t->GetIsOn()) on.push_back(t);
    }
    return on;
}

Toggle* ToggleGroup::GetFirstActiveToggle() const {
    for (const Ref<Toggle>& member : m_Toggles) {
        if (Toggle* t = member.Get(); t && t->GetIsOn()) return t;
    }
    return nullptr;
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
    const bool wasAllowed = m_AllowSwitchOff;
    // Lifted for the loop, otherwise the last toggle still on would refuse and switch itself back
    // on. The previous setting is restored afterwards.
    m_AllowSwitchOff = true;
    const std::vector<Ref<Toggle>> members = m_Toggles;
    for (const Ref<Toggle>& member : members) {
        if (Toggle* t = member.Get()) {
            if (sendCallback) {
                t->SetIsOn(false);
            } else {
                t->SetIsOnWithoutNotify(false);
            }
        }
    }
    m_AllowSwitchOff = wasAllowed;
}

void ToggleGroup::EnsureValidState() {
    std::erase_if(m_Toggles, [](const Ref<Toggle>& t) { return !t; });
    if (!m_AllowSwitchOff && !AnyTogglesOn() && !m_Toggles.empty()) {
        // Never null here, as dead references were erased just above.
        Toggle* first = m_Toggles.front().Get();
        first->SetIsOn(true);
        // Toggle::Set informs the group only while both are active, so the others are switched off
        // here for the remaining cases.
        NotifyToggleOn(first);
    }
    std::vector<Toggle*> on = ActiveToggles();
    if (on.size() > 1) {
        // When several are on, the one that joined first wins.
        Toggle* keep = on.front();
        for (Toggle* t : on) {
            if (t != keep) t->SetIsOn(false);
        }
    }
}

}  // namespace Engine
