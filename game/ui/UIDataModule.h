#pragma once

#include "framework/core/AbstractModule.h"

namespace Fenmark::Game {

// The game's panel registry, filled in two steps: the logo panel (a built-in resource)
// when the game manager wakes, every other panel (in bundle mode, loaded by bare asset name)
// when the start process adds this module to the game manager. Records are never removed.
// Main thread only.
class UIDataModule : public Halvern::AbstractModule {
public:
    // Sets the load path format, leaves bundle mode and registers the logo panel.
    static void RegisterStaticPanel();
    // Both panel and page records outside bundle mode load from "Resources/UI/Panels/{0}".
    static void InitUIPath();
    // Bundle mode on (it stays on), then the 76 registrations in their order.
    void RegisterAllPanel();

protected:
    void OnComAwake() override;
};

}  // namespace Fenmark::Game
