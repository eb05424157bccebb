#pragma once

#include "framework/core/OnEvent.h"

#include <memory>
#include <string_view>

namespace Fenmark::Game {

// A daily task's "Go" shortcut: takes the player to where the task can be done. The task
// table names the shortcut's class; only the classes of the fixed list below can be made,
// so table text never reaches anything else. Main thread.
class TaskGoHandler {
public:
    virtual ~TaskGoHandler() = default;

    // Runs the shortcut with the task row's go parameters; the base does nothing.
    virtual void DoGoLogic(const Halvern::EventParam& args) { (void)args; }

    // The shortcut class named by a task row's GoHandler text ("TaskGoHandler_SwitchMenu"):
    // one of TaskGoHandler_OpenChapterSubUI and TaskGoHandler_SwitchMenu. Any other name
    // logs "Not Find Handler Class:" with the full name and gives nullptr.
    [[nodiscard]] static std::unique_ptr<TaskGoHandler> Create(std::string_view goHandler);
};

// Switches the bottom menu to a screen: EventID::OnRefreshMenuButton with [argument 0's text].
class TaskGoHandler_SwitchMenu : public TaskGoHandler {
public:
    void DoGoLogic(const Halvern::EventParam& args) override;
};

// Goes back to the chapter screen and opens a panel there. Argument 0 is "Panel",
// "Panel|argument" or "Panel|layer|argument", the layer being "top", "normal" or "bottom".
class TaskGoHandler_OpenChapterSubUI : public TaskGoHandler {
public:
    void DoGoLogic(const Halvern::EventParam& args) override;
};

}  // namespace Fenmark::Game
