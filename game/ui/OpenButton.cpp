/*
 * Turns each pointer press and release into its own event with an empty parameter; the button
 * keeps no pressed state, so a listener that needs one has to pair the two events itself.
 */
#include "game/ui/OpenButton.h"

#include "engine/assets/ComponentRegistry.h"
#include "framework/core/EventSystem.h"
#include "game/core/EventID.h"

namespace Fenmark::Game {

void OpenButton::RegisterComponent(Engine::ComponentRegistry& registry) { registry.Add<OpenButton>(); }

void OpenButton::OnPointerDown(Engine::PointerEventData& /*eventData*/) {
    Halvern::EventSystem::S().Send(EventID::OnOpenTouchDown, Halvern::EventSystem::EmptyParam());
}

void OpenButton::OnPointerUp(Engine::PointerEventData& /*eventData*/) {
    Halvern::EventSystem::S().Send(EventID::OnOpenTouchUp, Halvern::EventSystem::EmptyParam());
}

}  // namespace Fenmark::Game
