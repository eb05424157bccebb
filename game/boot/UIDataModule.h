#pragma once

#include "framework/core/AbstractModule.h"

namespace Fenmark::Game {

// The game's panel registry, filled in two steps: the logo panel (a built-in resource) when
// the game manager wakes, every other panel when the start process adds this module to the
// game manager, once the tables are read. The boot's panels and the world panel are recorded
// as built-in resources, the rest in bundle mode (loaded by bare asset name). Records are
// never removed. Main thread only.
class UIDataModule : public Halvern::AbstractModule {
public:
    // Sets the load path format and the game's panel ids the UI manager treats apart, leaves
    // bundle mode and registers the logo panel. A second call changes nothing.
    static void RegisterStaticPanel();
    // Both panel and page records outside bundle mode load from "Resources/UI/Panels/{0}".
    static void InitUIPath();
    // The 76 registrations in their order, each in its own mode; bundle mode is on afterwards
    // (it stays on).
    void RegisterAllPanel();

protected:
    void OnComAwake() override;
};

}  // namespace Fenmark::Game
