/*
 * Reads one text split at '|' and turns it into a switch to the chapter menu followed by a panel
 * opening. The number of parts decides the reading: one or two parts open a normal panel, three or
 * more take the second as the layer and the third as the argument.
 */
#include "game/meta/TaskGoHandler_OpenChapterSubUI.h"

#include "engine/base/StringUtil.h"
#include "framework/core/EventSystem.h"
#include "framework/core/Log.h"
#include "framework/ui/UIMgr.h"
#include "game/core/EventID.h"
#include "game/core/UIID.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Fenmark::Game {

void TaskGoHandler_OpenChapterSubUI::DoGoLogic(const Halvern::EventParam& args) {
    if (args.empty()) return;
    const std::vector<std::string> parts = Engine::Split(args.front().ToString(), '|');
    // Sent before the name is looked up, so a wrong panel name still switches the menu.
    Halvern::EventSystem::S().Send(EventID::OnRefreshMenuButton, {Engine::Value(std::string("Chapter"))});
    std::int64_t value = 0;
    if (parts.empty() || !Engine::EnumNames<UIID>().FindValue(parts[0], value)) {
        Halvern::Log::e("TaskGoHandler_OpenChapterSubUI: \"{0}\" names no panel", parts.empty() ? "" : parts[0]);
        return;
    }
    const UIID panel = static_cast<UIID>(value);
    Halvern::UIMgr* ui = Halvern::UIMgr::S();
    if (!ui) return;  // quitting
    if (parts.size() < 3) {
        // "Name|5" passes the text "5"; "Name" alone passes a list holding one default value, not
        // an empty list.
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
