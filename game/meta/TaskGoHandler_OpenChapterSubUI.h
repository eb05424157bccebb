#pragma once

#include "game/save/TaskGoHandler.h"

namespace Fenmark::Game {

// Goes back to the chapter screen and opens a panel there. Argument 0 is "Panel",
// "Panel|argument" or "Panel|layer|argument", the layer being "top", "normal" or "bottom".
// A name that is no panel id or no registered panel, and an unknown layer, log and open
// nothing.
class TaskGoHandler_OpenChapterSubUI : public TaskGoHandler {
public:
    void DoGoLogic(const Halvern::EventParam& args) override;
};

}  // namespace Fenmark::Game
