#pragma once

#include "game/save/TaskGoHandler.h"

namespace Fenmark::Game {

// Switches the bottom menu to a screen: EventID::OnRefreshMenuButton with [argument 0's text].
class TaskGoHandler_SwitchMenu : public TaskGoHandler {
public:
    void DoGoLogic(const Halvern::EventParam& args) override;
};

}  // namespace Fenmark::Game
