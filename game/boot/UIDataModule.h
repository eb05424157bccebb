#pragma once

#include "framework/core/AbstractModule.h"

namespace Fenmark::Game {

// The game manager's panel registry. The logo panel is registered before anything else
// (RegisterStaticPanel, when the game manager wakes); the module, added once the tables are
// read, registers every other panel: the framework's from their bundle and the game's from
// the built-in resources. Main thread.
class UIDataModule : public Halvern::AbstractModule {
public:
    // The logo panel's record, and the game's panel ids the UI manager treats apart. A second
    // call changes nothing.
    static void RegisterStaticPanel();

protected:
    void OnComAwake() override;
};

}  // namespace Fenmark::Game
