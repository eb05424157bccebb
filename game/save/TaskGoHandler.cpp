/*
 * Keeps a list of full class names with their maker functions and creates shortcuts from it.
 * AddClass must have run for a name before Create can find it.
 */
#include "game/save/TaskGoHandler.h"

#include "framework/core/Log.h"

#include <string>
#include <utility>
#include <vector>

namespace Fenmark::Game {
namespace {

// The list is built on first use, so classes can be added even while other globals are still being
// initialised.
std::vector<std::pair<std::string, TaskGoHandler::Maker>>& Classes() {
    static std::vector<std::pair<std::string, TaskGoHandler::Maker>> s_Classes;
    return s_Classes;
}

}  // namespace

std::unique_ptr<TaskGoHandler> TaskGoHandler::Create(std::string_view goHandler) {
    const std::string fullName = "Fenmark.Game." + std::string(goHandler);
    for (const auto& [name, make] : Classes()) {
        if (name == fullName) return make();
    }
    Halvern::Log::e("Not Find Handler Class:{0}", fullName);
    return nullptr;
}

void TaskGoHandler::AddClass(std::string_view fullName, Maker make) {
    for (const auto& entry : Classes()) {
        if (entry.first == fullName) return;
    }
    Classes().emplace_back(std::string(fullName), make);
}

bool TaskGoHandler::HasClasses() { return !Classes().empty(); }

}  // namespace Fenmark::Game
