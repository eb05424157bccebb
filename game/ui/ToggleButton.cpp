/*
 * Mirrors a toggle in a sliding bar and passes its changes on through EventHandler. Awake snaps
 * the bar to the toggle's present state, then listens; each later change starts a slide.
 */
#include "game/ui/ToggleButton.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/tween/TransformTweens.h"

namespace Fenmark::Game {

namespace {
constexpr float kBarX = 25.0f;
constexpr float kSlideSeconds = 0.15f;
}  // namespace

void ToggleButton::RegisterComponent(Engine::ComponentRegistry& registry) {
    registry.Add<ToggleButton>().Field("m_Toggle", &ToggleButton::m_Toggle).Field("m_Bar", &ToggleButton::m_Bar);
}

void ToggleButton::Awake() {
    Engine::Toggle* toggle = m_Toggle.Get();
    // The toggle has to be set before Awake, because SetToggle only stores the reference and
    // listening starts here.
    if (!toggle) return;
    if (Engine::Transform* bar = m_Bar.Get()) {
        Engine::Vector3 p = bar->GetLocalPosition();
        // Set without a tween, so the bar does not slide at start.
        p.x = toggle->GetIsOn() ? kBarX : -kBarX;
        bar->SetLocalPosition(p);
    }
    toggle->onValueChanged.AddListener(this, &ToggleButton::OnValueChanged);
}

void ToggleButton::OnValueChanged(bool isOn) {
    // The slide starts and the handlers hear the new value at once.
    if (Engine::Transform* bar = m_Bar.Get()) Engine::TransformTweens::LocalMoveX(bar, isOn ? kBarX : -kBarX, kSlideSeconds);
    EventHandler(isOn);
}

}  // namespace Fenmark::Game
