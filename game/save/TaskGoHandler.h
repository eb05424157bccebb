#pragma once

#include "framework/core/OnEvent.h"

#include <memory>
#include <string_view>

namespace Fenmark::Game {

// A daily task's "Go" shortcut: takes the player to where the task can be done. The task
// table names the shortcut's class; only classes added to the list below can be made, so
// table text never reaches anything else. The classes live in the meta game, which adds
// them at start-up (InstallTaskGoHandlers). Main thread.
class TaskGoHandler {
public:
    using Maker = std::unique_ptr<TaskGoHandler> (*)();

    virtual ~TaskGoHandler() = default;

    // Runs the shortcut with the task row's go parameters; the base does nothing.
    virtual void DoGoLogic(const Halvern::EventParam& args) { (void)args; }

    // The shortcut class named by a task row's GoHandler text ("TaskGoHandler_SwitchMenu"),
    // looked up by its full name "Fenmark.Game.<text>". Any other name logs "Not Find
    // Handler Class:" with the full name and gives nullptr.
    [[nodiscard]] static std::unique_ptr<TaskGoHandler> Create(std::string_view goHandler);

    // --- the list of shortcut classes
    // Adds a class by its full name; a name added again keeps its first maker.
    static void AddClass(std::string_view fullName, Maker make);
    // False while no class was added (the save on its own, without the meta game).
    [[nodiscard]] static bool HasClasses();
};

}  // namespace Fenmark::Game
