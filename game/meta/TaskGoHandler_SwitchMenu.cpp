/*
 * Passes the first argument's text on as OnRefreshMenuButton, so the goal's data picks the screen;
 * without arguments nothing is sent.
 */
#include "game/meta/TaskGoHandler_SwitchMenu.h"

#include "framework/core/EventSystem.h"
#include "game/core/EventID.h"

#include <string>

namespace Fenmark::Game {

void TaskGoHandler_SwitchMenu::DoGoLogic(const Halvern::EventParam& args) {
    if (args.empty()) return;
    Halvern::EventSystem::S().Send(EventID::OnRefreshMenuButton, {Engine::Value(args.front().ToString())});
}

}  // namespace Fenmark::Game
