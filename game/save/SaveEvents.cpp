/*
 * Passes the save records' events to the global event bus; the task trigger packs its type first
 * and its count second, and listeners receive them in that order.
 */
#include "game/save/SaveEvents.h"

#include "engine/base/Value.h"
#include "framework/core/EventSystem.h"

namespace Fenmark::Game {

void SaveEvents::Send(EventID id) { Halvern::EventSystem::S().Send(id); }

void SaveEvents::Send(EventID id, const Halvern::EventParam& args) { Halvern::EventSystem::S().Send(id, args); }

void SaveEvents::SendTaskTrigger(Enum_TaskType type, int count) {
    Send(EventID::OnTaskTrigger, {Engine::Value(type), Engine::Value(count)});
}

void SaveEvents::RefreshTopPanel() { Send(EventID::OnRefreshTopPanel); }

}  // namespace Fenmark::Game
