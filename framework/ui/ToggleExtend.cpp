/*
 * Keeps two state objects in step with a toggle: one is active while it is on, the other while it
 * is off. Awake subscribes to the toggle's value changes and OnDestroy unsubscribes.
 */
#include "framework/ui/ToggleExtend.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Toggle.h"

namespace Halvern {

void ToggleExtend::RegisterComponent(Engine::ComponentRegistry& registry) {
    registry.Add<ToggleExtend>()
        .Field("m_Toggle", &ToggleExtend::m_Toggle)
        .Field("m_EnableStateRoot", &ToggleExtend::m_EnableStateRoot)
        .Field("m_DisableStateRoot", &ToggleExtend::m_DisableStateRoot);
}

void ToggleExtend::Awake() {
    if (!m_Toggle) m_Toggle = GetGameObject()->GetComponent<Engine::Toggle>();
    Engine::Toggle* toggle = m_Toggle.Get();
    // Without a toggle both objects keep the state they were given in the scene.
    if (!toggle) return;
    toggle->onValueChanged.AddListener(this, &ToggleExtend::OnValueChanged);
    // The listener only hears later changes, so the current value is applied once by hand.
    OnValueChanged(toggle->GetIsOn());
}

void ToggleExtend::OnDestroy() {
    // A toggle that outlives this component must not call it any more.
    if (Engine::Toggle* toggle = m_Toggle.Get()) toggle->onValueChanged.RemoveListener(this, &ToggleExtend::OnValueChanged);
}

void ToggleExtend::OnValueChanged(bool isOn) {
    // Either object may be unset or destroyed; the other is still switched.
    if (Engine::GameObject* on = m_EnableStateRoot.Get()) on->SetActive(isOn);
    if (Engine::GameObject* off = m_DisableStateRoot.Get()) off->SetActive(!isOn);
}

}  // namespace Halvern
