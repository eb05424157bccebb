/*
 * Ties a pooled object's listening to its life: Awake collects the ids and registers them, and
 * OnDestroy unregisters them.
 */
#include "game/ui/EventObj.h"

#include "framework/core/EventSystem.h"

namespace Fenmark::Game {

void EventObj::Awake() {
    // Must come first, as RegisterEvents walks the ids just once.
    SetInterestEvent();
    RegisterEvents();
}

void EventObj::OnDestroy() { UnregisterEvents(); }

void EventObj::RegisterEvents() {
    for (int id : InterestEvents()) Halvern::EventSystem::S().Register(id, Halvern::OnEvent(this, &EventObj::OnBusEvent));
}

void EventObj::UnregisterEvents() {
    // Walks the ids again, so the list must still match what was registered.
    for (int id : InterestEvents()) Halvern::EventSystem::S().UnRegister(id, Halvern::OnEvent(this, &EventObj::OnBusEvent));
}

void EventObj::SendEvent(int eventId, const Halvern::EventParam& args) { Halvern::EventSystem::S().Send(eventId, args); }

}  // namespace Fenmark::Game
