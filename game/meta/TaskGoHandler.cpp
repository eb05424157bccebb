/*
 * Turns the text of a task row into a jump to a screen. Create picks a handler class from a fixed
 * table by name, and the caller then runs DoGoLogic with the row's parameters. Both handlers move
 * the player by sending the menu-button event; the chapter one also opens a panel through UIMgr.
 */
#include "game/meta/TaskGoHandler.h"

#include "engine/base/StringUtil.h"
#include "framework/core/EventSystem.h"
#include "framework/core/Log.h"
#include "framework/ui/UIMgr.h"
#include "game/core/EventID.h"
#include "game/core/UIID.h"

#include <array>
#include <cstdint>
#include <string>

namespace Fenmark::Game {
namespace {

struct GoHandlerClass {
    std::string_view fullName;
    std::unique_ptr<TaskGoHandler> (*make)();
};

// Gives each handler class a factory with the same signature, so a plain function pointer fits in
// the table.
template <class T>
std::unique_ptr<TaskGoHandler> Make() {
    return std::make_unique<T>();
}

// Every class a task row may name, by its full name.
constexpr std::array<GoHandlerClass, 2> kGoHandlerClasses = {{
    {"Fenmark.Game.TaskGoHandler_OpenChapterSubUI", &Make<TaskGoHandler_OpenChapterSubUI>},
    {"Fenmark.Game.TaskGoHandler_SwitchMenu", &Make<TaskGoHandler_SwitchMenu>},
}};

void SendMenuButton(std::string_view type) {
    Halvern::EventSystem::S().Send(static_cast<int>(EventID::OnRefreshMenuButton), {Engine::Value(std::string(type))});
}

}  // namespace

std::unique_ptr<TaskGoHandler> TaskGoHandler::Create(std::string_view goHandler) {
    // The prefix is added before comparing, and the match is exact, including case.
    const std::string fullName = "Fenmark.Game." + std::string(goHandler);
    for (const GoHandlerClass& entry : kGoHandlerClasses) {
        if (entry.fullName == fullName) return entry.make();
    }
    Halvern::Log::e("Not Find Handler Class:{0}", fullName);
    return nullptr;
}

void TaskGoHandler_SwitchMenu::DoGoLogic(const Halvern::EventParam& args) {
    if (args.empty()) return;
    SendMenuButton(args.front().ToString());
}

void TaskGoHandler_OpenChapterSubUI::DoGoLogic(const Halvern::EventParam& args) {
    if (args.empty()) return;
    const std::vector<std::string> parts = Engine::Split(args.front().ToString(), '|');
    // Sent before the panel name is checked, so an unknown name still leaves the player on the
    // chapter menu.
    SendMenuButton("Chapter");
    std::int64_t value = 0;
    if (parts.empty() || !Engine::EnumNames<UIID>().FindValue(parts[0], value)) {
        Halvern::Log::e("TaskGoHandler_OpenChapterSubUI: \"{0}\" names no panel", parts.empty() ? "" : parts[0]);
        return;
    }
    const UIID panel = static_cast<UIID>(value);
    Halvern::UIMgr* ui = Halvern::UIMgr::S();
    if (!ui) return;  // quitting
    // With two parts the second is the argument and not a layer: "Panel|top" opens the panel
    // normally with "top" as its argument. With one part an empty value is passed. From three
    // parts on, the second picks the layer and the third is the argument.
    if (parts.size() < 3) {
        const Engine::Value argument = parts.size() > 1 ? Engine::Value(parts[1]) : Engine::Value();
        ui->OpenPanel(panel, Halvern::EventParam{argument});
        return;
    }
    const Halvern::EventParam argument{Engine::Value(parts[2])};
    if (parts[1] == "top") {
        ui->OpenTopPanel(panel, nullptr, argument);
    } else if (parts[1] == "normal") {
        ui->OpenPanel(panel, argument);
    } else if (parts[1] == "bottom") {
        ui->OpenBottomPanel(panel, nullptr, argument);
    } else {
        Halvern::Log::w("TaskGoHandler_OpenChapterSubUI: no panel layer \"{0}\"; nothing is opened", parts[1]);
    }
}

}  // namespace Fenmark::Game
