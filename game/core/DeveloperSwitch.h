#pragma once

#include <optional>

namespace Fenmark::Game {

// Whether the developer aids act (the cheat panel's cells, the function-key commands): on in
// debug and test builds, off in release, where their panels and keys stay registered but do
// nothing. Tests may set it either way. Main thread.
class DeveloperSwitch {
public:
    DeveloperSwitch() = delete;

    [[nodiscard]] static bool IsOn() {
        if (Override()) return *Override();
#ifdef NDEBUG
        return false;
#else
        return true;
#endif
    }
    // Forces the switch; none gives the build's own setting back.
    static void SetForTest(std::optional<bool> isOn) { Override() = isOn; }

private:
    static std::optional<bool>& Override() {
        static std::optional<bool> s_Override;
        return s_Override;
    }
};

}  // namespace Fenmark::Game
