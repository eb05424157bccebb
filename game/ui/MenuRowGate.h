#pragma once

#include <functional>
#include <string>

namespace Fenmark::Game {

class TDMenuConfig;

// The rule a menu row's Open and GameLv columns set for the home screen's top-bar items and
// bottom-menu buttons: shown and usable, shown but locked until a level is beaten, shown as
// coming soon, or hidden. Also where the hub asks whether the install is organic (the boot
// installs the answer; with none, the install counts as organic). Main thread.
class MenuRowGate {
public:
    enum class State { kHidden, kLocked, kSoon, kUnlocked };

    // Open 1: unlocked once GameLv is below currentLevel, else locked; Open 2: coming soon;
    // anything else hidden.
    [[nodiscard]] static State StateOf(const TDMenuConfig& row, int currentLevel);
    // "Beat Stage{0} to unlock {1}!" with the row's GameLv and Name.
    [[nodiscard]] static std::string LockedMessage(const TDMenuConfig& row);
    static constexpr const char* kComingSoonMessage = "Comming soon!";

    // --- the install's attribution (GameplayMgr answers it)
    static void SetIsOrganicQuery(std::function<bool()> query);
    [[nodiscard]] static bool IsOrganic();
};

}  // namespace Fenmark::Game
