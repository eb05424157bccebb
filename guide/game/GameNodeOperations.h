#pragma once

#include <string_view>
#include <vector>

namespace Halvern {

// The game's nodes that guide tables reach through a component's named operation
// (ComponentFuncCall), for nodes no fixed path names:
//   GamingPanel.ReadySkillButton   the first hero skill button of the battle HUD whose energy
//                                  bar is full (null while none is)
// Registered at start-up with the guide layer; main thread.
class GameNodeOperations {
public:
    struct Name {
        std::string_view component;
        std::string_view operation;
    };

    GameNodeOperations() = delete;

    static void Register();
    [[nodiscard]] static const std::vector<Name>& Names();
};

}  // namespace Halvern
