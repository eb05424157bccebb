#pragma once

namespace Halvern {

// The framework brought up as a whole, in one fixed order, by the application object's start
// (AbstractApplicationMgr::StartApp) before the game's own start steps run:
//   1. components   the engine's and the framework's, for every template loaded from now on
//   2. threads      the main-thread handler on "[App]/AppLoopMgr", before any outside callback
//                   can post to it, and the per-frame hook
//   3. language     I18Mgr::Init, before any table is read
//   4. events       the global bus and the timer
//   5. files        the file manager over the package and the table manager
//   6. resources    the resource manager (the game's start process reads the bundle index)
//   7. UI           the UI manager with its root
//   8. scene tools  the scene manager, the audio manager, the scene-object pools
// What the game's start process does with them (the bundle index, the application
// configuration, the tables, the panel registry) stays with the game. The world-space UI
// manager is not here: it needs the battle scene's world root. Main thread only.
//
// Declared with the application object it serves; defined in framework/ui, the one module
// that sees all the others.
class FrameworkStartup {
public:
    FrameworkStartup() = delete;

    static void Start();
};

}  // namespace Halvern
